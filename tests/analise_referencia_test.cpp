// The tables against a plain reference: on seeded random DCG grammars
// (unit cycles that change arguments, left recursion and dead categories
// among them), every sentence of up to three words is proved by plain
// resolution with a bound on tree size, and its proofs and start-symbol
// bindings compared with the analysis's exact count and bindings; the
// skeleton's forest count likewise, with arguments ignored; and the trees
// listed, node by node, with a plain enumeration of the skeleton's.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "analise/analise.h"
#include "testing/analise_ingenua.h"
#include "testing/dcg_aleatoria.h"
#include "testing/testing.h"

using namespace velcora;

TEST(AnaliseReferencia, TabelasContraResolucaoIngenua) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int comparadas = 0, gramaticas = 0;
  for (unsigned semente = 1; semente <= 400 && std::chrono::steady_clock::now() < fim; ++semente) {
    velcora::testing::DcgAleatoria g = velcora::testing::dcg_aleatoria(semente);
    SCOPED_TRACE(g.texto);
    Armazem a = velcora::testing::armazem_para_analise(Formalismo::DCG, g.clausulas);
    ++gramaticas;
    for (bool sem : {false, true}) {
      OpcoesAnalise o;
      o.sem_restricoes = sem;
      o.limite = 1;
      Analisador an(a, Formalismo::DCG, o);
      // The sentences of the skeleton: a superset of the language, so
      // refusals are compared too.
      OpcoesAnalise oe = o;
      oe.sem_restricoes = true;
      for (const auto& frase : Analisador(a, Formalismo::DCG, oe).gerar(3).frases) {
        if (std::chrono::steady_clock::now() > fim) break;
        velcora::testing::AnaliseIngenua ref = velcora::testing::analisar_ingenuo(g.texto, frase, sem, 30, 200'000);
        if (ref.abandonada) continue;
        ResultadoAnalise r = an.analisar(frase);
        std::string texto;
        for (const auto& p : frase) texto += p + " ";
        SCOPED_TRACE(texto + (sem ? "(esqueleto)" : ""));
        ASSERT_NE(r.desfecho, Desfecho::interrompida);
        ++comparadas;
        if (!ref.cortada) {
          ASSERT_FALSE(r.total.infinito());
          ASSERT_EQ(r.total, ref.arvores);
          if (!sem) {
            ASSERT_EQ(std::set<std::string>(r.ligacoes_inicio.begin(), r.ligacoes_inicio.end()), ref.ligacoes);
          }
        } else {
          // Within the bound, a subset of the trees and of the bindings.
          ASSERT_GE(r.total, ref.arvores);
          std::set<std::string> nossas(r.ligacoes_inicio.begin(), r.ligacoes_inicio.end());
          for (const std::string& l : ref.ligacoes) {
            if (!sem) {
              ASSERT_TRUE(nossas.count(l)) << l;
            }
          }
        }
      }
    }
  }
  EXPECT_GE(gramaticas, 10);
  EXPECT_GE(comparadas, 30);
}

namespace {

// A tree written as the plain enumeration writes it.
std::string forma(const NoArvore& a) {
  if (a.filhos.empty()) return a.categoria + "[" + a.palavra + "]";
  std::string s = a.categoria + "(";
  for (size_t k = 0; k < a.filhos.size(); ++k) s += (k ? "," : "") + forma(a.filhos[k]);
  return s + ")";
}

}  // namespace

// Every tree of the skeleton is listed once per way the clauses make it,
// each node with its own children in order: the walk over the tables (one
// rule's partial nodes taken at once, splits chosen among them) and the
// building of each tree from its derivation, against plain recursion.
TEST(AnaliseReferencia, ArvoresListadasContraEnumeracaoIngenua) {
  constexpr size_t kMaximo = 200;
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int comparadas = 0, ambiguas = 0;
  for (unsigned semente = 1; semente <= 400 && std::chrono::steady_clock::now() < fim; ++semente) {
    velcora::testing::DcgAleatoria g = velcora::testing::dcg_aleatoria(semente);
    SCOPED_TRACE(g.texto);
    Armazem a = velcora::testing::armazem_para_analise(Formalismo::DCG, g.clausulas);
    OpcoesAnalise o;
    o.sem_restricoes = true;
    o.limite = kMaximo;
    Analisador an(a, Formalismo::DCG, o);
    for (const auto& frase : an.gerar(4).frases) {
      ResultadoAnalise r = an.analisar(frase);
      std::string texto;
      for (const auto& p : frase) texto += p + " ";
      SCOPED_TRACE(texto);
      ASSERT_EQ(r.desfecho, Desfecho::analises);
      if (r.total.infinito() || r.total > kMaximo) continue;
      velcora::testing::ArvoresIngenuas ref = velcora::testing::arvores_ingenuas(g.clausulas, frase, kMaximo);
      ASSERT_FALSE(ref.cortada);
      ASSERT_EQ(r.total, static_cast<std::uint64_t>(ref.arvores.size()));
      std::vector<std::string> nossas;
      for (const Analise& x : r.analises) nossas.push_back(forma(x.arvore));
      std::sort(nossas.begin(), nossas.end());
      std::sort(ref.arvores.begin(), ref.arvores.end());
      ASSERT_EQ(nossas, ref.arvores);
      ++comparadas;
      if (nossas.size() > 1) ++ambiguas;
    }
  }
  EXPECT_GE(comparadas, 100);
  EXPECT_GE(ambiguas, 10);
}
