// velcora-cli's standard output, where every mode's results go: each write
// is checked, and so is the final flush, so that a full disk or a closed
// pipe is an error (exit 1), never a success.
#pragma once

#include <string_view>

namespace velcora {

// Writes the bytes to the standard output and flushes them; throws ErroES
// naming the standard output when they do not get there.
void escrever_saida_padrao(std::string_view texto);

// Flushes and checks what is still buffered; throws ErroES as above. Called
// once before every exit that reports success or a result.
void concluir_saida_padrao();

}  // namespace velcora
