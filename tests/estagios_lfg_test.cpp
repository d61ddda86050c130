// The shared LFG stages on stores filled by hand: ordering, schema naming and
// the schema dialogue, the disjunction check, and the rule section they write.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "store/cp1252.h"
#include "store/tutorial.h"
#include "testing/testing.h"
#include "writers/estagios_lfg.h"

namespace velcora::testing {
namespace {

// Fills the store from lines "head --> a b* c", a "*" marking a pre-terminal term.
void preencher(Armazem& armazem, const std::vector<std::string>& regras) {
  for (size_t r = 0; r < regras.size(); ++r) {
    std::istringstream termos(regras[r]);
    std::string termo;
    // The head lands in slot 1 and the body starts at slot 2, because the arrow is skipped below
    // without using up a slot. "sn --> det* n*" as the second string fills (2,1)=sn, (2,2)=det and
    // (2,3)=n; a string holding only a head leaves the rule with an empty body.
    int t = 1;
    while (termos >> termo) {
      if (termo == "-->") continue;
      meta_regras& slot = armazem.regras(static_cast<int>(r) + 1, t++);
      // Extraction with >> never yields an empty word, so back() is valid here. "x*" is stored as
      // category "x" with the flag set; the star itself never reaches the store.
      slot.pre_terminal = termo.back() == '*';
      slot.categoria = slot.pre_terminal ? termo.substr(0, termo.size() - 1) : termo;
    }
  }
}

struct Resultado {
  std::string trace;
  std::string regras;
  std::vector<std::string> perguntas;
};

// Runs the four stages over the store, in memory, the rule output
// with the term's own category as its text.
Resultado executar_estagios(const std::vector<std::string>& regras, std::vector<std::string> respostas = {}) {
  DialogosRoteirizados dialogos(std::move(respostas));
  Armazem armazem;
  preencher(armazem, regras);
  SaidaMemoria trace, gerado;
  EstadoLfg estado;
  // The order matters: only this stage reads the store, and the later ones see nothing but the
  // state it fills. The schemas are numbered over the sorted rows, and the rule section is written
  // from those same rows.
  ordenar_regras(armazem, trace, estado);
  associar_esquemas(trace, dialogos, estado);
  verificar_disjuncoes(trace, estado);
  // The callback supplies the bare category, so the schemas in angle brackets, the arrows and the
  // braces in the expected texts all come from the stage under test.
  escrever_regras_lfg(gerado, estado, [](const EstadoLfg& e, int linha, int termo) {
    return e.regras_ordenadas(linha, termo).categoria;
  });
  return {trace.texto(), gerado.texto(), dialogos.perguntas()};
}

const std::string kOrdenacao = "***** Ordenação das regras *****\n\n";
const std::string kAssociacao = "\n***** Associação de esquemas aos termos não terminais das regras *****\n\n";
// Present in a trace only when the schema question is answered "sim"; the list under it repeats
// the whole association after the dialogue.
const std::string kNova = "***** Nova associação de esquemas aos termos não terminais das regras *****\n\n";
const std::string kDisjuncoes = "***** Verificação da ocorrência de disjunções nas regras *****\n\n";
const std::string kPergunta = "MessageDlg: Deseja associar esquemas aos termos das regras?";

// The two "sn" rules are kept apart by "sv" on purpose, so that sorting has to move the fourth
// rule up to row 3.
const std::vector<std::string> kExemplo = {"sentenca --> sn sv", "sn --> det* n*", "sv --> v*", "sn --> pro*"};

TEST(EstagiosLfg, ExemploComRespostaNao) {
  Resultado r = executar_estagios(kExemplo, {"não"});
  EXPECT_EQ(r.trace, cr(kOrdenacao +
                        "sentenca --> sn sv \n"
                        "sn --> det n \n"
                        "sn --> pro \n"
                        "sv --> v \n" +
                        kAssociacao +
                        "Linha 1\n"
                        "sn - Esquema1\n"
                        "sv - Esquema2\n"
                        "\n"
                        "Linha 2\n"
                        "\n"
                        "Linha 3\n"
                        "\n"
                        "Linha 4\n"
                        "\n" +
                        kDisjuncoes +
                        "disjunção na linha 3\n"
                        "\n"));
  // A group writes its head once, opens the brace before the first alternative and closes it after
  // the last. The two spaces before "}" are the one that follows each term and the one that
  // belongs to the brace.
  EXPECT_EQ(r.regras, cr("sentenca --> sn<Esquema1> sv<Esquema2> \n"
                         "sn --> { det n \n"
                         "pro  }\n"
                         "sv --> v \n"
                         "\n"));
  EXPECT_EQ(r.perguntas, std::vector<std::string>{kPergunta});
}

TEST(EstagiosLfg, EsquemasDigitadosCanceladosEApagados) {
  // Row 1 has two named terms, row 3 one: the first box gets a schema, the
  // second is cancelled, the third is emptied.
  Resultado r = executar_estagios({"s --> a b", "a --> x*", "b --> c x* a", "c --> x*"},
                                  {"sim", "(i Suj)=!", "<cancelar>", ""});
  // One box per non-terminal body term, in row order, with the term being asked about in quotes
  // and its current schema as the default. The pre-terminal x appears in the prompt but gets no
  // box.
  EXPECT_EQ(r.perguntas, (std::vector<std::string>{
                             kPergunta,
                             cp1252("InputBox: Associação de Esquemas | s --> \"a\" b  | Esquema1"),
                             cp1252("InputBox: Associação de Esquemas | s --> a \"b\"  | Esquema2"),
                             cp1252("InputBox: Associação de Esquemas | b --> \"c\" x a  | Esquema3"),
                             cp1252("InputBox: Associação de Esquemas | b --> c x \"a\"  | Esquema4"),
                         }));
  // Numbering runs on across rows and goes by position, not by category: "a" is Esquema1 in row 1
  // and Esquema4 in row 3.
  const std::string nomes = "Linha 1\na - Esquema1\nb - Esquema2\n\nLinha 2\n\nLinha 3\nc - Esquema3\na - Esquema4\n\nLinha 4\n\n";
  // The fourth box found no answer left: Cancel, the default stays.
  const std::string novos = "Linha 1\na - (i Suj)=!\nb - Esquema2\n\nLinha 2\n\nLinha 3\nc - \na - Esquema4\n\nLinha 4\n\n";
  EXPECT_EQ(r.trace, cr(kOrdenacao + "s --> a b \na --> x \nb --> c x a \nc --> x \n" + kAssociacao + nomes + kNova +
                        novos + kDisjuncoes));
  // An emptied schema loses its angle brackets too, so c is written bare here while the trace
  // still lists it as "c - ".
  EXPECT_EQ(r.regras, cr("s --> a<(i Suj)=!> b<Esquema2> \na --> x \nb --> c x a<Esquema4> \nc --> x \n\n"));
}

TEST(EstagiosLfg, CancelarEmTodasAsCaixasEhComoResponderNao) {
  Resultado nao = executar_estagios(kExemplo, {"não"});
  Resultado cancelado = executar_estagios(kExemplo, {"sim", "<cancelar>", "<cancelar>"});
  EXPECT_EQ(cancelado.regras, nao.regras);
  std::string nova = cr(kNova + "Linha 1\nsn - Esquema1\nsv - Esquema2\n\nLinha 2\n\nLinha 3\n\nLinha 4\n\n");
  std::string trace = nao.trace;
  // The renewed list is the only difference expected between the two traces, and it belongs just
  // before the disjunction section. The search key goes through cr() because the trace is already
  // in that form.
  trace.insert(trace.find(cr(kDisjuncoes)), nova);
  EXPECT_EQ(cancelado.trace, trace);
}

// Cases whose whole trace and rule section are short enough to state in full.
struct Caso {
  // Becomes part of the test's name, so it must be unique and hold only ASCII letters, digits and
  // underscores.
  const char* nome;
  std::vector<std::string> regras;
  std::string trace;
  std::string saida;
};

const Caso kCasos[] = {
    {"armazem_sem_regras", {}, kOrdenacao + kAssociacao + kDisjuncoes, "\n"},
    {"todos_pre_terminais",
     {"s --> a* b*", "t --> c*"},
     kOrdenacao + "s --> a b \nt --> c \n" + kAssociacao + "Linha 1\n\nLinha 2\n\n" + kDisjuncoes,
     "s --> a b \nt --> c \n\n"},
    {"cabecas_separadas_ficam_juntas",
     {"a --> x*", "b --> y*", "c --> z*", "a --> w*", "b --> v*"},
     kOrdenacao + "a --> x \na --> w \nb --> y \nb --> v \nc --> z \n" + kAssociacao +
         "Linha 1\n\nLinha 2\n\nLinha 3\n\nLinha 4\n\nLinha 5\n\n" + kDisjuncoes +
         "disjunção na linha 2\ndisjunção na linha 4\n\n",
     "a --> { x \nw  }\nb --> { y \nv  }\nc --> z \n\n"},
    {"maiusculas_distinguem_cabecas",
     {"sn --> x*", "SN --> y*"},
     kOrdenacao + "sn --> x \nSN --> y \n" + kAssociacao + "Linha 1\n\nLinha 2\n\n" + kDisjuncoes,
     "sn --> x \nSN --> y \n\n"},
    {"grupo_de_tres",
     {"sn --> det* n*", "sn --> pro*", "sn --> sn adj*"},
     kOrdenacao + "sn --> det n \nsn --> pro \nsn --> sn adj \n" + kAssociacao +
         "Linha 1\n\nLinha 2\n\nLinha 3\nsn - Esquema1\n\n" + kDisjuncoes +
         "disjunção na linha 2\ndisjunção na linha 3\n\n",
     "sn --> { det n \npro \nsn<Esquema1> adj  }\n\n"},
    {"corpo_vazio_sozinho",
     {"s"},
     kOrdenacao + "s --> \n" + kAssociacao + "Linha 1\n\n" + kDisjuncoes,
     "s --> \n\n"},
    {"corpo_vazio_em_disjuncao",
     {"s --> a*", "s"},
     kOrdenacao + "s --> a \ns --> \n" + kAssociacao + "Linha 1\n\nLinha 2\n\n" + kDisjuncoes +
         "disjunção na linha 2\n\n",
     "s --> { a \n }\n\n"},
    {"cabeca_pre_terminal_nao_recebe_esquema",
     {"x* --> y", "y --> x*"},
     kOrdenacao + "x --> y \ny --> x \n" + kAssociacao + "Linha 1\ny - Esquema1\n\nLinha 2\n\n" + kDisjuncoes,
     "x --> y<Esquema1> \ny --> x \n\n"},
};

class CasosEstagios : public ::testing::TestWithParam<Caso> {};

TEST_P(CasosEstagios, TraceESaida) {
  const Caso& caso = GetParam();
  // Cases without any schema never reach the question and leave this answer unused.
  Resultado r = executar_estagios(caso.regras, {"não"});
  EXPECT_EQ(r.trace, cr(caso.trace));
  EXPECT_EQ(r.regras, cr(caso.saida));
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosEstagios, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The "sim" is there to be taken if a question came up; an empty list shows that the dialogue is
// skipped when no term received a schema.
TEST(EstagiosLfg, SemEsquemaNadaEhPerguntado) {
  EXPECT_TRUE(executar_estagios({}, {"sim"}).perguntas.empty());
  EXPECT_TRUE(executar_estagios({"s --> a* b*"}, {"sim"}).perguntas.empty());
}

TEST(EstagiosLfg, TabelaCheia) {
  // 100 rules of 99 body terms, alternating between two heads: every row and
  // slot of the working table is used, and the schemas run to 9900.
  std::vector<std::string> regras;
  for (int r = 1; r <= MAX_REGRAS; ++r) {
    std::string regra = r % 2 ? "par -->" : "impar -->";
    // Stops one short of MAX_TERMOS because the head takes a slot of its own.
    for (int t = 1; t < MAX_TERMOS; ++t) regra += " t" + std::to_string(t);
    regras.push_back(regra);
  }
  Resultado r = executar_estagios(regras, {"não"});
  // 100 rows of 99 schemas put number 9900 on the last term of the last row. The CR pins the end
  // of the line, so a longer number would not match.
  EXPECT_NE(r.trace.find("t99 - Esquema9900\r"), std::string::npos);
  EXPECT_NE(r.trace.find(cp1252("disjunção na linha 100\r")), std::string::npos);
  // One CR for each of the 100 rules, plus the blank line that closes the section.
  EXPECT_EQ(std::count(r.regras.begin(), r.regras.end(), CR), 101);
  EXPECT_TRUE(r.regras.ends_with("t99<Esquema9900>  }\r\r"));
}

}  // namespace
}  // namespace velcora::testing
