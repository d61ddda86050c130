// The numbered cases of the analysis's confident wrong answers, each with
// the outcome it must give now: answers lost by unit cycles that change DCG
// arguments, stopped searches reported as none, deep chains that crashed,
// counts past 64 bits or through cycles, and limits that did not bound the
// work. A table where the cases share a shape.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "analise/analise.h"
#include "analise/leitura.h"
#include "analise/verificacao.h"
#include "store/cp1252.h"
#include "testing/testing.h"

using namespace velcora;

namespace {

Armazem ler(Formalismo f, const std::string& texto) { return velcora::testing::armazem_para_analise(f, texto); }

std::string repetir(const std::string& palavra, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += (k ? " " : "") + palavra;
  return s;
}

std::string cadeia(int regras) {
  std::string g = "s --> x1, s.\ns --> x1.\n";
  for (int k = 1; k < regras; ++k) g += "x" + std::to_string(k) + " --> x" + std::to_string(k + 1) + ".\n";
  return g + "x" + std::to_string(regras) + " --> [a].\n";
}

// s(X0,...,Xn-1) --> a(X0), ..., a(Xn-1), each a(_) two ways.
std::string tuplas(int n) {
  std::string cabeca, corpo;
  for (int k = 0; k < n; ++k) {
    cabeca += (k ? "," : "") + std::string("X") + std::to_string(k);
    corpo += (k ? ", " : "") + std::string("a(X") + std::to_string(k) + ")";
  }
  return "s(" + cabeca + ") --> " + corpo + ".\na(p) --> [w].\na(q) --> [w].\n";
}

const char* const kCicloUnitario = "s --> a(X, Y), b(Y).\na(P, y) --> a(P, Q).\na(z, z) --> [w].\nb(y) --> [v].\n";
const char* const kLfgFolhas = "s --> s<(i L)=!> s<(i R)=!,(! Folha)=sim,(i Folha)=nao>\na: s, (i Folha)=sim\n";
// Every tree of a^n is consistent and one f-structure: Catalan(n - 1)
// analyses, each of which an LFG search must visit to count it; a^n b has
// as many trees, each clashing only at its last word.
const char* const kLfgCatalan = "s --> s s\na: s, (i Num)=sg\nb: s, (i Num)=pl\n";
// Every tree of a^n lacks the Obj its Pred governs, which shows only once
// the tree is whole: an empty language, decided tree by tree.
const char* const kLfgIncompleta = "s --> s<(i L)=!> s<(i R)=!>\na: s, (i Pred)='p<(i Obj)>'\n";

struct CasoDcg {
  const char* nome;
  std::string gramatica;
  std::string frase;
  std::size_t limite;
  Desfecho desfecho;
  std::string total;                   // Contagem::texto()
  std::vector<std::string> arvores;    // the first trees listed, in order
  std::vector<std::string> ligacoes;   // the start symbol's bindings
};

}  // namespace

TEST(AnaliseDesfechos, CasosDcgDecididosPelasTabelas) {
  const CasoDcg casos[] = {
      // 1: a unit cycle that changes arguments: a(z,y) comes from a(z,z)
      // through a(P,y) --> a(P,Q), and then from itself, without end.
      {"ciclo_unitario_que_muda_argumentos", kCicloUnitario, "w v", 2, Desfecho::analises, "infinitas",
       {"(s (a (a w)) (b v))", "(s (a (a (a w))) (b v))"}, {"s"}},
      // 2: a dead cycle s(z) --> s(z) on 22 words: Catalan(21) trees.
      {"ciclo_morto_22_palavras", "s(f) --> s(f), s(f).\ns(z) --> s(z).\ns(f) --> [a].\n", repetir("a", 22), 1,
       Desfecho::analises, "24466267020", {}, {"s(f)"}},
      // 5: a 97-rule chain under 120 words, which overflowed the stack.
      {"cadeia_de_97_regras", cadeia(97), repetir("a", 120), 1, Desfecho::analises, "1", {}, {"s"}},
      // 6: past 2^64, in full; an exact 1 beside a cycle that no tree of
      // the sentence goes round; a cycle listed by depth with --limite 3.
      {"acima_de_64_bits", "s --> s, s.\ns --> [a].\n", repetir("a", 40), 1, Desfecho::analises,
       "680425371729975800390", {}, {"s"}},
      {"um_exato_com_ciclo_na_gramatica", "s(Y) --> s(z).\ns(f) --> [w].\n", "w", 3, Desfecho::analises, "1",
       {"(s w)"}, {"s(f)"}},
      {"ciclo_listado_por_profundidade", "a --> [w].\na --> b.\nb --> a.\n", "w", 3, Desfecho::analises, "infinitas",
       {"(a w)", "(a (b (a w)))", "(a (b (a (b (a w)))))"}, {"a"}},
      // 3: 2^21 distinct tuples of the start symbol, counted exactly
      // without listing them; a free head variable still listed.
      {"inicio_com_2_elevado_a_21_ligacoes", tuplas(21), repetir("w", 21), 1, Desfecho::analises, "2097152", {}, {}},
      {"inicio_com_variavel_livre", "s(X, Y) --> a(X).\na(p) --> [w].\na(p) --> [w].\n", "w", 1, Desfecho::analises,
       "2", {}, {"s(p,_A)"}},
      // Terms that derive nothing, met over an empty span in the order
      // where a partial node appears before the symbol it waits for is
      // taken from the worklist: each pair is combined once, each tree
      // counted once (with arguments and without).
      {"termos_vazios_combinados_uma_vez", "s --> a, a, c.\na --> .\nc --> [x].\n", "x", 2, Desfecho::analises, "1",
       {"(s (a) (a) (c x))"}, {"s"}},
      {"termos_vazios_com_argumentos", "s --> a(X), a(X), c.\na(p) --> .\nc --> [x].\n", "x", 2,
       Desfecho::analises, "1", {"(s (a) (a) (c x))"}, {"s"}},
      // None, with the whole space explored: the clash named.
      {"nenhuma_com_conflito", "s --> n(X), v(X).\nn(sg) --> [ele].\nv(pl) --> [correm].\n", "ele correm", 1,
       Desfecho::nenhuma, "0", {}, {}},
  };
  for (const CasoDcg& c : casos) {
    SCOPED_TRACE(c.nome);
    OpcoesAnalise o;
    o.limite = c.limite;
    ResultadoAnalise r = Analisador(ler(Formalismo::DCG, c.gramatica), Formalismo::DCG, o).analisar(dividir_frase(c.frase));
    EXPECT_EQ(r.desfecho, c.desfecho) << texto_analise(r);
    EXPECT_TRUE(r.exato);
    EXPECT_EQ(r.total.texto(), c.total);
    for (size_t k = 0; k < c.arvores.size(); ++k) {
      ASSERT_LT(k, r.analises.size());
      EXPECT_EQ(texto_arvore(r.analises[k].arvore), c.arvores[k]);
    }
    EXPECT_EQ(r.ligacoes_inicio, c.ligacoes);
    EXPECT_EQ(r.ligacoes_completas, !c.ligacoes.empty() || c.desfecho != Desfecho::analises);
  }
}

// The texts: the count past 64 bits printed in full, infinity named, the
// clash given for none.
TEST(AnaliseDesfechos, TextosDasContagens) {
  OpcoesAnalise o;
  o.limite = 1;
  Armazem ss = ler(Formalismo::DCG, "s --> s, s.\ns --> [a].\n");
  ResultadoAnalise r = Analisador(ss, Formalismo::DCG, o).analisar(dividir_frase(repetir("a", 40)));
  EXPECT_EQ(texto_analise(r).substr(0, texto_analise(r).find('\n')), "680425371729975800390 análises");
  EXPECT_NE(json_analise(r).find("\"total\": \"680425371729975800390\""), std::string::npos);
  r = Analisador(ler(Formalismo::DCG, "s --> n(X), v(X).\nn(sg) --> [ele].\nv(pl) --> [correm].\n"), Formalismo::DCG, o)
          .analisar(dividir_frase("ele correm"));
  EXPECT_EQ(texto_analise(r), "nenhuma análise: conflito em v: sg e pl\n");
  EXPECT_EQ(status_de_saida(r.desfecho), 3);
}

// The count line, worded once for every front end: the text report's first
// line, and with the digits grouped, the window's summary and the JSON's
// "contagem". Grouping only adds dots.
TEST(AnaliseDesfechos, LinhaDaContagemEmTodosOsDesfechos) {
  OpcoesAnalise o;
  o.limite = 1;
  OpcoesAnalise curto = o;
  curto.passos_maximos = 200'000;
  struct Caso {
    const char* nome;
    Formalismo formalismo;
    std::string gramatica, frase;
    OpcoesAnalise opcoes;
    std::string linha, agrupada;  // agrupada: the whole line, or its beginning
  } casos[] = {
      {"uma", Formalismo::DCG, "s --> v.\nv --> [a].\n", "a", o, "1 análise", "1 análise"},
      {"além de 64 bits", Formalismo::DCG, "s --> s, s.\ns --> [a].\n", repetir("a", 40), o,
       "680425371729975800390 análises", "680.425.371.729.975.800.390 análises"},
      {"infinitas", Formalismo::DCG, "s --> s.\ns --> [a].\n", "a", o, "infinitas análises", "infinitas análises"},
      {"nenhuma", Formalismo::DCG, "s --> n(X), v(X).\nn(sg) --> [ele].\nv(pl) --> [correm].\n", "ele correm", o,
       "nenhuma análise: conflito em v: sg e pl", "nenhuma análise: conflito em v: sg e pl"},
      {"interrompida", Formalismo::LFG, kLfgCatalan, repetir("a", 14), curto, "", "análise interrompida (limite de passos) depois de examinar "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const ResultadoAnalise r = Analisador(ler(c.formalismo, c.gramatica), c.formalismo, c.opcoes).analisar(dividir_frase(c.frase));
    const std::string linha = texto_contagem(r), agrupada = texto_contagem(r, true);
    const std::string texto = texto_analise(r);
    EXPECT_EQ(texto.substr(0, texto.find('\n')), linha);
    if (!c.linha.empty()) {
      EXPECT_EQ(linha, c.linha);
    }
    EXPECT_EQ(agrupada.rfind(c.agrupada, 0), 0u) << agrupada;
    std::string sem_pontos = agrupada;
    std::erase(sem_pontos, '.');
    EXPECT_EQ(sem_pontos, linha);
    EXPECT_NE(json_analise(r).find("\"contagem\": \"" + agrupada + "\""), std::string::npos) << json_analise(r);
  }
}

// 1: generation finds the sentence the unit cycle makes.
TEST(AnaliseDesfechos, GeracaoComCicloUnitario) {
  OpcoesAnalise o;
  o.limite = 0;
  ResultadoGeracao r = Analisador(ler(Formalismo::DCG, kCicloUnitario), Formalismo::DCG, o).gerar(3);
  EXPECT_EQ(texto_geracao(r), "w v\n");
  EXPECT_TRUE(r.comprimentos_incompletos.empty());
}

// 2: an LFG search that runs out of its budget says so, with what it
// examined, in the text, the JSON and the exit status; generation names the
// incomplete lengths; verification is inconclusive and blames no side.
TEST(AnaliseDesfechos, BuscaLfgInterrompidaNaoEhNenhuma) {
  OpcoesAnalise o;
  o.passos_maximos = 200'000;
  Analisador catalan(ler(Formalismo::LFG, kLfgCatalan), Formalismo::LFG, o);
  Analisador incompleta(ler(Formalismo::LFG, kLfgIncompleta), Formalismo::LFG, o);
  const std::pair<const Analisador*, std::string> casos[] = {
      {&catalan, repetir("a", 14)}, {&catalan, repetir("a", 13) + " b"}, {&incompleta, repetir("a", 14)}};
  for (const auto& [a, frase] : casos) {
    SCOPED_TRACE(frase);
    ResultadoAnalise r = a->analisar(dividir_frase(frase));
    ASSERT_EQ(r.desfecho, Desfecho::interrompida);
    EXPECT_FALSE(r.exato);
    EXPECT_EQ(r.parada, Parada::passos);
    EXPECT_GT(r.arvores_examinadas, 0u);
    EXPECT_EQ(status_de_saida(r.desfecho), 6);
    const std::string texto = texto_analise(r);
    EXPECT_EQ(texto.find("nenhuma análise"), std::string::npos) << texto;
    EXPECT_NE(texto.find("análise interrompida (limite de passos) depois de examinar"), std::string::npos) << texto;
    const std::string json = json_analise(r);
    EXPECT_NE(json.find("\"desfecho\": \"interrompida\""), std::string::npos);
    EXPECT_NE(json.find("\"exato\": false"), std::string::npos);
    EXPECT_EQ(json.find("\"falha\""), std::string::npos);
  }

  // Short sentences are decided: Catalan(n - 1) analyses, or none once
  // every tree has met its clash or been found incomplete.
  for (auto [n, total] : {std::pair{1, 1u}, {2, 1u}, {5, 14u}, {8, 429u}}) {
    SCOPED_TRACE(n);
    ResultadoAnalise x = catalan.analisar(dividir_frase(repetir("a", n)));
    EXPECT_EQ(x.desfecho, Desfecho::analises);
    EXPECT_EQ(x.total, total);
    x = catalan.analisar(dividir_frase(repetir("a", n) + " b"));
    EXPECT_EQ(x.desfecho, Desfecho::nenhuma);
    EXPECT_EQ(x.motivo, "conflito em Num: sg e pl");
    x = incompleta.analisar(dividir_frase(repetir("a", n)));
    EXPECT_EQ(x.desfecho, Desfecho::nenhuma);
    EXPECT_EQ(x.motivo, "incompleta: falta Obj");
  }

  o.passos_maximos = 20'000;
  o.limite = 0;
  ResultadoGeracao ger = Analisador(ler(Formalismo::LFG, kLfgIncompleta), Formalismo::LFG, o).gerar(16);
  EXPECT_TRUE(ger.frases.empty());
  ASSERT_FALSE(ger.comprimentos_incompletos.empty());
  EXPECT_GT(ger.comprimentos_incompletos.front(), 5);
  EXPECT_EQ(ger.comprimentos_incompletos.back(), 16);
  EXPECT_EQ(ger.parada, Parada::passos);
  EXPECT_NE(texto_incompletos(ger).find("podem faltar frases de"), std::string::npos);
}

// 2: the sentence with one analysis for every length, which the search met
// only after every left subtree of every split: a term that cannot be made
// consistently is cut before the terms left of it are walked, so the count
// is exact for any length, at once, and generation is complete.
TEST(AnaliseDesfechos, LfgComUmaAnalisePorComprimentoEhExata) {
  Armazem g = ler(Formalismo::LFG, kLfgFolhas);
  Analisador a(g, Formalismo::LFG);
  for (int n : {1, 2, 14, 40}) {
    SCOPED_TRACE(n);
    const auto inicio = std::chrono::steady_clock::now();
    ResultadoAnalise r = a.analisar(dividir_frase(repetir("a", n)));
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1));
    ASSERT_EQ(r.desfecho, Desfecho::analises) << texto_analise(r);
    EXPECT_TRUE(r.exato);
    EXPECT_EQ(r.total, 1u);
    ASSERT_EQ(r.analises.size(), 1u);
    // The one tree branches left: each right daughter is a leaf.
    std::string esperada = "(s a)";
    for (int k = 1; k < n; ++k) esperada = "(s " + esperada + " (s a))";
    EXPECT_EQ(texto_arvore(r.analises[0].arvore), esperada);
  }
  OpcoesAnalise o;
  o.limite = 0;
  ResultadoGeracao ger = Analisador(g, Formalismo::LFG, o).gerar(16);
  EXPECT_TRUE(ger.comprimentos_incompletos.empty()) << texto_incompletos(ger);
  ASSERT_EQ(ger.frases.size(), 16u);
  EXPECT_EQ(ger.frases.back().size(), 16u);
  // And verification against a DCG of the same language agrees.
  Armazem dcg = ler(Formalismo::DCG, "s --> s, s.\ns --> [a].\n");
  EXPECT_EQ(status_de_verificacao(verificar_linguagens(g, Formalismo::LFG, dcg, Formalismo::DCG, 16)), 0);
}

// A forest with infinitely many trees: when going round the cycle twice
// always clashes, the search ends with the exact count; when it never
// clashes, the search stops and says so.
TEST(AnaliseDesfechos, LfgComCicloTerminaHonesta) {
  ResultadoAnalise r = analisar(ler(Formalismo::LFG, "s --> x\nx --> x<(! K)=a,(i K)=b>\nw: x\n"), Formalismo::LFG, {"w"});
  ASSERT_EQ(r.desfecho, Desfecho::analises);
  EXPECT_TRUE(r.exato);
  EXPECT_EQ(r.total, 2u);
  ASSERT_EQ(r.analises.size(), 2u);
  EXPECT_EQ(texto_arvore(r.analises[1].arvore), "(s (x (x w)))");

  OpcoesAnalise o;
  o.passos_maximos = 100'000;
  o.limite = 2;
  r = Analisador(ler(Formalismo::LFG, "s --> x\nx --> x\nw: x, (i K)=a\n"), Formalismo::LFG, o).analisar({"w"});
  ASSERT_EQ(r.desfecho, Desfecho::interrompida);
  EXPECT_GT(r.total, 2u);
  EXPECT_EQ(r.analises.size(), 2u);
  EXPECT_NE(texto_analise(r).find("talvez mais"), std::string::npos);
}

// The host's cancellation stops the work within a fraction of a second.
TEST(AnaliseDesfechos, CancelamentoDevolveOControle) {
  std::atomic<bool> cancelar{false};
  OpcoesAnalise o;
  o.cancelar = &cancelar;
  o.passos_maximos = ~0ull;
  o.tempo_maximo = std::chrono::milliseconds(60'000);
  Analisador a(ler(Formalismo::LFG, kLfgCatalan), Formalismo::LFG, o);
  std::thread t([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    cancelar = true;
  });
  const auto inicio = std::chrono::steady_clock::now();
  ResultadoAnalise r = a.analisar(dividir_frase(repetir("a", 18)));
  const auto duracao = std::chrono::steady_clock::now() - inicio;
  t.join();
  EXPECT_EQ(r.desfecho, Desfecho::interrompida);
  EXPECT_EQ(r.parada, Parada::cancelada);
  EXPECT_LT(duracao, std::chrono::milliseconds(2'000));
}

// 7: --limite bounds the work of a generation under constraints: one
// sentence of a 98-word language of up to 4 words is found at once; a
// 22-argument clause's trees are counted exactly.
TEST(AnaliseDesfechos, LimiteLimitaOTrabalho) {
  std::string g = "s --> x(A), s.\ns --> x(A).\n";
  for (int k = 0; k < 98; ++k) g += "x(v" + std::to_string(k % 3) + ") --> [w" + std::to_string(k + 10) + "].\n";
  OpcoesAnalise o;
  o.limite = 1;
  const auto inicio = std::chrono::steady_clock::now();
  ResultadoGeracao r = Analisador(ler(Formalismo::DCG, g), Formalismo::DCG, o).gerar(4);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));
  EXPECT_EQ(texto_geracao(r), "w10\n");
  EXPECT_TRUE(r.interrompida);

  std::string args, corpo;
  for (int k = 0; k < 12; ++k) {
    args += (k ? "," : "") + std::string("X") + std::to_string(k);
    corpo += (k ? ", " : "") + std::string("a(X") + std::to_string(k) + ")";
  }
  Armazem muitos = ler(Formalismo::DCG, "s(" + args + ") --> " + corpo + ".\na(p) --> [w].\na(q) --> [w].\n");
  ResultadoAnalise x = Analisador(muitos, Formalismo::DCG, o).analisar(dividir_frase(repetir("w", 12)));
  EXPECT_EQ(x.desfecho, Desfecho::analises);
  EXPECT_EQ(x.total, 4096u);
}

// Trees counted in full whose listing then runs out of steps: the count
// stays exact and the outcome found, and the text and JSON say why fewer
// trees are listed than were asked for.
TEST(AnaliseDesfechos, ListagemParadaDizPorque) {
  OpcoesAnalise o;
  o.limite = 0;  // every tree
  o.passos_maximos = 200'000;
  ResultadoAnalise r = Analisador(ler(Formalismo::DCG, "s --> s, s.\ns --> [a].\n"), Formalismo::DCG, o)
                           .analisar(dividir_frase(repetir("a", 12)));
  EXPECT_EQ(r.desfecho, Desfecho::analises);
  EXPECT_EQ(r.total, 58786u);  // Catalan(11)
  ASSERT_GT(r.analises.size(), 0u);
  ASSERT_LT(r.analises.size(), 58786u);
  EXPECT_EQ(r.parada, Parada::passos);
  EXPECT_NE(texto_analise(r).find("primeiras; a listagem parou no limite de passos)"), std::string::npos);
  EXPECT_NE(json_analise(r).find("\"listagem_parou\": \"passos\""), std::string::npos);

  o.passos_maximos = 20'000'000;
  ResultadoAnalise inteira = Analisador(ler(Formalismo::DCG, "s --> s, s.\ns --> [a].\n"), Formalismo::DCG, o)
                                 .analisar(dividir_frase(repetir("a", 8)));
  EXPECT_EQ(inteira.analises.size(), 429u);
  EXPECT_EQ(inteira.parada, Parada::nenhuma);
  EXPECT_EQ(json_analise(inteira).find("listagem_parou"), std::string::npos);
}

// 2 (verification): against a DCG of the same language, a source whose
// check stops at the longer sentences is inconclusive, not different.
TEST(AnaliseDesfechos, VerificacaoInconclusiva) {
  Armazem lfg = ler(Formalismo::LFG, kLfgIncompleta);
  Armazem dcg = ler(Formalismo::DCG, "s --> s, s.\ns --> x(p).\nx(q) --> [a].\n");
  OpcoesAnalise o;
  o.passos_maximos = 20'000;
  Verificacao v = verificar_linguagens(lfg, Formalismo::LFG, dcg, Formalismo::DCG, 16, 10, o);
  EXPECT_FALSE(v.diferentes());
  EXPECT_TRUE(v.inconclusiva());
  EXPECT_EQ(status_de_verificacao(v), 6);
  const std::string texto = texto_verificacao(v);
  EXPECT_NE(texto.find("inconclusivo até 16 palavras"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("aceitas só"), std::string::npos) << texto;
  // With the whole space within the budget the two agree.
  EXPECT_EQ(status_de_verificacao(verificar_linguagens(lfg, Formalismo::LFG, dcg, Formalismo::DCG, 5)), 0);
}

// 11: one budget bounds a whole generation or verification, not each
// sentence it checks. In `conflito` every mixed sentence has only trees
// that are consistent up to their last clash, each of which must be
// refuted; alone, the sentences of 9 to 12 words would take minutes at
// 300 ms each. In `infinito` each sentence has infinitely many consistent
// trees, and the tree shown for each difference is the first found.
TEST(AnaliseDesfechos, OrcamentoDoComandoInteiro) {
  OpcoesAnalise o;
  o.limite = 0;
  o.passos_maximos = ~0ull;
  o.tempo_maximo = std::chrono::milliseconds(300);
  const Armazem conflito = ler(Formalismo::LFG, "s --> s<i=!> s<i=!>\na: s, (i Num)=sg\nb: s, (i Num)=pl\n");
  const Armazem concordancia = ler(Formalismo::DCG, "s(N) --> s(N), s(N).\ns(sg) --> [a].\ns(pl) --> [b].\n");
  std::string ciclo = "s --> x\nx --> x\n";
  for (int k = 0; k < 20; ++k) ciclo += "w" + std::to_string(k + 10) + ": x, (i K)=a\n";
  const Armazem infinito = ler(Formalismo::LFG, ciclo);
  const Armazem uma = ler(Formalismo::DCG, "s --> x.\nx --> [w10].\n");

  auto inicio = std::chrono::steady_clock::now();
  ResultadoGeracao ger = Analisador(conflito, Formalismo::LFG, o).gerar(12);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
  EXPECT_EQ(ger.parada, Parada::tempo);
  ASSERT_FALSE(ger.comprimentos_incompletos.empty());
  // Left incomplete: the length under way and every longer one; before
  // them, every sentence (a^n and b^n) was found, in order.
  const int primeiro = ger.comprimentos_incompletos.front();
  EXPECT_EQ(ger.comprimentos_incompletos.back(), 12);
  EXPECT_EQ(ger.comprimentos_incompletos.size(), static_cast<size_t>(12 - primeiro + 1));
  std::string esperadas;
  for (int l = 1; l < primeiro; ++l) esperadas += repetir("a", l) + "\n" + repetir("b", l) + "\n";
  EXPECT_EQ(texto_geracao(ger).substr(0, esperadas.size()), esperadas);

  // The same languages, the check stopped once for the whole comparison.
  inicio = std::chrono::steady_clock::now();
  Verificacao v = verificar_linguagens(conflito, Formalismo::LFG, concordancia, Formalismo::DCG, 12, 10, o);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
  EXPECT_TRUE(v.inconclusiva()) << texto_verificacao(v);
  EXPECT_EQ(v.com_restricoes.parada, Parada::tempo);
  EXPECT_EQ(status_de_verificacao(v), 6);

  // Nineteen sentences accepted by one side only, each shown with a tree.
  inicio = std::chrono::steady_clock::now();
  v = verificar_linguagens(infinito, Formalismo::LFG, uma, Formalismo::DCG, 3, 20, o);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
  EXPECT_EQ(v.com_restricoes.total_so_fonte, 19u);
  ASSERT_EQ(v.com_restricoes.so_fonte.size(), 19u);
  for (const FraseExclusiva& f : v.com_restricoes.so_fonte)
    EXPECT_EQ(texto_arvore(f.analise.arvore), "(s (x " + f.palavras[0] + "))");
  EXPECT_EQ(status_de_verificacao(v), 3);
}
