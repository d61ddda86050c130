// The GPSG writer on the help grammars from LFG and from DCG: its questions,
// the store it leaves, a second reduction, and its failure on output.
#include <gtest/gtest.h>

#include <filesystem>

#include "store/cp1252.h"
#include "testing/golden.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

const std::vector<std::string> kRespostasSim = {"sim", "substantivo", "verbo", "<cancelar>", "<cancelar>"};

// The whole outputs of the help grammars are golden cases (*-gpsg-exemplo-*).
TEST(GpsgEscritor, ExemploDaAjudaEmLfgEDcgPerguntasELimites) {
  struct {
    std::vector<std::string> respostas;
    size_t perguntas;
  } variantes[] = {{kRespostasSim, 5}, {{"nao"}, 1}};
  for (const char* nome : {"exemplo.lfg", "exemplo.dcg"}) {
    for (const auto& v : variantes) {
      SCOPED_TRACE(std::string(nome) + " " + v.respostas[0]);
      Reducao r = reduzir_gramatica(*formalismo_da_extensao(nome), Formalismo::GPSG, exemplo(nome), v.respostas);
      EXPECT_EQ(r.perguntas.size(), v.perguntas);
      EXPECT_TRUE(r.limites_excedidos.empty());
    }
  }
}

TEST(GpsgEscritor, PerguntaEQuatroCaixasNaOrdemDasClasses) {
  Reducao r = reduzir_gramatica(Formalismo::LFG, Formalismo::GPSG, exemplo("exemplo.lfg"), kRespostasSim);
  const std::string caixa = "InputBox: Reconhecimento das Classes Gramaticais | Termo utilizado para indicar a classe ";
  EXPECT_EQ(r.perguntas, (std::vector<std::string>{
                             cp1252("MessageDlg: Deseja reconhecer as classes gramaticais?"),
                             cp1252(caixa + "SUBSTANTIVO | "),
                             cp1252(caixa + "VERBO | "),
                             cp1252(caixa + "ADJETIVO | "),
                             cp1252(caixa + "PREPOSIÇÃO | "),
                         }));
}

TEST(GpsgEscritor, DeixaAsRegrasMudadasNoArmazem) {
  Reducao r = reduzir_gramatica(Formalismo::LFG, Formalismo::GPSG, exemplo("exemplo.lfg"), kRespostasSim);
  EXPECT_EQ(descrever_regras(r.armazem),
            "sentena | sintagma_nominal<(i Suj)=!> sintagma_verbal<i=!>\n"
            "sintagma_nominal | determinante* substantivo_TI1*\n"
            "sintagma_nominal | pronome*\n"
            "sintagma_verbal | H[1]*\n"
            "substantivo_TI1 | H[2]*\n");
}

// A second reduction in the same process sees only its own grammar, although
// the first one appended and rewrote rules.
TEST(GpsgEscritor, SegundaReducaoNoMesmoContextoNaoHerdaRegras) {
  PastaTemporaria pasta;
  gravar(pasta / "a.lfg", exemplo("exemplo.lfg"));
  gravar(pasta / "b.lfg", crlf("s --> x\ny: x\n"));
  DialogosRoteirizados dialogos(kRespostasSim);
  ContextoReducao ctx(dialogos);
  ctx.pasta = pasta.caminho();
  ctx.arquivo_atual = pasta / "a.lfg";
  reduzir(ctx, Formalismo::LFG, Formalismo::GPSG);
  ctx.arquivo_atual = pasta / "b.lfg";
  reduzir(ctx, Formalismo::LFG, Formalismo::GPSG);
  EXPECT_EQ(ler(pasta / "formalismo_gerado"), cr("s --> x\n\n[SUBCAT] < ~[SUBCAT]\n\n< y, x, {}, y' >\n"));
  EXPECT_EQ(descrever_regras(ctx.armazem), "s | x*\n");
}

// The output file is opened only after the questions: when it cannot be
// created the error comes after them, and the trace keeps the stages so far.
TEST(GpsgEscritor, SaidaQueNaoPodeSerCriadaInterrompeDepoisDasPerguntas) {
  PastaTemporaria pasta;
  gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
  std::filesystem::create_directory(pasta / "formalismo_gerado");
  DialogosRoteirizados dialogos(kRespostasSim);
  ContextoReducao ctx(dialogos);
  ctx.pasta = pasta.caminho();
  ctx.arquivo_atual = pasta / "g.lfg";
  EXPECT_THROW(reduzir(ctx, Formalismo::LFG, Formalismo::GPSG), ErroES);
  EXPECT_EQ(dialogos.perguntas().size(), 5u);
  const std::string inteiro = esperado(caso_golden("lfg-gpsg-exemplo-classes"), "tutorial");
  EXPECT_EQ(ler(pasta / "tutorial"), inteiro.substr(0, inteiro.find(cp1252("***** Montagem"))));
}

}  // namespace
}  // namespace velcora::testing
