// velcora-cli's analysis commands: --analisar and --gerar.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velcora {

// Runs the command when the arguments ask for --analisar or --gerar and
// returns the exit status; nothing when they ask for something else.
std::optional<int> executar_analise_cli(const std::vector<std::string>& argumentos);

// The lines of the usage text that describe these commands (UTF-8).
const char* uso_analise();

}  // namespace velcora
