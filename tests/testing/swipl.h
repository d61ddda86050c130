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

// What SWI-Prolog answers for a DCG file consulted as it stands (UTF-8),
// with the occurs check on and every non-terminal of `nao_terminais`
// ("s//1") tabled: its sentences of 1 to `n` words whose words are all
// bound, in byte order, and for each of `frases` (when given; else for the
// first 20 of its sentences) a line "frase|ligações|contagem": the start
// symbol `inicio` ("s(_, _)") as tabled Prolog binds it, every answer
// written with its variables _A, _B, ... in the order of their places, in
// byte order and joined by ";", then the number of proofs plain Prolog
// finds ("?" when it does not end within an inference budget). `indefinidos`
// ("t/2") are the predicates the plain copy declares, having no clause.
struct RespostasDcgSwipl {
  bool concluiu = false;  // false when the time limit or an error stopped it
  std::vector<std::string> frases;
  std::vector<std::string> respostas;
  std::string mensagens;
};
RespostasDcgSwipl respostas_dcg_swipl(const std::filesystem::path& dcg, const std::string& inicio,
                                      const std::vector<std::string>& nao_terminais,
                                      const std::vector<std::string>& indefinidos, int n,
                                      const std::vector<std::vector<std::string>>* frases = nullptr,
                                      int segundos = 20);

}  // namespace velcora::testing
