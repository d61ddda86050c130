// A word or head that the reader's filter empties ("é" is dropped whole) is
// left out with its line, so that it does not end the lexicon or the rule
// list and hide every later entry; the trace says so in one line, the line
// is marked, and the analysis reports it. The store's own convention stays.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "analise/leitura.h"
#include "store/cp1252.h"
#include "store/tutorial.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

struct Caso {
  const char* nome;
  Formalismo formalismo;
  const char* gramatica;  // UTF-8, "\r" line ends
  const char* regras;     // descrever_regras
  const char* lexico;     // descrever_lexico
  const char* linha_do_tutorial;  // the one trace line (UTF-8), "" when none
  int marcada;                    // the line of the file marked, 0 for none
};

#define PALAVRA "a palavra só tem caracteres que o leitor descarta, e uma palavra vazia terminaria o léxico"
#define CABECA \
  "a cabeça da regra só tem caracteres que o leitor descarta, e uma cabeça vazia terminaria a lista de regras"

const Caso kCasos[] = {
    {"dcg_palavra_esvaziada", Formalismo::DCG, "s --> v, n.\rv --> [é].\rn --> [casa].\r", "s | v n*\n",
     "casa/n//\n", "linha 2 (linha 2 do arquivo) deixada de fora: " PALAVRA, 2},
    {"dcg_producao_vazia", Formalismo::DCG, "s --> v, n.\r\rv --> [].\rn --> [casa].\r", "s | v n*\n", "casa/n//\n",
     "linha 2 (linha 3 do arquivo) deixada de fora: produção vazia (nada entre os colchetes), que não é suportada, "
     "e uma palavra vazia terminaria o léxico",
     3},
    {"dcg_cabeca_esvaziada", Formalismo::DCG, "é --> a.\rs --> a.\ra --> [x].\r", "s | a*\n", "x/a//\n",
     "linha 1 (linha 1 do arquivo) deixada de fora: " CABECA, 1},
    {"lfg_palavra_esvaziada_com_esquemas", Formalismo::LFG,
     "s --> v\ré: v, (i A)=b\r(i C)=d\rcasa: v\r", "s | v*\n", "casa/v//\n",
     "linha 2 (linha 2 do arquivo) deixada de fora: " PALAVRA, 2},
    {"lfg_cabeca_esvaziada_com_disjuncao", Formalismo::LFG, "ç --> { a\rb }\rs --> a\rx: a\r", "s | a*\n",
     "x/a//\n", "linha 1 (linha 1 do arquivo) deixada de fora: " CABECA, 1},
    {"gpsg_palavra_esvaziada", Formalismo::GPSG, "s --> v\r< é, v >\r< casa, v >\r", "s | v*\n", "casa/v//\n",
     "linha 2 (linha 2 do arquivo) deixada de fora: " PALAVRA, 2},
    {"gpsg_cabeca_esvaziada", Formalismo::GPSG, "é --> a\rs --> a\r< x, a >\r", "s | a*\n", "x/a//\n",
     "linha 1 (linha 1 do arquivo) deixada de fora: " CABECA, 1},
    // Names written empty keep their reading: they end their lists.
    {"dcg_cabeca_escrita_vazia", Formalismo::DCG, "--> a.\rs --> a.\r", "", "", "", 0},
    {"lfg_palavra_escrita_vazia", Formalismo::LFG, "s --> v\r: v\rcasa: v\r", "s | v*\n", "", "", 0},
    {"gpsg_palavra_escrita_vazia", Formalismo::GPSG, "s --> v\r< , v >\r< casa, v >\r", "s | v*\n", "", "", 0},
    // Body terms that map to nothing stay as they are read.
    {"gpsg_termo_esvaziado_fica", Formalismo::GPSG, "s --> é, b\r< x, b >\r", "s\n", "x/b//\n", "", 0},
};

class LinhasDeixadasDeFora : public ::testing::TestWithParam<Caso> {};

TEST_P(LinhasDeixadasDeFora, ArmazemTutorialEMarca) {
  const Caso& caso = GetParam();
  auto armazem = std::make_unique<Armazem>();
  SaidaMemoria memoria;
  Tutorial tutorial(memoria);
  tutorial.abrir();
  leitor_de(caso.formalismo)(FonteGramatica::bytes(cp1252(caso.gramatica)), *armazem, tutorial);
  // Walked by the store's conventions: every entry after the left-out one is there.
  EXPECT_EQ(descrever_regras(*armazem), caso.regras);
  EXPECT_EQ(descrever_lexico(*armazem), caso.lexico);
  const std::string linha = cp1252(caso.linha_do_tutorial);
  if (*caso.linha_do_tutorial) {
    EXPECT_NE(memoria.texto().find("\r\r" + linha + "\r\r"), std::string::npos) << utf8(memoria.texto());
    // The line, and the lines that belonged to it (a disjunction's alternatives).
    ASSERT_FALSE(tutorial.marcas().empty());
    EXPECT_EQ(tutorial.marcas()[0].linha, caso.marcada);
    for (const MarcaDeLinha& marca : tutorial.marcas())
      EXPECT_NE(std::string(caso.linha_do_tutorial).find(marca.motivo), std::string::npos) << marca.motivo;
  } else {
    EXPECT_EQ(memoria.texto().find("deixada de fora"), std::string::npos);
    EXPECT_TRUE(tutorial.marcas().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, LinhasDeixadasDeFora, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The store itself still ends the lexicon at the first empty word, and the
// rules at the first empty head; only the readers keep such entries out.
TEST(Armazem, PalavraOuCabecaVaziaTerminaALista) {
  auto armazem = std::make_unique<Armazem>();
  armazem->lexico(1) = {"a", "x", "", ""};
  armazem->lexico(3) = {"c", "x", "", ""};
  armazem->regras(1, 1).categoria = "s";
  armazem->regras(3, 1).categoria = "t";
  EXPECT_EQ(armazem->num_lexico(), 1);
  EXPECT_EQ(armazem->num_regras(), 1);
}

// The analysis says that an empty production is not supported, and that the
// line was left out; the rest of the grammar is analysed.
TEST(LinhasDeixadasDeFora, AnaliseAvisaDaProducaoVazia) {
  AvisosDaGramatica lida;
  Armazem a = ler_gramatica_para_analise(FonteGramatica::bytes("s --> a, b.\ra --> [].\rb --> [y].\r"),
                                         Formalismo::DCG, &lida);
  const std::vector<std::string>& avisos = lida.linhas;
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].find("linha 2 (linha 2 do arquivo) deixada de fora: produção vazia"), std::string::npos)
      << avisos[0];
  EXPECT_NE(avisos[0].find("não é suportada"), std::string::npos);
  EXPECT_TRUE(lida.cortada);
  EXPECT_EQ(a.num_lexico(), 1);
}

}  // namespace
}  // namespace velcora::testing
