// DCG to LFG: the questions of the schema dialogue, when the output file is
// replaced, and the lexicon's equations on hand-filled stores.
#include <gtest/gtest.h>

#include <filesystem>

#include "store/cp1252.h"
#include "store/tutorial.h"
#include "testing/golden.h"
#include "testing/testing.h"
#include "writers/escritores.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

// Exercises the DCG to LFG step at two levels. Full reductions run with scripted answers, to check
// which questions are asked, what the output file holds meanwhile and how rule arguments are
// treated. The writer is also called alone on stores built in memory, which allows attribute and
// value lists of unequal length or with stray commas.
const std::string kPergunta = "MessageDlg: Deseja associar esquemas aos termos das regras?";

// The whole outputs of these answers are golden cases (dcg-lfg-exemplo-*).
TEST(DcgParaLfg, PerguntasDoExemploDaAjuda) {
  // "não" ends the dialogue at the first question. "sim" brings one InputBox for each body term of
  // the first rule, with the term in question in quotes; the other rules hold only pre-terminals
  // and bring none.
  struct {
    std::vector<std::string> respostas;
    std::vector<std::string> perguntas;
  } casos[] = {
      {{"não"}, {kPergunta}},
      {{"sim", "(i Suj)=!", "i=!"},
       {kPergunta,
        cp1252("InputBox: Associação de Esquemas | sentena --> \"sintagma_nominal\" sintagma_verbal  | Esquema1"),
        cp1252("InputBox: Associação de Esquemas | sentena --> sintagma_nominal \"sintagma_verbal\"  | Esquema2")}},
  };
  for (const auto& caso : casos) {
    Reducao r = reduzir_gramatica(Formalismo::DCG, Formalismo::LFG, exemplo("exemplo.dcg"), caso.respostas);
    EXPECT_EQ(r.perguntas, caso.perguntas) << caso.respostas[0];
  }
}

// Answers like DialogosRoteirizados, and records what "formalismo_gerado"
// held on disk when each question was asked.
class DialogosQueOlhamOArquivo : public DialogosRoteirizados {
 public:
  DialogosQueOlhamOArquivo(fs::path arquivo, std::vector<std::string> respostas)
      : DialogosRoteirizados(std::move(respostas)), arquivo_(std::move(arquivo)) {}
  Botao MessageDlg(const std::string& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) override {
    // The file is read before the base class answers, so each record shows the disk as it was when
    // the question came up.
    vistos.push_back(ler(arquivo_));
    return DialogosRoteirizados::MessageDlg(texto, tipo, botoes);
  }
  std::string InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) override {
    vistos.push_back(ler(arquivo_));
    return DialogosRoteirizados::InputBox(titulo, prompt, padrao);
  }
  std::vector<std::string> vistos;

 private:
  fs::path arquivo_;
};

TEST(DcgParaLfg, ArquivoAnteriorFicaAteOFimDoDialogo) {
  PastaTemporaria pasta;
  gravar(pasta / "g.dcg", exemplo("exemplo.dcg"));
  gravar(pasta / "formalismo_gerado", "anterior");
  DialogosQueOlhamOArquivo dialogos(pasta / "formalismo_gerado", {"sim", "(i Suj)=!", "i=!"});
  ContextoReducao ctx(dialogos);
  ctx.pasta = pasta.caminho();
  ctx.arquivo_atual = pasta / "g.dcg";
  reduzir(ctx, Formalismo::DCG, Formalismo::LFG);
  // One confirmation and two schema prompts make three records, and all must still show the old
  // content; the new text may appear only after the last answer.
  EXPECT_EQ(dialogos.vistos, std::vector<std::string>(3, "anterior"));
  EXPECT_EQ(ler(pasta / "formalismo_gerado"), esperado(caso_golden("dcg-lfg-exemplo-esquemas"), "formalismo_gerado"));
}

// Runs the writer alone on a store filled by hand; returns "formalismo_gerado".
std::string escrever_lfg(const std::vector<std::string>& regras, const std::vector<meta_lexico>& lexico) {
  DialogosRoteirizados dialogos;
  Armazem armazem;
  // Store positions start at 1: slot 1 takes the head and slot 2 the one body term, the same x for
  // each rule, so {"s"} gives the line "s --> x ".
  for (size_t r = 0; r < regras.size(); ++r) {
    armazem.regras(static_cast<int>(r) + 1, 1).categoria = regras[r];
    meta_regras& corpo = armazem.regras(static_cast<int>(r) + 1, 2);
    corpo = {"x", "Numero,Genero", true};
  }
  for (size_t j = 0; j < lexico.size(); ++j) armazem.lexico(static_cast<int>(j) + 1) = lexico[j];
  SaidaMemoria trace, gerado;
  Tutorial tutorial(trace);
  reduz_dcg_lfg(armazem, tutorial, gerado, dialogos);
  return gerado.texto();
}

TEST(DcgParaLfg, EquacoesDoLexico) {
  struct {
    const char* nome;
    meta_lexico entrada;
    const char* linhas;
  } casos[] = {
      {"exemplo", {"o", "determinante", "Numero,Genero", "singular,masculino"},
       "o: determinante, (i Numero)=singular\n(i Genero)=masculino\n"},
      {"sem_atributos", {"ela", "pronome", "", "singular,feminino"}, "ela: pronome\n"},
      {"menos_valores", {"w", "c", "A,B,C", "x"}, "w: c, (i A)=x\n(i B)=\n(i C)=\n"},
      {"mais_valores", {"w", "c", "A", "x,y,z"}, "w: c, (i A)=x\n"},
      {"virgulas_seguidas", {"w", "c", "A,,B", "x,y,z"}, "w: c, (i A)=x\n(i )=y\n(i B)=z\n"},
      {"virgula_no_fim", {"w", "c", "A,B,", "x,y"}, "w: c, (i A)=x\n(i B)=y\n"},
      {"valor_vazio_no_meio", {"w", "c", "A,B", ",y"}, "w: c, (i A)=\n(i B)=y\n"},
      {"so_uma_virgula", {"w", "c", ",", "x"}, "w: c, (i )=x\n"},
  };
  // The attributes decide how many equations appear, paired with the values by position. "A,B,C"
  // with "x" leaves B and C empty, and "A" with "x,y,z" drops y and z. An empty name in the middle
  // keeps its place, so "A,,B" pairs B with z, while a trailing comma adds no equation.
  for (const auto& caso : casos)
    EXPECT_EQ(escrever_lfg({"s"}, {caso.entrada}), cr(std::string("s --> x \n\n") + caso.linhas)) << caso.nome;
}

TEST(DcgParaLfg, ArmazemSemLexicoOuSemRegras) {
  EXPECT_EQ(escrever_lfg({"s"}, {}), cr("s --> x \n\n"));
  EXPECT_EQ(escrever_lfg({}, {{"ela", "pronome", "", ""}}), cr("\nela: pronome\n"));
  // The blank line between rules and lexicon is written even when both are empty.
  EXPECT_EQ(escrever_lfg({}, {}), cr("\n"));
}

TEST(DcgParaLfg, ArgumentosDasRegrasNaoPassamParaALfg) {
  Reducao r = reduzir_gramatica(Formalismo::DCG, Formalismo::LFG,
                                cr("s(Tempo) --> sn(Pessoa,fem), v(Tempo).\nv(pres) --> [anda].\n"), {"não"});
  // Pessoa and fem disappear: sn carries only the placeholder Esquema1, and the pre-terminal v
  // carries nothing. Tempo survives only as the attribute name recovered for the entry, paired
  // with its value pres.
  EXPECT_EQ(r.gerado, cr("s --> sn<Esquema1> v \n\nanda: v, (i Tempo)=pres\n"));
}

}  // namespace
}  // namespace velcora::testing
