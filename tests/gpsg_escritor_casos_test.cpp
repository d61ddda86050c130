// The GPSG writer on stores filled by hand: class names, intermediate terms,
// precedence, duplicates, empty stores and the limits of its tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "store/cp1252.h"
#include "testing/testing.h"
#include "writers/escritores.h"

namespace velcora::testing {
namespace {

struct Resultado {
  std::string tutorial;
  std::string gerado;
  std::vector<std::string> perguntas;
  std::vector<std::string> limites;
  Armazem armazem;
};

// Fills the store and runs the writer alone. A rule is written "s | a* b":
// the head, then the body terms, "*" marking a pre-terminal; "s" alone is a
// rule with only its head. A lexical entry is "item/categoria".
Resultado reduzir_armazem(const std::vector<std::string>& regras, const std::vector<std::string>& lexico,
                          std::vector<std::string> respostas = {}) {
  DialogosRoteirizados dialogos(std::move(respostas));
  Armazem armazem;
  for (size_t r = 0; r < regras.size(); ++r) {
    std::istringstream termos(regras[r]);
    std::string termo;
    int t = 1;
    while (termos >> termo) {
      if (termo == "|") continue;
      meta_regras& slot = armazem.regras(static_cast<int>(r) + 1, t++);
      slot.pre_terminal = termo.back() == '*';
      slot.categoria = slot.pre_terminal ? termo.substr(0, termo.size() - 1) : termo;
    }
  }
  for (size_t j = 0; j < lexico.size(); ++j) {
    size_t barra = lexico[j].find('/');
    armazem.lexico(static_cast<int>(j) + 1).item = lexico[j].substr(0, barra);
    armazem.lexico(static_cast<int>(j) + 1).categoria = lexico[j].substr(barra + 1);
  }
  SaidaMemoria trace, gerado;
  Tutorial tutorial(trace);
  reduz_para_gpsg(armazem, tutorial, gerado, dialogos);
  return {trace.texto(), gerado.texto(), dialogos.perguntas(), tutorial.limites_excedidos(), armazem};
}

const std::string kPrincipio = "[SUBCAT] < ~[SUBCAT]\n\n";

struct Caso {
  const char* nome;
  std::vector<std::string> regras;
  std::vector<std::string> lexico;
  std::vector<std::string> respostas;
  std::string gerado;
  std::string no_tutorial;  // a stretch the trace must hold
};

TEST(GpsgEscritorCasos, ClassesIntermediariosPrecedenciaEDuplicatas) {
  const Caso casos[] = {
      {"o mesmo nome para duas classes vale para a primeira; o léxico leva os dois feixes",
       {"s | n* m"},
       {"x/n"},
       {"sim", "n", "n"},
       "s --> H[1], m\n\n" + kPrincipio + "< x, [[+N][-V][SUBCAT 1][BAR 0]], [[-N][+V][SUBCAT ][BAR 0]], {}, x' >\n",
       "substantivo -> n\nverbo -> n\n\n***** Identificação das subcategorizações *****\n\nsubstantivo -> 1\n\n"
       "***** Recuperação"},
      {"uma classe ausente dos corpos não recebe número",
       {"s | v*"},
       {"x/v", "y/nome"},
       {"sim", "nome", "v"},
       "s --> H[1]\n\n" + kPrincipio +
           "< x, [[-N][+V][SUBCAT 1][BAR 0]], {}, x' >\n< y, [[+N][-V][SUBCAT ][BAR 0]], {}, y' >\n",
       "***** Identificação das subcategorizações *****\n\nverbo -> 1\n\n***** Recuperação"},
      {"categoria lexical vazia não casa com classe sem nome",
       {},
       {"x/", "y/v"},
       {"sim", "<cancelar>", "v"},
       "\n" + kPrincipio + "< x, , {}, x' >\n< y, [[-N][+V][SUBCAT ][BAR 0]], {}, y' >\n",
       "***** Reconhecimento das classes gramaticais *****\n\nverbo -> v\n\n***** Recuperação"},
      {"um nome com branco não casa; a cabeça nunca vira H",
       {"v | v*", "s | v*"},
       {"x/v"},
       {"sim", "<cancelar>", "v "},
       "v --> v\ns --> v\n\n" + kPrincipio + "< x, v, {}, x' >\n",
       "verbo -> v \n\n***** Recuperação"},
      {"segundo e terceiro pré-terminais viram termos intermediários, reaproveitados depois",
       {"s | p* q* r*", "t | x* q*", "u | q* y*"},
       {},
       {},
       "s --> p, q_TI1, r_TI2\nt --> x, q_TI1\nu --> q, y_TI3\nq_TI1 --> q\nr_TI2 --> r\ny_TI3 --> y\n\n" + kPrincipio,
       "s --> p q_TI1 r_TI2 \nt --> x q_TI1 \nu --> q y_TI3 \nq_TI1 --> q \nr_TI2 --> r \ny_TI3 --> y \n\n"},
      {"a < b e depois b < a: nenhuma declaração, e a segunda regra é duplicata",
       {"s | a b", "s | b a"},
       {},
       {},
       "s --> a, b\n\n" + kPrincipio,
       ""},
      {"duplicatas em outra ordem e regras só com a cabeça",
       {"s | a b c*", "t", "s | a c* b", "t", "t | a"},
       {},
       {},
       "s --> a, b, c\nt --> \nt --> a\n\na < b\n" + kPrincipio,
       "s --> a b c \nt --> \ns --> a c b \nt --> \nt --> a \n\n"},
      {"mesma categoria duas vezes, corpo de um termo, corpo só de pré-terminais: nenhuma declaração",
       {"s | a a", "t | b", "u | c* d*"},
       {},
       {},
       "s --> a, a\nt --> b\nu --> c, d_TI1\nd_TI1 --> d\n\n" + kPrincipio,
       ""},
      {"termos intermediários e H ficam fora da precedência",
       {"s | a v* n* b"},
       {"x/v"},
       {"sim", "<cancelar>", "v"},
       "s --> a, H[1], n_TI1, b\nn_TI1 --> n\n\na < b\n" + kPrincipio +
           "< x, [[-N][+V][SUBCAT 1][BAR 0]], {}, x' >\n",
       ""},
      {"um nome com \"-\" não faz duas regras diferentes iguais",
       {"s | a b", "s | b-a"},
       {},
       {},
       "s --> a, b\ns --> b-a\n\na < b\n" + kPrincipio,
       ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Resultado r = reduzir_armazem(c.regras, c.lexico, c.respostas);
    EXPECT_EQ(r.gerado, cr(c.gerado));
    EXPECT_NE(r.tutorial.find(cr(c.no_tutorial)), std::string::npos) << utf8(r.tutorial);
    EXPECT_TRUE(r.limites.empty());
  }
}

TEST(GpsgEscritorCasos, ArmazemVazioAindaPerguntaEEscreveOPrincipio) {
  Resultado r = reduzir_armazem({}, {}, {"nao"});
  EXPECT_EQ(r.gerado, cr("\n" + kPrincipio));
  EXPECT_EQ(r.perguntas, std::vector<std::string>{cp1252("MessageDlg: Deseja reconhecer as classes gramaticais?")});
  EXPECT_EQ(r.tutorial, cr(std::string(44, '-') + "\nPROCESSO DE REDUÇÃO\n" + std::string(44, '-') + "\n\n" +
                           "***** Formatação das regras para a forma normal de Greibach *****\n\n\n"
                           "***** Recuperação das regras de precedência linear *****\n\n"
                           "***** Montagem da GPSG *****\n\n" +
                           std::string(40, '-') + "\nREDUÇÃO FINALIZADA\n" + std::string(40, '-')));
}

// The rows of the later duplicates are emptied where they stand, leaving an
// empty head between filled rows; the intermediate rule still follows them.
TEST(GpsgEscritorCasos, DuplicataLimpaNoLugarSemMoverAsOutras) {
  Resultado r = reduzir_armazem({"s | a* b*", "s | a* b*", "t | c"}, {});
  EXPECT_EQ(r.gerado, cr("s --> a, b_TI1\nt --> c\nb_TI1 --> b\n\n" + kPrincipio));
  const Armazem& a = r.armazem;
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(a.regras(2, t).categoria, "");
    EXPECT_FALSE(a.regras(2, t).pre_terminal);
  }
  EXPECT_EQ(a.regras(3, 1).categoria, "t");
  EXPECT_EQ(a.regras(4, 1).categoria, "b_TI1");
  EXPECT_FALSE(a.regras(4, 1).pre_terminal);
  EXPECT_TRUE(a.regras(4, 2).pre_terminal);
}

// 61 rules each needing an intermediate term leave 39 free rows: the rest keep
// their pre-terminal, counted once per category, and the trace says so just
// before the closing banner.
TEST(GpsgEscritorCasos, TermosIntermediariosAlemDaTabelaDeRegras) {
  std::vector<std::string> regras;
  for (int k = 0; k < 60; ++k) regras.push_back("r" + std::to_string(k) + " | p* q" + std::to_string(k) + "*");
  regras.push_back("r60 | p* q59*");
  Resultado r = reduzir_armazem(regras, {});
  const std::string aviso =
      "limite excedido: 21 termo(s) intermediário(s) além das 100 regras não foram criados; "
      "seus pré-terminais ficaram nos corpos";
  EXPECT_EQ(r.limites, std::vector<std::string>{aviso});
  EXPECT_NE(r.gerado.find(cr("r38 --> p, q38_TI39\nr39 --> p, q39\n")), std::string::npos);
  EXPECT_NE(r.gerado.find(cr("r60 --> p, q59\nq0_TI1 --> q0\n")), std::string::npos);
  EXPECT_NE(r.gerado.find(cr("q38_TI39 --> q38\n\n")), std::string::npos);
  std::string fim = cr("***** Montagem da GPSG *****\n\n" + aviso + "\n\n" + std::string(40, '-') +
                       "\nREDUÇÃO FINALIZADA\n" + std::string(40, '-'));
  EXPECT_EQ(r.tutorial.substr(r.tutorial.size() - fim.size()), fim);
}

// A body of 99 distinct sisters fills every slot of its row and gives 4851
// pairs: the first 100 are stated, the others reported.
TEST(GpsgEscritorCasos, PrecedenciasAlemDaTabelaNumaRegraCheia) {
  std::string regra = "s |";
  for (int t = 0; t < 99; ++t) regra += " a" + std::to_string(t);
  Resultado r = reduzir_armazem({regra}, {});
  EXPECT_EQ(r.limites, std::vector<std::string>{
                           "limite excedido: 4751 declaração(ões) de precedência além das 100 primeiras não foram "
                           "registradas"});
  size_t inicio = r.gerado.find("\r\r") + 2;
  std::string declaracoes = r.gerado.substr(inicio, r.gerado.find("[SUBCAT]") - inicio);
  EXPECT_EQ(std::count(declaracoes.begin(), declaracoes.end(), '\r'), 100);
  EXPECT_EQ(declaracoes.substr(0, 16), cr("a0 < a1\na0 < a2\n"));
  EXPECT_NE(declaracoes.find(cr("a1 < a3\n")), std::string::npos);  // the 100th
  EXPECT_EQ(declaracoes.find(cr("a1 < a4\n")), std::string::npos);
  EXPECT_NE(r.gerado.find(cr(", a97, a98\n")), std::string::npos);
}

// A line with an empty head ends the rules, but its body stays in the row; the
// intermediate rule written into that row keeps none of it (the outputs are
// the golden case dcg-gpsg-cabeca-vazia).
TEST(GpsgEscritorCasos, RegraIntermediariaNumaLinhaDeCabecaVazia) {
  Reducao r = reduzir_gramatica(Formalismo::DCG, Formalismo::GPSG, "s --> a, b.\r --> c, e.\ra --> [w].\rb --> [z].\r");
  for (int t = 3; t <= MAX_TERMOS; ++t) EXPECT_EQ(r.armazem.regras(2, t).categoria, "") << t;
}

}  // namespace
}  // namespace velcora::testing
