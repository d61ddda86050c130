// Generation, two ways. Without constraints, by dynamic programming over
// (symbol, length): the set of sentences of each symbol of each length,
// built from the shorter ones and, for one length, by iterating every rule
// to a fixpoint (so left recursion, cycles such as a --> a and empty symbols
// end). A rule's sentences of a length come from a prefix table over its
// body. Sentences compare as lists of vocabulary numbers, which are in UTF-8
// byte order, so a set in order is the output order; each set can keep only
// its `limite` + 1 smallest members, since the smallest concatenations of a
// split come from the smallest parts.
//
// With constraints a set can no longer be cut (the smallest sentences of a
// symbol may all be refused higher up), so the sentences of each length are
// found depth first over prefixes, in vocabulary order: a word is added only
// when the oracle (the tables or the chart of the prefix followed by
// wildcards) says some sentence of that length begins so. For a DCG the
// oracle is exact, every branch taken ends in a sentence, and the work is
// proportional to what is produced, which `limite` bounds; for an LFG the
// skeleton's chart decides prefixes and each whole sentence is solved, under
// its own budget (a sentence whose check stops marks its length incomplete).
#include "analise/geracao.h"

#include <algorithm>
#include <limits>
#include <set>

#include "analise/carta.h"

namespace velcora::analise_interna {

namespace {

using Frase = std::vector<int>;
using Conjunto = std::set<Frase>;

void truncar(Conjunto& c, std::size_t maximo) {
  while (c.size() > maximo) c.erase(std::prev(c.end()));
}

}  // namespace

Geradas gerar_frases(const Gramatica& g, int n, std::size_t limite) {
  Geradas resultado;
  if (g.inicio < 0 || n < 1) return resultado;
  const std::size_t maximo = limite > 0 ? limite + 1 : std::numeric_limits<std::size_t>::max();
  const int ns = g.simbolos();

  // The fewest words each symbol derives, to skip splits that cannot fit.
  constexpr int kSem = std::numeric_limits<int>::max() / 4;
  std::vector<int> minimo(ns, kSem);
  for (const Entrada& e : g.entradas) minimo[e.simbolo] = 1;
  for (int s = 0; s < ns; ++s)
    if (g.anulavel[s]) minimo[s] = 0;
  for (bool mudou = true; mudou;) {
    mudou = false;
    for (const Regra& r : g.regras) {
      long soma = 0;
      for (int b : r.corpo) soma = std::min<long>(soma + minimo[b], kSem);
      if (soma < minimo[r.cabeca]) {
        minimo[r.cabeca] = static_cast<int>(soma);
        mudou = true;
      }
    }
  }

  // S[s][l]: the sentences of l words of symbol s.
  std::vector<std::vector<Conjunto>> S(ns, std::vector<Conjunto>(n + 1));
  for (int s = 0; s < ns; ++s)
    if (g.anulavel[s]) S[s][0].insert(Frase{});
  for (const Entrada& e : g.entradas) S[e.simbolo][1].insert(Frase{e.palavra});
  for (int s = 0; s < ns; ++s) truncar(S[s][1], maximo);

  for (int l = 1; l <= n; ++l) {
    for (bool mudou = true; mudou;) {
      mudou = false;
      for (const Regra& r : g.regras) {
        if (minimo[r.cabeca] > l) continue;
        const int m = static_cast<int>(r.corpo.size());
        if (m == 0) continue;
        // The minimum of the terms still to come, from each term on.
        std::vector<int> resto(m + 1, 0);
        for (int t = m - 1; t >= 0; --t) resto[t] = std::min(resto[t + 1] + minimo[r.corpo[t]], kSem);
        if (resto[0] > l) continue;
        std::vector<Conjunto> prefixo(l + 1);
        prefixo[0].insert(Frase{});
        for (int t = 0; t < m; ++t) {
          std::vector<Conjunto> proximo(l + 1);
          int b = r.corpo[t];
          for (int a = 0; a <= l; ++a) {
            if (prefixo[a].empty()) continue;
            for (int c = 0; a + c <= l; ++c) {
              if (a + c + resto[t + 1] > l || S[b][c].empty()) continue;
              for (const Frase& x : prefixo[a])
                for (const Frase& y : S[b][c]) {
                  Frase z = x;
                  z.insert(z.end(), y.begin(), y.end());
                  proximo[a + c].insert(std::move(z));
                }
              truncar(proximo[a + c], maximo);
            }
          }
          prefixo = std::move(proximo);
        }
        Conjunto& alvo = S[r.cabeca][l];
        std::size_t antes = alvo.size();
        Frase ultimo = alvo.empty() ? Frase{} : *alvo.rbegin();
        alvo.insert(prefixo[l].begin(), prefixo[l].end());
        truncar(alvo, maximo);
        if (alvo.size() != antes || (!alvo.empty() && *alvo.rbegin() != ultimo)) mudou = true;
      }
    }
  }

  for (int l = 1; l <= n; ++l)
    for (const Frase& f : S[g.inicio][l]) {
      if (limite > 0 && resultado.frases.size() == limite) {
        resultado.interrompida = true;
        return resultado;
      }
      resultado.frases.push_back(f);
    }
  return resultado;
}

Geradas gerar_por_prefixos(const Gramatica& g, int n, std::size_t limite, const Oraculo& oraculo,
                           const std::atomic<bool>* cancelar) {
  Geradas resultado;
  if (g.inicio < 0 || n < 1) return resultado;
  const int vocabulario = static_cast<int>(g.palavras.size());
  auto incompleto = [&](int l, Parada p) {
    if (resultado.incompletos.empty() || resultado.incompletos.back() != l) resultado.incompletos.push_back(l);
    if (resultado.parada == Parada::nenhuma) resultado.parada = p;
  };
  for (int l = 1; l <= n; ++l) {
    if (cancelar && cancelar->load()) {
      for (int m = l; m <= n; ++m) incompleto(m, Parada::cancelada);
      return resultado;
    }
    std::vector<int> frase(l, kCoringa);
    Parada parada = Parada::nenhuma;
    int r = oraculo(frase, parada);
    if (r < 0) incompleto(l, parada);
    if (r <= 0) continue;
    // proxima[k]: the next word to try at position k.
    std::vector<int> proxima(l + 1, 0);
    int k = 0;
    while (k >= 0) {
      if (k == l) {
        if (limite > 0 && resultado.frases.size() == limite) {
          resultado.interrompida = true;
          return resultado;
        }
        resultado.frases.push_back(frase);
        --k;
        continue;
      }
      if (proxima[k] == vocabulario) {
        frase[k] = kCoringa;
        --k;
        continue;
      }
      frase[k] = proxima[k]++;
      parada = Parada::nenhuma;
      r = oraculo(frase, parada);
      if (r < 0) {
        incompleto(l, parada);
        if (parada == Parada::cancelada) {
          for (int m = l + 1; m <= n; ++m) incompleto(m, parada);
          return resultado;
        }
      }
      if (r > 0) proxima[++k] = 0;
    }
  }
  return resultado;
}

}  // namespace velcora::analise_interna
