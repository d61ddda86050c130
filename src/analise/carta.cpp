// Earley's chart (see carta.h). Rule index g.regras.size() is the virtual
// start rule whose body is the start symbol.
//
// Items are only ever added at the position being processed, k, and at the
// next one (a scan), so the sets that keep an item from being added twice
// are needed for two positions at a time: per dotted rule, a bitset over the
// origins, allocated when the dotted rule first occurs there and cleared for
// reuse two positions on. Completions (symbol, origin) are marked the same
// way. When a position is finished its completions are filed as a sorted
// array, and the items waiting there for each symbol, kept as lists linked
// through the items, get a sorted array of list heads; completions look
// those up by binary search. Nothing is hashed and nothing is allocated per
// item.
#include "analise/carta.h"

#include <algorithm>
#include <bit>

namespace velcora::analise_interna {

void Carta::Marcas::abrir(int posicao) {
  for (int c : chaves) desloc[c] = -1;
  chaves.clear();
  bits.clear();
  palavras = (posicao + 1 + 63) / 64;
}

bool Carta::Marcas::marcar(int chave, int origem) {
  int& d = desloc[chave];
  if (d < 0) {
    d = static_cast<int>(bits.size());
    bits.resize(bits.size() + static_cast<size_t>(palavras), 0);
    chaves.push_back(chave);
  }
  std::uint64_t& palavra = bits[static_cast<size_t>(d) + static_cast<size_t>(origem >> 6)];
  const std::uint64_t bit = std::uint64_t(1) << (origem & 63);
  if (palavra & bit) return false;
  palavra |= bit;
  return true;
}

Carta::Carta(const Gramatica& g, const std::vector<int>& palavras)
    : g_(g), w_(palavras), n_(static_cast<int>(palavras.size())), corpo_virtual_{g.inicio} {
  itens_.resize(n_ + 1);
  predito_.assign(n_ + 1, std::vector<char>(g.simbolos(), 0));
  lexical_.assign(n_, std::vector<char>(g.simbolos(), 0));
  for (int k = 0; k < n_; ++k)
    if (w_[k] >= 0)
      for (int e : g.entradas_de[w_[k]]) lexical_[k][g.entradas[e].simbolo] = 1;
    else if (w_[k] == kCoringa)
      for (const Entrada& e : g.entradas) lexical_[k][e.simbolo] = 1;
  int chaves = 0;
  for (int r = 0; r <= virtual_(); ++r) {
    ponto0_.push_back(chaves);
    chaves += static_cast<int>(corpo(r).size()) + 1;
  }
  for (int s = 0; s < 2; ++s) {
    itens_marcados_[s].desloc.assign(static_cast<size_t>(chaves), -1);
    completos_marcados_[s].desloc.assign(static_cast<size_t>(g.simbolos()), -1);
    itens_marcados_[s].abrir(s);
    completos_marcados_[s].abrir(s);
    espera_aberta_[s].assign(static_cast<size_t>(g.simbolos()), -1);
  }
  espera_.resize(n_ + 1);
  completos_.resize(n_ + 1);
}

bool Carta::completo(int s, int i, int j) const {
  if (s < 0 || j > n_) return false;
  const auto& v = completos_[j];
  return std::binary_search(v.begin(), v.end(), static_cast<std::uint32_t>(s) * static_cast<std::uint32_t>(n_ + 1) +
                                                     static_cast<std::uint32_t>(i));
}

size_t Carta::tamanho() const {
  size_t t = 0;
  for (const auto& v : itens_) t += v.size();
  for (const auto& v : completos_) t += v.size();
  return t;
}

int Carta::analisar() {
  if (g_.inicio < 0) return 0;
  adicionar(0, {virtual_(), 0, 0, -1});
  for (int k = 0; k <= n_; ++k) {
    if (k > 0 && itens_[k].empty()) return k - 1;
    atual_ = k;
    processar(k);
    fechar(k);
  }
  atual_ = -1;
  return -1;
}

void Carta::adicionar(int k, Item it) {
  if (!itens_marcados_[k & 1].marcar(ponto0_[it.regra] + it.ponto, it.origem)) return;
  const std::vector<int>& c = corpo(it.regra);
  it.proximo = -1;
  if (it.ponto < static_cast<int>(c.size())) {
    int& cabeca = espera_aberta_[k & 1][c[it.ponto]];
    if (cabeca < 0) esperados_[k & 1].push_back(c[it.ponto]);
    it.proximo = cabeca;
    cabeca = static_cast<int>(itens_[k].size());
  }
  itens_[k].push_back(it);
}

int Carta::esperando(int i, int s) const {
  if (i == atual_) return espera_aberta_[i & 1][s];
  const auto& v = espera_[i];
  auto it = std::lower_bound(v.begin(), v.end(), std::pair<int, int>{s, -1});
  return it != v.end() && it->first == s ? it->second : -1;
}

void Carta::processar(int k) {
  for (size_t idx = 0; idx < itens_[k].size(); ++idx) {
    const Item it = itens_[k][idx];
    const std::vector<int>& c = corpo(it.regra);
    if (it.ponto < static_cast<int>(c.size())) {
      int b = c[it.ponto];
      if (!predito_[k][b]) {
        predito_[k][b] = 1;
        for (int r : g_.regras_de[b]) adicionar(k, {r, 0, k, -1});
      }
      if (g_.anulavel[b]) adicionar(k, {it.regra, it.ponto + 1, it.origem, -1});
      if (k < n_ && lexical_[k][b]) {
        completos_marcados_[(k + 1) & 1].marcar(b, k);
        adicionar(k + 1, {it.regra, it.ponto + 1, it.origem, -1});
      }
    } else if (it.regra != virtual_()) {
      int a = g_.regras[it.regra].cabeca;
      if (!completos_marcados_[k & 1].marcar(a, it.origem)) continue;
      // The list as it stands: items waiting at k itself that are added
      // from here on are put before its head, and not visited.
      for (int p = esperando(it.origem, a); p >= 0;) {
        const Item pai = itens_[it.origem][p];
        adicionar(k, {pai.regra, pai.ponto + 1, pai.origem, -1});
        p = pai.proximo;
      }
    }
  }
}

void Carta::fechar(int k) {
  std::vector<int>& cabecas = espera_aberta_[k & 1];
  std::vector<int>& esperados = esperados_[k & 1];
  auto& espera = espera_[k];
  for (int s : esperados) {
    espera.push_back({s, cabecas[s]});
    cabecas[s] = -1;
  }
  esperados.clear();
  std::sort(espera.begin(), espera.end());

  Marcas& m = completos_marcados_[k & 1];
  auto& completos = completos_[k];
  for (int s : m.chaves)
    for (int p = 0; p < m.palavras; ++p)
      for (std::uint64_t b = m.bits[static_cast<size_t>(m.desloc[s] + p)]; b != 0; b &= b - 1)
        completos.push_back(static_cast<std::uint32_t>(s) * static_cast<std::uint32_t>(n_ + 1) +
                            static_cast<std::uint32_t>(p * 64 + std::countr_zero(b)));
  std::sort(completos.begin(), completos.end());
  // Both sets of position k are free for position k + 2.
  m.abrir(k + 2);
  itens_marcados_[k & 1].abrir(k + 2);
}

}  // namespace velcora::analise_interna
