// velcora-cli's standard output, where every mode's results go: each write
// is checked, and so is the final flush, so that a full disk is an error
// (exit 1), never a success. A reader that closed the pipe (`| head`) took
// what it wanted: the rest is dropped without a word, and the mode ends with
// its own exit status.
#pragma once

#include <filesystem>
#include <string_view>

namespace velcora {

// Writes the bytes to the standard output and flushes them; throws ErroES
// naming the standard output when they do not get there (but a reader that
// has gone, above).
void escrever_saida_padrao(std::string_view texto);

// Flushes and checks what is still buffered; throws ErroES as above. Called
// once before every exit that reports success or a result.
void concluir_saida_padrao();

// Throws ErroES, before anything is read or written, when the standard
// output is the grammar file itself (`1<>g.dcg`): a report written there
// would overwrite it.
void recusar_saida_padrao_que_eh_a_gramatica(const std::filesystem::path& gramatica);

}  // namespace velcora
