// velcora-cli --prolog ARQUIVO.pl GRAMATICA: the grammar as a Prolog program.
#pragma once

#include "cli/linha_de_comando.h"

namespace velcora {

// Writes the Prolog file `comando` asks for and returns the exit status: 0
// done, 2 a grammar name without a known extension. A file that cannot be
// read or written, or an output that is the grammar itself, throws ErroES.
int executar_prolog(const Comando& comando);

}  // namespace velcora
