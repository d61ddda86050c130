// velcora-cli's analysis commands: --analisar, --gerar and --verificar.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "reducao/despacho.h"

namespace velcora {

// Runs the command when the arguments ask for --analisar or --gerar and
// returns the exit status; nothing when they ask for something else.
std::optional<int> executar_analise_cli(const std::vector<std::string>& argumentos);

// Takes "--verificar N" out of the arguments into `n`. Returns an exit
// status when the option is malformed, nothing otherwise.
std::optional<int> extrair_verificacao(std::vector<std::string>& argumentos, std::optional<int>& n);

// After a reduction: reads the generated grammar with the target's reader,
// compares the languages up to n words, prints the report; returns 0 when
// both comparisons agree, 3 when they differ, 1 when a file cannot be read.
int relatar_verificacao(int n, const std::filesystem::path& gramatica, Formalismo fonte, Formalismo alvo,
                        const std::filesystem::path& gerado);

// The lines of the usage text that describe these commands (UTF-8).
const char* uso_analise();

}  // namespace velcora
