// Seeded random context-free grammars written twice: as a DCG file for
// Velcora (no arguments, words in lists) and as a context-free grammar in
// the plain "A -> B 'w'" notation of the toolkit the chart is compared
// with; and random sentences over their words, some derived from the
// grammar and some not. Nonterminals n0 (the start) .. nK, preterminals
// c0 .. cM, words w0 .. wV; rules of one to three terms (the DCG reader
// takes no empty body), left recursion and cycles among them.
#pragma once

#include <string>
#include <vector>

namespace velcora::testing {

struct CfgAleatoria {
  std::string dcg;     // CR LF line ends
  std::string cfg;     // "\n" line ends, the start symbol's rules first
  std::vector<std::vector<std::string>> frases;
};

CfgAleatoria cfg_aleatoria(unsigned semente);

}  // namespace velcora::testing
