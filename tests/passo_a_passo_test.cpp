// The analysis told step by step: the chart's items against an independent
// Earley chart on random grammars, every step's justification against the
// items it names, the DCG tuples against the tables' bindings, the LFG
// refusal against the refusal line, and the cut of a tutorial at its limit
// (sessao_test holds its last section against --analisar).
#include "analise/passo_a_passo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "analise/sessao.h"
#include "store/cp1252.h"
#include "testing/cfg_aleatoria.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

// "n0 -> n1 . c0 [0,1]": the dotted rule and span, as both charts are
// compared.
std::string item(const PassoDaCarta& p) {
  std::string s = p.cabeca + " ->";
  for (size_t t = 0; t <= p.corpo.size(); ++t) {
    if (static_cast<int>(t) == p.ponto) s += " .";
    if (t < p.corpo.size()) s += " " + p.corpo[t];
  }
  return s + " [" + std::to_string(p.inicio) + "," + std::to_string(p.fim) + "]";
}

// Every step names only earlier steps, and the ones it names make it: a
// prediction's parent waits at its position for the rule's head; an
// advance extends its parent by one term, over the span of the step that
// completed that term (or, nullable, over nothing).
void conferir_justificativas(const PassoAPasso& p) {
  const std::vector<PassoDaCarta>& c = p.carta;
  for (const PassoDaCarta& x : c) {
    SCOPED_TRACE(item(x));
    ASSERT_LT(x.pai, x.numero);
    ASSERT_LT(x.concluido, x.numero);
    switch (x.tipo) {
      case PassoDaCarta::Tipo::leitura:
        EXPECT_EQ(x.fim, x.inicio + 1);
        EXPECT_EQ(x.corpo[0], p.palavras[static_cast<size_t>(x.inicio)]);
        break;
      case PassoDaCarta::Tipo::previsao:
        EXPECT_EQ(x.ponto, 0);
        EXPECT_EQ(x.inicio, x.fim);
        if (x.pai > 0) {
          const PassoDaCarta& pai = c[static_cast<size_t>(x.pai - 1)];
          EXPECT_EQ(pai.fim, x.inicio);
          ASSERT_FALSE(pai.completo());
          EXPECT_EQ(pai.corpo[static_cast<size_t>(pai.ponto)], x.cabeca);
        }
        break;
      case PassoDaCarta::Tipo::conclusao: {
        ASSERT_GT(x.pai, 0);
        const PassoDaCarta& pai = c[static_cast<size_t>(x.pai - 1)];
        EXPECT_EQ(pai.regra, x.regra);
        EXPECT_EQ(pai.ponto + 1, x.ponto);
        EXPECT_EQ(pai.inicio, x.inicio);
        if (x.concluido == 0) {
          EXPECT_EQ(pai.fim, x.fim);
        } else {
          const PassoDaCarta& termo = c[static_cast<size_t>(x.concluido - 1)];
          EXPECT_TRUE(termo.completo());
          EXPECT_EQ(termo.cabeca, x.corpo[static_cast<size_t>(x.ponto - 1)]);
          EXPECT_EQ(termo.inicio, pai.fim);
          EXPECT_EQ(termo.fim, x.fim);
        }
        break;
      }
    }
  }
}

bool tem_nltk() {
  return std::system("/usr/bin/python3 -c 'import nltk.parse.earleychart' >/dev/null 2>&1") == 0;
}

// The toolkit's chart: every edge but the leaves and the lexical rules not
// yet read, as "A -> B . C [i,j]".
const char* const kCartaDeReferencia = R"(import json, sys
from nltk import CFG
from nltk.parse.earleychart import EarleyChartParser
from nltk.parse.chart import LeafEdge
saida = []
for caso in json.load(open(sys.argv[1])):
    g = CFG.fromstring(caso["cfg"])
    nomes = {str(p.lhs()) for p in g.productions()}
    parser = EarleyChartParser(g)
    por_frase = []
    for frase in caso["frases"]:
        itens = set()
        for e in parser.chart_parse(frase).edges():
            if isinstance(e, LeafEdge) or str(e.lhs()) not in nomes:
                continue
            if any(isinstance(x, str) for x in e.rhs()) and not e.is_complete():
                continue
            rhs = [x if isinstance(x, str) else str(x) for x in e.rhs()]
            toks = rhs[:e.dot()] + ["."] + rhs[e.dot():]
            itens.add("%s -> %s [%d,%d]" % (e.lhs(), " ".join(toks), e.start(), e.end()))
        por_frase.append(sorted(itens))
    saida.append(por_frase)
json.dump(saida, open(sys.argv[2], "w"))
)";

// The chart's items are those of an independent Earley chart, on random
// grammars with left recursion and cycles; the steps' justifications hold,
// and the tree they lead back to is the analysis when there is one.
TEST(PassoAPasso, CartaIgualAAUmaCartaDeEarleyIndependente) {
  if (!tem_nltk()) GTEST_SKIP() << "python3-nltk ausente";
  constexpr unsigned kGramaticas = 300;
  PastaTemporaria pasta;
  nlohmann::json casos = nlohmann::json::array();
  std::vector<std::vector<std::set<std::string>>> nossos;
  for (unsigned semente = 1; semente <= kGramaticas; ++semente) {
    const CfgAleatoria g = cfg_aleatoria(semente);
    const Sessao sessao(FonteGramatica::bytes(g.dcg), Formalismo::DCG);
    nossos.emplace_back();
    for (const std::vector<std::string>& frase : g.frases) {
      std::string texto;
      for (const std::string& w : frase) texto += w + " ";
      const PassoAPasso p = sessao.passo_a_passo(texto, {}, 0);
      SCOPED_TRACE(g.dcg + texto);
      conferir_justificativas(p);
      // With one analysis, the whole sentence's item has that tree.
      if (p.resultado.analises.size() == 1) {
        const int n = static_cast<int>(p.palavras.size());
        int raiz = 0;
        for (const PassoDaCarta& x : p.carta)
          if (x.cabeca == "n0" && x.completo() && x.inicio == 0 && x.fim == n && raiz == 0) raiz = x.numero;
        EXPECT_EQ(arvore_parcial(p, raiz), texto_arvore(p.resultado.analises[0].arvore));
      }
      std::set<std::string> itens;
      for (const PassoDaCarta& x : p.carta) EXPECT_TRUE(itens.insert(item(x)).second) << "repetido: " << item(x);
      nossos.back().push_back(std::move(itens));
    }
    casos.push_back({{"cfg", g.cfg}, {"frases", g.frases}});
  }
  gravar(pasta / "casos.json", casos.dump());
  gravar(pasta / "carta.py", kCartaDeReferencia);
  const std::string comando = "/usr/bin/python3 " + (pasta / "carta.py").string() + " " +
                              (pasta / "casos.json").string() + " " + (pasta / "saida.json").string();
  ASSERT_EQ(std::system(comando.c_str()), 0);
  const nlohmann::json deles = nlohmann::json::parse(ler(pasta / "saida.json"));
  unsigned diferem = 0;
  for (unsigned k = 0; k < kGramaticas; ++k) {
    bool difere = false;
    for (size_t f = 0; f < nossos[k].size(); ++f) {
      const std::vector<std::string> lista = deles[k][f].get<std::vector<std::string>>();
      const std::set<std::string> referencia(lista.begin(), lista.end());
      if (referencia == nossos[k][f]) continue;
      difere = true;
      std::vector<std::string> so_nossos, so_deles;
      std::set_difference(nossos[k][f].begin(), nossos[k][f].end(), referencia.begin(), referencia.end(),
                          std::back_inserter(so_nossos));
      std::set_difference(referencia.begin(), referencia.end(), nossos[k][f].begin(), nossos[k][f].end(),
                          std::back_inserter(so_deles));
      ADD_FAILURE() << casos[k]["cfg"].get<std::string>() << "frase " << f << ": " << so_nossos.size()
                    << " só na nossa (" << (so_nossos.empty() ? "" : so_nossos[0]) << "), " << so_deles.size()
                    << " só na outra (" << (so_deles.empty() ? "" : so_deles[0]) << ")";
    }
    diferem += difere;
  }
  std::printf("%u gramáticas, %u diferem\n", kGramaticas, diferem);
  EXPECT_EQ(diferem, 0u);
}

// The start symbol's tuples over the whole sentence are the bindings the
// analysis lists, on the example and on grammars whose heads bind through
// several rules; a refused tuple names the rule, the term and both sides.
TEST(PassoAPasso, TuplasDaDcgSaoAsLigacoesDasTabelas) {
  struct Caso {
    std::string gramatica, frase;  // the grammar as its file holds it
    std::string recusa;  // a line the tutorial must hold, or empty
  };
  const Caso casos[] = {
      {exemplo("exemplo.dcg"), "o menino caiu", ""},
      {cr("s(X, Y) --> a(X), b(Y).\na(um) --> [x].\na(dois) --> [x].\nb(Z) --> [y].\n"), "x y", ""},
      {cr("s(N) --> sn(N), v(N).\nsn(N) --> d(N), n(N).\nd(sg) --> [o].\nd(pl) --> [os].\nn(sg) --> [gato].\n"
          "n(pl) --> [gatos].\nv(sg) --> [mia].\n"),
       "os gatos mia", "recusa: v(sg) não unifica com v(pl) na regra 1, termo 2  [2, 3]"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.frase);
    const Sessao sessao(FonteGramatica::bytes(c.gramatica), Formalismo::DCG);
    const PassoAPasso p = sessao.passo_a_passo(c.frase);
    const int n = static_cast<int>(p.palavras.size());
    std::vector<std::string> raizes;
    for (const TuplasDoSimbolo& t : p.tuplas)
      if (t.inicio == 0 && t.fim == n && t.simbolo == utf8(p.resultado.ligacoes_inicio.empty()
                                                               ? std::string("s")
                                                               : p.resultado.ligacoes_inicio[0].substr(
                                                                     0, p.resultado.ligacoes_inicio[0].find('('))))
        raizes = t.tuplas;
    std::vector<std::string> ligacoes;
    for (const std::string& l : p.resultado.ligacoes_inicio) ligacoes.push_back(utf8(l));
    std::sort(raizes.begin(), raizes.end());
    std::sort(ligacoes.begin(), ligacoes.end());
    EXPECT_EQ(raizes, ligacoes);
    if (!c.recusa.empty()) {
      EXPECT_NE(texto_passo_a_passo(p).find(c.recusa), std::string::npos) << texto_passo_a_passo(p);
    }
  }
}

// A refused LFG sentence: the tutorial stops at the equation that clashed
// (or at the missing or extra function), naming what the refusal line
// names, with the structure as it was then.
TEST(PassoAPasso, RecusaLfgIgualALinhaDaRecusa) {
  struct Caso {
    std::string gramatica, frase;
    bool conflito;
  };
  const std::string regras = "S --> NP<(i Suj)=!> VP<i=!>\nVP --> V\nNP --> Det N\n"
                             "os: Det, (i Num)=pl\nmeninos: N, (i Num)=pl\n  (i Pred)='menino'\n";
  const Caso casos[] = {
      {regras + "caiu: V, (i Pred)='cair<(i Suj)>'\n  (i Suj Num)=sg\n", "os meninos caiu", true},
      {regras + "viu: V, (i Pred)='ver<(i Suj)(i Obj)>'\n", "os meninos viu", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.frase);
    const Sessao sessao(FonteGramatica::bytes(cr(c.gramatica)), Formalismo::LFG);
    const PassoAPasso p = sessao.passo_a_passo(c.frase);
    ASSERT_EQ(p.resultado.desfecho, Desfecho::nenhuma) << texto_analise(p.resultado);
    ASSERT_TRUE(p.resultado.recusa);
    EXPECT_TRUE(p.lfg_recusada);
    EXPECT_EQ(p.motivo_lfg, utf8(p.resultado.motivo));
    EXPECT_EQ(p.estrutura_na_falha, texto_estrutura_da_recusa(*p.resultado.recusa));
    ASSERT_FALSE(p.equacoes.empty());
    EXPECT_EQ(p.equacoes.back().resolvida, !c.conflito);
    if (c.conflito) {
      EXPECT_NE(p.equacoes.back().equacao.find("Num"), std::string::npos) << p.equacoes.back().equacao;
    }
    EXPECT_NE(texto_passo_a_passo(p).find("recusa: " + p.motivo_lfg + "\n"), std::string::npos);
  }
}

// A limit cuts each section where it is reached and says so; the analysis
// at the end is the whole one. A budget that stops the analysis stops the
// steps too, and the tutorial says which.
TEST(PassoAPasso, LimiteCortaEDizOnde) {
  const Sessao sessao(FonteGramatica::arquivo(std::string(VELCORA_EXEMPLOS) + "/exemplo.dcg"), Formalismo::DCG);
  const PassoAPasso inteiro = sessao.passo_a_passo("o menino caiu", {}, 0);
  const PassoAPasso cortado = sessao.passo_a_passo("o menino caiu", {}, 3);
  ASSERT_GT(inteiro.carta.size(), 3u);
  EXPECT_FALSE(inteiro.carta_cortada);
  EXPECT_TRUE(cortado.carta_cortada);
  ASSERT_EQ(cortado.carta.size(), 3u);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(item(cortado.carta[k]), item(inteiro.carta[k]));
  EXPECT_NE(texto_passo_a_passo(cortado).find("(carta cortada aqui: limite de 3 passos por seção)"), std::string::npos);
  EXPECT_EQ(texto_analise(cortado.resultado), texto_analise(inteiro.resultado));

  const Sessao catalan(FonteGramatica::bytes(cr("s --> s, s.\ns --> [a].\n")), Formalismo::DCG);
  OpcoesAnalise curta;
  curta.passos_maximos = 50;
  const PassoAPasso parado = catalan.passo_a_passo("a a a a a a a a a a a a", curta, 0);
  ASSERT_EQ(parado.resultado.desfecho, Desfecho::interrompida);
  EXPECT_NE(texto_passo_a_passo(parado).find("(passo a passo parado aqui: limite de passos)"), std::string::npos)
      << texto_passo_a_passo(parado);
}

}  // namespace
}  // namespace velcora::testing
