// The user's own spelling in the analysis: the readers drop accented letters
// from the names, the analysis shows every name as the grammar writes it
// (trees, f-structures, arguments, generated sentences, the Prolog export's
// comments), and the reductions, which run on the names as cut, do not
// change by a byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analise/sessao.h"
#include "store/cp1252.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

// One accented grammar per formalism: a sentence typed as the grammar writes
// it, and its analysis and generation as they must read.
struct Caso {
  Formalismo formalismo;
  const char* gramatica;  // UTF-8, "\n" line ends
  const char* frase;
  const char* arvore;
  std::vector<const char*> trechos;  // pieces of the text report beside the tree
  const char* geradas;
};

const std::vector<Caso>& casos() {
  static const std::vector<Caso> c = {
      {Formalismo::DCG,
       "oração(Número) --> sujeito(Número, Gênero), predicado(Número).\n"
       "sujeito(singular, masculino) --> [você].\n"
       "sujeito(plural, feminino) --> [vocês].\n"
       "sujeito(singular, feminino) --> [d'Ávila].\n"
       "predicado(singular) --> [caiu].\n"
       "predicado(plural) --> [caíram].\n",
       "vocês caíram", "(oração (sujeito vocês) (predicado caíram))", {"Símbolo inicial: oração(plural)"},
       "d'Ávila caiu\nvocê caiu\nvocês caíram\n"},
      {Formalismo::LFG,
       "oração --> sujeito<(i Suj)=!> predicado<i=!>\n"
       "vocês: sujeito, (i Número)=plural\n"
       "  (i Pred)='você'\n"
       "caíram: predicado, (i Suj Número)=plural\n"
       "  (i Pred)='cair<(i Suj)>'\n",
       "vocês caíram", "(oração (sujeito vocês) (predicado caíram))",
       {"Número plural", "'você'", "'cair<Suj>'"}, "vocês caíram\n"},
      {Formalismo::GPSG,
       "oração --> sujeito, predicado\n"
       "predicado --> H[1]\n"
       "< vocês, sujeito, {} >\n"
       "< caíram, [[-N][+V][SUBCAT 1][GÊNERO fem]], {} >\n",
       "vocês caíram", "(oração (sujeito vocês) (predicado (verbo caíram)))",
       {"caíram (verbo): [[-N][+V][SUBCAT1][GÊNEROfem]]"}, "vocês caíram\n"},
  };
  return c;
}

// The text as a user's editor saves it: CR LF, in Windows-1252 or UTF-8.
std::string salva(const char* gramatica, bool em_utf8) {
  const std::string com_crlf = crlf(gramatica);
  return em_utf8 ? utf8(com_crlf) : com_crlf;
}

// Every byte outside ASCII taken out: what the readers make of the names.
std::string sem_acentos(const std::string& bytes) {
  std::string s;
  for (char c : bytes)
    if (static_cast<unsigned char>(c) < 0x80) s += c;
  return s;
}

TEST(GrafiaDoUsuario, AnaliseEGeracaoMostramOsNomesComoEscritos) {
  for (const Caso& c : casos())
    for (bool em_utf8 : {false, true}) {
      SCOPED_TRACE(nome_formalismo(c.formalismo) + (em_utf8 ? " UTF-8" : " Windows-1252"));
      // The DCG through the reduction's reader, whose cuts the side table
      // spells back (read as Prolog, a DCG's names are whole already, and
      // d'Ávila unquoted is no Prolog).
      const Sessao sessao(FonteGramatica::bytes(salva(c.gramatica, em_utf8)), c.formalismo, LeituraDCG::reducao);
      EXPECT_EQ(sessao.avisos(), std::vector<std::string>{});
      const ResultadoAnalise r = sessao.analisar(c.frase);
      ASSERT_EQ(r.analises.size(), 1u) << texto_analise(r);
      // Typed as the grammar writes it, the sentence needs no notice.
      EXPECT_EQ(r.avisos, std::vector<std::string>{});
      EXPECT_EQ(texto_arvore(r.analises[0].arvore), c.arvore);
      const std::string texto = texto_analise(r);
      for (const char* trecho : c.trechos) EXPECT_NE(texto.find(trecho), std::string::npos) << texto;
      EXPECT_NE(json_analise(r).find("\"categoria\": \"oração\""), std::string::npos);
      EXPECT_EQ(texto_geracao(sessao.gerar(3)), c.geradas);
      ColetaGeracao coleta;
      sessao.gerar(3, {}, coleta);
      EXPECT_EQ(texto_geracao(coleta.resultado), c.geradas);
    }
}

// The analysis told step by step speaks of the same names: its f-structures
// drawn from the spelled names (aligned as the analysis's own), its chart
// and equations spelled.
TEST(GrafiaDoUsuario, PassoAPassoComOsNomesComoEscritos) {
  const Caso& lfg = casos()[1];
  const Sessao sessao(FonteGramatica::bytes(cr(lfg.gramatica)), lfg.formalismo);
  const PassoAPasso p = sessao.passo_a_passo(lfg.frase, {}, 0);
  ASSERT_EQ(p.resultado.analises.size(), 1u);
  ASSERT_FALSE(p.equacoes.empty());
  EXPECT_EQ(p.equacoes.back().estrutura, texto_estrutura_f(p.resultado.analises[0].estrutura_f));
  EXPECT_EQ(p.arvore_lfg, lfg.arvore);
  const std::string texto = texto_passo_a_passo(p);
  EXPECT_NE(texto.find("oração"), std::string::npos) << texto;
  for (const char* cortado : {"orao", "Nmero", "vocs", "caram"}) EXPECT_EQ(texto.find(cortado), std::string::npos) << cortado;
}

// A word typed with other accents than the grammar's is read through the
// reader's filter as before, and the notice names the grammar's spelling; a
// refusal names the grammar's words too.
TEST(GrafiaDoUsuario, PalavraDigitadaPeloFiltroDoLeitor) {
  const Caso& lfg = casos()[1];
  const Sessao sessao(FonteGramatica::bytes(cr(lfg.gramatica)), lfg.formalismo);
  ResultadoAnalise r = sessao.analisar("vocês caìram");
  EXPECT_EQ(r.analises.size(), 1u);
  EXPECT_EQ(r.avisos, std::vector<std::string>{"\"caìram\" lida como \"caíram\", como na gramática"});
  r = sessao.analisar("vocês");
  EXPECT_EQ(texto_diagnostico(r),
            "a frase termina antes de completar uma análise; depois de 'vocês' a gramática espera: predicado (caíram)");
}

// One name of the store written two ways ("ação" and "aço" are both "ao"
// to the reader): the first spelling is shown, and a notice says so once.
TEST(GrafiaDoUsuario, DuasGrafiasDeUmNomeMostramAPrimeiraComUmAviso) {
  const Sessao sessao(FonteGramatica::bytes(cr("s --> ação\n< a, ação, {} >\n< b, aço, {} >\n")), Formalismo::GPSG);
  const std::string aviso =
      "o nome \"ação\" também está escrito \"aço\": o leitor lê todas essas grafias como \"ao\", e a análise "
      "mostra \"ação\"";
  EXPECT_EQ(sessao.avisos(), std::vector<std::string>{aviso});
  const ResultadoAnalise r = sessao.analisar("b");
  ASSERT_EQ(r.analises.size(), 1u);
  EXPECT_EQ(texto_arvore(r.analises[0].arvore), "(s (ação b))");
  const std::string texto = texto_analise(r);
  EXPECT_EQ(texto.find(aviso), texto.rfind(aviso)) << texto;
  EXPECT_NE(texto.find(aviso), std::string::npos) << texto;
}

// The Prolog clauses keep the names the reader holds, so that they load and
// agree with the reductions; the comments say how the grammar writes them.
TEST(GrafiaDoUsuario, ExportacaoPrologDizAGrafiaNosComentarios) {
  const Caso& dcg = casos()[0];
  const std::string prolog =
      Sessao(FonteGramatica::bytes(cr(dcg.gramatica)), dcg.formalismo, LeituraDCG::reducao).prolog();
  EXPECT_NE(prolog.find("% orao é oração na gramática, sem os caracteres que o leitor descarta.\n"), std::string::npos)
      << prolog;
  EXPECT_NE(prolog.find("% caram é caíram na gramática"), std::string::npos) << prolog;
  EXPECT_NE(prolog.find("orao(V1) --> sujeito(V1, _), predicado(V1).\n"), std::string::npos) << prolog;
}

// The reductions run on the names as cut: an accented grammar reduces to
// exactly what the same grammar with its accented letters taken out does.
TEST(GrafiaDoUsuario, ReducoesNaoMudam) {
  for (const Caso& c : casos())
    for (Formalismo alvo : {Formalismo::DCG, Formalismo::LFG, Formalismo::GPSG}) {
      if (alvo == c.formalismo) continue;
      SCOPED_TRACE(nome_formalismo(c.formalismo) + " a " + nome_formalismo(alvo));
      const std::string acentuada = crlf(c.gramatica);
      const Reducao com = reduzir_gramatica(c.formalismo, alvo, acentuada);
      const Reducao sem = reduzir_gramatica(c.formalismo, alvo, sem_acentos(acentuada));
      EXPECT_EQ(com.tutorial, sem.tutorial);
      EXPECT_EQ(com.gerado, sem.gerado);
      EXPECT_EQ(com.perguntas, sem.perguntas);
    }
}

}  // namespace
}  // namespace velcora::testing
