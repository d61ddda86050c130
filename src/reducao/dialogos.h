// Scripted answers to the writers' questions, for velcora-cli and the tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/dialogos.h"

namespace velcora {

// Answers from a list of lines, in order (UTF-8; converted to Windows-1252).
// A question is Yes (or OK) for "sim" in any letter case and No (or Cancel)
// otherwise; an input box gets the line, or Cancel for the line "<cancelar>".
// When the lines run out, questions get No and input boxes Cancel.
class DialogosRoteirizados : public Dialogos {
 public:
  // The next answer line, or nothing once they have run out.
  using FonteDeRespostas = std::function<std::optional<std::string>()>;

  explicit DialogosRoteirizados(std::vector<std::string> respostas = {});
  // Answers taken from `fonte` one at a time, when a question comes, so that
  // an endless stream of them is never held; for the same reason nothing of
  // what was asked is kept (perguntas() stays empty, restantes() is 0).
  explicit DialogosRoteirizados(FonteDeRespostas fonte);
  Botao MessageDlg(const std::string& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) override;
  std::string InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) override;

  // What was asked, in order, as "MessageDlg: texto" / "InputBox: titulo | prompt | padrao" (Windows-1252).
  const std::vector<std::string>& perguntas() const { return perguntas_; }
  // Answers not consumed.
  size_t restantes() const { return respostas_.size() - proxima_; }

 private:
  std::optional<std::string> proxima_resposta();

  std::vector<std::string> respostas_;
  size_t proxima_ = 0;
  FonteDeRespostas fonte_;
  std::vector<std::string> perguntas_;
};

}  // namespace velcora
