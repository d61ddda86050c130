// SWI-Prolog runs for the tests.
#include "testing/swipl.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

#include "testing/testing.h"

namespace velcora::testing {

namespace fs = std::filesystem;

// The shell's status is 0 only when it finds the command; its output is discarded to keep the test
// log quiet.
bool tem_swipl() { return std::system("command -v swipl >/dev/null 2>&1") == 0; }

// Runs `objetivo` after consulting the file. Both output streams go to files in a temporary
// folder, which are read into the result before the folder object is destroyed.
SaidaSwipl executar_swipl(const fs::path& arquivo, const std::string& objetivo) {
  PastaTemporaria pasta;
  // --on-warning/--on-error make halt report a printed message in the exit code.
  std::string programa = "set_stream(user_output, encoding(utf8)), consult(" + citar(arquivo.string()) + "), " +
                         objetivo + ", halt";
  // A bound on the whole run: tabling under a time limit can leave SWI-Prolog
  // waiting on itself, and a hung engine must not hang the suite.
  std::string comando = "timeout -k 5 120 swipl --on-warning=status --on-error=status -q -g " + citar(programa) +
                        " -t 'halt(1)' >" + citar((pasta / "saida").string()) + " 2>" +
                        citar((pasta / "erros").string()) + " </dev/null";
  // After 120 seconds `timeout` ends the run, and 5 seconds later kills it if it is still there;
  // that shows up as a nonzero code.
  int estado = std::system(comando.c_str());
  // -1 stands for a shell that did not exit normally, and so cannot be confused with an exit code.
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, ler(pasta / "saida"), ler(pasta / "erros")};
}

// `chamada` must be a goal over the variable L. `length` makes L a list of N open places before
// the call, so sentences are sought by length, from 1 to `max_palavras`.
std::vector<std::string> frases_swipl(const fs::path& arquivo, const std::string& chamada, int max_palavras,
                                      std::string* mensagens) {
  std::string objetivo = "forall((between(1, " + std::to_string(max_palavras) + ", N), length(L, N), " + chamada +
                         "), (atomic_list_concat(L, ' ', F), write(F), nl))";
  SaidaSwipl s = executar_swipl(arquivo, objetivo);
  if (mensagens) *mensagens = s.mensagens + (s.codigo == 0 ? "" : "(saída " + std::to_string(s.codigo) + ")");
  // A sentence with several derivations is printed once for each, so repeats are dropped.
  std::set<std::string> vistas;
  std::vector<std::string> frases;
  std::istringstream linhas(s.saida);
  for (std::string linha; std::getline(linhas, linha);)
    if (vistas.insert(linha).second) frases.push_back(linha);
  // Words are joined by single spaces, so the number of spaces orders sentences by length; equal
  // lengths go in byte order.
  auto palavras = [](const std::string& f) { return std::count(f.begin(), f.end(), ' '); };
  std::sort(frases.begin(), frases.end(), [&](const std::string& a, const std::string& b) {
    return palavras(a) != palavras(b) ? palavras(a) < palavras(b) : a < b;
  });
  return frases;
}

namespace {

std::string juntar(const std::vector<std::string>& v, const std::string& sep) {
  std::string r;
  for (size_t k = 0; k < v.size(); ++k) r += (k ? sep : "") + v[k];
  return r;
}

// Quoted, a word that starts with a capital stays an atom instead of becoming a variable.
// Backslash and quote are escaped: d'el gives 'd\'el'.
std::string atomo_citado(const std::string& w) {
  std::string r = "'";
  for (char c : w) {
    if (c == '\\' || c == '\'') r += '\\';
    r += c;
  }
  return r + "'";
}

}  // namespace

// Loads the same grammar into two modules. `tab` tables the nonterminals, so left recursion can
// end and equal answers merge; `sem` has no tabling, so that each derivation is counted. The start
// goal `inicio` is pasted into the program as Prolog text.
RespostasDcgSwipl respostas_dcg_swipl(const fs::path& dcg, const std::string& inicio,
                                      const std::vector<std::string>& nao_terminais,
                                      const std::vector<std::string>& indefinidos, int n,
                                      const std::vector<std::vector<std::string>>* frases, int segundos) {
  PastaTemporaria pasta;
  // The declarations stand before the include because they must be in force when the clauses are
  // loaded.
  const std::string declaracoes = nao_terminais.empty() ? "" : ":- discontiguous " + juntar(nao_terminais, ", ") + ".\n";
  std::string tab = ":- module(tab, []).\n:- style_check(-singleton).\n" + declaracoes;
  if (!nao_terminais.empty()) tab += ":- table " + juntar(nao_terminais, ", ") + ".\n";
  tab += ":- include(" + citar(dcg.string()) + ").\n";
  std::string sem = ":- module(sem, []).\n:- style_check(-singleton).\n" + declaracoes;
  // Declared dynamic, a predicate without clauses simply fails when called, where an unknown one
  // would raise an error.
  if (!indefinidos.empty()) sem += ":- dynamic " + juntar(indefinidos, ", ") + ".\n";
  sem += ":- include(" + citar(dcg.string()) + ").\n";
  gravar(pasta / "tab.pl", tab);
  gravar(pasta / "sem.pl", sem);
  std::string dadas;
  // A null `frases` makes the program answer for the first 20 sentences it finds itself; an empty
  // list is different and asks for no answers.
  if (frases) {
    std::vector<std::string> listas;
    for (const auto& f : *frases) {
      std::vector<std::string> ws;
      for (const std::string& w : f) ws.push_back(atomo_citado(w));
      listas.push_back("[" + juntar(ws, ",") + "]");
    }
    dadas = "[" + juntar(listas, ",") + "]";
  }
  // `nomear` gives variables stable names, so equal terms print alike: number 0 is _A, 25 is _Z
  // and 26 is _A1. `resposta` writes the sentence, its sorted distinct terms joined by ";" and the
  // number of derivations, parted by "|". The count becomes "?" when it passes 200000 inferences
  // or raises an error. `palavras` keeps only ground sentences, leaving out those with an open
  // word.
  std::string principal =
      ":- set_prolog_flag(occurs_check, true).\n"
      ":- use_module(" + citar((pasta / "tab.pl").string()) + ").\n"
      ":- use_module(" + citar((pasta / "sem.pl").string()) + ").\n"
      "nomear([], _).\n"
      "nomear([V|Vs], K) :- L is 0'A + K mod 26, Q is K // 26, "
      "(K >= 26 -> format(atom(N), '_~c~d', [L, Q]) ; format(atom(N), '_~c', [L])), V = '$VAR'(N), K1 is K + 1, "
      "nomear(Vs, K1).\n"
      "escrita(T, S) :- copy_term(T, C), term_variables(C, Vs), nomear(Vs, 0), "
      "with_output_to(string(S), write_term(C, [quoted(true), numbervars(true)])).\n"
      "frase(L) :- atomic_list_concat(L, ' ', F), format('F:~w~n', [F]).\n"
      "resposta(L) :- S = " + inicio + ", findall(S, tab:phrase(S, L), Ss), maplist(escrita, Ss, Ts), sort(Ts, Ord), "
      "atomic_list_concat(Ord, ';', B), atomic_list_concat(L, ' ', F), "
      "(catch(call_with_inference_limit(aggregate_all(count, sem:phrase(" + inicio + ", L), C0), 200000, R), _, fail), "
      "R \\== inference_limit_exceeded -> C = C0 ; C = '?'), format('R:~w|~w|~w~n', [F, B, C]).\n"
      "palavras(L) :- between(1, " + std::to_string(n) + ", K), length(L, K), tab:phrase(" + inicio + ", L), ground(L).\n"
      "corpo :- findall(L, palavras(L), Ls0), sort(Ls0, Ls), forall(member(L, Ls), frase(L)), " +
      (frases ? "forall(member(L, " + dadas + "), resposta(L))"
              : "length(Ls, T), P is min(T, 20), length(Ps, P), append(Ps, _, Ls), forall(member(L, Ps), resposta(L))") +
      ".\n"
      "main :- catch((call_with_time_limit(" + std::to_string(segundos) + ", corpo), writeln('#FIM')), E, "
      "(print_message(error, E))).\n";
  gravar(pasta / "principal.pl", principal);
  // `main` catches errors and the time limit and prints them as messages, so lines written before
  // that are still read below.
  SaidaSwipl x = executar_swipl(pasta / "principal.pl", "main");
  RespostasDcgSwipl r;
  r.mensagens = x.mensagens;
  std::istringstream linhas(x.saida);
  // The two-letter prefixes sort the output into sentences and answers, and other lines are
  // ignored. "#FIM" is written only after `corpo` succeeds within its time, so `concluiu` tells a
  // full run from one cut short.
  for (std::string linha; std::getline(linhas, linha);) {
    if (linha.rfind("F:", 0) == 0) r.frases.push_back(linha.substr(2));
    else if (linha.rfind("R:", 0) == 0) r.respostas.push_back(linha.substr(2));
    else if (linha == "#FIM") r.concluiu = true;
  }
  // Sentences are put in byte order, as Prolog's own order of lists may differ; the answers keep
  // the order in which they were asked.
  std::sort(r.frases.begin(), r.frases.end());
  return r;
}

}  // namespace velcora::testing
