// The DCG reader: the store for each shape of input and its odd corners, the
// argument names it recovers, its trace, and grammars beyond the tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "store/cp1252.h"
#include "store/tutorial.h"
#include "testing/leitores.h"

namespace velcora::testing {
namespace {

// Runs the whole DCG to LFG reduction on small grammars and inspects what the reading stage leaves
// behind: the stored rules and lexicon, the extraction part of the tutorial and the list of
// exceeded limits. Grammars typed in the tests pass through this helper, which turns them into
// cp1252 bytes first, while the help example goes to the reduction as loaded. The table compares
// whole stores, and the later tests look at single fields, the trace and the capacity bounds.
// Store positions count from 1, and slot 1 of a rule is its head, so body terms start at slot 2.
Reducao ler_dcg(const std::string& gramatica_utf8) {
  return reduzir_gramatica(Formalismo::DCG, Formalismo::LFG, cp1252(gramatica_utf8));
}

// The grammars are UTF-8 with their line ends written out.
const CasoLeitor kCasos[] = {
    {"acentos_e_brancos_somem", "sentença --> sintagma(Número), \"verbo\".\r\n", "sentena | sintagma<Nmero> verbo\n", ""},
    {"so_lf_faz_uma_linha", "s --> a.\nt --> b.\n", "s | a t-->b\n", ""},
    {"so_cr_separa_linhas", "s --> a.\rt --> b.\r", "s | a\nt | b\n", ""},
    {"sem_virgula_um_termo_so", "s --> np vp.\r", "s | npvp\n", ""},
    {"sem_ponto_final_guarda_o_ultimo", "s --> a, b\r", "s | a b\n", ""},
    {"ponto_separa_como_virgula", "s --> a. b.\r", "s | a b\n", ""},
    {"argumentos_com_virgulas", "sn(N,G) --> det(N,G), n(N,G).\r", "sn<N,G> | det<N,G> n<N,G>\n", ""},
    {"parentese_sem_fim_para_na_linha", "s(X --> a.\rt --> b(Y\r", "s<X-->a.>\nt | b<Y>\n", ""},
    {"regra_sem_seta", "abc.\r", "abc.\n", ""},
    {"regra_sem_corpo", "s -->\r", "s\n", ""},
    {"palavra_com_virgula", "det --> [o, menino].\r", "", "o,menino/det//\n"},
    {"palavra_sem_colchete_final", "det --> [o\r", "", "o/det//\n"},
    {"valores_do_item", "det(singular,masculino) --> [o].\r", "", "o/det//singular,masculino\n"},
    {"cabeca_e_termo_pre_terminais", "det(N) --> x, det.\rdet --> [o].\r", "det<N>* | x det*\n", "o/det/N/\n"},
    {"categoria_sem_uso_nao_tem_atributos", "s --> a.\rx(sg) --> [w].\r", "s | a\n", "w/x//sg\n"},
    {"maiusculas_distinguem_categorias", "s --> Det(N).\rdet --> [o].\r", "s | Det<N>\n", "o/det//\n"},
    {"byte_26_encerra", "s --> a.\r\x1At --> b.\r", "s | a\n", ""},
    {"arquivo_vazio", "", "", ""},
};

using LeitorDcg = CasosDoLeitor;

// Expected rules read "head | body terms", and a star marks a slot whose category has a lexical
// entry: "det --> [o]." stars both det slots of the rule before it. Entries read
// item/category/argument names/values.
TEST_P(LeitorDcg, Armazem) { verificar_armazem(ler_dcg(GetParam().gramatica)); }

// Each row becomes its own test under the prefix "Casos/", which keeps them apart from the plain
// LeitorDcg tests below. GoogleTest needs the names made by nome_do_caso to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Casos, LeitorDcg, ::testing::ValuesIn(kCasos), nome_do_caso);

// The argument names of a category come from its uses in the rules, position
// by position: the first value met stays unless it is a constant and a
// variable comes later.
TEST(LeitorDcg, RecuperacaoDosArgumentos) {
  struct {
    const char* usos;  // rule lines using det
    // Expected names for det. A leading underscore counts as neither kind: "_x" does not give way
    // to a later Y, and "_Y" does not replace an earlier x. An empty first position leaves the
    // whole list empty, as in "det(,Genero)", but a later use can fill it: x, then N, ends in
    // "N,Genero".
    const char* atributos;
  } casos[] = {
      {"a --> det(Numero).\rb --> det(singular,Genero).\r", "Numero,Genero"},
      {"a --> det(singular).\rb --> det(Numero).\r", "Numero"},
      {"a --> det(Numero).\rb --> det(Zona).\r", "Numero"},
      {"a --> det(x).\rb --> det(Zona).\r", "Zona"},
      {"a --> det(x).\rb --> det(y).\r", "x"},
      {"a --> det(x).\rb --> det(Y).\rc --> det(Z).\r", "Y"},
      {"a --> det(_x).\rb --> det(Y).\r", "_x"},
      {"a --> det(x).\rb --> det(_Y).\r", "x"},
      {"a --> det(,Genero).\r", ""},
      {"a --> det(,Genero).\rb --> det(x,).\rc --> det(N).\r", "N,Genero"},
      {"det(Numero) --> a.\r", "Numero"},
      {"a --> det(Numero), det(x,Genero).\r", "Numero,Genero"},
      {"a --> det.\r", ""},
  };
  for (const auto& caso : casos) {
    // The rows hold rules only, so this appended line is the sole lexical entry and can be read
    // back as lexico(1). It also comes after every use, so the names must be recovered once all
    // lines are read.
    Reducao r = ler_dcg(std::string(caso.usos) + "det(sg) --> [o].\r");
    EXPECT_EQ(r.armazem.lexico(1).atributos, caso.atributos) << caso.usos;
    // The values come from the entry's own head and must not change with the names recovered from
    // the rules.
    EXPECT_EQ(r.armazem.lexico(1).valores, "sg") << caso.usos;
  }
}

TEST(LeitorDcg, ExemploDaAjuda) {
  Reducao r = reduzir_gramatica(Formalismo::DCG, Formalismo::LFG, exemplo("exemplo.dcg"));
  // Accented letters are dropped from the names, so "Número" is stored as "Nmero". The starred
  // categories are the four that the lexicon below defines.
  EXPECT_EQ(descrever_regras(r.armazem),
            "sentena | sintagma_nominal<Nmero,Gnero> sintagma_verbal<Nmero>\n"
            "sintagma_nominal<Nmero,Gnero> | determinante<Nmero,Gnero>* substantivo<Nmero,Gnero>*\n"
            "sintagma_nominal<Nmero,Gnero> | pronome<Nmero,Gnero>*\n"
            "sintagma_verbal<Nmero> | verbo<Nmero>*\n");
  EXPECT_EQ(descrever_lexico(r.armazem),
            "o/determinante/Nmero,Gnero/singular,masculino\n"
            "menino/substantivo/Nmero,Gnero/singular,masculino\n"
            "ela/pronome/Nmero,Gnero/singular,feminino\n"
            "caiu/verbo/Nmero/singular\n");
}

// Both headings are expected even for an empty grammar, so they are shared by the trace cases and
// the limits test.
const std::string kPreTerminais = "***** Recuperação dos símbolos pré-terminais *****\n\n";
const std::string kArgumentos = "***** Recuperação dos argumentos dos itens lexicais *****\n\n";

TEST(LeitorDcgTrace, BlocosDeCadaLinha) {
  struct {
    const char* gramatica;
    std::string trace;
  } casos[] = {
      // Blank lines take no number; a last term without "," or "." is not traced;
      // a slot is marked by the first entry of its category only.
      {"\r\n  \r\ns(X) --> a, b\r\n\r\nb(sg) --> [x].\r\nb --> [y].\r\n",
       "***** Extração da regra da linha 1 *****\n\ncategoria: s\nargumentos: X\n\ncategoria: a\n\n"
       "***** Extração do item lexical da linha 2 *****\n\nitem: x\ncategoria: b\nargumentos: sg\n\n"
       "***** Extração do item lexical da linha 3 *****\n\nitem: y\ncategoria: b\n\n" +
           kPreTerminais + "símbolo pré-terminal da regra 1: b\n\n" + kArgumentos},
      // Without pre-terminals no empty line follows their heading.
      {"s --> a.\r", "***** Extração da regra da linha 1 *****\n\ncategoria: s\n\ncategoria: a\n\n" + kPreTerminais +
                         kArgumentos},
      {"w --> [o].\r", "***** Extração do item lexical da linha 1 *****\n\nitem: o\ncategoria: w\n\n" + kPreTerminais +
                           kArgumentos},
      // Every slot of the first entry's category, in walk order, heads included.
      {"n --> x, n.\rs --> n.\rw --> [o].\rn --> [p].\r",
       "***** Extração da regra da linha 1 *****\n\ncategoria: n\n\ncategoria: x\n\ncategoria: n\n\n"
       "***** Extração da regra da linha 2 *****\n\ncategoria: s\n\ncategoria: n\n\n"
       "***** Extração do item lexical da linha 3 *****\n\nitem: o\ncategoria: w\n\n"
       "***** Extração do item lexical da linha 4 *****\n\nitem: p\ncategoria: n\n\n" +
           kPreTerminais +
           "símbolo pré-terminal da regra 1: n\nsímbolo pré-terminal da regra 1: n\n"
           "símbolo pré-terminal da regra 2: n\n\n" +
           kArgumentos},
      {"", kPreTerminais + kArgumentos},
  };
  for (const auto& caso : casos) {
    Reducao r = ler_dcg(caso.gramatica);
    // The comparison is exact, blank lines included, so a change in the spacing between blocks
    // fails here too.
    EXPECT_EQ(extracao(r.tutorial), cr(caso.trace)) << caso.gramatica;
  }
}

TEST(LeitorDcgLimites, ArmazemCheioNoLimite) {
  // 100 kept lines: 99 rules, the first with 99 body terms, and one entry
  // whose category takes 100 arguments.
  std::string gramatica = "longa -->";
  // The last term ends in "." because a last term with neither "," nor "." would be stored but not
  // traced, and the final check looks for t99 in the trace.
  for (int t = 1; t <= 99; ++t) gramatica += " t" + std::to_string(t) + (t < 99 ? "," : ".");
  gramatica += "\r";
  std::string argumentos;
  // Builds "A1,A2,...,A100" with no trailing comma, so the same string serves as the argument list
  // and as the expected names.
  for (int p = 1; p <= 100; ++p) argumentos += (p > 1 ? ",A" : "A") + std::to_string(p);
  gramatica += "r2 --> x(" + argumentos + ").\r";
  for (int r = 3; r <= 99; ++r) gramatica += "r" + std::to_string(r) + " --> x.\r";
  gramatica += "x --> [w].\r";
  Reducao r = ler_dcg(gramatica);
  EXPECT_EQ(r.armazem.num_regras(), 99);
  // The count includes the head: 1 + 99 body terms = 100, so slot 100 holds t99.
  EXPECT_EQ(r.armazem.num_termos(1), 100);
  EXPECT_EQ(r.armazem.regras(1, 100).categoria, "t99");
  EXPECT_EQ(r.armazem.lexico(1).atributos, argumentos);
  EXPECT_TRUE(r.limites_excedidos.empty());
  EXPECT_NE(extracao(r.tutorial).find(cr("categoria: t99\n\n***** Extração da regra da linha 2 *****")), std::string::npos);
}

TEST(LeitorDcgLimites, OQueNaoCabeEhRelatado) {
  std::string gramatica = "longa -->";
  // With 102 body terms, 99 fit beside the head and 3 are left over, the number the second message
  // reports.
  for (int t = 1; t <= 102; ++t) gramatica += " t" + std::to_string(t) + ",";
  gramatica += "\rs --> x(";
  for (int p = 1; p <= 103; ++p) gramatica += "A" + std::to_string(p) + ",";
  gramatica += ").\r";
  // Two rules and 100 entries make 102 lines. The first 100 are kept, so w99 and w100 are lost and
  // 98 entries remain.
  for (int j = 1; j <= 100; ++j) gramatica += "x --> [w" + std::to_string(j) + "].\r";
  Reducao r = ler_dcg(gramatica);
  EXPECT_EQ(r.armazem.num_termos(1), 100);
  EXPECT_EQ(r.armazem.num_lexico(), 98);
  // 99 commas separate 100 names: A101 to A103 are cut from the 103 given.
  EXPECT_EQ(std::count(r.armazem.lexico(1).atributos.begin(), r.armazem.lexico(1).atributos.end(), ','), 99);
  // The messages count different things: lines, terms, and then entries rather than arguments. All
  // 98 kept entries share the category x, so the 3 surplus arguments are reported as 98 items.
  const std::vector<std::string> esperado = {
      "limite excedido: 2 linha(s) além das 100 primeiras não foram lidas",
      "limite excedido: 3 termo(s) além dos 99 do corpo de uma regra não foram extraídos",
      "limite excedido: 98 item(ns) lexical(is) com argumentos além dos 100 primeiros não recuperados",
  };
  EXPECT_EQ(r.limites_excedidos, esperado);
  std::string linhas;
  for (const auto& linha : esperado) linhas += linha + "\n";
  // In the tutorial the messages stand right after the arguments heading, followed by a blank line
  // and a rule of 44 hyphens.
  EXPECT_NE(r.tutorial.find(cr(kArgumentos + linhas + "\n" + std::string(44, '-'))), std::string::npos);
  // t100 is the first term beyond the limit; it must be missing from the trace as well as from the
  // store.
  EXPECT_EQ(extracao(r.tutorial).find("t100"), std::string::npos);
}

}  // namespace
}  // namespace velcora::testing
