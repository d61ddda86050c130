// The scripted answers shared by velcora-cli and the tests.
#include "reducao/dialogos.h"

#include <algorithm>
#include <utility>

#include "store/cp1252.h"

namespace velcora {

// Both dialog methods take their answer from proxima_resposta, so one script serves questions and
// input boxes in the order they come. A non-empty fonte_ selects the streaming mode, in which
// nothing is logged; otherwise the list and its cursor proxima_ are used.
DialogosRoteirizados::DialogosRoteirizados(std::vector<std::string> respostas) : respostas_(std::move(respostas)) {}

DialogosRoteirizados::DialogosRoteirizados(FonteDeRespostas fonte) : fonte_(std::move(fonte)) {}

std::optional<std::string> DialogosRoteirizados::proxima_resposta() {
  if (fonte_) return fonte_();
  // The cursor stops at the list's size, so the subtraction in restantes() cannot wrap below zero.
  if (proxima_ >= respostas_.size()) return std::nullopt;
  return respostas_[proxima_++];
}

Botao DialogosRoteirizados::MessageDlg(const std::string& texto, TipoMensagem, const std::vector<Botao>& botoes) {
  if (!fonte_) perguntas_.push_back("MessageDlg: " + texto);
  std::optional<std::string> resposta = proxima_resposta();
  if (!resposta) return botao_negativo(botoes);
  std::transform(resposta->begin(), resposta->end(), resposta->begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // "SIM" gives sim when that button is offered, otherwise ok.
  return *resposta == "sim" ? botao_afirmativo(botoes) : botao_negativo(botoes);
}

std::string DialogosRoteirizados::InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) {
  if (!fonte_) {
    // Built in one string: a prompt may hold a whole rule of 100 terms.
    std::string pergunta;
    // 16 is the fixed text: 10 bytes of "InputBox: " and two separators of 3.
    pergunta.reserve(titulo.size() + prompt.size() + padrao.size() + 16);
    pergunta.append("InputBox: ").append(titulo).append(" | ").append(prompt).append(" | ").append(padrao);
    perguntas_.push_back(std::move(pergunta));
  }
  std::optional<std::string> resposta = proxima_resposta();
  // The match is exact, and an empty line counts as an answer. `padrao` is already in
  // Windows-1252, so only the script's line is converted.
  if (!resposta || *resposta == "<cancelar>") return padrao;
  return cp1252(*resposta);
}

}  // namespace velcora
