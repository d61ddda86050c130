// Helpers for the core tests: a scratch folder, whole reductions on a grammar
// text, expected texts written readably, and running velcora-cli.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "reducao/despacho.h"

namespace velcora::testing {

// A fresh folder under the system's temporary folder, removed at the end.
class PastaTemporaria {
 public:
  PastaTemporaria();
  ~PastaTemporaria();
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;
  const std::filesystem::path& caminho() const { return caminho_; }
  std::filesystem::path operator/(const std::string& nome) const { return caminho_ / nome; }

 private:
  std::filesystem::path caminho_;
};

// The number of files this process has open, to check that a failure released
// them; -1 where the system does not tell (no /proc/self/fd).
int arquivos_abertos();

// The bytes of a file.
std::string ler(const std::filesystem::path& arquivo);

// The store the analysis reads from a grammar text, its lines ended by CR
// (as the grammars were) instead of '\n'.
Armazem armazem_para_analise(Formalismo f, const std::string& texto);
void gravar(const std::filesystem::path& arquivo, std::string_view bytes);

// A text written in the test as UTF-8 with "\n" line ends, as the program
// writes it: Windows-1252 with a single CR per line end.
std::string cr(std::string_view texto_utf8);

// The same text with CR LF line ends, as a user's editor saves a grammar.
std::string crlf(std::string_view texto_utf8);

// The contents of a file of exemplos/ or tests/fixtures/.
std::string exemplo(const std::string& nome);
std::string fixture(const std::string& nome);

struct Reducao {
  Armazem armazem;          // the store as the writer left it
  std::string tutorial;
  std::string gerado;       // empty when the writer did not create it
  std::vector<std::string> perguntas;
  std::vector<std::string> limites_excedidos;
};

// Saves `gramatica` (bytes) as "gramatica.<ext>" in a scratch folder and runs
// the reduction there with scripted answers.
Reducao reduzir_gramatica(Formalismo fonte, Formalismo alvo, std::string_view gramatica,
                          std::vector<std::string> respostas = {});

// The store's rules, one line each: the head, then each body term, a term
// written category<argumentos> with a "*" behind a pre-terminal
// ("s* | a<x> b*"), walked by the end-of-list conventions.
std::string descrever_regras(const Armazem& armazem);
// The lexicon, one line each: "item/categoria/atributos/valores".
std::string descrever_lexico(const Armazem& armazem);

// `s` as one word for the shell, in single quotes.
std::string citar(const std::string& s);

// Runs velcora-cli with `argumentos` in folder `pasta`, standard input from
// `entrada`; returns its exit code and fills what it printed on standard error.
int executar_cli(const std::vector<std::string>& argumentos, const std::filesystem::path& pasta,
                 std::string* erro = nullptr, const std::string& entrada = "");

// Runs velcora-cli in `pasta` with `argumentos`, a command line already
// quoted for the shell; returns its exit status and fills what it printed on
// standard output (standard error is dropped).
int executar_cli_saida(const std::string& argumentos, const std::filesystem::path& pasta, std::string& saida);

}  // namespace velcora::testing
