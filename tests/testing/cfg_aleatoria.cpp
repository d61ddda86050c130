// Random grammars from a seeded engine: the same seed, the same grammar on
// every machine (std::mt19937 is fixed; the draws use only its raw output).
#include "testing/cfg_aleatoria.h"

#include <random>

namespace velcora::testing {

CfgAleatoria cfg_aleatoria(unsigned semente) {
  std::mt19937 gerador(semente);
  auto ate = [&](unsigned n) { return static_cast<int>(gerador() % n); };  // 0 .. n - 1
  const int nao_terminais = 2 + ate(4), categorias = 1 + ate(3), palavras = 2 + ate(3);
  auto nt = [](int k) { return "n" + std::to_string(k); };
  auto cat = [](int k) { return "c" + std::to_string(k); };
  struct Regra {
    std::string cabeca;
    std::vector<std::string> corpo;
  };
  std::vector<Regra> regras;
  for (int a = 0; a < nao_terminais; ++a) {
    const int quantas = 1 + ate(3);
    for (int q = 0; q < quantas; ++q) {
      Regra r{nt(a), {}};
      const int termos = 1 + ate(3);
      for (int t = 0; t < termos; ++t) r.corpo.push_back(ate(2) ? nt(ate(nao_terminais)) : cat(ate(categorias)));
      // A rule written twice is one rule to the toolkit's grammar.
      bool repetida = false;
      for (const Regra& outra : regras) repetida = repetida || (outra.cabeca == r.cabeca && outra.corpo == r.corpo);
      if (!repetida) regras.push_back(std::move(r));
    }
  }
  // Each preterminal gets one or two words, so that some words are
  // ambiguous.
  std::vector<std::vector<int>> lexico(static_cast<size_t>(categorias));
  for (int c = 0; c < categorias; ++c) {
    lexico[c].push_back(ate(palavras));
    const int outra = ate(palavras);
    if (ate(2) && outra != lexico[c][0]) lexico[c].push_back(outra);
  }
  CfgAleatoria g;
  for (const Regra& r : regras) {
    g.dcg += r.cabeca + " --> ";
    g.cfg += r.cabeca + " ->";
    for (size_t t = 0; t < r.corpo.size(); ++t) {
      g.dcg += (t ? ", " : "") + r.corpo[t];
      g.cfg += " " + r.corpo[t];
    }
    g.dcg += ".\r\n";
    g.cfg += "\n";
  }
  for (int c = 0; c < categorias; ++c)
    for (int w : lexico[c]) {
      g.dcg += cat(c) + " --> [w" + std::to_string(w) + "].\r\n";
      g.cfg += cat(c) + " -> 'w" + std::to_string(w) + "'\n";
    }
  // Sentences derived top down (a few steps deep, then cut short), and
  // sentences of random words of the lexicon.
  for (int q = 0; q < 3; ++q) {
    std::vector<std::string> frase, pilha{nt(0)};
    int passos = 0;
    while (!pilha.empty() && frase.size() < 8) {
      std::string s = pilha.back();
      pilha.pop_back();
      if (s[0] == 'c') {
        const std::vector<int>& ws = lexico[static_cast<size_t>(std::stoi(s.substr(1)))];
        frase.push_back("w" + std::to_string(ws[static_cast<size_t>(ate(static_cast<unsigned>(ws.size())))]));
        continue;
      }
      if (++passos > 12) continue;
      std::vector<const Regra*> delas;
      for (const Regra& r : regras)
        if (r.cabeca == s) delas.push_back(&r);
      const Regra& r = *delas[static_cast<size_t>(ate(static_cast<unsigned>(delas.size())))];
      for (auto it = r.corpo.rbegin(); it != r.corpo.rend(); ++it) pilha.push_back(*it);
    }
    if (!frase.empty()) g.frases.push_back(frase);
    std::vector<std::string> solta;
    for (int k = 1 + ate(5); k > 0; --k) {
      const std::vector<int>& ws = lexico[static_cast<size_t>(ate(static_cast<unsigned>(categorias)))];
      solta.push_back("w" + std::to_string(ws[static_cast<size_t>(ate(static_cast<unsigned>(ws.size())))]));
    }
    g.frases.push_back(solta);
  }
  return g;
}

}  // namespace velcora::testing
