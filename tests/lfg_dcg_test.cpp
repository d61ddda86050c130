// The DCG writer for an LFG source: the shapes of the generated file, and a
// store it leaves as it found it.
#include <gtest/gtest.h>

#include "store/tutorial.h"
#include "testing/testing.h"
#include "writers/escritores.h"

namespace velcora::testing {
namespace {

const std::string kEscritor = std::string(44, '-') + "\nPROCESSO DE REDUÇÃO\n" + std::string(44, '-') +
                              "\n\n***** Formatação das regras gramaticais *****\n\n"
                              "***** Formatação do léxico *****\n\n"
                              "***** Montagem da DCG *****\n\n" +
                              std::string(40, '-') + "\nREDUÇÃO FINALIZADA\n" + std::string(40, '-');

TEST(LfgParaDcg, FormasDoArquivoGerado) {
  struct {
    const char* gramatica;
    const char* gerado;
  } casos[] = {
      {"", ""},
      {"x: n\ny: m\n", "\nn --> [x].\nm --> [y]."},       // no rules: an empty first line
      {"s -->\nt --> a\n", "s --> \nt --> a.\n"},          // a head alone keeps the arrow, no period
      {"x:\n", "\n --> [x]."},                              // an entry without category
      {"s --> a b c\n", "s --> a, b, c.\n"},
  };
  for (const auto& caso : casos) {
    Reducao r = reduzir_gramatica(Formalismo::LFG, Formalismo::DCG, cr(caso.gramatica));
    EXPECT_EQ(r.gerado, cr(caso.gerado)) << caso.gramatica;
    EXPECT_TRUE(r.tutorial.ends_with(cr(kEscritor))) << caso.gramatica;
  }
}

TEST(LfgParaDcg, EscritorNaoMudaOArmazem) {
  PastaTemporaria pasta;
  DialogosRoteirizados dialogos;
  ContextoReducao ctx(dialogos);
  ctx.pasta = pasta.caminho();
  ctx.arquivo_atual = pasta / "g.lfg";
  gravar(ctx.arquivo_atual, exemplo("exemplo.lfg"));
  reduzir(ctx, Formalismo::LFG, Formalismo::DCG);
  SaidaMemoria trace, gerado;
  Tutorial tutorial(trace);
  const Armazem& lido = ctx.armazem;
  reduz_lfg_dcg(lido, tutorial, gerado);
  EXPECT_EQ(gerado.texto(), ler(pasta / "formalismo_gerado"));
}

}  // namespace
}  // namespace velcora::testing
