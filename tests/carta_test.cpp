// The chart against a plain recognizer: for small grammars (empty rules,
// unit cycles, left and right recursion, ambiguity, symbols both lexical
// and phrasal, rules that never complete) and every sentence of up to four
// words, wildcards among them, what the chart answers is what a bottom-up
// fixpoint over all spans says: a symbol is completed over i..j exactly when
// it is predicted at i and derives the words i..j-1, a rule is predicted
// at i exactly when its head is, and the first failing position is the last
// viable prefix's end. Its size bounds the forest the tables build on it,
// whose trees count the same summed as the tables are filled or after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analise/carta.h"
#include "analise/gramatica.h"
#include "analise/orcamento.h"
#include "analise/tabelas.h"
#include "store/armazem.h"

using namespace velcora;
using namespace velcora::analise_interna;

namespace {

struct Caso {
  const char* nome;
  std::vector<std::vector<std::string>> regras;                // head first
  std::vector<std::pair<std::string, std::string>> lexico;  // word, category
};

Armazem armazem_de(const Caso& caso) {
  Armazem a;
  for (size_t r = 0; r < caso.regras.size(); ++r)
    for (size_t t = 0; t < caso.regras[r].size(); ++t)
      a.regras(static_cast<int>(r) + 1, static_cast<int>(t) + 1).categoria = caso.regras[r][t];
  for (size_t e = 0; e < caso.lexico.size(); ++e) {
    a.lexico(static_cast<int>(e) + 1).item = caso.lexico[e].first;
    a.lexico(static_cast<int>(e) + 1).categoria = caso.lexico[e].second;
  }
  return a;
}

// What an Earley chart must hold, computed without one: which rule
// prefixes derive which spans, to a fixpoint, then which symbols the
// derivable prefixes predict, from the start symbol at 0.
struct Referencia {
  int n = 0, simbolos = 0;
  std::vector<char> deriva;    // [s][i][j]
  std::vector<char> parcial;   // [r][t][i][j], body[0..t) derives i..j
  std::vector<char> predito;   // [s][i]
  std::vector<size_t> base;    // per rule: where its t = 0 starts in `parcial`
  int falha = -1;

  size_t vao(int i, int j) const { return static_cast<size_t>(i) * static_cast<size_t>(n + 1) + static_cast<size_t>(j); }
  char& d(int s, int i, int j) { return deriva[static_cast<size_t>(s) * vao(n + 1, 0) + vao(i, j)]; }
  char& p(int r, int t, int i, int j) { return parcial[base[r] + static_cast<size_t>(t) * vao(n + 1, 0) + vao(i, j)]; }

  Referencia(const Gramatica& g, const std::vector<int>& w) : n(static_cast<int>(w.size())), simbolos(g.simbolos()) {
    const size_t quadrado = vao(n + 1, 0);
    deriva.assign(static_cast<size_t>(simbolos) * quadrado, 0);
    size_t total = 0;
    for (const Regra& r : g.regras) {
      base.push_back(total);
      total += (r.corpo.size() + 1) * quadrado;
    }
    parcial.assign(total, 0);
    predito.assign(static_cast<size_t>(simbolos) * static_cast<size_t>(n + 1), 0);
    auto lexical = [&](int s, int i) {
      for (const Entrada& e : g.entradas)
        if (e.simbolo == s && (w[i] == kCoringa || e.palavra == w[i])) return true;
      return false;
    };
    for (int s = 0; s < simbolos; ++s)
      for (int i = 0; i < n; ++i) d(s, i, i + 1) = lexical(s, i);
    for (bool mudou = true; mudou;) {
      mudou = false;
      auto marcar = [&](char& x) {
        if (!x) x = mudou = true;
      };
      for (size_t r = 0; r < g.regras.size(); ++r) {
        const Regra& regra = g.regras[r];
        const int m = static_cast<int>(regra.corpo.size());
        for (int i = 0; i <= n; ++i) {
          marcar(p(static_cast<int>(r), 0, i, i));
          for (int t = 0; t < m; ++t)
            for (int k = i; k <= n; ++k)
              if (p(static_cast<int>(r), t, i, k))
                for (int j = k; j <= n; ++j)
                  if (d(regra.corpo[t], k, j)) marcar(p(static_cast<int>(r), t + 1, i, j));
          for (int j = i; j <= n; ++j)
            if (p(static_cast<int>(r), m, i, j)) marcar(d(regra.cabeca, i, j));
        }
      }
    }
    if (g.inicio < 0) return;
    predito[static_cast<size_t>(g.inicio) * static_cast<size_t>(n + 1)] = 1;
    for (bool mudou = true; mudou;) {
      mudou = false;
      for (size_t r = 0; r < g.regras.size(); ++r) {
        const Regra& regra = g.regras[r];
        for (int o = 0; o <= n; ++o) {
          if (!previsto(regra.cabeca, o)) continue;
          for (size_t t = 0; t < regra.corpo.size(); ++t)
            for (int k = o; k <= n; ++k)
              if (p(static_cast<int>(r), static_cast<int>(t), o, k) && !previsto(regra.corpo[t], k)) {
                predito[static_cast<size_t>(regra.corpo[t]) * static_cast<size_t>(n + 1) + static_cast<size_t>(k)] = 1;
                mudou = true;
              }
        }
      }
    }
    // Position j holds an item when some predicted rule has read up to it,
    // or the start symbol spans 0..j.
    for (int j = 1; j <= n && falha < 0; ++j) {
      bool vivo = d(g.inicio, 0, j);
      for (size_t r = 0; r < g.regras.size() && !vivo; ++r)
        for (int o = 0; o < j && !vivo; ++o)
          for (size_t t = 1; t <= g.regras[r].corpo.size() && !vivo; ++t)
            vivo = previsto(g.regras[r].cabeca, o) && p(static_cast<int>(r), static_cast<int>(t), o, j);
      if (!vivo) falha = j - 1;
    }
  }
  bool previsto(int s, int i) const {
    return predito[static_cast<size_t>(s) * static_cast<size_t>(n + 1) + static_cast<size_t>(i)];
  }
  bool completo(int s, int i, int j) { return previsto(s, i) && d(s, i, j); }
};

// Every sentence of up to `maximo` words over the vocabulary and the
// wildcard.
std::vector<std::vector<int>> frases(int vocabulario, int maximo) {
  std::vector<std::vector<int>> todas{{}};
  for (size_t a = 0; a < todas.size(); ++a) {
    if (static_cast<int>(todas[a].size()) == maximo) continue;
    for (int p = -1; p < vocabulario; ++p) {
      std::vector<int> f = todas[a];
      f.push_back(p < 0 ? kCoringa : p);
      todas.push_back(f);
    }
  }
  return todas;
}

}  // namespace

TEST(Carta, IgualAoReconhecedorSimples) {
  const std::vector<Caso> casos = {
      {"vazias", {{"s", "a", "s", "b"}, {"s"}, {"a", "x"}, {"a"}, {"b"}}, {{"p", "x"}, {"q", "b"}}},
      {"ciclo_unario", {{"s", "a"}, {"a", "b"}, {"b", "a"}, {"b", "s", "s"}}, {{"p", "a"}, {"p", "b"}}},
      {"ambigua", {{"s", "s", "s"}, {"s", "s", "s", "s"}}, {{"p", "s"}, {"q", "s"}}},
      {"esquerda_e_direita", {{"s", "s", "x"}, {"s", "y", "s"}, {"s", "x"}}, {{"p", "x"}, {"q", "y"}}},
      {"cadeia", {{"s", "x1", "s"}, {"s", "x1"}, {"x1", "x2"}, {"x2", "x3"}}, {{"p", "x3"}, {"q", "x2"}}},
      {"anulavel_no_meio", {{"s", "a", "e", "e", "b"}, {"e"}, {"e", "e", "e"}, {"a", "e", "a", "e"}},
       {{"p", "a"}, {"q", "b"}, {"r", "e"}}},
      {"lexical_e_frasal", {{"s", "n", "v"}, {"n", "n", "n"}, {"v", "v", "n"}}, {{"p", "n"}, {"q", "v"}, {"q", "n"}}},
      {"inicio_lexical", {{"s", "t"}, {"s", "s", "u"}}, {{"p", "s"}, {"q", "u"}}},
      {"inicio_so_lexical", {{"s", "t"}}, {{"p", "s"}, {"q", "t"}}},
      {"nunca_completa", {{"s", "a", "s"}, {"s", "b"}, {"a", "a", "b"}}, {{"p", "b"}}},
      {"inicio_anulavel", {{"s", "s", "s"}, {"s"}, {"s", "x"}}, {{"p", "x"}}},
      // A term that spans words or nothing after one that spans several:
      // a node its splits make gets one more edge where the term is empty.
      {"anulavel_ou_palavras", {{"s", "a", "b", "e", "a"}, {"b", "a"}, {"b", "b", "a"}, {"e"}, {"e", "a"}},
       {{"p", "a"}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const Gramatica g = compilar(armazem_de(caso), Formalismo::DCG, true);
    for (const std::vector<int>& w : frases(static_cast<int>(g.palavras.size()), 4)) {
      std::string texto;
      for (int p : w) texto += (p == kCoringa ? "*" : g.palavras[static_cast<size_t>(p)]) + " ";
      SCOPED_TRACE(texto);
      Carta c(g, w);
      Referencia ref(g, w);
      const int n = static_cast<int>(w.size());
      ASSERT_EQ(c.analisar(), ref.falha);
      ASSERT_EQ(c.n(), n);
      size_t completos = 0;
      for (int s = 0; s < g.simbolos(); ++s)
        for (int i = 0; i <= n; ++i)
          for (int j = i; j <= n; ++j) {
            ASSERT_EQ(c.completo(s, i, j), ref.completo(s, i, j)) << g.nomes[static_cast<size_t>(s)] << " " << i << ".." << j;
            completos += ref.completo(s, i, j);
          }
      for (size_t r = 0; r < g.regras.size(); ++r)
        for (int i = 0; i <= n; ++i)
          ASSERT_EQ(c.previsto(static_cast<int>(r), i), ref.previsto(g.regras[r].cabeca, i)) << "regra " << r << " em " << i;
      ASSERT_EQ(c.aceita(), ref.completo(g.inicio, 0, n));
      if (ref.falha >= 0) continue;
      ASSERT_GE(c.tamanho(), completos);
      OpcoesAnalise o;
      Orcamento orcamento(o);
      Tabelas t(g, c, w, false, orcamento);
      ASSERT_TRUE(t.construir());
      ASSERT_GE(c.tamanho(), t.nos());
      // Counted as the tables are filled (splits summed as they are made)
      // and counted afterwards, node by node: the same trees.
      Orcamento outro(o);
      Tabelas junto(g, c, w, false, outro);
      ASSERT_TRUE(junto.construir(/*contar_junto=*/true));
      ASSERT_EQ(junto.contar(), t.contar());
    }
  }
}
