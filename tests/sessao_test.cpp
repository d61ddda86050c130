// The session, the one door every front end analyses through: the shared
// table of sentences through it and through velcora-cli, whose text and
// JSON must be the session's answer as the renderers write it, told step
// by step too; the diagnosis's search under a budget; and the reader's
// notices as data.
#include "analise/sessao.h"

#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "analise/diagnostico.h"

#include "testing/casos_de_analise.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

// Whether a line of `texto` is `linha` (or begins with it).
bool tem_linha(const std::string& texto, const std::string& linha, bool prefixo) {
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    const std::string l = texto.substr(inicio, fim - inicio);
    if (prefixo ? l.rfind(linha, 0) == 0 : l == linha) return true;
    inicio = fim + 1;
  }
  return false;
}

TEST(Sessao, MesmaRespostaNaSessaoENaLinhaDeComando) {
  for (const CasoDeAnalise& c : casos_de_analise()) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    const std::string arquivo = "g" + extensao_de(c.formalismo);
    gravar(pasta / arquivo, cr(c.gramatica));
    const Sessao sessao(FonteGramatica::arquivo(pasta / arquivo), c.formalismo);
    const ResultadoAnalise r = sessao.analisar(c.frase);

    EXPECT_EQ(r.desfecho, c.desfecho);
    EXPECT_EQ(r.avisos, c.avisos);
    EXPECT_EQ(r.recusa.has_value(), c.recusa_lfg);
    const std::string texto = texto_analise(r);
    const std::string json = json_analise(r);
    if (r.diagnostico) {
      EXPECT_EQ(texto_diagnostico(r), c.linha);
      // The explanation follows the line of the failure.
      EXPECT_NE(texto.find(texto_falha(r) + "\n" + c.linha + "\n"), std::string::npos) << texto;
      EXPECT_NE(json.find("\"texto\": \"" + c.linha + "\""), std::string::npos) << json;
    } else {
      EXPECT_TRUE(tem_linha(texto, c.linha, c.desfecho == Desfecho::interrompida)) << texto;
      EXPECT_EQ(json.find("\"explicacao\""), std::string::npos) << json;
    }

    std::string saida;
    const std::string frase = citar(c.frase) + " " + arquivo;
    EXPECT_EQ(executar_cli_saida("--analisar " + frase, pasta.caminho(), saida), status_de_saida(c.desfecho));
    EXPECT_EQ(saida, texto);
    EXPECT_EQ(executar_cli_saida("--json --analisar " + frase, pasta.caminho(), saida), status_de_saida(c.desfecho));
    EXPECT_EQ(saida, json);

    // Told step by step, the same analysis ends the tutorial, unchanged, and
    // is the "analise" of its JSON.
    const PassoAPasso p = sessao.passo_a_passo(c.frase);
    const std::string tutorial = texto_passo_a_passo(p);
    const std::string fim = "***** Resultado da análise *****\n\n" + texto;
    ASSERT_GE(tutorial.size(), fim.size());
    EXPECT_EQ(tutorial.substr(tutorial.size() - fim.size()), fim);
    EXPECT_EQ(nlohmann::json::parse(json_passo_a_passo(p))["analise"], nlohmann::json::parse(json));
    EXPECT_EQ(executar_cli_saida("--passo-a-passo " + frase, pasta.caminho(), saida), status_de_saida(c.desfecho));
    EXPECT_EQ(saida, tutorial);
    EXPECT_EQ(executar_cli_saida("--json --passo-a-passo " + frase, pasta.caminho(), saida), status_de_saida(c.desfecho));
    EXPECT_EQ(saida, json_passo_a_passo(p));
  }
}

// The search of what the rules expect spends from the budget and heeds the
// host's flag: stopped, it says so and lists only what it found, never
// "nothing fits".
TEST(Sessao, DiagnosticoObedeceAoOrcamento) {
  const Sessao sessao(FonteGramatica::bytes(cr("s --> a, b.\na --> [x].\nb --> [y].\nb --> [z].\n")), Formalismo::DCG);
  const ResultadoAnalise inteira = sessao.analisar("x x");
  ASSERT_TRUE(inteira.diagnostico);
  EXPECT_TRUE(inteira.diagnostico->esperadas_completas);
  EXPECT_EQ(texto_diagnostico(inteira), "as regras não aceitam 'x' na posição 2; depois de 'x' a gramática espera: b (y)");

  std::atomic<bool> cancelar{true};
  OpcoesAnalise cancelada;
  cancelada.cancelar = &cancelar;
  OpcoesAnalise curta;
  curta.passos_maximos = 1;
  struct {
    const OpcoesAnalise* opcoes;
    Parada parada;
    const char* texto;
  } casos[] = {
      {&cancelada, Parada::cancelada,
       "as regras não aceitam 'x' na posição 2; a busca do que a gramática espera ali parou (cancelada)"},
      {&curta, Parada::passos,
       "as regras não aceitam 'x' na posição 2; a busca do que a gramática espera ali parou (limite de passos)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    // The analysis itself spends from the same budget; the search is run
    // here on its own, after a whole analysis.
    ResultadoAnalise r = inteira;
    r.diagnostico = diagnosticar(r, sessao.armazem(), Formalismo::DCG, *c.opcoes);
    ASSERT_TRUE(r.diagnostico);
    EXPECT_FALSE(r.diagnostico->esperadas_completas);
    EXPECT_EQ(r.diagnostico->parada, c.parada);
    EXPECT_EQ(texto_diagnostico(r), c.texto);
    const std::string json = json_analise(r);
    EXPECT_NE(json.find("\"esperadas_completas\": false"), std::string::npos) << json;
  }
}

// What the reader said of the grammar comes with the session, as data: the
// limit exceeded as a notice, each line it did not read as a mark.
TEST(Sessao, AvisosEMarcasDoLeitor) {
  std::string gramatica = "a --> [o].\r\n";
  for (int k = 0; k < 101; ++k) gramatica += "s --> a.\r\n";
  const Sessao sessao(FonteGramatica::bytes(gramatica), Formalismo::DCG);
  ASSERT_FALSE(sessao.leitura().limites_excedidos.empty());
  EXPECT_EQ(sessao.avisos(), sessao.leitura().limites_excedidos);
  ASSERT_EQ(sessao.leitura().marcas.size(), 2u);
  EXPECT_EQ(sessao.leitura().marcas[0].linha, 101);
  EXPECT_EQ(sessao.leitura().marcas[1].linha, 102);
  EXPECT_EQ(sessao.analisar("o").desfecho, Desfecho::analises);
}

}  // namespace
}  // namespace velcora::testing
