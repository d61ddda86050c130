// The chart of one sentence: Earley's algorithm over the context-free
// skeleton of the grammar, nullable symbols advanced at prediction, cubic in
// the sentence length. Its items are the packed forest the later stages walk:
// a symbol spans i..j when its completion was recorded, and rule r's first
// t body terms span i..k when the item (r, t, i) is in the chart at k.
#pragma once

#include <cstdint>
#include <vector>

#include "analise/gramatica.h"

namespace velcora::analise_interna {

// A position of a sentence that stands for any word (generation asks
// whether some sentence begins with a prefix: the prefix, then these).
inline constexpr int kCoringa = -2;

class Carta {
 public:
  Carta(const Gramatica& g, const std::vector<int>& palavras);

  // Runs the parser; returns the first position whose chart is empty after
  // a scan (the word where no analysis can go on), or -1.
  int analisar();

  bool aceita() const { return completo(g_.inicio, 0, n_); }
  // How many items and completions the chart holds: as many as the nodes of
  // the context-free forest.
  size_t tamanho() const;
  int n() const { return n_; }
  // Whether symbol s was completed over i..j.
  bool completo(int s, int i, int j) const;
  // Whether rule r was predicted at i: its item with no term read, (r, 0, i),
  // is in the chart at i.
  bool previsto(int r, int i) const { return g_.inicio >= 0 && predito_[i][g_.regras[r].cabeca]; }

 private:
  struct Item {
    int regra, ponto, origem;
    int proximo;  // the next item of this position waiting for the same symbol, or -1
  };
  // The items and completions of one position while it can still grow: a
  // set of origins per dotted rule (or per symbol), bits allocated for the
  // keys that occur. Two of them serve positions k and k + 1 in turn.
  struct Marcas {
    std::vector<int> desloc;  // per key: where its bits start in `bits`, or -1
    std::vector<std::uint64_t> bits;
    std::vector<int> chaves;  // the keys that have bits, to clear them
    int palavras = 0;         // 64-bit words per key
    void abrir(int posicao);
    // Marks (chave, origem); false when it was already marked.
    bool marcar(int chave, int origem);
  };
  int virtual_() const { return static_cast<int>(g_.regras.size()); }
  const std::vector<int>& corpo(int r) const { return r == virtual_() ? corpo_virtual_ : g_.regras[r].corpo; }
  void adicionar(int k, Item it);
  void processar(int k);
  // Files the completions of position k (from its marks) and the heads of
  // its waiting lists, once nothing more can be added there.
  void fechar(int k);
  // The first item at position i waiting for symbol s, or -1.
  int esperando(int i, int s) const;

  const Gramatica& g_;
  std::vector<int> w_;
  int n_;
  std::vector<int> corpo_virtual_;
  std::vector<int> ponto0_;  // per rule (the virtual one last): the key of its item with no term read
  std::vector<std::vector<Item>> itens_;
  std::vector<std::vector<char>> predito_;
  std::vector<std::vector<char>> lexical_;
  Marcas itens_marcados_[2], completos_marcados_[2];
  // Of positions k and k + 1 in turn: per symbol, its first waiting item,
  // and the symbols that have one.
  std::vector<int> espera_aberta_[2];
  std::vector<int> esperados_[2];
  int atual_ = -1;  // the position being processed
  // Of the finished positions: (symbol, first waiting item), by symbol, and
  // the completions ending there as symbol * (n + 1) + origin, increasing.
  std::vector<std::vector<std::pair<int, int>>> espera_;
  std::vector<std::vector<std::uint32_t>> completos_;
};

}  // namespace velcora::analise_interna
