// DCG to LFG: the help grammar for each way of answering the schema dialogue
// (library and velcora-cli), and the lexicon's equations on hand-filled stores.
#include <gtest/gtest.h>

#include <filesystem>

#include "store/cp1252.h"
#include "store/tutorial.h"
#include "testing/testing.h"
#include "writers/escritores.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

const std::string kLeitor =
    std::string(69, '-') + "\nEXTRAÇÃO DAS INFORMAÇÕES DA DCG\n" + std::string(69, '-') +
    "\n\n"
    "***** Inicialização das estruturas da metalinguagem *****\n\n"
    "***** Formatação do arquivo para leitura *****\n\n"
    "***** Extração da regra da linha 1 *****\n\n"
    "categoria: sentena\n\n"
    "categoria: sintagma_nominal\nargumentos: Nmero,Gnero\n\n"
    "categoria: sintagma_verbal\nargumentos: Nmero\n\n"
    "***** Extração da regra da linha 2 *****\n\n"
    "categoria: sintagma_nominal\nargumentos: Nmero,Gnero\n\n"
    "categoria: determinante\nargumentos: Nmero,Gnero\n\n"
    "categoria: substantivo\nargumentos: Nmero,Gnero\n\n"
    "***** Extração da regra da linha 3 *****\n\n"
    "categoria: sintagma_nominal\nargumentos: Nmero,Gnero\n\n"
    "categoria: pronome\nargumentos: Nmero,Gnero\n\n"
    "***** Extração da regra da linha 4 *****\n\n"
    "categoria: sintagma_verbal\nargumentos: Nmero\n\n"
    "categoria: verbo\nargumentos: Nmero\n\n"
    "***** Extração do item lexical da linha 5 *****\n\n"
    "item: o\ncategoria: determinante\nargumentos: singular,masculino\n\n"
    "***** Extração do item lexical da linha 6 *****\n\n"
    "item: menino\ncategoria: substantivo\nargumentos: singular,masculino\n\n"
    "***** Extração do item lexical da linha 7 *****\n\n"
    "item: ela\ncategoria: pronome\nargumentos: singular,feminino\n\n"
    "***** Extração do item lexical da linha 8 *****\n\n"
    "item: caiu\ncategoria: verbo\nargumentos: singular\n\n"
    "***** Recuperação dos símbolos pré-terminais *****\n\n"
    "símbolo pré-terminal da regra 2: determinante\n"
    "símbolo pré-terminal da regra 2: substantivo\n"
    "símbolo pré-terminal da regra 3: pronome\n"
    "símbolo pré-terminal da regra 4: verbo\n"
    "\n"
    "***** Recuperação dos argumentos dos itens lexicais *****\n\n";

const std::string kEscritorAteEsquemas =
    std::string(44, '-') + "\nPROCESSO DE REDUÇÃO\n" + std::string(44, '-') +
    "\n\n"
    "***** Ordenação das regras *****\n\n"
    "sentena --> sintagma_nominal sintagma_verbal \n"
    "sintagma_nominal --> determinante substantivo \n"
    "sintagma_nominal --> pronome \n"
    "sintagma_verbal --> verbo \n"
    "\n"
    "***** Associação de esquemas aos termos não terminais das regras *****\n\n"
    "Linha 1\n"
    "sintagma_nominal - Esquema1\n"
    "sintagma_verbal - Esquema2\n"
    "\n"
    "Linha 2\n\nLinha 3\n\nLinha 4\n\n";

const std::string kEscritorDepoisDosEsquemas =
    "***** Verificação da ocorrência de disjunções nas regras *****\n\n"
    "disjunção na linha 3\n"
    "\n"
    "***** Montagem da LFG *****\n\n" +
    std::string(40, '-') + "\nREDUÇÃO FINALIZADA\n" + std::string(40, '-');

std::string nova_associacao(const std::string& esquema1, const std::string& esquema2) {
  return "***** Nova associação de esquemas aos termos não terminais das regras *****\n\n"
         "Linha 1\n"
         "sintagma_nominal - " + esquema1 + "\n"
         "sintagma_verbal - " + esquema2 + "\n"
         "\n"
         "Linha 2\n\nLinha 3\n\nLinha 4\n\n";
}

const std::string kLexico =
    "o: determinante, (i Nmero)=singular\n"
    "(i Gnero)=masculino\n"
    "menino: substantivo, (i Nmero)=singular\n"
    "(i Gnero)=masculino\n"
    "ela: pronome, (i Nmero)=singular\n"
    "(i Gnero)=feminino\n"
    "caiu: verbo, (i Nmero)=singular\n";

std::string regras_lfg(const std::string& sn, const std::string& sv) {
  return "sentena --> sintagma_nominal" + sn + " sintagma_verbal" + sv + " \n"
         "sintagma_nominal --> { determinante substantivo \n"
         "pronome  }\n"
         "sintagma_verbal --> verbo \n"
         "\n";
}

const std::string kPergunta = "MessageDlg: Deseja associar esquemas aos termos das regras?";

TEST(DcgParaLfg, ExemploDaAjudaRespostaNao) {
  Reducao r = reduzir_gramatica(Formalismo::DCG, Formalismo::LFG, exemplo("exemplo.dcg"), {"não"});
  EXPECT_EQ(r.tutorial, cr(kLeitor + kEscritorAteEsquemas + kEscritorDepoisDosEsquemas));
  EXPECT_EQ(r.gerado, cr(regras_lfg("<Esquema1>", "<Esquema2>") + kLexico));
  EXPECT_EQ(r.perguntas, std::vector<std::string>{kPergunta});
}

TEST(DcgParaLfg, ExemploDaAjudaEsquemasDigitados) {
  Reducao r = reduzir_gramatica(Formalismo::DCG, Formalismo::LFG, exemplo("exemplo.dcg"),
                                {"sim", "(i Suj)=!", "i=!"});
  EXPECT_EQ(r.tutorial,
            cr(kLeitor + kEscritorAteEsquemas + nova_associacao("(i Suj)=!", "i=!") + kEscritorDepoisDosEsquemas));
  EXPECT_EQ(r.gerado, cr(regras_lfg("<(i Suj)=!>", "<i=!>") + kLexico));
  EXPECT_EQ(r.perguntas,
            (std::vector<std::string>{
                kPergunta,
                cp1252("InputBox: Associação de Esquemas | sentena --> \"sintagma_nominal\" sintagma_verbal  | Esquema1"),
                cp1252("InputBox: Associação de Esquemas | sentena --> sintagma_nominal \"sintagma_verbal\"  | Esquema2"),
            }));
}

TEST(DcgParaLfg, ExemploDaAjudaCaixaCanceladaECaixaApagada) {
  Reducao r = reduzir_gramatica(Formalismo::DCG, Formalismo::LFG, exemplo("exemplo.dcg"), {"sim", "<cancelar>", ""});
  EXPECT_EQ(r.tutorial, cr(kLeitor + kEscritorAteEsquemas + nova_associacao("Esquema1", "") + kEscritorDepoisDosEsquemas));
  EXPECT_EQ(r.gerado, cr(regras_lfg("<Esquema1>", "") + kLexico));
}

TEST(DcgParaLfg, TextoDaAjudaComSingualr) {
  // The help window's grammar as it stands, typo included: the value is carried as written.
  Reducao r = reduzir_gramatica(Formalismo::DCG, Formalismo::LFG, fixture("dcg_ajuda_singualr.dcg"), {"não"});
  std::string lexico = kLexico;
  lexico.replace(lexico.rfind("singular"), 8, "singualr");
  std::string leitor = kLeitor;
  leitor.replace(leitor.rfind("argumentos: singular"), 20, "argumentos: singualr");
  EXPECT_EQ(r.tutorial, cr(leitor + kEscritorAteEsquemas + kEscritorDepoisDosEsquemas));
  EXPECT_EQ(r.gerado, cr(regras_lfg("<Esquema1>", "<Esquema2>") + lexico));
}

TEST(DcgParaLfg, PelaLinhaDeComando) {
  struct {
    const char* respostas;
    std::vector<std::string> roteiro;
  } casos[] = {
      {"nao\n", {"não"}},
      {"sim\n(i Suj)=!\ni=!\n", {"sim", "(i Suj)=!", "i=!"}},
      {"sim\r\n<cancelar>\r\n\r\n", {"sim", "<cancelar>", ""}},
  };
  for (const auto& caso : casos) {
    PastaTemporaria pasta;
    gravar(pasta / "exemplo.dcg", exemplo("exemplo.dcg"));
    gravar(pasta / "respostas", caso.respostas);
    std::string erro;
    ASSERT_EQ(executar_cli({"--respostas", "respostas", "exemplo.dcg", "LFG"}, pasta.caminho(), &erro), 0) << erro;
    Reducao esperado = reduzir_gramatica(Formalismo::DCG, Formalismo::LFG, exemplo("exemplo.dcg"), caso.roteiro);
    EXPECT_EQ(ler(pasta / "tutorial"), esperado.tutorial) << caso.respostas;
    EXPECT_EQ(ler(pasta / "formalismo_gerado"), esperado.gerado) << caso.respostas;
  }
}

// Answers like DialogosRoteirizados, and records what "formalismo_gerado"
// held on disk when each question was asked.
class DialogosQueOlhamOArquivo : public DialogosRoteirizados {
 public:
  DialogosQueOlhamOArquivo(fs::path arquivo, std::vector<std::string> respostas)
      : DialogosRoteirizados(std::move(respostas)), arquivo_(std::move(arquivo)) {}
  Botao MessageDlg(const std::string& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) override {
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
  DialogosQueOlhamOArquivo dialogos(pasta / "formalismo_gerado", {"sim", "a", "b"});
  ContextoReducao ctx(dialogos);
  ctx.pasta = pasta.caminho();
  ctx.arquivo_atual = pasta / "g.dcg";
  reduzir(ctx, Formalismo::DCG, Formalismo::LFG);
  EXPECT_EQ(dialogos.vistos, std::vector<std::string>(3, "anterior"));
  EXPECT_EQ(ler(pasta / "formalismo_gerado"), cr(regras_lfg("<a>", "<b>") + kLexico));
}

// Runs the writer alone on a store filled by hand; returns "formalismo_gerado".
std::string escrever_lfg(const std::vector<std::string>& regras, const std::vector<meta_lexico>& lexico) {
  DialogosRoteirizados dialogos;
  Armazem armazem;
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
  for (const auto& caso : casos)
    EXPECT_EQ(escrever_lfg({"s"}, {caso.entrada}), cr(std::string("s --> x \n\n") + caso.linhas)) << caso.nome;
}

TEST(DcgParaLfg, ArmazemSemLexicoOuSemRegras) {
  EXPECT_EQ(escrever_lfg({"s"}, {}), cr("s --> x \n\n"));
  EXPECT_EQ(escrever_lfg({}, {{"ela", "pronome", "", ""}}), cr("\nela: pronome\n"));
  EXPECT_EQ(escrever_lfg({}, {}), cr("\n"));
}

TEST(DcgParaLfg, ArgumentosDasRegrasNaoPassamParaALfg) {
  Reducao r = reduzir_gramatica(Formalismo::DCG, Formalismo::LFG,
                                cr("s(Tempo) --> sn(Pessoa,fem), v(Tempo).\nv(pres) --> [anda].\n"), {"não"});
  EXPECT_EQ(r.gerado, cr("s --> sn<Esquema1> v \n\nanda: v, (i Tempo)=pres\n"));
}

}  // namespace
}  // namespace velcora::testing
