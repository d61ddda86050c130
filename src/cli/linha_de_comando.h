// velcora-cli's command line, read once: the mode, its options and its
// operands, with the one usage text and the exit statuses every mode shares.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velcora {

// The exit statuses of every mode, as --help lists them.
enum CodigoDeSaida {
  kSucesso = 0,
  kErroDeArquivo = 1,  // a file could not be read or written, or was refused; or the standard output
  kErroDeUso = 2,
  kSemResultado = 3,  // --analisar: no analysis; --verificar: the languages differ
  kSemMemoria = 4,
  kFalhaInterna = 5,
  kParouNumLimite = 6,  // the analysis or the generation stopped at a limit
};

enum class Modo { reduzir, analisar, passo_a_passo, gerar, verificar, prolog, ajuda, versao };

struct Comando {
  Modo modo = Modo::reduzir;
  std::string frase;                  // --analisar, --passo-a-passo
  int palavras = 0;                   // --gerar N, --verificar N
  std::optional<long long> limite;    // --limite K
  bool json = false;                  // --json
  std::optional<std::string> respostas;  // --respostas ARQUIVO
  std::string destino_prolog;         // --prolog ARQUIVO
  // The grammar, then (reduction and --verificar) the target's name.
  std::vector<std::string> operandos;
};

// A command line that cannot be run: the message (UTF-8, no prefix) and
// whether the whole usage text should follow it (no arguments at all).
struct ErroDeUso {
  std::string mensagem;
  bool com_uso = false;
};

// Reads the arguments (without the program's name) in one pass. "--help" or
// "-h" and "--version" win wherever they stand before "--", even beside
// other mistakes; "--" ends the options in every mode; two modes given
// together are refused with both named; an option that its mode does not take
// is refused naming both. A value option takes the next argument as it is
// (unless that is --help, -h or --version), or the text after "="
// ("--prolog=x.pl").
std::variant<Comando, ErroDeUso> ler_comando(const std::vector<std::string>& argumentos);

// The usage text (UTF-8): every mode, its options, the exit statuses.
const char* texto_de_uso();

// Writes "velcora-cli: " + the message and the pointer to --help to the
// standard error; returns kErroDeUso.
int erro_de_uso(const std::string& mensagem);

// The message for a grammar whose name gives no formalism.
std::string extensao_desconhecida(const std::string& gramatica);

}  // namespace velcora
