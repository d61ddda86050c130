// The trees of a sentence, one at a time, from its tables; and the DCG
// arguments of one tree as Prolog binds them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analise/tabelas.h"

namespace velcora::analise_interna {

// Calls `visitar` with each tree of the roots as a derivation in preorder
// (children linked), until it returns true. A forest with a cycle has
// infinitely many trees: they are then walked by increasing depth (every
// tree of depth d before any deeper one). Returns false when the budget
// stopped the walk before it ended.
bool enumerar(const Tabelas& tabelas, bool ciclica, Orcamento& orcamento,
              const std::function<bool(const std::vector<NoDerivacao>&)>& visitar);

// The DCG arguments of each node of a derivation, as a top-down unification
// of its clauses leaves them (comma-joined, unbound variables _A, _B, ...
// by first place in preorder), or the first clash met ("conflito em n: pl
// e sg") when the clauses do not unify.
struct Instancia {
  std::vector<std::string> argumentos;
  std::optional<std::string> conflito;
};
Instancia instanciar(const Gramatica& g, const std::vector<NoDerivacao>& derivacao);

}  // namespace velcora::analise_interna
