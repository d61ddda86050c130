// The questions a writer may ask the user. The windows answer them with Qt
// dialogs, velcora-cli from a script or the terminal, tests from a script.
#pragma once

#include <string>
#include <vector>

namespace velcora {

enum class TipoMensagem { aviso, erro, informacao, confirmacao };
enum class Botao { nenhum, ok, cancelar, sim, nao };

// All strings cross this interface in Windows-1252, as the store holds them.
class Dialogos {
 public:
  virtual ~Dialogos() = default;
  // Shows `texto` with the given buttons; returns the one pressed, or
  // Botao::nenhum when the box is dismissed.
  virtual Botao MessageDlg(const std::string& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) = 0;
  // Asks for a line of text; returns what was typed, or `padrao` on Cancel.
  virtual std::string InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) = 0;
};

// Picks the button for a yes/no answer among those offered.
Botao botao_afirmativo(const std::vector<Botao>& botoes);
Botao botao_negativo(const std::vector<Botao>& botoes);

}  // namespace velcora
