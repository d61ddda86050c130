// The marks a reader leaves on the lines of the grammar file that it skipped
// or cut short: which lines, numbered as the file's CR-ended lines, and why.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>

#include "reducao/despacho.h"
#include "store/tutorial.h"
#include "testing/testing.h"

namespace velcora {
// Shown as "line[from, to): reason" in failure messages.
void PrintTo(const MarcaDeLinha& marca, std::ostream* saida) {
  *saida << marca.linha;
  if (marca.ate > 0) *saida << "[" << marca.de << ", " << marca.ate << ")";
  *saida << ": " << marca.motivo;
}
}  // namespace velcora

namespace velcora::testing {
namespace {

using Marcas = std::vector<MarcaDeLinha>;

const std::string kSoDescartados = "linha ignorada pelo leitor: nenhum caractere que ele lê";
const std::string kPrecedencia = "linha ignorada pelo leitor: tem \"<\" mas não \">\"";
const std::string kSemDoisPontosNemHifen =
    "linha ignorada pelo leitor: sem \":\" nem \"-\", não é regra nem item lexical";
const std::string kArgumentosCortados = "argumentos cortados: os além dos 100 primeiros de um termo não foram recuperados";

Marcas marcas_do_leitor(Formalismo f, const std::string& gramatica) {
  auto armazem = std::make_unique<Armazem>();
  SaidaMemoria memoria;
  Tutorial tutorial(memoria);
  tutorial.abrir();
  leitor_de(f)(FonteGramatica::bytes(gramatica), *armazem, tutorial);
  return tutorial.marcas();
}

// n copies of a CR LF line.
std::string vezes(int n, const std::string& linha) {
  std::string texto;
  for (int i = 0; i < n; ++i) texto += linha + "\r\n";
  return texto;
}

// "t1<sep>t2<sep>...<sep>tn".
std::string termos(int n, const std::string& separador) {
  std::string texto;
  for (int i = 1; i <= n; ++i) texto += (i > 1 ? separador : "") + "t" + std::to_string(i);
  return texto;
}

// The mark of line `linha` of `gramatica` that covers its text from the
// first `de` up to the end of the first `ate` after it.
MarcaDeLinha trecho(const std::string& gramatica, int linha, const std::string& de, const std::string& ate,
                    const std::string& motivo) {
  size_t inicio = 0;
  for (int i = 1; i < linha; ++i) inicio = gramatica.find('\r', inicio) + 1;
  if (gramatica[inicio] == '\n') ++inicio;
  const std::string texto = gramatica.substr(inicio, gramatica.find('\r', inicio) - inicio);
  const size_t coluna = texto.find(de);
  const size_t fim = texto.find(ate, coluna) + ate.size();
  EXPECT_NE(coluna, std::string::npos) << de;
  return {linha, motivo, static_cast<int>(coluna), static_cast<int>(fim)};
}

struct Caso {
  const char* nome;
  Formalismo formalismo;
  std::string gramatica;
  Marcas esperadas;
};

void PrintTo(const Caso& caso, std::ostream* saida) { *saida << caso.nome; }

std::string nome_do_caso(const ::testing::TestParamInfo<Caso>& info) { return info.param.nome; }

class MarcasDoLeitor : public ::testing::TestWithParam<Caso> {};

TEST_P(MarcasDoLeitor, MarcaAsLinhasPuladasOuCortadasComOMotivo) {
  EXPECT_EQ(marcas_do_leitor(GetParam().formalismo, GetParam().gramatica), GetParam().esperadas);
}

const std::string kDcgCortada = "a --> [o].\r\n\r\ns --> " + termos(105, ", ") + ".\r\n";
const std::string kDcgArgumentos = "a --> v(x).\r\nx --> v(" + termos(102, ",") + "), w.\r\nv(a) --> [w].\r\n";
const std::string kLfgCortada = "a --> { b\r\n" + termos(104, " ") + " }\r\n";
// Characters the reader drops and runs of blanks before the cut: the mark
// still covers the file's own text of the terms left out.
const std::string kLfgComDescartados = "s --> x%%  " + termos(103, "   ") + "\r\n";
const std::string kGpsgCortada = "s --> H[1]\r\nv --> " + termos(100, ", ") + "\r\n";

const Caso kCasos[] = {
    // Blank lines are nothing to read and stay unmarked; a line of dropped
    // characters only is marked.
    {"dcg_linha_so_de_descartados", Formalismo::DCG, "s --> a.\r\n%% ?!\r\n \t\r\n\r\na --> [o].\r\n",
     {{2, kSoDescartados}}},
    // Numbers count the file's lines, blank ones included; a rule that loses
    // its terms past the 99th is marked once, over the terms it lost.
    {"dcg_corpo_cortado", Formalismo::DCG, kDcgCortada,
     {trecho(kDcgCortada, 3, "t100", "t105", kMotivoCorpoCortado)}},
    {"dcg_corpo_no_limite", Formalismo::DCG, "s --> " + termos(99, ", ") + ".\r\n", {}},
    // The term whose argument positions past the 100th were not recovered.
    {"dcg_argumentos_cortados", Formalismo::DCG, kDcgArgumentos,
     {trecho(kDcgArgumentos, 2, "t101", "t102", kArgumentosCortados)}},
    {"dcg_alem_de_100_linhas", Formalismo::DCG, vezes(50, "s --> a.") + "\r\n" + vezes(52, "s --> a."),
     {{102, std::string(kMotivoAlemDoLimite)}, {103, std::string(kMotivoAlemDoLimite)}}},
    // A schema line after an entry without a comma belongs to nothing; schema
    // lines of an entry with one are read as part of it.
    {"lfg_linha_sem_dois_pontos_nem_hifen", Formalismo::LFG,
     "s --> a\r\no: d\r\n(i Num)=sg\r\nx: d, (i Num)=sg\r\n  (i Gen)=m\r\n", {{3, kSemDoisPontosNemHifen}}},
    // The alternative of a disjunction that is cut is marked on its own line.
    {"lfg_corpo_cortado_numa_alternativa", Formalismo::LFG, kLfgCortada,
     {trecho(kLfgCortada, 2, "t100", "t104", kMotivoCorpoCortado)}},
    {"lfg_corpo_cortado_apos_descartados", Formalismo::LFG, kLfgComDescartados,
     {trecho(kLfgComDescartados, 1, "t99", "t103", kMotivoCorpoCortado)}},
    {"lfg_so_descartados_e_alem_de_100_linhas", Formalismo::LFG, "#.'\r\n" + vezes(101, "s --> a"),
     {{1, kSoDescartados}, {102, std::string(kMotivoAlemDoLimite)}}},
    // A line with "<" but no ">" closed by a CR is dropped (a precedence
    // statement, or an entry without its ">"); as the last line without its
    // CR it is read.
    {"gpsg_precedencia", Formalismo::GPSG, "s --> a\r\n[SUBCAT] < ~[SUBCAT]\r\n< o, d\r\n< x, d", {{2, kPrecedencia}, {3, kPrecedencia}}},
    {"gpsg_ultima_linha_sem_cr", Formalismo::GPSG, "s --> a\r\n[SUBCAT] < ~[SUBCAT]", {}},
    {"gpsg_corpo_cortado", Formalismo::GPSG, kGpsgCortada,
     {trecho(kGpsgCortada, 2, "t100", "t100", kMotivoCorpoCortado)}},
    {"gpsg_alem_de_100_linhas", Formalismo::GPSG, vezes(100, "s --> a") + "...\r\n" + "s --> a\r\n",
     {{101, kSoDescartados}, {102, std::string(kMotivoAlemDoLimite)}}},
};

INSTANTIATE_TEST_SUITE_P(Leitores, MarcasDoLeitor, ::testing::ValuesIn(kCasos), nome_do_caso);

// The example grammars are read whole: no line is marked.
TEST(MarcasDoLeitor, ExemplosSemMarcas) {
  for (const auto& [arquivo, formalismo] : {std::pair{"exemplo.dcg", Formalismo::DCG},
                                            std::pair{"exemplo.lfg", Formalismo::LFG},
                                            std::pair{"exemplo.gps", Formalismo::GPSG}}) {
    std::ifstream entrada(std::string(VELCORA_EXEMPLOS) + "/" + arquivo, std::ios::binary);
    std::stringstream texto;
    texto << entrada.rdbuf();
    ASSERT_FALSE(texto.str().empty()) << arquivo;
    EXPECT_EQ(marcas_do_leitor(formalismo, texto.str()), Marcas{}) << arquivo;
  }
}

// A huge file does not make a huge list: the first marks are kept.
TEST(MarcasDoLeitor, ListaLimitada) {
  const Marcas marcas = marcas_do_leitor(Formalismo::DCG, vezes(100 + 20000, "s --> a."));
  ASSERT_EQ(marcas.size(), Tutorial::kMaxMarcas);
  EXPECT_EQ(marcas.front().linha, 101);
  EXPECT_EQ(marcas.back().linha, 100 + static_cast<int>(Tutorial::kMaxMarcas));
}

}  // namespace
}  // namespace velcora::testing
