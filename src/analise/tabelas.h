// The tables of one sentence: for every symbol and span of the packed
// forest, the argument tuples it derives, and the trees of each.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "analise/carta.h"
#include "analise/contagem.h"
#include "analise/orcamento.h"

namespace velcora::analise_interna {

// Arguments as a goal called with fresh variables leaves them: an atom
// (>= 0) or a variable (-(k + 1), numbered by first place), so two tuples
// are equal exactly when they are variants.
using Tupla = std::vector<int>;

// A node: a symbol over i..j (`simbolo`), or rule r's first t body terms
// over i..j. Its tuple (Tabelas::tupla) is the symbol's arguments, or the
// clause's variables still in use (those of the head and of terms t+1..m,
// in order).
struct NoTabela {
  int s = 0;  // symbol, or rule
  // Narrow: a sentence has at most kMaxPalavras words and a rule at most
  // a few hundred terms, and a long sentence's tables hold a node for every
  // item of its chart.
  std::uint16_t t = 0;
  std::uint16_t i = 0, j = 0;
  bool simbolo = true;
};
static_assert(kMaxPalavras < 65535, "NoTabela holds positions in 16 bits");

// One way to make a node, a hyperedge of the forest: a lexical entry
// (`entrada`), the start of a rule (nothing), a finished rule (a: its last
// partial node), or a partial node extended by one body term (a: the
// partial node, b: the term's symbol node). Without arguments a rule's
// start has no node unless its body is empty: the first term then extends
// nothing (a: -1, b: the term's symbol node); and a rule of one term has
// no partial node at all: its head is made straight from the term (a: -1,
// b: the term's symbol node, `regra`: the rule).
struct ArestaTabela {
  int a = -1, b = -1, entrada = -1;
  int regra = -1;
};

// A symbol node's tuple that a rule's partial node refused: the term as the
// partial node binds it (`esperada`, numbered as a Tupla) does not unify.
struct RejeicaoTabela {
  int parcial = 0, simbolo = 0;
  Tupla esperada;
};

// The numbers of consecutive edges, primeira .. fim - 1.
struct FaixaDeArestas {
  int primeira = 0, fim = 0;
  struct Iterador {
    int e;
    int operator*() const { return e; }
    Iterador& operator++() {
      ++e;
      return *this;
    }
    bool operator!=(const Iterador& o) const { return e != o.e; }
  };
  Iterador begin() const { return {primeira}; }
  Iterador end() const { return {fim}; }
  std::size_t size() const { return static_cast<std::size_t>(fim - primeira); }
  bool empty() const { return fim == primeira; }
  int operator[](std::size_t k) const { return primeira + static_cast<int>(k); }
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

  // Fills the tables; false when the budget stopped it. With `contar_junto`
  // the trees are counted as each span is filed, while its edges are still
  // at hand (contar then only adds up the roots), when the forest allows
  // counting in order.
  bool construir(bool contar_junto = false);

  // The nodes of the start symbol over the whole sentence.
  std::vector<int> raizes() const;

  const NoTabela& no(int id) const { return nos_[id]; }
  // Node id's tuple (empty when arguments are not followed).
  const Tupla& tupla(int id) const { return argumentos_ ? tuplas_[id] : kVazia; }
  // The hyperedges that make node `id`, in the order they were found
  // (once construir has succeeded): their numbers, consecutive, since the
  // edges are filed by node.
  FaixaDeArestas arestas_de(int id) const { return {inicio_arestas_[id], inicio_arestas_[id + 1]}; }
  ArestaTabela aresta(int e) const {
    const Ligacao l = arestas_[e];
    if (l.a > -2) return ArestaTabela{l.a, l.b, -1};
    return l.b < 0 ? ArestaTabela{-1, -1, -2 - l.a} : ArestaTabela{-1, l.b, -1, -2 - l.a};
  }
  size_t nos() const { return nos_.size(); }

  // Asks the refused unifications to be written into `destino`, the first
  // `maximo` of them (0: all).
  void anotar_rejeicoes(std::vector<RejeicaoTabela>* destino, std::size_t maximo) {
    rejeicoes_ = destino;
    maximo_rejeicoes_ = maximo;
  }

  // The trees of the roots, all together (infinite when a cycle of the
  // forest lies under one of them).
  Contagem contar() const;

 private:
  // An edge in two numbers: a lexical entry e is a = -2 - e; a rule r of
  // one term made from its term's node x, a = -2 - r and b = x.
  // Trivial, so that a block of them is allocated without being filled.
  struct Ligacao {
    int a, b;
  };
  // The nodes of one symbol, or of one rule after t terms, over one span,
  // when arguments are followed (without them a key has one node, the
  // empty tuple's, and stands for it directly). Most groups hold a tuple or
  // two: they are searched in place, and indexed only past kGrupoPequeno
  // nodes.
  static constexpr size_t kGrupoPequeno = 8;
  struct Grupo {
    std::vector<int> ids;
    std::map<Tupla, int> indice;
    size_t processados = 0;
  };
  // A span's keys numbered densely: the symbols, then the rules' partial
  // nodes by rule and t. They index the span being filled, and order a
  // finished span's keys.
  int densa(bool simbolo, int s, int t) const { return simbolo ? s : g_.simbolos() + base_[s] + t; }
  // The spans that end together lie together.
  size_t indice_vao(int i, int j) const {
    return static_cast<size_t>(j) * static_cast<size_t>(c_.n() + 1) + static_cast<size_t>(i);
  }
  // The group of a key over i..j (without arguments, its node), or -1:
  // i..j the span being filled, an empty span, or the whole sentence (the
  // only finished spans whose keys are kept without arguments).
  int achar(int i, int j, bool simbolo, int s, int t) const;
  // Calls f on the first `quantos` nodes of group h (or on node h itself
  // when there are no arguments); false as soon as f is.
  template <class F>
  bool cada(int h, size_t quantos, F&& f) const;
  size_t tamanho(int h) const { return argumentos_ ? grupos_[h].ids.size() : 1; }
  bool vao(int i, int j);
  // Files the span just filled: its keys sorted, its open partial nodes,
  // its edges in order by node.
  void fechar_vao(int i, int j, int primeiro_no, size_t primeira_aresta);
  // A node of the span being filled.
  NoTabela no(bool simbolo, int s, int t) const {
    return {s, static_cast<std::uint16_t>(t), static_cast<std::uint16_t>(atual_i_), static_cast<std::uint16_t>(atual_j_),
            simbolo};
  }
  // Adds the edge to the node of the span being filled (made when new, and
  // then put on the span's worklist novos_); false when over budget.
  bool adicionar(bool simbolo, int s, int t, Tupla&& tupla, Ligacao aresta);
  // The same without arguments, the key given densely (k): one node per
  // key, made when new.
  bool ligar(int k, bool simbolo, int s, int t, Ligacao aresta);
  // Rule r's partial node y extended by symbol node x; false over budget.
  bool combinar(int y, int x);

  void rejeitar(int y, int x);
  std::vector<RejeicaoTabela>* rejeicoes_ = nullptr;
  std::size_t maximo_rejeicoes_ = 0;

  const Gramatica& g_;
  const Carta& c_;
  const std::vector<int>& w_;
  bool argumentos_;
  bool projeta_inicio_ = false;
  Orcamento& orcamento_;
  inline static const Tupla kVazia{};
  std::vector<NoTabela> nos_;
  std::vector<Tupla> tuplas_;  // per node, when arguments are followed
  // The edges in blocks that never move: a long sentence's millions are
  // neither copied as they grow nor held twice while they do. Past the
  // first few blocks, where the system offers huge pages, they are carved
  // from regions of 2 MiB advised for them: a fresh page costs a fault, and
  // the millions of edges of a very ambiguous sentence spent more time in
  // faults than in the splits that make them.
  class Arestas {
   public:
    std::size_t size() const { return tamanho_; }
    void push_back(Ligacao l) {
      if ((tamanho_ & kMascara) == 0) abrir_bloco();
      atual_[tamanho_++ & kMascara] = l;
    }
    Ligacao& operator[](std::size_t e) { return blocos_[e >> kBits][e & kMascara]; }
    const Ligacao& operator[](std::size_t e) const { return blocos_[e >> kBits][e & kMascara]; }

   private:
    static constexpr int kBits = 14;
    static constexpr std::size_t kBloco = std::size_t{1} << kBits, kMascara = kBloco - 1;
    static constexpr std::size_t kRegiao = std::size_t{2} << 20;  // bytes
    static constexpr std::size_t kBlocosPorRegiao = kRegiao / (kBloco * sizeof(Ligacao));
    static constexpr std::size_t kBlocosAvulsos = 4;  // what a short sentence needs
    // Out of line, so that push_back stays small enough to inline.
    [[gnu::noinline]] void abrir_bloco();
    bool em_regioes_ = false;  // past the first blocks: whether huge pages back regions
    struct LivrarRegiao {
      void operator()(Ligacao* p) const;
    };
    std::vector<Ligacao*> blocos_;
    std::vector<std::unique_ptr<Ligacao[]>> avulsos_;  // blocks allocated alone: the first, or all
    std::vector<std::unique_ptr<Ligacao[], LivrarRegiao>> regioes_;
    Ligacao* atual_ = nullptr;  // the last block
    std::size_t tamanho_ = 0;
  };
  Arestas arestas_;
  // Whether every edge's inputs were made before its node: the nodes'
  // order is then bottom-up, and counting needs no search for cycles.
  bool crescente_ = true;
  // Counts in the order the nodes were made, each one's digits appended to
  // one array as it is finished (node v's are digitos[inicio[v] ..
  // inicio[v + 1]]): the sums read their inputs from a few hundred
  // kilobytes instead of an object each.
  struct EmOrdem {
    std::vector<std::uint64_t> digitos;
    std::vector<std::uint32_t> inicio{0};
    // A node's sum, with room for one digit more than twice the widest
    // count so far: a sum of fewer than 2^64 products of two counts fits,
    // and the arithmetic checks no bound.
    std::vector<std::uint64_t> soma;
    std::size_t largura = 1;
    // The split nodes of the span being filled, numbered from
    // adiantados_de on: the first ja[m] edges of node adiantados_de + m
    // were summed as the splits made them, into adiantadas[m * largura_
    // adiantada ...]; the count then adds only the edges after those.
    int adiantados_de = 0;
    std::size_t largura_adiantada = 0;
    std::vector<std::uint64_t> adiantadas;
    std::vector<int> ja;
  };
  // Counts nodes c.inicio.size() - 1 .. ate - 1 (their inputs counted).
  void contar_em_ordem(EmOrdem& c, int ate) const;
  EmOrdem em_ordem_;                // filled by construir(true)
  std::optional<Contagem> total_;  // the roots' trees, when construir(true) counted them
  // The nodes the span's edges make, in the order the edges were found:
  // runs of (node, how many edges in a row), since a split's edges come
  // out node by node.
  std::vector<std::pair<int, int>> alvo_;
  void apontar(int h, int quantas = 1) {
    if (!alvo_.empty() && alvo_.back().first == h) alvo_.back().second += quantas;
    else alvo_.push_back({h, quantas});
  }
  // Where each node's edges start in arestas_: a span's edges are put in
  // order by node when it is filed.
  std::vector<int> inicio_arestas_{0};
  std::vector<Ligacao> por_no_;  // scratch of fechar_vao
  std::deque<Grupo> grupos_;  // grows without moving its groups
  std::vector<int> base_;     // per rule: where its keys (one per t) start after the symbols'
  // The span being filled: per dense key, its group (or node), or -1; and
  // the keys set.
  int atual_i_ = -1, atual_j_ = -1;
  std::vector<int> aberto_;
  std::vector<int> tocadas_;
  std::vector<int> regra_da_chave_;  // per dense key of a partial node, its rule
  std::vector<int> proxima_;  // scratch of fechar_vao
  // Scratch of vao: the worklist of the span, nodes and, at -1 - k, the
  // k-th rule of one term finished (rule, its term's node) in unitarias_.
  std::vector<int> novos_;
  std::vector<std::pair<int, int>> unitarias_;
  // Of the end j being filled: per symbol that some body reads, a row of
  // n + 1 starts (linha_ is where it begins, or -1) holding its group (or
  // node) over k..j once that span is finished, or -1; a split's term is
  // one load. fim_tocado_: the places set, cleared at the next end.
  std::vector<int> linha_, fim_atual_;
  // Beside fim_atual_, when the trees are counted as the tables are
  // filled: where each symbol node's count lies, and its digits.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> fim_digitos_;
  bool contar_junto_ = false;
  std::vector<size_t> fim_tocado_;
  // The finished spans, by indice_vao: their (key, group) pairs sorted,
  // each a range of one array.
  std::vector<std::pair<int, int>> chaves_;
  struct Vao {
    std::uint32_t chaves = 0, fim_chaves = 0;
  };
  std::vector<Vao> vaos_;
  // Per start i, the groups of partial nodes over i..fim that want another
  // term (termo), by end and then by key: the only splits worth trying.
  struct Aberta {
    int fim, grupo, regra, t;
    int linha;  // where the row of the term wanted starts in fim_atual_
    int alvo;   // the dense key of (regra, t + 1)
    // When the trees are counted as the tables are filled: where the
    // node's count lies in em_ordem_.digitos, and its digits.
    std::uint32_t digitos = 0, largura = 0;
  };
  std::vector<std::vector<Aberta>> abertas_;
  // Per start i, where its list passes the empty span i..i (the first span
  // of each start to be filed), whose nodes no split reads.
  std::vector<size_t> depois_do_vazio_;
  std::vector<std::vector<std::pair<int, int>>> usos_;  // per symbol: (rule, t) with corpo[t - 1] == symbol
  std::vector<std::vector<std::vector<int>>> vivas_;    // per rule and t: the variables still in use
};

}  // namespace velcora::analise_interna
