// The GPSG writer: the help grammars reduced from LFG and from DCG, byte for
// byte, through the library and through velcora-cli, and its failure on output.
#include <gtest/gtest.h>

#include <filesystem>

#include "store/cp1252.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

const std::vector<std::string> kRespostasSim = {"sim", "substantivo", "verbo", "<cancelar>", "<cancelar>"};

// The writer's part of the trace when the user names the noun and verb classes.
const std::string kEscritorSim = std::string(44, '-') + "\nPROCESSO DE REDUÇÃO\n" + std::string(44, '-') +
                                 "\n\n"
                                 "***** Formatação das regras para a forma normal de Greibach *****\n\n"
                                 "sentena --> sintagma_nominal sintagma_verbal \n"
                                 "sintagma_nominal --> determinante substantivo_TI1 \n"
                                 "sintagma_nominal --> pronome \n"
                                 "sintagma_verbal --> verbo \n"
                                 "substantivo_TI1 --> substantivo \n"
                                 "\n"
                                 "***** Reconhecimento das classes gramaticais *****\n\n"
                                 "substantivo -> substantivo\n"
                                 "verbo -> verbo\n"
                                 "\n"
                                 "***** Identificação das subcategorizações *****\n\n"
                                 "substantivo -> 2\n"
                                 "verbo -> 1\n"
                                 "\n"
                                 "***** Recuperação das regras de precedência linear *****\n\n"
                                 "***** Montagem da GPSG *****\n\n" +
                                 std::string(40, '-') + "\nREDUÇÃO FINALIZADA\n" + std::string(40, '-');

const std::string kGeradoSim =
    "sentena --> sintagma_nominal, sintagma_verbal\n"
    "sintagma_nominal --> determinante, substantivo_TI1\n"
    "sintagma_nominal --> pronome\n"
    "sintagma_verbal --> H[1]\n"
    "substantivo_TI1 --> H[2]\n"
    "\n"
    "sintagma_nominal < sintagma_verbal\n"
    "[SUBCAT] < ~[SUBCAT]\n"
    "\n"
    "< o, determinante, {}, o' >\n"
    "< menino, [[+N][-V][SUBCAT 2][BAR 0]], {}, menino' >\n"
    "< ela, pronome, {}, ela' >\n"
    "< caiu, [[-N][+V][SUBCAT 1][BAR 0]], {}, caiu' >\n";

const std::string kEscritorNao = std::string(44, '-') + "\nPROCESSO DE REDUÇÃO\n" + std::string(44, '-') +
                                 "\n\n"
                                 "***** Formatação das regras para a forma normal de Greibach *****\n\n"
                                 "sentena --> sintagma_nominal sintagma_verbal \n"
                                 "sintagma_nominal --> determinante substantivo_TI1 \n"
                                 "sintagma_nominal --> pronome \n"
                                 "sintagma_verbal --> verbo \n"
                                 "substantivo_TI1 --> substantivo \n"
                                 "\n"
                                 "***** Recuperação das regras de precedência linear *****\n\n"
                                 "***** Montagem da GPSG *****\n\n" +
                                 std::string(40, '-') + "\nREDUÇÃO FINALIZADA\n" + std::string(40, '-');

const std::string kGeradoNao =
    "sentena --> sintagma_nominal, sintagma_verbal\n"
    "sintagma_nominal --> determinante, substantivo_TI1\n"
    "sintagma_nominal --> pronome\n"
    "sintagma_verbal --> verbo\n"
    "substantivo_TI1 --> substantivo\n"
    "\n"
    "sintagma_nominal < sintagma_verbal\n"
    "[SUBCAT] < ~[SUBCAT]\n"
    "\n"
    "< o, determinante, {}, o' >\n"
    "< menino, substantivo, {}, menino' >\n"
    "< ela, pronome, {}, ela' >\n"
    "< caiu, verbo, {}, caiu' >\n";

// Splits a trace at the writer's opening banner.
std::pair<std::string, std::string> partes(const std::string& tutorial) {
  size_t inicio = tutorial.find(std::string(44, '-') + "\r" + cp1252("PROCESSO DE REDUÇÃO"));
  if (inicio == std::string::npos) return {tutorial, ""};
  return {tutorial.substr(0, inicio), tutorial.substr(inicio)};
}

// The reader's part of the trace as another writer gets it: the GPSG writer
// must add nothing before its own banner.
std::string parte_do_leitor(Formalismo fonte, const std::string& gramatica) {
  Formalismo outro = fonte == Formalismo::LFG ? Formalismo::DCG : Formalismo::LFG;
  return partes(reduzir_gramatica(fonte, outro, gramatica).tutorial).first;
}

struct Variante {
  const char* nome;
  std::vector<std::string> respostas;
  const std::string& escritor;
  const std::string& gerado;
  size_t perguntas;
};

TEST(GpsgEscritor, ExemploDaAjudaEmLfgEDcgByteAByte) {
  const Variante variantes[] = {
      {"sim", kRespostasSim, kEscritorSim, kGeradoSim, 5},
      {"nao", {"nao"}, kEscritorNao, kGeradoNao, 1},
  };
  for (Formalismo fonte : {Formalismo::LFG, Formalismo::DCG}) {
    const std::string gramatica = exemplo(fonte == Formalismo::LFG ? "exemplo.lfg" : "exemplo.dcg");
    const std::string leitor = parte_do_leitor(fonte, gramatica);
    for (const auto& v : variantes) {
      SCOPED_TRACE(nome_formalismo(fonte) + " " + v.nome);
      Reducao r = reduzir_gramatica(fonte, Formalismo::GPSG, gramatica, v.respostas);
      EXPECT_EQ(r.gerado, cr(v.gerado));
      EXPECT_EQ(r.tutorial, leitor + cr(v.escritor));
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

TEST(GpsgEscritor, PelaLinhaDeComandoComArquivoDeRespostas) {
  PastaTemporaria pasta;
  gravar(pasta / "respostas", "sim\nsubstantivo\nverbo\n<cancelar>\n<cancelar>\n");
  for (const char* nome : {"exemplo.lfg", "exemplo.dcg"}) {
    SCOPED_TRACE(nome);
    gravar(pasta / nome, exemplo(nome));
    std::string erro;
    ASSERT_EQ(executar_cli({"--respostas", "respostas", nome, "GPSG"}, pasta.caminho(), &erro), 0) << erro;
    EXPECT_EQ(erro, "");
    EXPECT_EQ(ler(pasta / "formalismo_gerado"), cr(kGeradoSim));
    EXPECT_EQ(partes(ler(pasta / "tutorial")).second, cr(kEscritorSim));
  }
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
  std::string escritor = partes(ler(pasta / "tutorial")).second;
  std::string esperado = cr(kEscritorSim);
  EXPECT_EQ(escritor, esperado.substr(0, esperado.find(cp1252("***** Montagem"))));
}

}  // namespace
}  // namespace velcora::testing
