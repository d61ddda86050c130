// The LFG search of one sentence: the trees of its tables walked with their
// f-structures solved as the walk builds them, so that a clash cuts every
// tree that shares the clashing part (busca_lfg.cpp explains the algorithm).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analise/gramatica.h"
#include "analise/orcamento.h"
#include "analise/tabelas.h"

namespace velcora::analise_interna {

struct BuscaLFG {
  // The trees accepted (consistent, complete and coherent), and the trees
  // examined: those accepted, those refused whole, and each part of a tree
  // refused before the tree was whole (which stands for every tree with
  // that part).
  std::uint64_t aceitas = 0;
  std::uint64_t examinadas = 0;
  // Whether every tree was decided; false when the budget stopped the walk
  // (or, with so_aceitar, the first accepted tree ended it).
  bool completa = false;
  // The first accepted trees, at most `limite` of them, in the walk's order.
  std::vector<std::vector<NoDerivacao>> primeiras;
  // With no tree accepted (and so_aceitar false): the refused tree whose
  // solving got furthest, as a whole tree. A whole tree refused for
  // completeness or coherence comes before any tree with a clash; among
  // clashes, the one met after the most nodes were entered; among equals,
  // the first in the walk's order. Empty when none was refused.
  std::vector<NoDerivacao> melhor_recusada;
};

// Walks the trees of the roots of `tabelas` (by increasing depth when
// `ciclica`) under the grammar's LFG constraints. With `so_aceitar` the walk
// ends at the first accepted tree.
BuscaLFG buscar_lfg(const Gramatica& g, const Tabelas& tabelas, bool ciclica, Orcamento& orcamento, std::size_t limite,
                    bool so_aceitar);

}  // namespace velcora::analise_interna
