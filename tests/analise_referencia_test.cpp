// The tables against a plain reference: on seeded random DCG grammars
// (unit cycles that change arguments, left recursion and dead categories
// among them), every sentence of up to three words is proved by plain
// resolution with a bound on tree size, and its proofs and start-symbol
// bindings compared with the analysis's exact count and bindings; the
// skeleton's forest count likewise, with arguments ignored.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "analise/analise.h"
#include "analise/leitura.h"
#include "testing/analise_ingenua.h"
#include "testing/dcg_aleatoria.h"
#include "testing/testing.h"

using namespace velcora;
using velcora::testing::PastaTemporaria;

TEST(AnaliseReferencia, TabelasContraResolucaoIngenua) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int comparadas = 0, gramaticas = 0;
  for (unsigned semente = 1; semente <= 400 && std::chrono::steady_clock::now() < fim; ++semente) {
    velcora::testing::DcgAleatoria g = velcora::testing::dcg_aleatoria(semente);
    SCOPED_TRACE(g.texto);
    PastaTemporaria pasta;
    velcora::testing::gravar(pasta / "g.dcg", g.texto);
    Armazem a = ler_gramatica_para_analise(pasta / "g.dcg", Formalismo::DCG);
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
