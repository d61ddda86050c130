// Random DCG grammars from a seed.
#include "testing/dcg_aleatoria.h"

#include <algorithm>
#include <random>
#include <vector>

namespace velcora::testing {

// All draws come from one engine, so adding, dropping or reordering a single draw changes the rest
// of the grammar for the same seed. The standard doesn't fix how uniform_int_distribution and
// shuffle use the engine, so another standard library may give another grammar.
DcgAleatoria dcg_aleatoria(unsigned semente, bool nomes_do_sistema) {
  std::mt19937 gerador(semente);
  auto sorteio = [&gerador](int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(gerador); };

  struct Categoria {
    std::string nome;
    int aridade;
  };
  std::vector<Categoria> frasais, lexicais;
  // The count is drawn once, in the loop's initialiser, and is at least 1, so frasais[0], the
  // start symbol, exists.
  for (int i = sorteio(1, 3), k = 0; k < i; ++k) frasais.push_back({"n" + std::to_string(k), sorteio(0, 2)});
  for (int i = sorteio(1, 3), k = 0; k < i; ++k) lexicais.push_back({"p" + std::to_string(k), sorteio(0, 2)});
  std::vector<Categoria> todas = frasais;
  todas.insert(todas.end(), lexicais.begin(), lexicais.end());
  if (nomes_do_sistema) {
    std::vector<std::string> hostis = {"term_expansion", "goal_expansion", "call",   "length", "phrase", "member",
                                       "append",         "format",         "atom",   "is",     "var",    "functor",
                                       "arg",            "findall",        "assert", "halt",   "fail",   "true",
                                       "table",          "dynamic",        "module", "frase",  "succ",   "plus",
                                       "tab",            "nb_getval",      "between", "msort", "not",    "apply"};
    std::shuffle(hostis.begin(), hostis.end(), gerador);
    // At most six names are taken from the shuffled list, the lexical ones after the phrasal ones,
    // so no two categories share a name.
    for (size_t i = 0; i < frasais.size(); ++i) frasais[i].nome = hostis[i];
    for (size_t i = 0; i < lexicais.size(); ++i) lexicais[i].nome = hostis[frasais.size() + i];
    // todas holds copies, so it must be rebuilt to carry the new names.
    todas = frasais;
    todas.insert(todas.end(), lexicais.begin(), lexicais.end());
  }

  // Draws new arguments at each call. X or Y drawn twice within a clause is one shared variable,
  // so the terms must agree there.
  auto termo = [&](const Categoria& c) {
    static const char* const kArgumentos[] = {"X", "Y", "_", "a", "b"};
    std::string t = c.nome;
    for (int i = 0; i < c.aridade; ++i) t += (i == 0 ? "(" : ", ") + std::string(kArgumentos[sorteio(0, 4)]);
    return c.aridade > 0 ? t + ")" : t;
  };

  DcgAleatoria g;
  std::string clausulas;
  int regras = sorteio(1, 5);
  for (int r = 0; r < regras; ++r) {
    std::string linha = termo(r == 0 ? frasais[0] : frasais[sorteio(0, static_cast<int>(frasais.size()) - 1)]) + " --> ";
    int corpo = sorteio(1, 3);
    for (int t = 0; t < corpo; ++t)
      linha += (t == 0 ? "" : ", ") + termo(todas[sorteio(0, static_cast<int>(todas.size()) - 1)]);
    clausulas += linha + ".\n";
  }
  for (const auto& c : todas) {
    const bool lexical = std::any_of(lexicais.begin(), lexicais.end(), [&](const Categoria& l) { return l.nome == c.nome; });
    // A lexical category gets at least one word; a phrasal one may get none, and so may end up
    // without any clause.
    int entradas = lexical ? sorteio(1, 2) : sorteio(0, 1);
    for (int e = 0; e < entradas; ++e) clausulas += termo(c) + " --> [w" + std::to_string(sorteio(0, 3)) + "].\n";
  }

  g.clausulas = clausulas;
  for (char ch : clausulas) g.texto += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  // Tabling lets left recursion terminate. The discontiguous declaration is needed because a
  // category's rules and its words may lie apart. "n0//2" counts only the written arguments, not
  // the two that DCG translation adds.
  g.prolog = ":- style_check(-singleton).\n:- table ";
  for (size_t i = 0; i < todas.size(); ++i)
    g.prolog += (i == 0 ? "" : ", ") + todas[i].nome + "//" + std::to_string(todas[i].aridade);
  g.prolog += ".\n:- discontiguous ";
  for (size_t i = 0; i < todas.size(); ++i)
    g.prolog += (i == 0 ? "" : ", ") + todas[i].nome + "//" + std::to_string(todas[i].aridade);
  g.prolog += ".\n" + clausulas;
  g.inicial = frasais[0].nome;
  for (int i = 0; i < frasais[0].aridade; ++i) g.inicial += i == 0 ? "(_" : ", _";
  if (frasais[0].aridade > 0) g.inicial += ")";
  return g;
}

}  // namespace velcora::testing
