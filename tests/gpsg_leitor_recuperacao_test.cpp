// The passes that complete a GPSG grammar: categories from N and V features,
// pre-terminal marks with their reports, and the subcategorization values.
#include <gtest/gtest.h>

#include "testing/leitores.h"

namespace velcora::testing {
namespace {

// Runs small GPSG grammars through a reduction to DCG and checks what the recovery passes make of
// the lexicon and the rules. Two tables hold lexicon-only grammars with the expected store, one
// line per entry in the form word/category/features/value: the first covers what an entry's own
// features decide, the second how a value spreads among entries of one category. The last test
// checks the trace instead, cut down by recuperacao to the stretch these passes write and compared
// whole, headings included.
Reducao ler_gpsg(const std::string& gramatica) {
  // A reduction needs a target, and DCG serves here; the tests look at the store and at the trace
  // before the writer's banner, not at the generated text.
  return reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, cr(gramatica));
}

// The grammars are UTF-8, "\n" standing for CR; they hold no rules.
// One entry "x" per case: what its second field makes of its category and value.
const CasoLeitor kPacotes[] = {
    {"exemplo_da_ajuda", "< x, [[+N][-V][SUBCAT 1][BAR 0][-PLU]] >", "",
     "x/substantivo/[[+N][-V][SUBCAT1][BAR0][-PLU]]/1\n"},
    {"adjetivo_com_sinal_depois", "< x, [[N+][V+]] >", "", "x/adjetivo/[[N+][V+]]/\n"},
    {"verbo", "< x, [[-N][+V]] >", "", "x/verbo/[[-N][+V]]/\n"},
    {"preposicao_com_subcat", "< x, [[-N][-V][SUBCAT 3]] >", "", "x/preposição/[[-N][-V][SUBCAT3]]/3\n"},
    {"bar_nao_conta", "< x, [[+N][BAR 0][-V]] >", "", "x/substantivo/[[+N][BAR0][-V]]/\n"},
    {"uma_feature_so_nao_decide", "< x, [[+N][SUBCAT 1]] >", "", "x//[[+N][SUBCAT1]]/1\n"},
    {"uma_feature_so_mantem_o_nome", "< x, nome[[+N][SUBCAT 1]] >", "", "x/nome/[[+N][SUBCAT1]]/1\n"},
    {"duas_features_trocam_o_nome", "< x, nome[[+N][-V]] >", "", "x/substantivo/[[+N][-V]]/\n"},
    {"as_duas_primeiras_decidem", "< x, [[+N][-V][+V]] >", "", "x/substantivo/[[+N][-V][+V]]/\n"},
    {"dois_n_contam", "< x, [[+N][-N]] >", "", "x/substantivo/[[+N][-N]]/\n"},
    {"dois_menos_v", "< x, [[-V][-V]] >", "", "x/preposição/[[-V][-V]]/\n"},
    {"sem_colchetes_externos_perde_a_primeira", "< x, [+N][-V] >", "", "x//[+N][-V]/\n"},
    {"subcat_sem_colchetes_externos", "< x, [SUBCAT 1] >", "", "x//[SUBCAT1]/1\n"},
    {"feature_sem_fecho_encerra_a_leitura", "< x, [[+N][-V >", "", "x//[[+N][-V/\n"},
    {"subcat_minusculo_e_varios_digitos", "< x, [[subcat 12]] >", "", "x//[[subcat12]]/12\n"},
    {"subcat_capitalizado", "< x, [[Subcat 4]] >", "", "x//[[Subcat4]]/4\n"},
    {"subcat_misturado_nao_conta", "< x, [[SubCat 2]] >", "", "x//[[SubCat2]]/\n"},
    {"nome_que_comeca_com_subcat", "< x, [[SUBCATEGORIA 2]] >", "", "x//[[SUBCATEGORIA2]]/EGORIA2\n"},
    {"so_o_primeiro_subcat_conta", "< x, [[SUBCAT 1][SUBCAT 2]] >", "", "x//[[SUBCAT1][SUBCAT2]]/1\n"},
};

using RecuperacaoDoPacote = CasosDoLeitor;

// The first two N or V features decide the category and others are passed over: [[+N][BAR 0][-V]]
// gives substantivo, and so does [[+N][-V][+V]]. With just one, the written name stays, even if
// empty. The value is whatever follows SUBCAT up to the bracket, not necessarily digits, so
// SUBCATEGORIA2 yields EGORIA2.
TEST_P(RecuperacaoDoPacote, CategoriaEValor) { verificar_armazem(ler_gpsg(GetParam().gramatica)); }

// gtest requires the names built by nome_do_caso to be unique in the suite and made of ASCII
// letters, digits or underscores, so new table rows must keep to that.
INSTANTIATE_TEST_SUITE_P(Casos, RecuperacaoDoPacote, ::testing::ValuesIn(kPacotes), nome_do_caso);

// The value of a category comes from its first entry that carries one.
const CasoLeitor kLexicos[] = {
    {"primeiro_substantivo_decide", "< a, [[+N][-V][SUBCAT 1]] >\n< b, [[+N][-V][SUBCAT 3]] >\n", "",
     "a/substantivo/[[+N][-V][SUBCAT1]]/1\nb/substantivo/[[+N][-V][SUBCAT3]]/1\n"},
    {"entrada_anterior_sem_subcat_recebe", "< a, [[+N][-V]] >\n< b, [[+N][-V][SUBCAT 2]] >\n", "",
     "a/substantivo/[[+N][-V]]/2\nb/substantivo/[[+N][-V][SUBCAT2]]/2\n"},
    {"categoria_sem_subcat_fica_vazia", "< a, [[+N][-V][SUBCAT 1]] >\n< b, [[-N][+V]] >\n", "",
     "a/substantivo/[[+N][-V][SUBCAT1]]/1\nb/verbo/[[-N][+V]]/\n"},
    {"entrada_sem_pacote_recebe_o_valor_da_categoria", "< o, det[[SUBCAT 4]] >\n< um, det >\n", "",
     "o/det/[[SUBCAT4]]/4\num/det//4\n"},
    {"categoria_vazia_eh_uma_categoria", "< a, [[+N][SUBCAT 5]] >\n< b, [[BAR 0]] >\n< c, [[+N][-V]] >\n", "",
     "a//[[+N][SUBCAT5]]/5\nb//[[BAR0]]/5\nc/substantivo/[[+N][-V]]/\n"},
};

using RecuperacaoDoLexico = CasosDoLeitor;

// Entries are grouped by their recovered category, so order in the lexicon matters in one way
// only: the first value found wins. An entry's own SUBCAT 3 gives way to an earlier 1, and an
// entry with no SUBCAT takes the 2 of a later one.
TEST_P(RecuperacaoDoLexico, ValoresPartilhados) { verificar_armazem(ler_gpsg(GetParam().gramatica)); }

// The alias gives this table its own suite on the shared fixture, which lets both instantiations
// use the prefix Casos without clashing.
INSTANTIATE_TEST_SUITE_P(Casos, RecuperacaoDoLexico, ::testing::ValuesIn(kLexicos), nome_do_caso);

// The trace of the three passes: from the first recovery heading up to the
// writer's banner.
std::string recuperacao(const std::string& tutorial) {
  // If the heading is missing, find returns npos and substr throws, so the test fails here instead
  // of comparing the wrong text.
  size_t de = tutorial.find(cr("***** Recuperação das categorias"));
  // The dashes alone would not do as an end mark, since longer dashed lines contain 44 dashes too;
  // the word on the next line settles it.
  return tutorial.substr(de, tutorial.find(cr(std::string(44, '-') + "\nPROCESSO")) - de);
}

// Each expected trace holds the three headings in this order, with the reports of a pass under its
// own heading and a blank line closing a list that is not empty.
TEST(RecuperacaoTrace, TresPassos) {
  const std::string categorias = "***** Recuperação das categorias dos itens lexicais *****\n\n";
  // Reports repeat per lexical entry: with three nouns, the term substantivo is reported three
  // times, but H, marked as a head, just once. Without any entry not even H is marked. An H that
  // is also a lexical category gets a second line.
  const std::string pre = "***** Recuperação dos símbolos pré-terminais *****\n\n";
  // Listed here are the four classes given by N and V features, once each; det keeps its value 5
  // in the grammar below but has no line.
  const std::string subcat = "***** Recuperação das subcategorizações *****\n\n";
  struct {
    const char* nome;
    std::string gramatica;
    std::string trace;
  } casos[] = {
      {"sem_lexico_nem_h_eh_marcado", "s --> H[1]\n", categorias + pre + subcat},
      {"h_minusculo_nao_eh_nucleo", "s --> h\n< o, det >\n",
       categorias + "item: o\ncategoria: det\n\n" + pre + subcat},
      {"termo_relatado_uma_vez_por_entrada_da_categoria",
       "s --> substantivo, H\n< a, [[+N][-V]] >\n< b, [[+N][-V]] >\n< c, [[+N][-V]] >\n",
       categorias + "item: a\ncategoria: substantivo\n\nitem: b\ncategoria: substantivo\n\n"
                    "item: c\ncategoria: substantivo\n\n" +
           pre +
           "símbolo pré-terminal da regra 1: substantivo\nsímbolo pré-terminal da regra 1: H\n"
           "símbolo pré-terminal da regra 1: substantivo\nsímbolo pré-terminal da regra 1: substantivo\n\n" +
           subcat},
      {"cabeca_e_categoria_h_do_lexico",
       "det --> x\nt --> H\n< o, det >\n< y, H >\n< z, [[+N]] >\n",
       categorias + "item: o\ncategoria: det\n\nitem: y\ncategoria: H\n\nitem: z\ncategoria: \n\n" + pre +
           "símbolo pré-terminal da regra 1: det\nsímbolo pré-terminal da regra 2: H\n"
           "símbolo pré-terminal da regra 2: H\n\n" +
           subcat},
      {"uma_linha_por_classe_na_ordem_do_lexico",
       "< v, [[-N][+V][SUBCAT 2]] >\n< n, [[+N][-V][SUBCAT 1]] >\n< m, [[+N][-V]] >\n"
       "< p, [[-N][-V][SUBCAT 3]] >\n< a, [[+N][+V][SUBCAT 4]] >\n< d, det[[SUBCAT 5]] >\n",
       categorias + "item: v\ncategoria: verbo\n\nitem: n\ncategoria: substantivo\n\n"
                    "item: m\ncategoria: substantivo\n\nitem: p\ncategoria: preposição\n\n"
                    "item: a\ncategoria: adjetivo\n\nitem: d\ncategoria: det\n\n" +
           pre + subcat + "verbo -> 2\nsubstantivo -> 1\npreposição -> 3\nadjetivo -> 4\n\n"},
  };
  for (const auto& caso : casos) {
    Reducao r = ler_gpsg(caso.gramatica);
    // The case name in the message tells which grammar failed, as the loop goes on after a
    // mismatch.
    EXPECT_EQ(recuperacao(r.tutorial), cr(caso.trace)) << caso.nome;
  }
}

}  // namespace
}  // namespace velcora::testing
