// The analysis on the help grammars and on small LFG grammars: trees,
// f-structures written out in full, the refusals with their reasons, and
// velcora-cli's --analisar and --gerar.
#include <gtest/gtest.h>

#include <cstdio>

#include "analise/analise.h"
#include "analise/leitura.h"
#include "store/cp1252.h"
#include "testing/testing.h"

using namespace velcora;
using velcora::testing::PastaTemporaria;
using velcora::testing::executar_cli_saida;

namespace {

// The store of a grammar text (UTF-8, CR LF as an editor saves it).
Armazem ler(Formalismo f, const std::string& texto_utf8) {
  PastaTemporaria pasta;
  const std::string nome = "g" + extensao_de(f);
  velcora::testing::gravar(pasta / nome, velcora::testing::crlf(texto_utf8));
  return ler_gramatica_para_analise(pasta / nome, f);
}

Armazem ler_exemplo(Formalismo f) {
  const std::string nome = "exemplo" + extensao_de(f);
  return ler_gramatica_para_analise(std::filesystem::path(VELCORA_EXEMPLOS) / nome, f);
}

const char* const kLfg =
    "S --> NP<(i Suj)=!> VP<i=!>\n"
    "VP --> V\n"
    "VP --> V NP<(i Obj)=!>\n"
    "NP --> Det N\n"
    "NP --> Pron\n"
    "o: Det, (i Num)=sg\n"
    "os: Det, (i Num)=pl\n"
    "menino: N, (i Num)=sg\n"
    "  (i Pred)='menino'\n"
    "meninos: N, (i Num)=pl\n"
    "  (i Pred)='menino'\n"
    "caiu: V, (i Suj Num)=sg\n"
    "  (i Pred)='cair<(i Suj)>'\n"
    "viu: V, (i Suj Num)=sg\n"
    "  (i Pred)='ver<(i Suj)(i Obj)>'\n"
    "ela: Pron, (i Num)=sg\n"
    "  (i Pred)='ela'\n";

}  // namespace

// The help example of each formalism: the trees a linguist would draw for
// two sentences, and the first word of a sentence that cannot begin.
TEST(AnaliseExemplos, ArvoresDasFrasesDaAjudaERecusaDaPalavra) {
  struct Caso {
    Formalismo f;
    const char* menino;
    const char* ela;
  } casos[] = {
      {Formalismo::DCG,
       "(sentena (sintagma_nominal (determinante o) (substantivo menino)) (sintagma_verbal (verbo caiu)))",
       "(sentena (sintagma_nominal (pronome ela)) (sintagma_verbal (verbo caiu)))"},
      {Formalismo::LFG,
       "(sentena (sintagma_nominal (determinante o) (substantivo menino)) (sintagma_verbal (verbo caiu)))",
       "(sentena (sintagma_nominal (pronome ela)) (sintagma_verbal (verbo caiu)))"},
      {Formalismo::GPSG,
       "(sentena (sintagma_nominal (determinante o) (termo_intermediario (substantivo menino))) (sintagma_verbal "
       "(verbo caiu)))",
       "(sentena (sintagma_nominal (pronome ela)) (sintagma_verbal (verbo caiu)))"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(nome_formalismo(c.f));
    Analisador a(ler_exemplo(c.f), c.f);
    ResultadoAnalise r = a.analisar(dividir_frase("o menino caiu"));
    ASSERT_EQ(r.total, 1u);
    EXPECT_TRUE(r.exato);
    EXPECT_EQ(texto_arvore(r.analises[0].arvore), c.menino);
    r = a.analisar(dividir_frase("ela caiu"));
    ASSERT_EQ(r.total, 1u);
    EXPECT_EQ(texto_arvore(r.analises[0].arvore), c.ela);
    r = a.analisar(dividir_frase("menino o caiu"));
    EXPECT_EQ(r.total, 0u);
    EXPECT_EQ(r.posicao_falha, 0);
    EXPECT_EQ(texto_falha(r), "nenhuma análise: a análise não pode continuar na palavra 1, \"menino\"");
    EXPECT_EQ(texto_geracao(a.gerar(5)), "ela caiu\no menino caiu\n");
  }
}

TEST(AnaliseExemplos, EstruturasFuncionaisESimboloInicialPorExtenso) {
  ResultadoAnalise r = analisar(ler_exemplo(Formalismo::LFG), Formalismo::LFG, dividir_frase("o menino caiu"));
  ASSERT_EQ(r.analises.size(), 1u);
  EXPECT_EQ(texto_estrutura_f(r.analises[0].estrutura_f),
            "[ Suj   [ Nmero singular\n"
            "          Gnero masculino\n"
            "          Espec o\n"
            "          Pred  'menino' ]\n"
            "  Nmero singular\n"
            "  Pred  'caiu<Suj>' ]\n");
  r = analisar(ler_exemplo(Formalismo::LFG), Formalismo::LFG, dividir_frase("ela caiu"));
  ASSERT_EQ(r.analises.size(), 1u);
  EXPECT_EQ(texto_estrutura_f(r.analises[0].estrutura_f),
            "[ Suj   [ Nmero singular\n"
            "          Gnero feminino\n"
            "          Pred  'ela' ]\n"
            "  Nmero singular\n"
            "  Pred  'caiu<Suj>' ]\n");

  r = analisar(ler_exemplo(Formalismo::DCG), Formalismo::DCG, dividir_frase("o menino caiu"));
  ASSERT_EQ(r.analises.size(), 1u);
  EXPECT_EQ(r.analises[0].inicio, "sentena");
  EXPECT_EQ(r.analises[0].arvore.filhos[0].argumentos, "singular,masculino");

  r = analisar(ler_exemplo(Formalismo::GPSG), Formalismo::GPSG, dividir_frase("ela caiu"));
  ASSERT_EQ(r.analises.size(), 1u);
  EXPECT_EQ(r.analises[0].arvore.filhos[1].filhos[0].argumentos, "[[-N][+V][SUBCAT2][BAR0][-PLU]]");
  EXPECT_NE(texto_analise(r).find("nenhuma restrição de traços é aplicada"), std::string::npos);
}

// Agreement through a path, completeness and coherence, each refusal named.
TEST(AnaliseLfg, ConcordanciaCompletudeECoerencia) {
  Analisador a(ler(Formalismo::LFG, kLfg), Formalismo::LFG);
  struct Caso {
    const char* frase;
    const char* esperado;  // the f-structure, or the reason of the refusal
  } casos[] = {
      {"o menino caiu",
       "[ Suj  [ Num  sg\n"
       "         Pred 'menino' ]\n"
       "  Pred 'cair<Suj>' ]\n"},
      {"ela viu o menino",
       "[ Suj  [ Num  sg\n"
       "         Pred 'ela' ]\n"
       "  Pred 'ver<Suj,Obj>'\n"
       "  Obj  [ Num  sg\n"
       "         Pred 'menino' ] ]\n"},
      {"os meninos caiu", "conflito em Num: pl e sg"},
      {"o meninos caiu", "conflito em Num: sg e pl"},
      {"ela viu", "incompleta: falta Obj"},
      {"ela caiu o menino", "incoerente: Obj"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.frase);
    ResultadoAnalise r = a.analisar(dividir_frase(c.frase));
    if (r.total > 0) {
      ASSERT_EQ(r.total, 1u);
      EXPECT_EQ(texto_estrutura_f(r.analises[0].estrutura_f), c.esperado);
    } else {
      EXPECT_EQ(r.posicao_falha, -1);
      EXPECT_EQ(r.motivo, c.esperado);
    }
  }
  EXPECT_EQ(texto_geracao(a.gerar(4)),
            "ela caiu\nela viu ela\no menino caiu\nela viu o menino\nela viu os meninos\no menino viu ela\n");
  // The skeleton keeps the trees the constraints refuse.
  OpcoesAnalise sem;
  sem.sem_restricoes = true;
  EXPECT_EQ(Analisador(ler(Formalismo::LFG, kLfg), Formalismo::LFG, sem).analisar(dividir_frase("ela viu")).total, 1u);
}

// Exponentially many trees are counted on the forest, and the limit caps
// what is kept, not the count.
TEST(AnaliseContagem, ArvoresExponenciaisContadasSemEnumerar) {
  Armazem g = ler(Formalismo::DCG, "s --> s, s.\ns --> [a].\n");
  OpcoesAnalise o;
  o.limite = 3;
  ResultadoAnalise r = Analisador(g, Formalismo::DCG, o).analisar(dividir_frase("a a a a a a a a a a a a a a a a a a a a"));
  EXPECT_TRUE(r.exato);
  EXPECT_EQ(r.total, 1767263190u);  // Catalan(19)
  EXPECT_EQ(r.analises.size(), 3u);

  // Past the longest sentence: not parsed, and not called none.
  r = Analisador(g, Formalismo::DCG, o).analisar(std::vector<std::string>(kMaxPalavras + 1, "a"));
  EXPECT_EQ(r.total, 0u);
  EXPECT_EQ(r.desfecho, Desfecho::interrompida);
  EXPECT_EQ(r.parada, Parada::comprimento);
  // At 200 words the count is exact, in full: Catalan(199).
  r = Analisador(g, Formalismo::DCG, o).analisar(std::vector<std::string>(200, "a"));
  EXPECT_EQ(r.desfecho, Desfecho::analises);
  EXPECT_EQ(r.total.texto(),
            "129013158064429114001222907669676675134349530552728882499810851598901419013348319045534580850847735528275750122188940");
  EXPECT_EQ(r.analises.size(), 3u);
  // With arguments every split's edge is kept and the count read back from
  // them: 150 words make some 560 000 edges, past the first blocks and
  // across the larger regions that hold the rest.
  r = Analisador(ler(Formalismo::DCG, "s(X) --> s(X), s(X).\ns(a) --> [a].\n"), Formalismo::DCG, o)
          .analisar(std::vector<std::string>(150, "a"));
  EXPECT_EQ(r.total.texto(),
            "156788800623457278918384204747598804145874006187427021606141058048453461574982594775688");  // Catalan(149)
  EXPECT_EQ(r.analises.size(), 3u);

  // A cycle gives infinitely many trees, an exact count; the first ones
  // are listed by increasing depth.
  r = Analisador(ler(Formalismo::DCG, "s --> a.\na --> a.\na --> [x].\n"), Formalismo::DCG, o).analisar({"x"});
  EXPECT_TRUE(r.exato);
  EXPECT_TRUE(r.total.infinito());
  ASSERT_EQ(r.analises.size(), 3u);
  EXPECT_EQ(texto_arvore(r.analises[0].arvore), "(s (a x))");
  EXPECT_EQ(texto_arvore(r.analises[1].arvore), "(s (a (a x)))");
  EXPECT_EQ(texto_analise(r).rfind("infinitas análises\n", 0), 0u);
}

// DCG trees that pass their arguments are counted on the forest as well:
// with agreement everywhere satisfied the count is the skeleton's, however
// large; a clash names the category and the two values.
TEST(AnaliseContagem, ArvoresDcgComArgumentosContadasNaFloresta) {
  const char* anexacao =
      "s --> np(N), vp(N).\nnp(N) --> det(N), n(N).\nnp(N) --> np(N), pp.\npp --> p, np(_).\n"
      "vp(N) --> v(N), np(_).\nvp(N) --> vp(N), pp.\ndet(sg) --> [o].\ndet(pl) --> [os].\n"
      "n(sg) --> [menino].\nn(pl) --> [meninos].\nv(sg) --> [viu].\np --> [com].\n";
  Armazem g = ler(Formalismo::DCG, anexacao);
  std::string frase = "o menino viu o menino";
  for (int k = 0; k < 8; ++k) frase += " com o menino";
  OpcoesAnalise o;
  o.limite = 2;
  ResultadoAnalise com = Analisador(g, Formalismo::DCG, o).analisar(dividir_frase(frase));
  o.sem_restricoes = true;
  ResultadoAnalise sem = Analisador(g, Formalismo::DCG, o).analisar(dividir_frase(frase));
  EXPECT_TRUE(com.exato);
  EXPECT_GT(com.total, 1000u);
  EXPECT_EQ(com.total, sem.total);
  EXPECT_EQ(com.analises.size(), 2u);

  ResultadoAnalise r = Analisador(g, Formalismo::DCG).analisar(dividir_frase("os menino viu o menino"));
  EXPECT_EQ(r.total, 0u);
  EXPECT_EQ(r.posicao_falha, -1);
  EXPECT_EQ(r.motivo, "conflito em n: pl e sg");
  r = Analisador(g, Formalismo::DCG).analisar(dividir_frase("os meninos viu o menino"));
  EXPECT_EQ(r.motivo, "conflito em v: pl e sg");
}

TEST(AnaliseCli, AnalisarEGerarComStatusDeSaida) {
  PastaTemporaria pasta;
  // The example as it is (Windows-1252, CR LF): its names shown as it writes them.
  velcora::testing::gravar(pasta / "g.dcg",
                           velcora::testing::ler(std::filesystem::path(VELCORA_EXEMPLOS) / "exemplo.dcg"));
  std::string saida;
  EXPECT_EQ(executar_cli_saida("--analisar 'o menino caiu' g.dcg", pasta.caminho(), saida), 0);
  EXPECT_EQ(saida,
            "1 análise\n\nAnálise 1:\n(sentença (sintagma_nominal (determinante o) (substantivo menino)) "
            "(sintagma_verbal (verbo caiu)))\nSímbolo inicial: sentença\n");
  EXPECT_EQ(executar_cli_saida("--analisar 'o menino' g.dcg", pasta.caminho(), saida), 3);
  EXPECT_EQ(saida,
            "nenhuma análise: a frase termina antes de completar uma análise\n"
            "a frase termina antes de completar uma análise; depois de 'menino' a gramática espera: verbo (caiu)\n");
  EXPECT_EQ(executar_cli_saida("--gerar 3 --limite 1 g.dcg", pasta.caminho(), saida), 0);
  EXPECT_EQ(saida, "ela caiu\n");
  EXPECT_EQ(executar_cli_saida("--gerar 3 --json g.dcg", pasta.caminho(), saida), 0);
  EXPECT_NE(saida.find("\"o menino caiu\""), std::string::npos);
  EXPECT_EQ(executar_cli_saida("--analisar 'ela caiu' --json g.dcg", pasta.caminho(), saida), 0);
  EXPECT_NE(saida.find("\"palavra\": \"ela\""), std::string::npos);
  EXPECT_EQ(executar_cli_saida("--gerar x g.dcg", pasta.caminho(), saida), 2);
  EXPECT_EQ(executar_cli_saida("--analisar 'ela' nada.dcg", pasta.caminho(), saida), 1);
  // Neither file of a reduction is written.
  EXPECT_FALSE(std::filesystem::exists(pasta / "tutorial"));
  EXPECT_FALSE(std::filesystem::exists(pasta / "formalismo_gerado"));
}
