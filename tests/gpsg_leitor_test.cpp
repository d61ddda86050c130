// The GPSG reader: what the store holds, and the trace, for the shapes of input
// the format allows, its odd corners, and grammars beyond the tables.
#include <gtest/gtest.h>

#include "store/tutorial.h"
#include "testing/leitores.h"

namespace velcora::testing {
namespace {

// The grammars are UTF-8, "\n" standing for CR.
const CasoLeitor kCasos[] = {
    {"acentos_somem", "sentença --> sintagma\n", "sentena | sintagma\n", ""},
    {"tabs_em_volta_da_seta", "s\t-->\tsn\n", "s | sn\n", ""},
    {"tab_junta_palavras", "sintagma\tnominal --> a\n", "sintagmanominal | a\n", ""},
    {"brancos_nao_separam_termos", "a --> b c\n", "a | bc\n", ""},
    {"virgulas_separam_termos", "a --> b, c\n", "a | b c\n", ""},
    {"virgulas_e_brancos_em_serie", "a --> b ,, , c,\n", "a | b c\n", ""},
    {"corpo_que_comeca_com_virgula_termina_na_cabeca", "s --> , b\n", "s\n", ""},
    {"seta_sem_corpo", "s -->\n", "s\n", ""},
    {"regra_sem_hifen_eh_so_cabeca", "abc\n", "abc\n", ""},
    {"features_dos_termos", "s[+PLU] --> H[2], V[SUBCAT 2], sn\n", "s<[+PLU]> | H<[2]> V<[SUBCAT2]> sn\n", ""},
    {"hifen_na_feature_da_cabeca", "V[-N] --> a\n", "V<[> | N]-->a\n", ""},
    {"lexical_da_ajuda", "< o, determinante, {}, o' >\n", "", "o/determinante//\n"},
    {"lexical_so_com_categoria", "< o, determinante >\n", "", "o/determinante//\n"},
    {"lexical_com_categoria_e_features", "< x, nome[[+N][-V]], {} >\n", "", "x/substantivo/[[+N][-V]]/\n"},
    {"brancos_somem_do_item_e_da_categoria", "< pre sente , ver bo >\n", "", "presente/verbo//\n"},
    {"simbolos_fora_do_conjunto_somem", "s --> a.\n< menino', nome: >\n", "s | a\n", "menino/nome//\n"},
    {"menor_sem_maior_eh_descartada", "< menino, [[+N][-V]]\ns --> a\n", "s | a\n", ""},
    {"precedencias_sao_descartadas", "s --> a\n\nsn < sv\n[SUBCAT] < ~[SUBCAT]\n", "s | a\n", ""},
    {"ultima_linha_sem_cr_fica_mesmo_sem_maior", "s --> a\n< o, det", "s | a\n", "o/det//\n"},
    {"lexical_sem_virgula_eh_so_palavra", "< o >\n< um, det >\n", "", "o///\num/det//\n"},
    {"lexical_sem_virgula_no_fim_do_arquivo", "<o", "", "o///\n"},
    {"marcas_de_pre_terminal", "s --> det, H[1], h\n< o, det >\n", "s | det* H<[1]>* h\n", "o/det//\n"},
    {"so_brancos_e_controles", "   \n\t\n\n", "", ""},
    {"arquivo_vazio", "", "", ""},
};

using LeitorGpsg = CasosDoLeitor;

// In the expected rules, "|" parts head from body, "<...>" holds features and "*" marks a
// pre-terminal. The head ends at the first hyphen, even one inside features: "V[-N] --> a" leaves
// the head V with features "[" and a single term "N]-->a". Only commas separate terms, so "b c"
// becomes bc.
TEST_P(LeitorGpsg, Armazem) {
  verificar_armazem(reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, cr(GetParam().gramatica)));
}

// gtest does not let TEST and TEST_P share a suite, which is why the plain tests below use longer
// suite names than LeitorGpsg.
INSTANTIATE_TEST_SUITE_P(Casos, LeitorGpsg, ::testing::ValuesIn(kCasos), nome_do_caso);

// The comma right after the arrow produces an empty first term, and the following b is still
// stored after it. Position 1 of a rule is the head, so the empty term sits at 2 and b at 3.
TEST(LeitorGpsgArmazem, TermoDepoisDoCorpoVazioFicaForaDaRegra) {
  Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, cr("s --> , b\nt --> c\n"));
  EXPECT_EQ(r.armazem.regras(1, 2).categoria, "");
  EXPECT_EQ(r.armazem.regras(1, 3).categoria, "b");
  // An empty category ends a rule's body, so b stays out of the description although the store
  // holds it. The next rule is unaffected.
  EXPECT_EQ(descrever_regras(r.armazem), "s\nt | c\n");
}

// Byte 26 (0x1A) is the old DOS end-of-file mark. Reading stops there without an error, and the
// rule for t never reaches the store.
TEST(LeitorGpsgArmazem, ByteVinteESeisEncerraOArquivo) {
  Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, cr("s --> a\n") + '\x1A' + cr("t --> b\n"));
  EXPECT_EQ(descrever_regras(r.armazem), "s | a\n");
}

// The GPSG reader's extraction proper ends at its first recovery heading.
const std::string kFimDaExtracao = cr("***** Recuperação das categorias");

// A rule's block always names a first body term, even an empty one, whereas a lexical entry
// without a category or features leaves those lines out. So "s -->" still gives an empty
// "categoria: " line, but "< x, >" gives only its item.
TEST(LeitorGpsgTrace, BlocosDeCadaLinha) {
  struct {
    const char* gramatica;
    const char* trace;
  } casos[] = {
      {"s --> H[2]\n", "***** Extração da regra da linha 1 *****\n\ncategoria: s\n\ncategoria: H\nfeatures: [2]\n\n"},
      {"s --> , b\n", "***** Extração da regra da linha 1 *****\n\ncategoria: s\n\ncategoria: \n\ncategoria: b\n\n"},
      {"s -->\n", "***** Extração da regra da linha 1 *****\n\ncategoria: s\n\ncategoria: \n\n"},
      {"< x, nome[[+N]] >\n", "***** Extração do item lexical da linha 1 *****\n\nitem: x\ncategoria: nome\nfeatures: [[+N]]\n\n"},
      {"< x, [[+N]] >\n", "***** Extração do item lexical da linha 1 *****\n\nitem: x\nfeatures: [[+N]]\n\n"},
      {"< x, >\n", "***** Extração do item lexical da linha 1 *****\n\nitem: x\n\n"},
      // Blank and discarded lines take no number.
      {"\n< menino, [[+N]]\n\ns --> a\n   \nsn < sv\n< o, det >\n",
       "***** Extração da regra da linha 1 *****\n\ncategoria: s\n\ncategoria: a\n\n"
       "***** Extração do item lexical da linha 2 *****\n\nitem: o\ncategoria: det\n\n"},
  };
  for (const auto& caso : casos) {
    Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, cr(caso.gramatica));
    // The table has no name field, so the grammar itself identifies a failing case.
    EXPECT_EQ(extracao(r.tutorial, kFimDaExtracao), cr(caso.trace)) << caso.gramatica;
  }
}

// Each stage writes its heading even when it has nothing to report, so an empty file still yields
// the full sequence.
TEST(LeitorGpsgTrace, ArquivoVazioDaSoOsCabecalhos) {
  Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, "");
  // Cutting from the start keeps the reader's own banner in the comparison. Without the writer's
  // banner find gives npos, the whole trace is kept, and the comparison fails.
  std::string leitor = r.tutorial.substr(0, r.tutorial.find(cr(std::string(44, '-') + "\nPROCESSO DE REDUÇÃO")));
  EXPECT_EQ(leitor, cr(std::string(72, '-') + "\nEXTRAÇÃO DAS INFORMAÇÕES DA GPSG\n" + std::string(72, '-') +
                       "\n\n***** Inicialização das estruturas da metalinguagem *****\n\n"
                       "***** Formatação do arquivo para leitura *****\n\n"
                       "***** Recuperação das categorias dos itens lexicais *****\n\n"
                       "***** Recuperação dos símbolos pré-terminais *****\n\n"
                       "***** Recuperação das subcategorizações *****\n\n"));
  EXPECT_EQ(descrever_regras(r.armazem), "");
}

TEST(LeitorGpsgLimites, ArmazemCheioNoLimite) {
  // 100 kept lines (the discarded precedence lines do not count): 99 rules,
  // the first with 99 body terms, and one lexical entry.
  std::string gramatica = "longa -->";
  // The comma after the last term is harmless: a trailing comma adds no empty term, so the body
  // has exactly 99.
  for (int t = 1; t <= 99; ++t) gramatica += " t" + std::to_string(t) + ",";
  gramatica += "\n";
  // Adds 98 rules, each followed by a precedence line. If those lines took up room, the limit of
  // 100 would be passed about halfway and the counts below would fail.
  for (int r = 2; r <= 99; ++r) gramatica += "r" + std::to_string(r) + " --> x\na < b\n";
  gramatica += "< w, x >\n";
  Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, cr(gramatica));
  EXPECT_EQ(r.armazem.num_regras(), 99);
  // The count includes the head: 1 + 99 body terms = 100, which puts t99 at position 100.
  EXPECT_EQ(r.armazem.num_termos(1), 100);
  EXPECT_EQ(r.armazem.regras(1, 100).categoria, "t99");
  EXPECT_EQ(r.armazem.num_lexico(), 1);
  EXPECT_TRUE(r.limites_excedidos.empty());
  // Starting the search at size - 2 skips the CR that ends the text and finds the one before the
  // last line. That line comes from the last entry, so the writer got to the end of the full
  // store.
  EXPECT_EQ(r.gerado.substr(r.gerado.rfind(CR, r.gerado.size() - 2) + 1), cr("x --> [w].\n"));
}

// Goes over two limits at once. One rule and 101 entries make 102 lines, so 2 are left unread and
// the entries stop at w99; the rule has 102 body terms, of which 99 fit and 3 are dropped.
TEST(LeitorGpsgLimites, OQueNaoCabeEhRelatado) {
  std::string gramatica = "longa -->";
  for (int t = 1; t <= 102; ++t) gramatica += " t" + std::to_string(t) + ",";
  gramatica += "\n";
  for (int j = 1; j <= 101; ++j) gramatica += "< w" + std::to_string(j) + ", x >\n";
  Reducao r = reduzir_gramatica(Formalismo::GPSG, Formalismo::DCG, cr(gramatica));
  EXPECT_EQ(r.armazem.num_termos(1), 100);
  EXPECT_EQ(r.armazem.num_lexico(), 99);
  EXPECT_EQ(r.armazem.lexico(99).item, "w99");
  // ASSERT rather than EXPECT, because the next lines index the list and must not run if it is
  // shorter.
  ASSERT_EQ(r.limites_excedidos.size(), 2u);
  // Lost lines are reported before lost terms, and each message gives the total left out, not one
  // message per loss.
  EXPECT_EQ(r.limites_excedidos[0], "limite excedido: 2 linha(s) além das 100 primeiras não foram lidas");
  EXPECT_EQ(r.limites_excedidos[1], "limite excedido: 3 termo(s) além dos 99 do corpo de uma regra não foram extraídos");
  // Reported at the end of the reader's trace, before the writer's banner.
  EXPECT_NE(r.tutorial.find(cr("limite excedido: 3 termo(s) além dos 99 do corpo de uma regra não foram extraídos\n\n" +
                               std::string(44, '-'))),
            std::string::npos);
}

}  // namespace
}  // namespace velcora::testing
