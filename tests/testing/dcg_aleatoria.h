// Seeded random DCG grammars in ASCII that read the same way in Velcora and
// in Prolog: lower-case categories, variables X, Y and _, constants a and b,
// left recursion, cycles and categories without rules among them. Shared by
// the tests that hold the analysis and the Prolog export against SWI-Prolog.
#pragma once

#include <string>

namespace velcora::testing {

struct DcgAleatoria {
  std::string clausulas;  // the clauses, one a line ("\n" line ends)
  std::string texto;    // the grammar file (CR LF line ends)
  std::string prolog;   // the same clauses for SWI-Prolog, every nonterminal tabled
  std::string inicial;  // the start symbol with free arguments: "n0(_, _)"
};

// With `nomes_do_sistema`, the categories are named after built-in
// predicates, control constructs and hooks of Prolog (term_expansion, call,
// length ...) instead of n0, p0 ...; `prolog` then does not load as it is.
DcgAleatoria dcg_aleatoria(unsigned semente, bool nomes_do_sistema = false);

}  // namespace velcora::testing
