// velcora-cli's analysis commands: --analisar, --gerar and --verificar.
#pragma once

#include <filesystem>
#include <string>

#include "cli/linha_de_comando.h"
#include "reducao/despacho.h"

namespace velcora {

// Runs --analisar, --passo-a-passo or --gerar as `comando` says and returns the exit status.
// A file that cannot be read, or a standard output that cannot be written,
// throws ErroES; want of memory throws std::bad_alloc; main reports both.
int executar_analise_cli(const Comando& comando);

// After a reduction: reads the generated grammar with the target's reader,
// compares the languages up to n words with those of the source grammar
// (`bytes_da_fonte`, the bytes the reduction read), prints the report;
// returns 0 when both comparisons agree, 3 when they differ. A file that
// cannot be read or written throws ErroES.
int relatar_verificacao(int n, const std::string& bytes_da_fonte, Formalismo fonte, Formalismo alvo,
                        const std::filesystem::path& gerado);

}  // namespace velcora
