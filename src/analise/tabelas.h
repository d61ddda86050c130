// The tables of one sentence: for every symbol and span of the packed
// forest, the argument tuples it derives, and the trees of each.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "analise/carta.h"
#include "analise/contagem.h"
#include "analise/orcamento.h"

namespace velcora::analise_interna {

// Arguments as a goal called with fresh variables leaves them: an atom
// (>= 0) or a variable (-(k + 1), numbered by first place), so two tuples
// are equal exactly when they are variants.
using Tupla = std::vector<int>;

// A node: a symbol over i..j with a tuple (`simbolo`), or rule r's first t
// body terms over i..j with the tuple of the clause's variables still in use
// (those of the head and of terms t+1..m, in order).
struct NoTabela {
  bool simbolo = true;
  int s = 0;  // symbol, or rule
  int t = 0;
  int i = 0, j = 0;
  Tupla tupla;
};

// One way to make a node, a hyperedge of the forest: a lexical entry
// (`entrada`), the start of a rule (nothing), a finished rule (a: its last
// partial node), or a partial node extended by one body term (a: the
// partial node, b: the term's symbol node).
struct ArestaTabela {
  int a = -1, b = -1, entrada = -1;
};

class Tabelas {
 public:
  // `argumentos`: DCG arguments are followed; otherwise every tuple is
  // empty and the tables are the context-free forest. `so_contar`: the
  // start symbol's own arguments are not wanted (see projeta_inicio).
  Tabelas(const Gramatica& g, const Carta& c, const std::vector<int>& palavras, bool argumentos, Orcamento& orcamento,
          bool so_contar = false);

  // Whether the start rules' head variables were left out of their
  // partial nodes: the roots' tuples then bind none of them, but the trees
  // and their counts are those of the full tables.
  bool projeta_inicio() const { return projeta_inicio_; }

  // Fills the tables; false when the budget stopped it.
  bool construir();

  // The nodes of the start symbol over the whole sentence.
  std::vector<int> raizes() const {
    if (vaos_.empty()) return {};
    int gr = achar(0, c_.n(), chave(true, g_.inicio, 0));
    return gr < 0 ? std::vector<int>{} : grupos_[gr].ids;
  }

  const NoTabela& no(int id) const { return nos_[id]; }
  // The hyperedges that make node `id`, in the order they were found
  // (once construir has succeeded).
  std::span<const int> arestas_de(int id) const {
    return {arestas_por_no_.data() + inicio_arestas_[id], arestas_por_no_.data() + inicio_arestas_[id + 1]};
  }
  const ArestaTabela& aresta(int e) const { return arestas_[e]; }
  size_t nos() const { return nos_.size(); }

  // The trees of each node reachable from the roots (infinite when a cycle
  // of the forest lies under it); indexed by node.
  std::vector<Contagem> contar() const;

 private:
  // The nodes of one symbol, or of one rule after t terms, over one span.
  // Most groups hold a tuple or two: they are searched in place, and
  // indexed only past kGrupoPequeno nodes.
  static constexpr size_t kGrupoPequeno = 8;
  struct Grupo {
    std::vector<int> ids;
    std::map<Tupla, int> indice;
    size_t processados = 0;
  };
  // A span's groups by key, sorted once the span is finished.
  struct Vao {
    std::vector<std::pair<std::int64_t, int>> grupos;
  };
  static std::int64_t chave(bool simbolo, int s, int t) {
    return simbolo ? (std::int64_t(1) << 62) | s : (std::int64_t(s) << 16) | t;
  }
  // The group of a key over i..j, or -1.
  int achar(int i, int j, std::int64_t k) const;
  bool vao(int i, int j);
  // Adds the edge to the node (made when new); false when over budget.
  bool adicionar(NoTabela no, ArestaTabela aresta, std::vector<int>& novos);
  // Rule r's partial node y extended by symbol node x; false over budget.
  bool combinar(int y, int x, std::vector<int>& novos);

  const Gramatica& g_;
  const Carta& c_;
  const std::vector<int>& w_;
  bool argumentos_;
  bool projeta_inicio_ = false;
  Orcamento& orcamento_;
  std::vector<NoTabela> nos_;
  std::vector<ArestaTabela> arestas_;
  std::vector<int> alvo_;  // per edge, the node it makes
  // The edges by node, made from alvo_ when the tables are finished.
  std::vector<int> inicio_arestas_, arestas_por_no_;
  void agrupar_arestas();
  std::deque<Grupo> grupos_;  // grows without moving its groups
  std::vector<Vao> vaos_;  // by i * (n + 1) + j
  // Per start i, the finished ends k, increasing, where a partial node over
  // i..k wants another term: the only splits worth trying.
  std::vector<std::vector<int>> fins_abertos_;
  int atual_i_ = -1, atual_j_ = -1;
  std::unordered_map<std::int64_t, int> abertos_;  // the groups of the span being filled
  std::vector<std::vector<std::pair<int, int>>> usos_;  // per symbol: (rule, t) with corpo[t - 1] == symbol
  std::vector<std::vector<std::vector<int>>> vivas_;    // per rule and t: the variables still in use
};

}  // namespace velcora::analise_interna
