// The writers' questions asked on the terminal, for velcora-cli used by hand.
#pragma once

#include <cstdio>

#include "reducao/dialogos.h"

namespace velcora {

// Questions go to standard error, answers come from standard input (UTF-8).
// A question takes "s"/"sim" as Yes; an input box keeps its default on an
// empty line, is emptied by "<vazio>", and is cancelled by "<cancelar>" or
// the end of the input.
class DialogosTerminal : public Dialogos {
 public:
  Botao MessageDlg(const std::string& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) override;
  std::string InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) override;
};

}  // namespace velcora
