// The LFG reader: what the store holds, and the trace, for the shapes of input
// the format allows, its odd corners, and grammars beyond the tables.
#include <gtest/gtest.h>

#include "store/tutorial.h"
#include "testing/leitores.h"

namespace velcora::testing {
namespace {

// The grammars are UTF-8, "\n" standing for CR.
const CasoLeitor kCasos[] = {
    {"acentos_somem", "sentença --> sintagma<(i Número)=!>\n", "sentena | sintagma<(i Nmero)=!>\n", ""},
    {"lexical_sem_virgula_nao_tem_esquemas", "o: determinante\n(i Número)=singular\n", "", "o/determinante//\n"},
    {"linhas_de_esquema_pertencem_ao_item", "o: det, (i A)=x\n  (i Tempo)=pre-sente\n(i B)=y: z\n",
     "", "o/det/(i A),(i Tempo),(i B)/x,pre-sente,y: z\n"},
    {"palavra_com_hifen_vira_regra", "pede-se: verbo\n", "pede | se: verbo\n", ""},
    {"branco_antes_de_esquema_encerra_a_regra", "s --> np <x> vp\n", "s | np\n", ""},
    {"varios_esquemas_num_termo", "s --> a<x>b<y>\n", "s | ab<xy>\n", ""},
    {"seta_sem_corpo", "s -->\nt --> {\n", "s\nt\n", ""},
    {"chave_sozinha_fecha_com_alternativa_vazia", "a --> { b\n}\nc --> d\n", "a | b\na\nc | d\n", ""},
    {"chave_na_primeira_linha_nao_fecha", "a --> { b c }\nd e\n", "a | b c }\na | d e\n", ""},
    {"disjuncao_de_tres", "sn --> { a b\n c\nd }\ne --> f\n", "sn | a b\nsn | c\nsn | d\ne | f\n", ""},
    {"disjuncao_sem_fim_para_no_fim_do_arquivo", "s --> { a\nb\n", "s | a\ns | b\n", ""},
    {"cabeca_igual_a_categoria_lexical", "det --> x det\no: det\n", "det* | x det*\n", "o/det//\n"},
    {"ultima_linha_sem_cr", "s --> a", "s | a\n", ""},
    {"setas_e_brancos", "s -> a\n  \n t - - > b   c \n", "s | a\nt | b c\n", ""},
    {"controles_sao_removidos", "s\t-->\ta\x0b b\n", "s | a b\n", ""},
    {"esquema_sem_igual", "o: det, xyz\n", "", "o/det/xyz/\n"},
    {"menor_sem_maior", "s --> a<x y\n", "s | a<x y>\n", ""},
    {"lexical_vazio", "x:\n", "", "x///\n"},
    {"arquivo_vazio", "", "", ""},
};

using LeitorLfg = CasosDoLeitor;

// Runs a whole reduction, not just the reader, yet still checks what the reader stored: the DCG
// writer takes the store as const, so nothing changes between the reading and the check.
TEST_P(LeitorLfg, Armazem) {
  verificar_armazem(reduzir_gramatica(Formalismo::LFG, Formalismo::DCG, cr(GetParam().gramatica)));
}

INSTANTIATE_TEST_SUITE_P(Casos, LeitorLfg, ::testing::ValuesIn(kCasos), nome_do_caso);

TEST(LeitorLfgTrace, BlocosDeCadaLinha) {
  // This heading is expected in every case, even for the empty grammar. The "\n" added after it in
  // the table closes the section when no symbol is marked.
  const std::string pre = "***** Recuperação dos símbolos pré-terminais *****\n\n";
  struct {
    const char* gramatica;
    // A std::string rather than a const char*, since the rows join their literals with pre at run
    // time.
    std::string trace;
  } casos[] = {
      {"o: determinante\n",
       "***** Extração do item lexical da linha 1 *****\n\nitem: o\ncategoria: determinante\n\n" + pre + "\n"},
      {"s -->\n", "***** Extração da regra da linha 1 *****\n\ncategoria: s\n\n" + pre + "\n"},
      {"a --> { b\n}\n",
       "***** Extração da regra da linha 1 *****\n\ncategoria: a\n\ncategoria: b\n\n"
       "***** Extração da regra da linha 2 *****\n\ncategoria: a\n\ncategoria: \n\n" + pre + "\n"},
      // Each slot is marked once, by the first entry of its category.
      {"s --> n n\na: n\nb: n\n",
       "***** Extração da regra da linha 1 *****\n\ncategoria: s\n\ncategoria: n\n\ncategoria: n\n\n"
       "***** Extração do item lexical da linha 2 *****\n\nitem: a\ncategoria: n\n\n"
       "***** Extração do item lexical da linha 3 *****\n\nitem: b\ncategoria: n\n\n" + pre +
       "símbolo pré-terminal da regra 1: n\nsímbolo pré-terminal da regra 1: n\n\n"},
      {"", pre + "\n"},
  };
  for (const auto& caso : casos) {
    Reducao r = reduzir_gramatica(Formalismo::LFG, Formalismo::DCG, cr(caso.gramatica));
    // The expected text stops where the reader's sections end, so the writer's banner must not be
    // part of what is compared.
    EXPECT_EQ(extracao(r.tutorial), cr(caso.trace)) << caso.gramatica;
  }
}

// The rule after byte 26 is well formed and would be stored as "t | b" if reading went on, so its
// absence shows that the byte ends the input.
TEST(LeitorLfgTrace, ByteVinteESeisEncerraOArquivo) {
  Reducao r = reduzir_gramatica(Formalismo::LFG, Formalismo::DCG, cr("s --> a\n") + '\x1A' + cr("t --> b\n"));
  EXPECT_EQ(descrever_regras(r.armazem), "s | a\n");
}

TEST(LeitorLfgLimites, ArmazemCheioNoLimite) {
  // 100 kept lines: 99 rules, one of them with 99 body terms, and one entry.
  std::string gramatica = "longa -->";
  // Slot 1 of a rule holds its head, so body term t99 lands in slot 100, the last one. That is why
  // num_termos(1) is 100 below.
  for (int t = 1; t <= 99; ++t) gramatica += " t" + std::to_string(t);
  gramatica += "\n";
  // r2 to r99 add 98 rules to the long one, making 99 lines; the entry for w is then the
  // hundredth.
  for (int r = 2; r <= 99; ++r) gramatica += "r" + std::to_string(r) + " --> x\n";
  gramatica += "w: x\n";
  Reducao r = reduzir_gramatica(Formalismo::LFG, Formalismo::DCG, cr(gramatica));
  EXPECT_EQ(r.armazem.num_regras(), 99);
  EXPECT_EQ(r.armazem.num_termos(1), 100);
  EXPECT_EQ(r.armazem.regras(1, 100).categoria, "t99");
  EXPECT_TRUE(r.limites_excedidos.empty());
  // The generated file has no CR after its last line, so the text past the last CR is the lexical
  // rule. Finding w there shows that the hundredth line was read and reached the writer.
  EXPECT_EQ(r.gerado.substr(r.gerado.rfind(CR) + 1), "x --> [w].");
}

// Both limits are passed at once. The body has 102 terms, 3 more than the 99 that fit, and the
// grammar has 1 + 101 = 102 lines, 2 more than are read.
TEST(LeitorLfgLimites, OQueNaoCabeEhRelatado) {
  std::string gramatica = "longa -->";
  for (int t = 1; t <= 102; ++t) gramatica += " t" + std::to_string(t);
  gramatica += "\n";
  for (int j = 1; j <= 101; ++j) gramatica += "w" + std::to_string(j) + ": x\n";
  Reducao r = reduzir_gramatica(Formalismo::LFG, Formalismo::DCG, cr(gramatica));
  EXPECT_EQ(r.armazem.num_termos(1), 100);
  // The rule takes one of the 100 lines read, which leaves 99 for entries: w1 to w99 are kept,
  // w100 and w101 are not.
  EXPECT_EQ(r.armazem.num_lexico(), 99);
  // An ASSERT, because the next two checks index the list. The order matters too: lines left out
  // are reported before terms.
  ASSERT_EQ(r.limites_excedidos.size(), 2u);
  EXPECT_EQ(r.limites_excedidos[0], "limite excedido: 2 linha(s) além das 100 primeiras não foram lidas");
  EXPECT_EQ(r.limites_excedidos[1], "limite excedido: 3 termo(s) além dos 99 do corpo de uma regra não foram extraídos");
  // The list holds the bare message, while the trace has it in its own encoding and ended by CR,
  // hence cr() only here.
  EXPECT_NE(r.tutorial.find(cr("limite excedido: 2 linha(s) além das 100 primeiras não foram lidas\n")),
            std::string::npos);
}

}  // namespace
}  // namespace velcora::testing
