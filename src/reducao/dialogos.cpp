// The scripted answers shared by velcora-cli and the tests.
#include "reducao/dialogos.h"

#include <algorithm>
#include <utility>

#include "store/cp1252.h"

namespace velcora {

namespace {
bool oferece(const std::vector<Botao>& botoes, Botao b) {
  return std::find(botoes.begin(), botoes.end(), b) != botoes.end();
}
}  // namespace

Botao botao_afirmativo(const std::vector<Botao>& botoes) {
  return oferece(botoes, Botao::sim) ? Botao::sim : Botao::ok;
}

Botao botao_negativo(const std::vector<Botao>& botoes) {
  return oferece(botoes, Botao::nao) ? Botao::nao : Botao::cancelar;
}

DialogosRoteirizados::DialogosRoteirizados(std::vector<std::string> respostas) : respostas_(std::move(respostas)) {}

Botao DialogosRoteirizados::MessageDlg(const std::string& texto, TipoMensagem, const std::vector<Botao>& botoes) {
  perguntas_.push_back("MessageDlg: " + texto);
  if (proxima_ >= respostas_.size()) return botao_negativo(botoes);
  std::string resposta = respostas_[proxima_++];
  std::transform(resposta.begin(), resposta.end(), resposta.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return resposta == "sim" ? botao_afirmativo(botoes) : botao_negativo(botoes);
}

std::string DialogosRoteirizados::InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) {
  // Built in one string: a prompt may hold a whole rule of 100 terms.
  std::string pergunta;
  pergunta.reserve(titulo.size() + prompt.size() + padrao.size() + 16);
  pergunta.append("InputBox: ").append(titulo).append(" | ").append(prompt).append(" | ").append(padrao);
  perguntas_.push_back(std::move(pergunta));
  if (proxima_ >= respostas_.size()) return padrao;
  const std::string& resposta = respostas_[proxima_++];
  if (resposta == "<cancelar>") return padrao;
  return cp1252(resposta);
}

}  // namespace velcora
