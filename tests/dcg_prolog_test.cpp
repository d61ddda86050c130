// A DCG read as Prolog reads it: the terms against SWI-Prolog's own reading
// and writing, the analysis against tabled SWI-Prolog on hand-written and
// random grammars in the full syntax, what is refused and why, the lines
// the reduction reads otherwise, and the export.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <sstream>

#include "analise/analise.h"
#include "analise/dcg_prolog.h"
#include "analise/leitor_prolog.h"
#include "analise/leitura.h"
#include "analise/prolog.h"
#include "analise/sessao.h"
#include "store/cp1252.h"
#include "testing/dcg_prolog_aleatoria.h"
#include "testing/swipl.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

#define EXIGIR_SWIPL() \
  if (!tem_swipl()) GTEST_SKIP() << "swipl not installed (./test installs swi-prolog-nox)"

Sessao ler_texto(const std::string& utf8_texto) {
  return Sessao(FonteGramatica::bytes(cp1252(utf8_texto)), Formalismo::DCG);
}

// The analyser the session builds for a DCG read as Prolog, for the tests
// that hand it words already split.
Analisador analisador_de(const Sessao& g, const OpcoesAnalise& opcoes) { return Analisador(*g.programa(), opcoes); }

// Terms read and written back: each as SWI-Prolog's writeq writes what it
// reads. Covers the operators and their priorities, signs, every number
// syntax, quoted atoms and their escapes, strings, code lists, lists and
// partial lists, curly terms, comments and layout inside a term.
TEST(LeitorProlog, EscreveOQueLeComoOSwiplEscreve) {
  EXIGIR_SWIPL();
  const std::vector<std::string> termos = {
      "f(a, b)", "agr(N, x)", "f(g(h(X)), [a, b | T])", "[a, b, c]", "[a|[b|[]]]", "'a b'", "'X'", "'x,y'",
      "'don''t'", "'a\\x41\\b'", "'tab\\there'", "\"str\"", "`ab`", "2'101", "0'a", "0'''", "0' ", "0x1F", "0o17",
      "0b101", "1_000", "007", "1.0e10", "1e10", "1.5", "1.0Inf", "+1", "- 1", "-1", "-(1)", "-(-(1))", "- a",
      "-(a)", "1 - -1", "a- (-(1))", "a-(b-c)", "(a-b)-c", "1+2*3", "(1+2)*3", "2**3", "a^b^c", "a:b:c",
      "(a :- b)", "f((a, b))", "f((a ; b))", "f((a | b))", "(a -> b ; c)", "\\+ a", "{x}", "{a, b}", "[]", "{}",
      "f(;)", "f(-)", "- (-)", "a = b", "f(a = b)", "[a = b, c]", "f(/* c */ a % fim\n )", "ação", "'Ação'",
      "f(-(1), - 1, -1)", "- - a", "\\ a", "a * -1", "f(a - 1)", "[- 1]", "f(1.0, 2r4)", "'\\n'", "''",
  };
  PastaTemporaria pasta;
  std::string arquivo;
  for (const std::string& t : termos) arquivo += "t(" + t + ").\n";
  gravar(pasta / "t.pl", arquivo);
  gravar(pasta / "vazio.pl", "");
  // Read, not consulted, so that the variables keep their names.
  SaidaSwipl s = executar_swipl(
      pasta / "vazio.pl",
      "open(" + citar((pasta / "t.pl").string()) + ", read, S), repeat, read_term(S, T, [variable_names(B)]), "
      "(T == end_of_file -> ! ; T = t(A), maplist([N=V]>>(V = '$VAR'(N)), B), "
      "write_term(A, [quoted(true), numbervars(true)]), nl, fail)");
  ASSERT_EQ(s.codigo, 0) << s.mensagens;
  LeituraProlog lida = ler_prolog(cp1252(arquivo));
  ASSERT_TRUE(lida.erros.empty()) << lida.erros[0].linha << ": " << lida.erros[0].mensagem;
  std::string nossa;
  for (const ClausulaProlog& c : lida.clausulas) nossa += utf8(escrever_termo(c.termo.args.at(0))) + "\n";
  EXPECT_EQ(nossa, s.saida);
}

// Text that is not a term is reported with its line, and the clauses
// around it are read.
TEST(LeitorProlog, ErroDeSintaxeNomeiaALinhaEPulaSoAClausula) {
  const LeituraProlog lida = ler_prolog("a --> b.\ns --> (a, .\nc --> [x].\nd --> 'sem fim.\n");
  ASSERT_EQ(lida.clausulas.size(), 2u);
  EXPECT_EQ(escrever_termo(lida.clausulas[1].termo), "c-->[x]");
  ASSERT_GE(lida.erros.size(), 2u);
  EXPECT_EQ(lida.erros[0].linha, 2);
  EXPECT_EQ(lida.erros[1].linha, 4);
}

// The non-terminals of a program ("s//1"), and those no clause defines
// ("t/3", as the plain copy declares them).
void nao_terminais(const ProgramaDCG& p, std::vector<std::string>& todos, std::vector<std::string>& indefinidos) {
  std::set<std::pair<std::string, size_t>> usados, definidos;
  for (const RegraDCG& r : p.regras) {
    definidos.insert({escrever_atomo(r.cabeca.nome), r.cabeca.args.size()});
    usados.insert({escrever_atomo(r.cabeca.nome), r.cabeca.args.size()});
    for (const ItemDCG& i : r.corpo)
      if (!i.terminal) usados.insert({escrever_atomo(i.termo.nome), i.termo.args.size()});
  }
  if (p.inicio) usados.insert({escrever_atomo(p.inicio->nome), p.inicio->args.size()});
  for (const auto& [nome, aridade] : usados) {
    todos.push_back(utf8(nome) + "//" + std::to_string(aridade));
    if (!definidos.count({nome, aridade})) indefinidos.push_back(utf8(nome) + "/" + std::to_string(aridade + 2));
  }
}

struct Comparacao {
  bool comparada = false;  // false when either side stopped on a limit
  std::string nossa, swipl;
};

// The analysis and SWI-Prolog on one grammar (UTF-8 text): the sentences of
// 1 to n words (unless `frases` are given) and, per sentence, the start
// symbol's bindings and the number of proofs.
Comparacao comparar(const std::string& texto, int n, const std::vector<std::string>* frases = nullptr) {
  Comparacao c;
  PastaTemporaria pasta;
  gravar(pasta / "g.pl", texto);
  const Sessao g = ler_texto(texto);
  EXPECT_FALSE(g.recusada()) << texto;
  const ProgramaDCG& p = *g.programa();
  std::vector<std::string> todos, indefinidos;
  nao_terminais(p, todos, indefinidos);
  std::string inicio = "nada";
  if (p.inicio) {
    TermoProlog t{p.inicio->tipo, p.inicio->nome, {}};
    for (size_t k = 0; k < p.inicio->args.size(); ++k) t.args.push_back({TermoProlog::Tipo::variavel, "_", {}});
    inicio = utf8(escrever_termo(t));
  }
  std::vector<std::vector<std::string>> dadas;
  if (frases)
    for (const std::string& f : *frases) {
      std::vector<std::string> ws;
      std::istringstream in(f);
      for (std::string w; in >> w;) ws.push_back(w);
      dadas.push_back(ws);
    }
  const RespostasDcgSwipl s = respostas_dcg_swipl(pasta / "g.pl", inicio, todos, indefinidos, n, frases ? &dadas : nullptr);
  if (!s.concluiu) return c;
  OpcoesAnalise opcoes;
  opcoes.limite = 1;
  opcoes.tempo_maximo = std::chrono::milliseconds(5000);
  const Analisador a = analisador_de(g, opcoes);
  std::vector<std::string> nossas;
  if (!frases) {
    OpcoesAnalise todas = opcoes;
    todas.limite = 0;
    const ResultadoGeracao ger = analisador_de(g, todas).gerar(n);
    if (!ger.comprimentos_incompletos.empty()) return c;
    for (const auto& ws : ger.frases) {
      std::string f;
      for (const std::string& w : ws) f += (f.empty() ? "" : " ") + utf8(w);
      nossas.push_back(f);
    }
    std::sort(nossas.begin(), nossas.end());
  }
  std::string respostas;
  std::istringstream contagens;
  for (size_t k = 0; k < s.respostas.size(); ++k) {
    const std::string& linha = s.respostas[k];
    const std::string f = linha.substr(0, linha.find('|'));
    ResultadoAnalise r = a.analisar(dividir_frase(f));
    if (r.desfecho == Desfecho::interrompida || !r.ligacoes_completas) return c;
    std::vector<std::string> ls;
    for (const std::string& l : r.ligacoes_inicio) ls.push_back(utf8(l));
    std::sort(ls.begin(), ls.end());
    ls.erase(std::unique(ls.begin(), ls.end()), ls.end());
    std::string b;
    for (const std::string& l : ls) b += (b.empty() ? "" : ";") + l;
    const bool contou = linha.back() != '?';
    respostas += f + "|" + b + "|" + (contou ? (r.desfecho == Desfecho::analises ? r.total.texto() : "0") : "?") + "\n";
  }
  std::string deles;
  for (const std::string& l : s.respostas) deles += l + "\n";
  c.comparada = true;
  std::string nf, sf;
  for (const std::string& f : nossas) nf += f + "\n";
  for (const std::string& f : s.frases) sf += f + "\n";
  c.nossa = (frases ? "" : nf + "--\n") + respostas;
  c.swipl = (frases ? "" : sf + "--\n") + deles + s.mensagens;
  return c;
}

struct Linha {
  const char* nome;
  const char* gramatica;
  std::vector<std::string> frases;  // analysed; empty: the sentences of 1 to 3 words
  std::vector<std::string> geradas;  // when not empty: the sentences --gerar 3 must give
};

// Grammars written as Prolog courses write them, each outside the line
// notation of the reduction, each against SWI-Prolog.
const Linha kTabela[] = {
    {"argumento_composto", "s --> np(agr(N,x)), vp(N).\nnp(agr(N,x)) --> pro(N).\nvp(N) --> v(N).\n"
     "pro(sg) --> [ela].\npro(pl) --> [eles].\nv(sg) --> [dorme].\nv(pl) --> [dormem].\n",
     {"ela dormem", "ela dorme", "eles dormem"}, {"ela dorme", "eles dormem"}},
    {"composto_aninhado", "s --> a(f(g(X))), b(X).\na(f(g(p))) --> [w].\nb(p) --> [v].\n", {}, {"w v"}},
    {"comentario_na_linha_1", "% comentário\ns --> vp.\nvp --> [anda].\n", {}, {"anda"}},
    {"regras_comentadas", "s --> vp.\n% s --> np.\n/* vp --> [anda]. */\nvp --> [corre].\nnp --> [ela].\n", {},
     {"corre"}},
    {"clausula_em_duas_linhas_e_duas_numa", "s --> np,\n   vp. np --> [o].\nvp --> [anda]. vp --> [corre].\n", {},
     {"o anda", "o corre"}},
    {"terminais_no_corpo", "s --> n, [e], n.\nn --> [o, gato].\nn --> [ela].\n", {}, {}},
    {"atomos_citados", "s --> a('X'), c('a b'), d('x,y').\na('X') --> [p].\nc('a b') --> [q].\nd('x,y') --> [r].\n"
     "a(_) --> [z].\n", {"p q r", "z q r"}, {}},
    {"numeros", "s --> a(2'101), b(0'a), c(+1), d(- 1).\na(5) --> [p].\nb(97) --> [q].\nc(+(1)) --> [r].\n"
     "d(-(1)) --> [t].\nd(-1) --> [u].\n", {"p q r t", "p q r u"}, {}},
    {"unificacao_e_disjuncao", "s --> a(X), {X = p}, ( b ; c | d ).\na(p) --> [w].\na(q) --> [z].\nb --> [x].\n"
     "c --> [y].\nd --> \"e\".\n", {}, {"w 101", "w x", "w y"}},
    {"terminal_variavel", "s --> nome(X), v(X).\nnome(X) --> [X].\nv(_) --> [corre].\n",
     {"pedro corre", "corre corre", "pedro"}, {}},
    {"lista_parcial_e_vazia", "s --> a([X|T]), b(T), [].\na([p, q]) --> [w].\nb([q]) --> [v].\nb([]) --> [u].\n", {},
     {"w v"}},
    {"fail_e_true", "s --> {fail}, [x].\ns --> {true}, [y].\ns --> {X = a, X = b}, [z].\n", {}, {"y"}},
};

TEST(DcgProlog, TabelaContraOSwipl) {
  EXIGIR_SWIPL();
  for (const Linha& l : kTabela) {
    SCOPED_TRACE(l.nome);
    const Comparacao c = comparar(l.gramatica, 3, l.frases.empty() ? nullptr : &l.frases);
    ASSERT_TRUE(c.comparada) << l.gramatica;
    EXPECT_EQ(c.nossa, c.swipl) << l.gramatica;
    if (!l.geradas.empty()) {
      const Sessao g = ler_texto(l.gramatica);
      OpcoesAnalise todas;
      todas.limite = 0;
      std::vector<std::string> geradas;
      for (const auto& ws : analisador_de(g, todas).gerar(3).frases) {
        std::string f;
        for (const std::string& w : ws) f += (f.empty() ? "" : " ") + utf8(w);
        geradas.push_back(f);
      }
      EXPECT_EQ(geradas, l.geradas);
    }
  }
}

// Random grammars in the full syntax, against tabled SWI-Prolog: the
// sentences of 1 to 3 words, then each sentence's bindings and count.
// VELCORA_DCG_ALEATORIAS=N runs N grammars (the long run); otherwise a
// short run of under half a minute.
TEST(DcgProlog, AleatoriasComoOSwipl) {
  EXIGIR_SWIPL();
  const char* pedido = std::getenv("VELCORA_DCG_ALEATORIAS");
  const int total = pedido ? std::atoi(pedido) : 200;
  const auto fim = std::chrono::steady_clock::now() + (pedido ? std::chrono::hours(24) : std::chrono::seconds(25));
  int comparadas = 0, diferentes = 0, feitas = 0;
  for (; feitas < total && std::chrono::steady_clock::now() < fim; ++feitas) {
    const std::string g = dcg_prolog_aleatoria(5000 + static_cast<unsigned>(feitas));
    const Comparacao c = comparar(g, 3);
    if (!c.comparada) continue;
    ++comparadas;
    if (c.nossa != c.swipl) {
      ++diferentes;
      ADD_FAILURE() << "semente " << 5000 + feitas << "\n" << g << "\nnossa:\n" << c.nossa << "\nswipl:\n" << c.swipl;
      if (diferentes > 3) break;
    }
  }
  std::cout << comparadas << " gramáticas comparadas (" << feitas << " geradas), " << diferentes << " diferem\n";
  EXPECT_GE(comparadas, std::min(feitas, 5) / 2);
}

// What the analysis does not run is refused, naming the clause's line and
// the construct; the analysis then answers nothing.
TEST(DcgProlog, RecusasNomeiamALinhaEOConstruto) {
  struct Caso {
    const char* gramatica;
    int linha;
    const char* construto;
  };
  const Caso casos[] = {
      {"s --> a, !.\na --> [x].\n", 1, "corte (!)"},
      {"a --> [x].\ns --> \\+ a, a.\n", 2, "negação"},
      {"s --> call(a).\na --> [x].\n", 1, "call//N"},
      {"s, [x] --> a.\na --> [x].\n", 1, "pushback"},
      {"s --> a, {X is 1 + 1}.\na --> [x].\n", 1, "objetivo que a análise não executa"},
      {"s --> a, X.\na --> [x].\n", 1, "não-terminal variável"},
      {"s --> (a -> b ; c).\na --> [x].\n", 1, "condicional"},
      {"s --> [f(x)].\n", 1, "terminal que não é uma palavra"},
      {"s --> a\na --> [x].\n", 2, "erro de sintaxe"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gramatica);
    const Sessao g = ler_texto(c.gramatica);
    EXPECT_TRUE(g.recusada());
    bool achou = false;
    for (const AvisoDCG& a : g.programa()->avisos)
      achou = achou || (a.linha == c.linha && (a.tipo == AvisoDCG::Tipo::recusa || a.tipo == AvisoDCG::Tipo::sintaxe) &&
                        a.texto.find(c.construto) != std::string::npos);
    EXPECT_TRUE(achou);
  }
}

// Each line the reduction reads otherwise gets one notice, on its line,
// saying what the reduction reads there; a grammar in the line notation
// gets none.
TEST(DcgProlog, AvisosOndeAReducaoLeOutraCoisa) {
  struct Caso {
    const char* gramatica;  // saved with CR LF
    std::vector<std::pair<int, const char*>> avisos;
  };
  const Caso casos[] = {
      {"s --> vp.\nvp --> [anda].\n", {}},
      {"% comentário\ns --> vp.\nvp --> [anda].\n", {{1, "como comentrio-->"}}},
      {"s --> vp.\n% s --> np.\n/* vp --> [anda]. */\nvp --> [corre].\n",
       {{2, "como s-->np"}, {3, "como vp-->[anda]"}}},
      {"s --> np,\n   vp.\nnp --> [o].\nvp --> [anda]. vp --> [corre].\n",
       {{1, "nas linhas 1 a 2"}, {4, "o Prolog lê 2 cláusulas aqui"}}},
      {"np(agr(N,x)) --> pro(N).\npro(sg) --> [ela].\n", {{1, "o Prolog lê np(agr(N,x))-->pro(N)"}}},
      {"s --> a('a b').\na('a b') --> [x].\n", {{1, "s-->a(ab)"}, {2, "a(ab)-->[x]"}}},
      {"s --> a(007).\na(7) --> [x].\n", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gramatica);
    const Sessao g(FonteGramatica::bytes(crlf(c.gramatica)), Formalismo::DCG);
    std::vector<std::pair<int, std::string>> reducao;
    for (const AvisoDCG& a : g.programa()->avisos)
      if (a.tipo == AvisoDCG::Tipo::reducao) reducao.push_back({a.linha, a.texto});
    ASSERT_EQ(reducao.size(), c.avisos.size());
    for (size_t k = 0; k < reducao.size(); ++k) {
      EXPECT_EQ(reducao[k].first, c.avisos[k].first);
      EXPECT_NE(reducao[k].second.find(c.avisos[k].second), std::string::npos) << reducao[k].second;
    }
  }
}

// The example grammar reads alike both ways: no notice, and the analysis
// through Prolog's reading generates what the reduction's reading does.
TEST(DcgProlog, OExemploLeIgualNasDuasLeituras) {
  const fs::path exemplo = fs::path(VELCORA_EXEMPLOS) / "exemplo.dcg";
  const Sessao g(FonteGramatica::arquivo(exemplo), Formalismo::DCG);
  EXPECT_TRUE(g.avisos().empty()) << g.avisos().front();
  OpcoesAnalise todas;
  todas.limite = 0;
  EXPECT_EQ(texto_geracao(analisador_de(g, todas).gerar(6)),
            texto_geracao(gerar(ler_gramatica_para_analise(exemplo, Formalismo::DCG), Formalismo::DCG, 6, todas)));
}

// A unit cycle that builds ever larger terms stops on the budget, said so.
TEST(DcgProlog, TermosQueCrescemParamNoOrcamento) {
  const Sessao g = ler_texto("s --> a(_).\na(f(X)) --> a(X).\na(z) --> [w].\n");
  OpcoesAnalise opcoes;
  opcoes.tempo_maximo = std::chrono::milliseconds(3000);
  const ResultadoAnalise r = analisador_de(g, opcoes).analisar({"w"});
  EXPECT_EQ(r.desfecho, Desfecho::interrompida);
}

// The export is the clauses as read: SWI-Prolog loads it without a message
// and its frase/1 accepts what the analysis generates.
TEST(DcgProlog, ExportacaoCarregaComOMesmoSentido) {
  EXIGIR_SWIPL();
  PastaTemporaria pasta;
  const std::string texto =
      "% gramática\ns --> np(agr(N, x)), vp(N). s --> [oi],\n  ( [ola] | {true}, \"ab\" ).\n"
      "np(agr(N, x)) --> pro(N).\n/* vp --> []. */\nvp(N) --> v(N), {N = sg ; N = pl}.\n"
      "pro(sg) --> [ela]. pro(pl) --> [eles].\nv(sg) --> ['dorme']. v(pl) --> [dormem].\n";
  gravar(pasta / "g.dcg", cp1252(texto));
  exportar_prolog(pasta / "g.dcg", Formalismo::DCG, pasta / "g.pl");
  std::string mensagens;
  const std::vector<std::string> prolog = frases_swipl(pasta / "g.pl", "frase(L)", 3, &mensagens);
  EXPECT_EQ(mensagens, "") << ler(pasta / "g.pl");
  OpcoesAnalise todas;
  todas.limite = 0;
  std::istringstream linhas(texto_geracao(analisador_de(ler_texto(texto), todas).gerar(3)));
  std::vector<std::string> nossas;
  for (std::string l; std::getline(linhas, l);) nossas.push_back(l);
  EXPECT_EQ(prolog, nossas) << ler(pasta / "g.pl");
}

// Through velcora-cli, as a user meets it: a grammar the analysis refuses
// answers nothing and names its lines (status 1); --verificar lists the
// lines the reduction reads otherwise beside a difference they explain; a
// grammar saved in UTF-8 keeps its accented words, and the letters the
// reduction drops by design are no difference.
TEST(DcgProlog, NaLinhaDeComando) {
  PastaTemporaria pasta;
  gravar(pasta / "recusada.dcg", "% um corte\r\ns --> a, !.\r\na --> [x].\r\n");
  gravar(pasta / "outro_modo.dcg",
         "% coment\xe1rio\r\ns --> np, vp.\r\nnp --> [ela].\r\nvp --> [anda]. vp --> [corre].\r\n");
  gravar(pasta / "utf8.dcg", "s --> np, vp.\r\nnp --> [ela].\r\nvp --> [ca\xc3\xad].\r\nvp --> [ca\xc3\xadram].\r\n");
  struct Caso {
    std::vector<std::string> argumentos;
    int status;
    std::string na_saida, no_erro;
  };
  const Caso casos[] = {
      {{"--analisar", "x", "recusada.dcg"}, 1, "",
       "a gramática tem cláusulas que a análise não lê ou não executa (linhas: 2); nada foi analisado"},
      {{"--gerar", "2", "recusada.dcg"}, 1, "", "cláusula da linha 2: corte (!)"},
      {{"--verificar", "2", "outro_modo.dcg", "LFG"}, 3,
       "A redução lê a fonte de outro modo que o Prolog, o que pode explicar a diferença:\nlinha 1: a redução lê esta "
       "linha como comentrio-->",
       ""},
      {{"--verificar", "2", "utf8.dcg", "LFG"}, 0, "mesma linguagem até 2 palavras (2 frases)", ""},
      {{"--analisar", "ela caíram", "utf8.dcg"}, 0, "(s (np ela) (vp caíram))", ""},
      {{"--gerar", "2", "utf8.dcg"}, 0, "ela caí\nela caíram\n", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos.front() + " " + c.argumentos[2]);
    std::string erro;
    std::string linha;
    for (const std::string& a : c.argumentos) linha += citar(a) + " ";
    std::string saida;
    EXPECT_EQ(executar_cli_saida(linha, pasta.caminho(), saida), c.status) << saida;
    EXPECT_NE(saida.find(c.na_saida), std::string::npos) << saida;
    EXPECT_EQ(executar_cli(c.argumentos, pasta.caminho(), &erro), c.status);
    EXPECT_NE(erro.find(c.no_erro), std::string::npos) << erro;
  }
}

// The step-by-step tutorial writes the tables' compound tuples as terms.
TEST(DcgProlog, PassoAPassoEscreveTermosCompostos) {
  const Sessao g = ler_texto(
      "s --> np(agr(N, x)), vp(N).\nnp(agr(N, x)) --> pro(N).\npro(sg) --> [ela].\npro(pl) --> [eles].\n"
      "vp(sg) --> [dorme].\nvp(pl) --> [dormem].\n");
  const PassoAPasso p = g.passo_a_passo("ela dormem", {}, 1000);
  std::vector<std::string> tuplas;
  for (const TuplasDoSimbolo& t : p.tuplas) tuplas.insert(tuplas.end(), t.tuplas.begin(), t.tuplas.end());
  EXPECT_NE(std::find(tuplas.begin(), tuplas.end(), "np(agr(sg,x))"), tuplas.end()) << ::testing::PrintToString(tuplas);
  EXPECT_NE(std::find(tuplas.begin(), tuplas.end(), "vp(pl)"), tuplas.end()) << ::testing::PrintToString(tuplas);
}

}  // namespace
}  // namespace velcora::testing
