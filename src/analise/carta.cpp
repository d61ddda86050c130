// Earley's chart (see carta.h). Rule index g.regras.size() is the virtual
// start rule whose body is the start symbol. Positions fit in 12 bits and
// body positions in 16 (the longest sentence is 200 words).
#include "analise/carta.h"

namespace velcora::analise_interna {

Carta::Carta(const Gramatica& g, const std::vector<int>& palavras)
    : g_(g), w_(palavras), n_(static_cast<int>(palavras.size())), corpo_virtual_{g.inicio} {
  itens_.resize(n_ + 1);
  esperando_.resize(n_ + 1);
  predito_.assign(n_ + 1, std::vector<char>(g.simbolos(), 0));
  lexical_.assign(n_, std::vector<char>(g.simbolos(), 0));
  for (int k = 0; k < n_; ++k)
    if (w_[k] >= 0)
      for (int e : g.entradas_de[w_[k]]) lexical_[k][g.entradas[e].simbolo] = 1;
    else if (w_[k] == kCoringa)
      for (const Entrada& e : g.entradas) lexical_[k][e.simbolo] = 1;
}

int Carta::analisar() {
  if (g_.inicio < 0) return 0;
  adicionar(0, {virtual_(), 0, 0});
  for (int k = 0; k <= n_; ++k) {
    if (k > 0 && itens_[k].empty()) return k - 1;
    processar(k);
  }
  return -1;
}

void Carta::adicionar(int k, Item it) {
  if (!chaves_.insert(chave_item(it.regra, it.ponto, it.origem, k)).second) return;
  const std::vector<int>& c = corpo(it.regra);
  if (it.ponto < static_cast<int>(c.size())) esperando_[k][c[it.ponto]].push_back(static_cast<int>(itens_[k].size()));
  itens_[k].push_back(it);
}

void Carta::processar(int k) {
  for (size_t idx = 0; idx < itens_[k].size(); ++idx) {
    Item it = itens_[k][idx];
    const std::vector<int>& c = corpo(it.regra);
    if (it.ponto < static_cast<int>(c.size())) {
      int b = c[it.ponto];
      if (!predito_[k][b]) {
        predito_[k][b] = 1;
        for (int r : g_.regras_de[b]) adicionar(k, {r, 0, k});
      }
      if (g_.anulavel[b]) adicionar(k, {it.regra, it.ponto + 1, it.origem});
      if (k < n_ && lexical_[k][b]) {
        completos_.insert(chave_completo(b, k, k + 1));
        adicionar(k + 1, {it.regra, it.ponto + 1, it.origem});
      }
    } else if (it.regra != virtual_()) {
      int a = g_.regras[it.regra].cabeca;
      if (!completos_.insert(chave_completo(a, it.origem, k)).second) continue;
      auto p = esperando_[it.origem].find(a);
      if (p == esperando_[it.origem].end()) continue;
      std::vector<int> pais = p->second;  // the list may grow while items are added
      for (int pi : pais) {
        Item pai = itens_[it.origem][pi];
        adicionar(k, {pai.regra, pai.ponto + 1, pai.origem});
      }
    }
  }
}

}  // namespace velcora::analise_interna
