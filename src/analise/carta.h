// The chart of one sentence: Earley's algorithm over the context-free
// skeleton of the grammar, nullable symbols advanced at prediction, cubic in
// the sentence length. Its items are the packed forest the later stages walk:
// a symbol spans i..j when its completion was recorded, and rule r's first
// t body terms span i..k when the item (r, t, i) is in the chart at k.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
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
  int n() const { return n_; }
  bool completo(int s, int i, int j) const { return completos_.count(chave_completo(s, i, j)) > 0; }
  bool tem_item(int r, int ponto, int origem, int k) const { return chaves_.count(chave_item(r, ponto, origem, k)) > 0; }

 private:
  struct Item {
    int regra, ponto, origem;
  };
  int virtual_() const { return static_cast<int>(g_.regras.size()); }
  const std::vector<int>& corpo(int r) const { return r == virtual_() ? corpo_virtual_ : g_.regras[r].corpo; }
  static std::uint64_t chave_item(int r, int ponto, int origem, int k) {
    return (std::uint64_t(r) << 40) | (std::uint64_t(ponto) << 24) | (std::uint64_t(origem) << 12) | std::uint64_t(k);
  }
  static std::uint64_t chave_completo(int s, int i, int j) {
    return (std::uint64_t(s) << 32) | (std::uint64_t(i) << 16) | std::uint64_t(j);
  }
  void adicionar(int k, Item it);
  void processar(int k);

  const Gramatica& g_;
  std::vector<int> w_;
  int n_;
  std::vector<int> corpo_virtual_;
  std::vector<std::vector<Item>> itens_;
  std::vector<std::unordered_map<int, std::vector<int>>> esperando_;
  std::vector<std::vector<char>> predito_;
  std::vector<std::vector<char>> lexical_;
  std::unordered_set<std::uint64_t> chaves_;
  std::unordered_set<std::uint64_t> completos_;
};

}  // namespace velcora::analise_interna
