// Generation, depth first over prefixes, one length after another, in
// vocabulary order: a word is added only when the oracle says some sentence
// of that length begins so. Sentences thus come out in order and each once
// (a prefix is a path of a tree of words, however many derivations a
// sentence has), and what is held is one prefix and, per position, which
// classes of words may stand there: nothing grows with the output.
//
// Without constraints the oracle is the skeleton's chart of the prefix
// followed by wildcards, which can only tell words apart by the symbols
// whose entries they are; words with the same symbols form a class, and a
// prefix of classes is asked about once, whatever words stand in it (the
// 98 words of one category make one class: the sentences of four words
// cost a chart per class of each of the first positions, then one step
// each). With constraints each word is its own class. For a DCG the oracle
// (the tables of the prefix followed by wildcards) is exact, so every
// branch taken ends in a sentence and the work is proportional to what is
// produced; for an LFG the skeleton's chart decides prefixes and each whole
// sentence is solved. All of it draws on the one budget of the command.
#include "analise/geracao.h"

#include <algorithm>
#include <map>

#include "analise/carta.h"

namespace velcora::analise_interna {

std::vector<int> classes_do_esqueleto(const Gramatica& g) {
  std::vector<std::vector<int>> simbolos(g.palavras.size());
  for (const Entrada& e : g.entradas) simbolos[static_cast<size_t>(e.palavra)].push_back(e.simbolo);
  std::map<std::vector<int>, int> numero;
  std::vector<int> classe;
  for (std::vector<int>& s : simbolos) {
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    classe.push_back(numero.emplace(std::move(s), static_cast<int>(numero.size())).first->second);
  }
  return classe;
}

Geradas gerar_por_prefixos(const Gramatica& g, int n, std::size_t limite, const Oraculo& oraculo,
                           const std::vector<int>& classe, Orcamento& orcamento, const Receptor& receber) {
  Geradas resultado;
  if (g.inicio < 0 || n < 1) return resultado;
  const int vocabulario = static_cast<int>(g.palavras.size());
  const int classes = classe.empty() ? 0 : *std::max_element(classe.begin(), classe.end()) + 1;
  // One word of each class, to put before the oracle.
  std::vector<int> representante(static_cast<size_t>(classes), -1);
  for (int w = vocabulario - 1; w >= 0; --w) representante[static_cast<size_t>(classe[static_cast<size_t>(w)])] = w;
  // The budget stopped: this length and every longer one are incomplete.
  auto parar = [&](int l) {
    for (int m = l; m <= n; ++m) resultado.incompletos.push_back(m);
    resultado.parada = orcamento.parada();
    return resultado;
  };
  std::size_t produzidas = 0;
  for (int l = 1; l <= n; ++l) {
    std::vector<int> frase(static_cast<size_t>(l), kCoringa);
    const int r = oraculo(frase);
    if (r < 0) return parar(l);
    if (r == 0) continue;
    // Per position: which classes may stand there after the words before
    // it (valid while those words' classes stay), the next word to try, and
    // the class last put there.
    std::vector<std::vector<char>> cabe(static_cast<size_t>(l), std::vector<char>(static_cast<size_t>(classes), 0));
    std::vector<char> valido(static_cast<size_t>(l), 0);
    std::vector<int> proxima(static_cast<size_t>(l), 0), ultima(static_cast<size_t>(l), -1);
    int k = 0;
    while (k >= 0) {
      const size_t uk = static_cast<size_t>(k);
      if (k == l) {
        if (limite > 0 && produzidas == limite) {
          resultado.interrompida = true;
          return resultado;
        }
        if (!orcamento.vigiar()) return parar(l);
        receber(frase);
        ++produzidas;
        --k;
        continue;
      }
      if (!valido[uk]) {
        for (int c = 0; c < classes; ++c) {
          frase[uk] = representante[static_cast<size_t>(c)];
          const int x = oraculo(frase);
          if (x < 0) return parar(l);
          cabe[uk][static_cast<size_t>(c)] = x > 0;
        }
        frase[uk] = kCoringa;
        valido[uk] = 1;
      }
      int w = proxima[uk];
      while (w < vocabulario && !cabe[uk][static_cast<size_t>(classe[static_cast<size_t>(w)])]) ++w;
      if (w == vocabulario) {
        frase[uk] = kCoringa;
        --k;
        continue;
      }
      proxima[uk] = w + 1;
      if (ultima[uk] != classe[static_cast<size_t>(w)]) {
        ultima[uk] = classe[static_cast<size_t>(w)];
        std::fill(valido.begin() + k + 1, valido.end(), 0);
      }
      frase[uk] = w;
      if (++k < l) proxima[static_cast<size_t>(k)] = 0;
    }
  }
  return resultado;
}

}  // namespace velcora::analise_interna
