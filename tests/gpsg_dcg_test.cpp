// GPSG to DCG: the help grammar as the editor saved it, and how head
// daughters and other featured terms are written.
#include <gtest/gtest.h>

#include "testing/testing.h"

namespace velcora::testing {
namespace {

// The result lists the questions put during the reduction, so an empty list shows that this
// grammar reduces to a DCG with no scripted answer.
TEST(GpsgParaDcg, ExemploDaAjudaNaoPergunta) {
  EXPECT_TRUE(reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, exemplo("exemplo.gps")).perguntas.empty());
}

struct Caso {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* nome;
  const char* gramatica;  // UTF-8, "\n" for CR
  const char* gerado;
};

// A bracketed number is looked up among the SUBCAT values of the lexicon, and the first entry
// holding it gives the category: H[1] becomes verbo when v comes before menino, both with SUBCAT
// 1. With no such entry the term is written empty but its commas stay, so "b, H[7], c" gives "b, ,
// c". An entry with an empty word ends the lexicon, so a menino placed after it is neither written
// nor found by H[1].
const Caso kCasos[] = {
    {"regra_so_com_cabeca", "s -->\n", "s --> .\n"},
    {"nucleo_sem_valor_deixa_os_separadores", "a --> b, H[7], c\n< menino, [[+N][-V][SUBCAT 1]] >\n",
     "a --> b, , c.\nsubstantivo --> [menino].\n"},
    {"unico_termo_sem_valor", "a --> H[7]\n< menino, [[+N][-V][SUBCAT 1]] >\n",
     "a --> .\nsubstantivo --> [menino].\n"},
    {"h_sem_features_fica_h", "a --> H\n< o, det >\n", "a --> H.\ndet --> [o].\n"},
    {"h_com_colchetes_vazios_some", "a --> H[], b\n< menino, [[+N][-V][SUBCAT 1]] >\n",
     "a --> , b.\nsubstantivo --> [menino].\n"},
    {"h_sem_lexico_nao_eh_pre_terminal", "a --> H[1]\n", "a --> H.\n"},
    {"termo_nao_pre_terminal_perde_as_features", "a --> sintagma[x], sn[1]\n< menino, [[+N][-V][SUBCAT 1]] >\n",
     "a --> sintagma, sn.\nsubstantivo --> [menino].\n"},
    {"outro_pre_terminal_com_features_eh_mapeado",
     "a --> determinante[1]\n< o, determinante >\n< menino, [[+N][-V][SUBCAT 1]] >\n",
     "a --> substantivo.\ndeterminante --> [o].\nsubstantivo --> [menino].\n"},
    {"cabeca_pre_terminal_tambem_eh_mapeada", "H[1] --> a\n< menino, [[+N][-V][SUBCAT 1]] >\n",
     "substantivo --> a.\nsubstantivo --> [menino].\n"},
    {"primeira_entrada_com_o_valor_decide",
     "s --> H[1]\n< v, [[-N][+V][SUBCAT 1]] >\n< menino, [[+N][-V][SUBCAT 1]] >\n",
     "s --> verbo.\nverbo --> [v].\nsubstantivo --> [menino].\n"},
    {"valor_com_varios_digitos", "s --> H[12]\n< v, [[-N][+V][SUBCAT 12]] >\n", "s --> verbo.\nverbo --> [v].\n"},
    {"features_com_nome_nao_sao_um_valor", "s --> H[SUBCAT1]\n< menino, [[+N][-V][SUBCAT 1]] >\n",
     "s --> .\nsubstantivo --> [menino].\n"},
    {"entrada_sem_categoria", "s --> a\n< o, >\n", "s --> a.\n --> [o].\n"},
    {"palavra_vazia_encerra_o_lexico",
     "s --> H[1]\n< o, det >\n< , x >\n< menino, [[+N][-V][SUBCAT 1]] >\n", "s --> .\ndet --> [o].\n"},
};

class GpsgParaDcgCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(GpsgParaDcgCasos, Gerado) {
  Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, cr(GetParam().gramatica));
  // The whole text is compared, so stray commas, blanks and the order of the lines count too.
  EXPECT_EQ(r.gerado, cr(GetParam().gerado));
}

INSTANTIATE_TEST_SUITE_P(Casos, GpsgParaDcgCasos, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Both writers for a GPSG source leave the store as the reader filled it.
TEST(GpsgParaDcg, EscritoresNaoMudamOArmazem) {
  // Each target reads the grammar anew, so a change made by one writer cannot hide or cause a
  // failure in the other.
  for (Formalismo alvo : {Formalismo::DCG, Formalismo::LFG}) {
    Reducao r = reduzir_gramatica(Formalismo::GPSG, alvo, exemplo("exemplo.gps"));
    // The heads must still be H with their numbers: a writer that put its mapped category into the
    // store would show verbo in place of H<[2]>.
    EXPECT_EQ(descrever_regras(r.armazem),
              "sentena | sintagma_nominal sintagma_verbal\n"
              "sintagma_nominal | determinante* termo_intermediario\n"
              "sintagma_nominal | pronome*\n"
              "sintagma_verbal | H<[2]>*\n"
              "termo_intermediario | H<[1]>*\n");
    // The last field is the SUBCAT value, 2 for caiu, and stays blank for entries without
    // features.
    EXPECT_EQ(descrever_lexico(r.armazem),
              "o/determinante//\n"
              "menino/substantivo/[[+N][-V][SUBCAT1][BAR0][-PLU]]/1\n"
              "ela/pronome//\n"
              "caiu/verbo/[[-N][+V][SUBCAT2][BAR0][-PLU]]/2\n");
  }
}

}  // namespace
}  // namespace velcora::testing
