// The trees of a sentence, one at a time, from its tables; and the DCG
// arguments of one tree as Prolog binds them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analise/tabelas.h"

namespace velcora::analise_interna {

// Constraints that a search checks while the walk builds a tree, so that a
// refusal cuts at once every tree that shares the refused part. The walk
// adds the nodes in preorder and takes back, to a mark, what it added after
// a choice it returns to.
class Restricoes {
 public:
  struct Marca {
    std::size_t a = 0, b = 0;
  };
  virtual ~Restricoes() = default;
  virtual Marca marca() const = 0;
  virtual void desfazer(Marca m) = 0;
  // Node k was just added with how it is made (its mother is among nodes
  // 0..k-1, which were entered): false refuses every tree with nodes 0..k.
  virtual bool entrar(const std::vector<NoDerivacao>& d, int k) = 0;
  // Symbol node `no` of the tables is to fill slot `slot` of node `pai`:
  // false when every way to make it is refused whatever comes after, which
  // the walk then does not try.
  virtual bool admite(const Tabelas& t, int no, const std::vector<NoDerivacao>& d, int pai, int slot) = 0;
  // A refusal, in the walk's order, after `avanco` nodes were entered;
  // `completar` gives a whole tree that holds the refused part (each node
  // still to come made its shallowest way).
  virtual void recusada(std::size_t avanco, const std::function<std::vector<NoDerivacao>()>& completar) = 0;
};

// Calls `visitar` with each tree of the roots as a derivation in preorder
// (each node names its mother), until it returns true. A forest with a cycle has
// infinitely many trees: they are then walked by increasing depth (every
// tree of depth d before any deeper one). With `restricoes`, only the trees
// that they do not refuse are visited, in the same order. Returns false
// when the budget stopped the walk before it ended.
bool enumerar(const Tabelas& tabelas, bool ciclica, Orcamento& orcamento,
              const std::function<bool(const std::vector<NoDerivacao>&)>& visitar, Restricoes* restricoes = nullptr);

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
