// The LFG reader and the DCG writer for an LFG source, through whole reductions.
#include <gtest/gtest.h>

#include "store/tutorial.h"
#include "testing/testing.h"
#include "writers/escritores.h"

namespace velcora::testing {
namespace {

const std::string kBannerLeitor = std::string(69, '-') + "\nEXTRAÇÃO DAS INFORMAÇÕES DA LFG\n" + std::string(69, '-') +
                                  "\n\n***** Inicialização das estruturas da metalinguagem *****\n\n"
                                  "***** Formatação do arquivo para leitura *****\n\n";
const std::string kEscritor = std::string(44, '-') + "\nPROCESSO DE REDUÇÃO\n" + std::string(44, '-') +
                              "\n\n***** Formatação das regras gramaticais *****\n\n"
                              "***** Formatação do léxico *****\n\n"
                              "***** Montagem da DCG *****\n\n" +
                              std::string(40, '-') + "\nREDUÇÃO FINALIZADA\n" + std::string(40, '-');
const std::string kPreTerminais = "***** Recuperação dos símbolos pré-terminais *****\n\n";

TEST(LfgParaDcg, ExemploDaAjudaByteAByte) {
  Reducao r = reduzir_gramatica(Formalismo::LFG, Formalismo::DCG, exemplo("exemplo.lfg"));
  EXPECT_EQ(r.gerado, cr("sentena --> sintagma_nominal, sintagma_verbal.\n"
                         "sintagma_nominal --> determinante, substantivo.\n"
                         "sintagma_nominal --> pronome.\n"
                         "sintagma_verbal --> verbo.\n"
                         "\n"
                         "determinante --> [o].\n"
                         "substantivo --> [menino].\n"
                         "pronome --> [ela].\n"
                         "verbo --> [caiu]."));
  EXPECT_EQ(r.tutorial, cr(kBannerLeitor +
                           "***** Extração da regra da linha 1 *****\n\n"
                           "categoria: sentena\n\n"
                           "categoria: sintagma_nominal\nesquemas: (i Suj)=!\n\n"
                           "categoria: sintagma_verbal\nesquemas: i=!\n\n"
                           "***** Extração da regra da linha 2 *****\n\n"
                           "categoria: sintagma_nominal\n\n"
                           "categoria: determinante\n\ncategoria: substantivo\n\n"
                           "***** Extração da regra da linha 3 *****\n\n"
                           "categoria: sintagma_nominal\n\n"
                           "categoria: pronome\n\n"
                           "***** Extração da regra da linha 4 *****\n\n"
                           "categoria: sintagma_verbal\n\n"
                           "categoria: verbo\n\n"
                           "***** Extração do item lexical da linha 5 *****\n\n"
                           "item: o\ncategoria: determinante\n"
                           "esquemas: (i Nmero),(i Gnero),(i Espec)\nvalores: singular,masculino,o\n\n"
                           "***** Extração do item lexical da linha 8 *****\n\n"
                           "item: menino\ncategoria: substantivo\n"
                           "esquemas: (i Nmero),(i Gnero),(i Pred)\nvalores: singular,masculino,menino\n\n"
                           "***** Extração do item lexical da linha 11 *****\n\n"
                           "item: ela\ncategoria: pronome\n"
                           "esquemas: (i Nmero),(i Gnero),(i Pred)\nvalores: singular,feminino,ela\n\n"
                           "***** Extração do item lexical da linha 14 *****\n\n"
                           "item: caiu\ncategoria: verbo\n"
                           "esquemas: (i Nmero),(i Pred)\nvalores: singular,caiu<(i Suj)>\n\n" +
                           kPreTerminais +
                           "símbolo pré-terminal da regra 2: determinante\n"
                           "símbolo pré-terminal da regra 2: substantivo\n"
                           "símbolo pré-terminal da regra 3: pronome\n"
                           "símbolo pré-terminal da regra 4: verbo\n\n" +
                           kEscritor));
}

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
