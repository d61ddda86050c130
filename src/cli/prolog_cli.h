// velcora-cli --prolog ARQUIVO.pl GRAMATICA: the grammar as a Prolog program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velcora {

// The usage lines of --prolog, for the help text.
extern const char* const kUsoProlog;

// When `argumentos` (the command line without the program name) asks for
// --prolog, writes the Prolog file and returns the exit code: 0 done, 1 a file
// could not be read or written, 2 wrong arguments. Otherwise nullopt.
std::optional<int> executar_prolog(const std::vector<std::string>& argumentos);

}  // namespace velcora
