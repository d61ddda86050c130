// Terminal questions and input boxes.
#include "cli/dialogos_terminal.h"

#include <iostream>
#include <string>

#include "store/cp1252.h"

namespace velcora {

namespace {

bool ler_linha(std::string& linha) {
  if (!std::getline(std::cin, linha)) return false;
  // Input with CR LF ends leaves a CR that would make "sim" fail to match.
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  return true;
}

}  // namespace

Botao DialogosTerminal::MessageDlg(const std::string& texto, TipoMensagem, const std::vector<Botao>& botoes) {
  std::cerr << utf8(texto) << " [s/n] " << std::flush;
  std::string resposta;
  // The end of the input is not a No: it gives Botao::nenhum.
  if (!ler_linha(resposta)) return Botao::nenhum;
  // Makes "S" and "SIM" count as Yes. The cast is needed because tolower is undefined for negative
  // values, which bytes above 127 can be.
  for (auto& c : resposta) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return resposta == "s" || resposta == "sim" ? botao_afirmativo(botoes) : botao_negativo(botoes);
}

std::string DialogosTerminal::InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) {
  std::cerr << "== " << utf8(titulo) << " ==\n"
            << utf8(prompt) << "\n[" << utf8(padrao)
            << "] (Enter mantém, <vazio> apaga, <cancelar> cancela): " << std::flush;
  std::string resposta;
  if (!ler_linha(resposta) || resposta == "<cancelar>") return padrao;
  // An empty line keeps the default, which is why emptying the box needs the word "<vazio>".
  if (resposta.empty()) return padrao;
  if (resposta == "<vazio>") return "";
  // The answer is typed in UTF-8, while the caller works in the program's code page.
  return cp1252(resposta);
}

}  // namespace velcora
