// A plain LFG solver for one derivation, against which the analyser's
// solver is checked on random derivations: the f-structures are a graph
// whose nodes are merged by rewriting every reference to the one merged away
// (no union-find, no trail, each merge a walk over the whole graph), and the
// answers are compared as canonical texts that show sharing.
#pragma once

#include <string>
#include <vector>

#include "analise/analise.h"
#include "analise/gramatica.h"

namespace velcora::testing {

struct SolucaoLfgReferencia {
  bool aceita = false;
  // Why it is refused: "conflito", "incompleta" or "incoerente".
  std::string falha;
  // Per derivation node: the canonical text of its f-structure (canonica_f),
  // or "atomo" for an atom or a semantic form.
  std::vector<std::string> por_no;
  // Per derivation node: a number shared by the nodes whose f-structure is
  // one and the same (-1 for an atom or a semantic form).
  std::vector<int> grupo;
};

// Solves the derivation as the analyser's rules say: the root a structure,
// a term with no schema sharing its mother's f-structure, a term's schemas
// relating its mother's (i) and its own (!), an entry's schemas on its
// node's; then completeness and coherence of what the root reaches.
SolucaoLfgReferencia resolver_lfg_referencia(const analise_interna::Gramatica& g,
                                             const std::vector<analise_interna::NoDerivacao>& derivacao);

// The canonical text of structure `indice` of a table: attributes in byte
// order, each structure written in full where a depth-first walk first
// meets it, "{#n ...}" with n its order of meeting, and "@n" when met again;
// atoms as they are, semantic forms quoted.
std::string canonica_f(const EstruturasF& estruturas, int indice);

}  // namespace velcora::testing
