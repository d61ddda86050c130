// Running SWI-Prolog from the tests: load a file, report every message, and
// list the sentences a predicate accepts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velcora::testing {

bool tem_swipl();

// What one run of swipl printed.
struct SaidaSwipl {
  int codigo;            // exit code; not 0 when a warning or an error was printed
  std::string saida;     // standard output (UTF-8)
  std::string mensagens; // standard error: every warning and error
};

// Consults `arquivo` and then runs `objetivo` (a Prolog goal).
SaidaSwipl executar_swipl(const std::filesystem::path& arquivo, const std::string& objetivo = "true");

// The sentences of 1 to `max_palavras` words for which `chamada` holds, L
// standing for the list of words (for example "frase(L)" or
// "phrase(s, L)"), as --gerar orders them: by number of words, then by bytes,
// words separated by one blank, each once. Messages go to `mensagens`.
std::vector<std::string> frases_swipl(const std::filesystem::path& arquivo, const std::string& chamada,
                                      int max_palavras, std::string* mensagens = nullptr);

}  // namespace velcora::testing
