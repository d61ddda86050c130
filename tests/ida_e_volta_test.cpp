// DCG to GPSG and back: the GPSG file written by one reduction is read by the
// GPSG reader of the next, and what the round trip keeps of the rules.
#include <gtest/gtest.h>

#include "testing/testing.h"

namespace velcora::testing {
namespace {

// The help grammar to GPSG, naming the noun and verb classes and cancelling
// the other two prompts.
std::string gpsg_da_ajuda() {
  Reducao ida = reduzir_gramatica(Formalismo::DCG, Formalismo::GPSG, exemplo("exemplo.dcg"),
                                  {"sim", "substantivo", "verbo", "<cancelar>", "<cancelar>"});
  return ida.gerado;
}

TEST(IdaEVolta, ArquivoGpsgGeradoEhLidoSemAsPrecedencias) {
  std::string gpsg = gpsg_da_ajuda();
  // The writer's precedence lines are there to be discarded.
  ASSERT_NE(gpsg.find(cr("\nsintagma_nominal < sintagma_verbal\n[SUBCAT] < ~[SUBCAT]\n\n")), std::string::npos);

  Reducao volta = reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, gpsg);
  EXPECT_EQ(descrever_regras(volta.armazem),
            "sentena | sintagma_nominal sintagma_verbal\n"
            "sintagma_nominal | determinante* substantivo_TI1\n"
            "sintagma_nominal | pronome*\n"
            "sintagma_verbal | H<[1]>*\n"
            "substantivo_TI1 | H<[2]>*\n");
  EXPECT_EQ(descrever_lexico(volta.armazem),
            "o/determinante//\n"
            "menino/substantivo/[[+N][-V][SUBCAT2][BAR0]]/2\n"
            "ela/pronome//\n"
            "caiu/verbo/[[-N][+V][SUBCAT1][BAR0]]/1\n");
  // The discarded lines take no number: the lexicon follows the five rules.
  EXPECT_NE(volta.tutorial.find(cr("***** Extração do item lexical da linha 6 *****\n\nitem: o\n")), std::string::npos);
  EXPECT_EQ(volta.tutorial.find(cr("linha 10 *****")), std::string::npos);
}

TEST(IdaEVolta, DcgDaAjudaVoltaSemArgumentosEComOTermoIntermediario) {
  Reducao volta = reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, gpsg_da_ajuda());
  EXPECT_EQ(volta.gerado, cr("sentena --> sintagma_nominal, sintagma_verbal.\n"
                             "sintagma_nominal --> determinante, substantivo_TI1.\n"
                             "sintagma_nominal --> pronome.\n"
                             "sintagma_verbal --> verbo.\n"
                             "substantivo_TI1 --> substantivo.\n"
                             "determinante --> [o].\n"
                             "substantivo --> [menino].\n"
                             "pronome --> [ela].\n"
                             "verbo --> [caiu].\n"));
}

TEST(IdaEVolta, DuplicatasSaemEClassesVoltamComONomeDasFeatures) {
  // "s --> sv, sn" repeats "s --> sn, sv" in another order; the classes are
  // named "nome" and "v", which come back as the categories their features give.
  Reducao ida = reduzir_gramatica(Formalismo::DCG, Formalismo::GPSG,
                                  cr("s --> sn, sv.\ns --> sv, sn.\nsn --> det, nome.\nsv --> v, det, nome.\n"
                                     "det --> [o].\nnome --> [menino].\nv --> [viu].\n"),
                                  {"sim", "nome", "v", "", ""});
  Reducao volta = reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, ida.gerado);
  EXPECT_EQ(volta.gerado, cr("s --> sn, sv.\n"
                             "sn --> det, nome_TI1.\n"
                             "sv --> verbo, det_TI2, nome_TI1.\n"
                             "nome_TI1 --> substantivo.\n"
                             "det_TI2 --> det.\n"
                             "det --> [o].\n"
                             "substantivo --> [menino].\n"
                             "verbo --> [viu].\n"));
}

}  // namespace
}  // namespace velcora::testing
