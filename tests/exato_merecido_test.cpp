// An answer called exact is established for the grammar as written: a long
// sentence is analysed (or said to be past the analyser's reach), a grammar
// that the store cut says so in every answer, GPSG heads follow the
// reader's recovery and the analysis says where that surprises, and a line
// the LFG reader takes for a rule is named by the analysis and by the
// verification that finds a difference because of it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "analise/analise.h"
#include "analise/leitura.h"
#include "analise/verificacao.h"
#include "readers/dicas_de_leitura.h"
#include "store/cp1252.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

bool contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

std::string frase_de(size_t palavras, const char* palavra) {
  std::string s;
  for (size_t k = 0; k < palavras; ++k) s += (k ? " " : "") + std::string(palavra);
  return s;
}

// Past 200 words a sentence is analysed under the budgets; past the
// positions the tables hold, it is not begun, and that is said, never "none".
TEST(ExatoMerecido, FraseLongaAnalisadaOuDitaForaDeAlcance) {
  PastaTemporaria pasta;
  gravar(pasta / "s.dcg", cr("s --> s, s.\ns --> [a].\n"));
  gravar(pasta / "d.dcg", cr("s --> a, s.\ns --> a.\na --> [x].\n"));
  std::string saida;
  // Catalan(200), exactly.
  EXPECT_EQ(executar_cli_saida("--limite 1 --json --analisar '" + frase_de(201, "a") + "' s.dcg", pasta.caminho(), saida), 0);
  EXPECT_TRUE(contem(saida, "\"total\": \"51220149321101707946754169313632829232443246458247586186492069440757876802"
                            "3144072628540276213813397768975366156750120\""))
      << saida.substr(0, 400);
  EXPECT_TRUE(contem(saida, "\"exato\": true"));
  EXPECT_EQ(executar_cli_saida("--limite 1 --analisar '" + frase_de(1000, "x") + "' d.dcg", pasta.caminho(), saida), 0);
  EXPECT_TRUE(contem(saida, "1 análise\n")) << saida.substr(0, 200);

  const Armazem g = armazem_para_analise(Formalismo::DCG, "s --> s, s.\ns --> [a].\n");
  ResultadoAnalise r = Analisador(g, Formalismo::DCG).analisar(std::vector<std::string>(kMaxPalavras + 1, "a"));
  EXPECT_EQ(r.desfecho, Desfecho::interrompida);
  EXPECT_FALSE(r.exato);
  EXPECT_EQ(r.parada, Parada::comprimento);
  EXPECT_EQ(status_de_saida(r.desfecho), 6);
  EXPECT_EQ(texto_analise(r), "frase longa demais para a análise: 65535 palavras, e a análise vai até 65534; não se "
                              "sabe se a frase tem análise\n");
  const std::string json = json_analise(r);
  EXPECT_TRUE(contem(json, "\"desfecho\": \"interrompida\""));
  EXPECT_TRUE(contem(json, "\"limite\": \"comprimento\""));
  EXPECT_FALSE(contem(json, "\"falha\""));
}

// The chart of a long sentence spends from the budget: it gives control
// back on time, and a chart too large for the memory bound is not begun.
TEST(ExatoMerecido, ACartaDeUmaFraseLongaGastaDoOrcamento) {
  const Armazem g = armazem_para_analise(Formalismo::DCG, "s --> s, s.\ns --> [a].\n");
  OpcoesAnalise o;
  o.tempo_maximo = std::chrono::milliseconds(100);
  o.itens_maximos = ~0ull;
  const auto inicio = std::chrono::steady_clock::now();
  ResultadoAnalise r = Analisador(g, Formalismo::DCG, o).analisar(std::vector<std::string>(20000, "a"));
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
  EXPECT_EQ(r.desfecho, Desfecho::interrompida);
  EXPECT_EQ(r.parada, Parada::tempo);

  OpcoesAnalise pouca;
  pouca.itens_maximos = 10;
  r = Analisador(g, Formalismo::DCG, pouca).analisar(std::vector<std::string>(5000, "a"));
  EXPECT_EQ(r.desfecho, Desfecho::interrompida);
  EXPECT_EQ(r.parada, Parada::memoria);
}

// A grammar cut at the store's limits: every answer says so, in the text and
// in the JSON, and none is called exact about the file.
TEST(ExatoMerecido, GramaticaCortadaDitaEmTodaResposta) {
  std::string linhas = "s --> x\n";
  for (int j = 1; j <= 521; ++j) linhas += "w" + std::to_string(j) + ": x\n";
  std::string corpo = "s -->";
  for (int t = 1; t <= 150; ++t) corpo += " x";
  struct Caso {
    const char* nome;
    const char* arquivo;
    std::string gramatica;
    const char* frase;
    const char* limite;
  } casos[] = {
      {"linhas", "g.lfg", linhas, "w200", "limite excedido: 422 linha(s) além das 100 primeiras não foram lidas"},
      {"corpo", "g.lfg", corpo + "\nw: x\n", "w",
       "limite excedido: 51 termo(s) além dos 99 do corpo de uma regra não foram extraídos"},
  };
  const std::string cortada =
      "a gramática foi lida em parte (veja acima): esta resposta vale para o que foi lido, não para o arquivo inteiro";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    gravar(pasta / c.arquivo, cr(c.gramatica));
    std::string saida;
    EXPECT_EQ(executar_cli_saida(std::string("--analisar ") + c.frase + " " + c.arquivo, pasta.caminho(), saida), 3);
    EXPECT_EQ(saida.rfind(std::string(c.limite) + "\n" + cortada + "\nnenhuma análise", 0), 0u) << saida;
    EXPECT_EQ(executar_cli_saida(std::string("--json --analisar ") + c.frase + " " + c.arquivo, pasta.caminho(), saida), 3);
    EXPECT_TRUE(contem(saida, "\"exato\": false")) << saida;
    EXPECT_TRUE(contem(saida, "\"gramatica_cortada\": true"));
    EXPECT_TRUE(contem(saida, "\"desfecho\": \"nenhuma\""));
    EXPECT_TRUE(contem(saida, c.limite));
    EXPECT_EQ(executar_cli_saida(std::string("--json --gerar 1 ") + c.arquivo, pasta.caminho(), saida), 0);
    EXPECT_TRUE(contem(saida, "\"gramatica_cortada\": true")) << saida;
    EXPECT_TRUE(contem(saida, cortada));
    std::string erro;
    EXPECT_EQ(executar_cli({"--gerar", "1", c.arquivo}, pasta.caminho(), &erro), 0);
    EXPECT_TRUE(contem(erro, "velcora-cli: " + cortada)) << erro;
    EXPECT_EQ(executar_cli_saida(std::string("--verificar 1 ") + c.arquivo + " DCG", pasta.caminho(), saida), 0);
    EXPECT_TRUE(contem(saida, "Na fonte:\n" + std::string(c.limite) + "\n" + cortada + "\n")) << saida;
  }
  // A whole grammar is exact, and says nothing of the kind.
  PastaTemporaria pasta;
  gravar(pasta / "g.lfg", cr("s --> x\nw: x\n"));
  std::string saida;
  EXPECT_EQ(executar_cli_saida("--json --analisar w g.lfg", pasta.caminho(), saida), 0);
  EXPECT_TRUE(contem(saida, "\"exato\": true"));
  EXPECT_TRUE(contem(saida, "\"gramatica_cortada\": false"));
  EXPECT_TRUE(contem(saida, "\"avisos\": []"));
}

// H[n] is the category whose recovered SUBCAT is n: a category has one
// value, that of its first word with SUBCAT. The analysis follows it and
// says where a word's own SUBCAT is overridden and a head derives nothing.
TEST(ExatoMerecido, NucleosGpsgPelaRecuperacao) {
  PastaTemporaria pasta;
  gravar(pasta / "g.gps", cr("sentenca --> pronome, sintagma_verbal\n"
                             "sintagma_verbal --> H[2]\n"
                             "sintagma_verbal --> H[3], pronome\n"
                             "< ela, pronome, {}, ela' >\n"
                             "< caiu, [[-N][+V][SUBCAT 2][BAR 0][-PLU]], {}, caiu' >\n"
                             "< viu, [[-N][+V][SUBCAT 3][BAR 0][-PLU]], {}, viu' >\n"));
  const std::string avisos =
      "\"viu\" tem SUBCAT 3, mas a categoria verbo tem SUBCAT 2, o de \"caiu\", a primeira palavra da categoria com "
      "SUBCAT: um núcleo H[2] é \"viu\", e um H[3] não é\n"
      "H[3] (regra 3) não deriva nada: nenhuma categoria tem SUBCAT 3\n";
  struct {
    const char* frase;
    int saida;
    const char* resultado;
  } casos[] = {
      {"ela viu", 0, "1 análise\n\nAnálise 1:\n(sentenca (pronome ela) (sintagma_verbal (verbo viu)))\n"},
      {"ela caiu", 0, "1 análise\n"},
      {"ela viu ela", 3, "nenhuma análise: a análise não pode continuar na palavra 3, \"ela\"\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.frase);
    std::string saida;
    EXPECT_EQ(executar_cli_saida(std::string("--analisar '") + c.frase + "' g.gps", pasta.caminho(), saida), c.saida);
    EXPECT_EQ(saida.rfind(avisos + "GPSG: os traços aparecem nas folhas; nenhuma restrição de traços é aplicada.\n" +
                              c.resultado,
                          0),
              0u)
        << saida;
  }
  // The help grammar overrides nothing.
  gravar(pasta / "e.gps", exemplo("exemplo.gps"));
  std::string saida;
  EXPECT_EQ(executar_cli_saida("--json --analisar 'o menino caiu' e.gps", pasta.caminho(), saida), 0);
  EXPECT_TRUE(contem(saida, "\"avisos\": []"));
}

// The reading hints, one source for the editor and the analyses.
TEST(ExatoMerecido, DicasDeLeitura) {
  struct Caso {
    Formalismo formalismo;
    const char* linha;  // UTF-8
    const char* dica;   // a piece of the hint; empty for none
    const char* palavra;
  } casos[] = {
      {Formalismo::LFG, "guarda-chuva: n",
       "\"guarda-chuva: n\" é lida como regra, não como item lexical: o hífen de \"guarda-chuva\" vem antes do \":\", e "
       "a linha é a regra de cabeça \"guarda\" e corpo \"chuva: n\".",
       "guarda-chuva"},
      {Formalismo::LFG, "viu-a : verbo, (i Pred)='ver<(i Suj)(i Obj)>'", "o hífen de \"viu-a\"", "viu-a"},
      {Formalismo::LFG, "pé-de-moleque: n", "o hífen de \"p-de-moleque\"", "p-de-moleque"},
      {Formalismo::LFG, "s --> sn sv", "", ""},
      {Formalismo::LFG, "s -> sn:x", "", ""},
      {Formalismo::LFG, "(i Tempo)=pre-sente", "", ""},
      {Formalismo::LFG, "o: det", "", ""},
      {Formalismo::LFG, "s --> sn <(i Suj)=!> sv", "Espaço antes de \"<\"", ""},
      {Formalismo::LFG, "sn --> { det n }", "\"{\" e \"}\" na mesma linha", ""},
      {Formalismo::DCG, "n --> [guarda-chuva].", "", ""},
      {Formalismo::DCG, "n --> [o, gato].", "\"[o, gato]\" é uma palavra só para o leitor: \"o,gato\"", ""},
      {Formalismo::DCG, "n --> [é].", "\"[é]\": o leitor descarta acentos e sinais, e a palavra fica vazia.", ""},
      {Formalismo::DCG, "a --> [ ].", "", ""},  // the reader says it left the empty production out
      {Formalismo::DCG, "s --> sn\tsv.", "Tabulação entre \"sn\" e \"sv\": o leitor a descarta e lê \"snsv\"", ""},
      {Formalismo::GPSG, "< guarda-chuva, n >", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linha);
    const std::vector<DicaDeLeitura> dicas = dicas_de_leitura(cp1252(std::string("a --> b.\r\n") + c.linha + "\r\n"), c.formalismo);
    if (*c.dica == 0) {
      EXPECT_TRUE(dicas.empty()) << dicas.front().texto;
      continue;
    }
    ASSERT_EQ(dicas.size(), 1u);
    EXPECT_EQ(dicas[0].linha, 2);
    EXPECT_TRUE(contem(dicas[0].texto, c.dica)) << dicas[0].texto;
    EXPECT_EQ(utf8(dicas[0].palavra), c.palavra);
  }
}

// A hyphenated LFG word is read as a rule, as the reader always read it; the
// analysis warns on its line, and a verification whose difference comes
// from it names that line and how it was read.
TEST(ExatoMerecido, LinhaLidaDeOutroJeitoNomeada) {
  PastaTemporaria pasta;
  gravar(pasta / "g.lfg", cr("s --> n v\nguarda-chuva: n\nela: n\ncaiu: v\n"));
  std::string saida;
  EXPECT_EQ(executar_cli_saida("--analisar 'guarda-chuva caiu' g.lfg", pasta.caminho(), saida), 3);
  const std::string dica = "\"guarda-chuva: n\" é lida como regra, não como item lexical: o hífen de \"guarda-chuva\" "
                           "vem antes do \":\", e a linha é a regra de cabeça \"guarda\" e corpo \"chuva: n\".";
  EXPECT_EQ(saida, "linha 2: " + dica + "\nnenhuma análise: a análise não pode continuar na palavra 1, \"guarda-chuva\"\n"
                   "'guarda-chuva' não está no léxico\n");

  gravar(pasta / "g.dcg", cr("s --> n, v.\nn --> [guarda-chuva].\nn --> [ela].\nv --> [caiu].\n"));
  EXPECT_EQ(executar_cli_saida("--verificar 3 g.dcg LFG", pasta.caminho(), saida), 3);
  EXPECT_EQ(ler(pasta / "formalismo_gerado").find(cp1252("guarda-chuva: n")) != std::string::npos, true);
  const std::string vem = "    (vem da linha 3 do resultado, que não dá \"guarda-chuva\" ao léxico: " + dica + ")\n";
  EXPECT_TRUE(contem(saida, "No resultado:\nlinha 3: " + dica + "\n")) << saida;
  EXPECT_TRUE(contem(saida, "aceitas só pela fonte (1):\n  guarda-chuva caiu\n    (s (n guarda-chuva) (v caiu))\n" + vem))
      << saida;
}

}  // namespace
}  // namespace velcora::testing
