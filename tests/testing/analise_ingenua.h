// A plain reference for the analysis of small DCG grammars: Prolog's
// resolution written out directly, leftmost goal first, every clause tried,
// with a bound on the size of a tree, against which the tables' counts and
// start-symbol bindings are checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace velcora::testing {

struct AnaliseIngenua {
  std::uint64_t arvores = 0;       // proofs found within the bound
  bool cortada = false;            // some branch passed the bound on tree size
  bool abandonada = false;         // the step budget ran out: nothing is known
  std::set<std::string> ligacoes;  // the start symbol as bound, "s(a,_A)"
};

// Parses `texto` (one clause a line, "cabeca --> termo, ..., [palavra]."; CR
// LF or LF) and proves the first clause's head over `palavras`. With
// `sem_argumentos`, nonterminals match by name and arguments are ignored.
AnaliseIngenua analisar_ingenuo(const std::string& texto, const std::vector<std::string>& palavras, bool sem_argumentos,
                                int max_nos = 30, std::uint64_t max_passos = 2'000'000);

// The skeleton's trees of `palavras` (arguments ignored, the first
// clause's head at the root), each written "n0(p1[w0],n1(p0[w2]))", every
// clause counted apart. A symbol is not entered again over a span that it
// already covers higher up the same branch: when the skeleton has finitely
// many trees, no tree does that. Past `maximo` trees the list is cut.
struct ArvoresIngenuas {
  std::vector<std::string> arvores;
  bool cortada = false;
};
ArvoresIngenuas arvores_ingenuas(const std::string& texto, const std::vector<std::string>& palavras,
                                 std::size_t maximo);

}  // namespace velcora::testing
