// GPSG to LFG: the question the help grammar asks, and which lexical
// category a featured body term is written as.
#include <gtest/gtest.h>

#include "store/cp1252.h"
#include "testing/testing.h"
#include "writers/escritores.h"

namespace velcora::testing {
namespace {

TEST(GpsgParaLfg, ExemploDaAjudaPerguntaUmaVez) {
  Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::LFG, exemplo("exemplo.gps"), {"nao"});
  EXPECT_EQ(r.perguntas, std::vector<std::string>{"MessageDlg: Deseja associar esquemas aos termos das regras?"});
}

struct Caso {
  const char* nome;
  const char* regras;  // UTF-8, "\n" for CR; the lexicon kLexico follows
  const char* gerado;  // the rule section; the lexicon's lines follow
};

// A verb of value 2 and a noun of value 1.
const char* const kLexico = "< v, [[-N][+V][SUBCAT 2]] >\n< n, [[+N][-V][SUBCAT 1]] >\n";
const char* const kLexicoGerado = "v: verbo\nn: substantivo\n";

const Caso kCasos[] = {
    {"termo_sem_features", "s --> sn\n", "s --> sn<Esquema1> \n\n"},
    {"nucleo_pelo_valor", "s --> H[2], H[1]\n", "s --> verbo substantivo \n\n"},
    {"valor_desconhecido_fica_a_categoria", "s --> H[7]\n", "s --> H \n\n"},
    {"subcat_casa", "s --> X[SUBCAT 2]\n", "s --> verbo<Esquema1> \n\n"},
    {"valor_deve_ser_o_grupo_inteiro", "s --> X[SUBCAT 21], Y[12]\n", "s --> X<Esquema1> Y<Esquema2> \n\n"},
    {"maiusculas_distinguidas", "s --> X[sUBCAT2], Y[SubCat2]\n", "s --> X<Esquema1> Y<Esquema2> \n\n"},
    {"demais_formas_sem_branco", "s --> A[Subcat2], B[subcat2], C[2SUBCAT], D[2Subcat], E[2subcat]\n",
     "s --> verbo<Esquema1> verbo<Esquema2> verbo<Esquema3> verbo<Esquema4> verbo<Esquema5> \n\n"},
    {"qualquer_grupo_casa", "s --> X[+N][SUBCAT 1]\n", "s --> substantivo<Esquema1> \n\n"},
    {"colchete_dentro_do_grupo", "s --> X[[+N][SUBCAT 2]]\n", "s --> verbo<Esquema1> \n\n"},
    {"grupo_sem_fecho_se_fecha", "s --> X[SUBCAT 2\n", "s --> verbo<Esquema1> \n\n"},
    {"cabeca_nao_eh_resolvida", "X[2] --> a\n", "X --> a<Esquema1> \n\n"},
};

class GpsgParaLfgCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(GpsgParaLfgCasos, Gerado) {
  Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::LFG, cr(std::string(GetParam().regras) + kLexico));
  EXPECT_EQ(r.gerado, cr(std::string(GetParam().gerado) + kLexicoGerado));
}

INSTANTIATE_TEST_SUITE_P(Casos, GpsgParaLfgCasos, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(GpsgParaLfg, PrimeiraEntradaComOValorDecide) {
  Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::LFG,
                                cr("s --> H[2]\n< a, [[+N][-V][SUBCAT 2]] >\n< b, [[-N][+V][SUBCAT 2]] >\n"));
  EXPECT_EQ(r.gerado, cr("s --> substantivo \n\na: substantivo\nb: verbo\n"));
}

TEST(GpsgParaLfg, EntradaSemValorNuncaCasa) {
  // "[]" is form 1 of an empty value, but entries without a value take no part.
  Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::LFG, cr("s --> H[]\n< o, det >\n"));
  EXPECT_EQ(r.gerado, cr("s --> H \n\no: det\n"));
}

TEST(GpsgParaLfg, EsquemaDigitadoVaiAtrasDoRotuloEOPromptMostraOTermo) {
  Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::LFG, cr(std::string("s --> X[2]\n") + kLexico),
                                {"sim", "(i Obj)=!"});
  EXPECT_EQ(r.gerado, cr(std::string("s --> verbo<(i Obj)=!> \n\n") + kLexicoGerado));
  ASSERT_EQ(r.perguntas.size(), 2u);
  EXPECT_EQ(r.perguntas[1], cp1252("InputBox: Associação de Esquemas | s --> \"X\"  | Esquema1"));
}

// The forms with blanks never come out of the reader, which drops blanks from
// features; a store filled by hand shows that they match too.
TEST(GpsgParaLfg, FormasComBrancoNoArmazem) {
  struct {
    const char* features;
    const char* rotulo;
  } casos[] = {
      {"[ 2 ]", "verbo"},      {"[SUBCAT 2]", "verbo"}, {"[Subcat 2]", "verbo"}, {"[subcat 2]", "verbo"},
      {"[2 SUBCAT]", "verbo"}, {"[2 Subcat]", "verbo"}, {"[2 subcat]", "verbo"}, {"[ 2]", "X"},
      {"[SUBCAT  2]", "X"},    {"[2  subcat]", "X"},
  };
  for (const auto& caso : casos) {
    DialogosRoteirizados dialogos;
    Armazem armazem;
    armazem.regras(1, 1).categoria = "s";
    armazem.regras(1, 2) = {"X", caso.features, true};
    armazem.lexico(1) = {"v", "verbo", "", "2"};
    SaidaMemoria trace, gerado;
    Tutorial tutorial(trace);
    reduz_gpsg_lfg(armazem, tutorial, gerado, dialogos);
    EXPECT_EQ(gerado.texto(), cr("s --> " + std::string(caso.rotulo) + " \n\nv: verbo\n"))
        << caso.features;
  }
}

}  // namespace
}  // namespace velcora::testing
