// Benchmarks of the analysis: parsing a 20-word sentence and generating the
// sentences of up to 6 words, on the grammars that fill the store and on
// grammars whose number of trees grows exponentially with the sentence; and
// the analysis told step by step beside the analysis alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "analise/analise.h"
#include "analise/leitura.h"
#include "analise/sessao.h"
#include "bench_comum.h"

namespace fs = std::filesystem;
using namespace velcora;

namespace {

// The store of a grammar text, read once.
Armazem armazem_de(const std::string& texto, Formalismo f) {
  fs::path pasta = fs::temp_directory_path() / ("velcora-bench-analise-" + std::to_string(::getpid()));
  fs::create_directories(pasta);
  fs::path arquivo = pasta / ("g" + extensao_de(f));
  std::ofstream(arquivo, std::ios::binary) << texto;
  Armazem a = ler_gramatica_para_analise(arquivo, f);
  fs::remove_all(pasta);
  return a;
}

// Every binary bracketing of the sentence is a tree: Catalan(n - 1) of them.
const char* const kAmbigua = "s --> s, s.\r\ns --> [a].\r\n";

// Attachment ambiguity with agreement: each "com o telescopio" may attach to
// any noun phrase or verb phrase before it.
const char* const kAnexacao =
    "s --> np(N), vp(N).\r\n"
    "np(N) --> det(N), n(N).\r\n"
    "np(N) --> np(N), pp.\r\n"
    "pp --> p, np(_).\r\n"
    "vp(N) --> v(N), np(_).\r\n"
    "vp(N) --> vp(N), pp.\r\n"
    "det(sg) --> [o].\r\ndet(pl) --> [os].\r\nn(sg) --> [menino].\r\nn(pl) --> [meninos].\r\n"
    "n(sg) --> [telescopio].\r\nv(sg) --> [viu].\r\nv(pl) --> [viram].\r\np --> [com].\r\n";

std::vector<std::string> palavras(const std::string& prefixo, int n, bool numeradas) {
  std::vector<std::string> w;
  for (int k = 0; k < n; ++k) w.push_back(numeradas ? prefixo + std::to_string(k) : prefixo);
  return w;
}

void analisar(benchmark::State& estado, const Armazem& a, Formalismo f, const std::vector<std::string>& frase) {
  for (auto _ : estado) {
    ResultadoAnalise r = Analisador(a, f).analisar(frase);
    benchmark::DoNotOptimize(r.total);
  }
}

void gerar(benchmark::State& estado, const Armazem& a, Formalismo f, int n) {
  OpcoesAnalise todas;
  todas.limite = 0;
  for (auto _ : estado) {
    ResultadoGeracao r = Analisador(a, f, todas).gerar(n);
    benchmark::DoNotOptimize(r.frases.size());
  }
}

void BM_AnalisarCheia(benchmark::State& estado) {
  static const Formalismo fs_[] = {Formalismo::DCG, Formalismo::LFG, Formalismo::GPSG};
  Formalismo f = fs_[estado.range(0)];
  std::string texto = bench::gramatica_cheia(f);
  Armazem a = armazem_de(texto, f);
  analisar(estado, a, f, palavras("palavra", 20, true));
  estado.SetLabel(nome_formalismo(f));
}
BENCHMARK(BM_AnalisarCheia)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_GerarCheia(benchmark::State& estado) {
  static const Formalismo fs_[] = {Formalismo::DCG, Formalismo::LFG, Formalismo::GPSG};
  Formalismo f = fs_[estado.range(0)];
  std::string texto = bench::gramatica_cheia(f);
  Armazem a = armazem_de(texto, f);
  gerar(estado, a, f, 6);
  estado.SetLabel(nome_formalismo(f));
}
BENCHMARK(BM_GerarCheia)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// 20 words: Catalan(19) = 1 767 263 190 trees, counted on the forest.
void BM_AnalisarAmbigua(benchmark::State& estado) {
  Armazem a = armazem_de(kAmbigua, Formalismo::DCG);
  analisar(estado, a, Formalismo::DCG, palavras("a", static_cast<int>(estado.range(0)), false));
}
BENCHMARK(BM_AnalisarAmbigua)->Arg(10)->Arg(20)->Arg(40)->Arg(200)->Unit(benchmark::kMillisecond);

// s --> x1, s | x1 and a chain x1 --> x2 ... x97 --> [a], 200 words: the
// deep trees that overflowed the stack of a recursive search.
void BM_AnalisarCadeia97(benchmark::State& estado) {
  std::string g = "s --> x1, s.\r\ns --> x1.\r\n";
  for (int k = 1; k < 97; ++k) g += "x" + std::to_string(k) + " --> x" + std::to_string(k + 1) + ".\r\n";
  g += "x97 --> [a].\r\n";
  Armazem a = armazem_de(g, Formalismo::DCG);
  analisar(estado, a, Formalismo::DCG, palavras("a", 200, false));
}
BENCHMARK(BM_AnalisarCadeia97)->Unit(benchmark::kMillisecond);

// s(X0, ..., Xk-1) --> a(X0), ..., a(Xk-1) with a(p) and a(q) over one word:
// 2^k trees, each with its own binding of the start symbol.
void BM_ContarArgumentos(benchmark::State& estado) {
  const int k = static_cast<int>(estado.range(0));
  std::string args, corpo;
  for (int i = 0; i < k; ++i) {
    args += (i ? "," : "") + std::string("X") + std::to_string(i);
    corpo += (i ? ", " : "") + std::string("a(X") + std::to_string(i) + ")";
  }
  Armazem a = armazem_de("s(" + args + ") --> " + corpo + ".\r\na(p) --> [w].\r\na(q) --> [w].\r\n", Formalismo::DCG);
  OpcoesAnalise o;
  o.limite = 1;
  for (auto _ : estado) {
    ResultadoAnalise r = Analisador(a, Formalismo::DCG, o).analisar(palavras("w", k, false));
    benchmark::DoNotOptimize(r.total);
  }
}
BENCHMARK(BM_ContarArgumentos)->Arg(8)->Arg(12)->Arg(16)->Arg(21)->Unit(benchmark::kMillisecond);

void BM_GerarAmbigua(benchmark::State& estado) {
  Armazem a = armazem_de("s --> s, s.\r\ns --> [a].\r\ns --> [b].\r\n", Formalismo::DCG);
  gerar(estado, a, Formalismo::DCG, 6);
}
BENCHMARK(BM_GerarAmbigua)->Unit(benchmark::kMillisecond);

// "o menino viu o menino" and then "com o telescopio" k times: 11, 20, 41 and
// 80 words, the lengths nearest 10, 20, 40 and 80 that the grammar has
// (tools/comparar_swipl_interno.sh times tabled Prolog on the same ones).
void BM_AnalisarAnexacao(benchmark::State& estado) {
  Armazem a = armazem_de(kAnexacao, Formalismo::DCG);
  std::vector<std::string> frase = {"o", "menino", "viu", "o", "menino"};
  for (int k = 0; k < estado.range(0); ++k) frase.insert(frase.end(), {"com", "o", "telescopio"});
  analisar(estado, a, Formalismo::DCG, frase);
}
BENCHMARK(BM_AnalisarAnexacao)->Arg(2)->Arg(5)->Arg(12)->Arg(25)->Unit(benchmark::kMillisecond);

// The same work as tabled Prolog's answers: decided and counted, one tree
// built (--limite 1) instead of the first 100.
void BM_ContarAnexacao(benchmark::State& estado) {
  Armazem a = armazem_de(kAnexacao, Formalismo::DCG);
  std::vector<std::string> frase = {"o", "menino", "viu", "o", "menino"};
  for (int k = 0; k < estado.range(0); ++k) frase.insert(frase.end(), {"com", "o", "telescopio"});
  OpcoesAnalise o;
  o.limite = 1;
  for (auto _ : estado) {
    ResultadoAnalise r = Analisador(a, Formalismo::DCG, o).analisar(frase);
    benchmark::DoNotOptimize(r.total);
  }
}
BENCHMARK(BM_ContarAnexacao)->Arg(2)->Arg(5)->Arg(12)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_GerarAnexacao(benchmark::State& estado) {
  Armazem a = armazem_de(kAnexacao, Formalismo::DCG);
  gerar(estado, a, Formalismo::DCG, 6);
}
BENCHMARK(BM_GerarAnexacao)->Unit(benchmark::kMillisecond);

// The tutorial of an analysis against the analysis alone: the attachment
// grammar with an adjective and 34 rules the sentence never uses but the
// chart predicts (40 rules), and a sentence of 30 words, the whole tutorial
// made and written as text, every step kept.
std::string gramatica_de_40_regras() {
  std::string g = std::string(kAnexacao) + "n(N) --> adj, n(N).\r\nadj --> [grande].\r\n";
  // Alternatives predicted at every noun phrase and verb phrase, never
  // completed over this sentence.
  for (int k = 0; k < 17; ++k) {
    g += "np(N) --> det(N), raro" + std::to_string(k) + ", n(N).\r\n";
    g += "vp(N) --> raro" + std::to_string(k) + ", v(N).\r\n";
  }
  for (int k = 0; k < 17; ++k) g += "raro" + std::to_string(k) + " --> [r" + std::to_string(k) + "].\r\n";
  return g;
}

// 6 + 3 * 8 = 30 words.
std::string frase_de_30_palavras() {
  std::string f = "o menino viu o grande menino";
  for (int k = 0; k < 8; ++k) f += " com o telescopio";
  return f;
}

void BM_PassoAPasso(benchmark::State& estado) {
  const Sessao sessao(FonteGramatica::bytes(gramatica_de_40_regras()), Formalismo::DCG);
  const std::string frase = frase_de_30_palavras();
  size_t passos = 0, bytes = 0;
  for (auto _ : estado) {
    const PassoAPasso p = sessao.passo_a_passo(frase, {}, 0);
    const std::string texto = texto_passo_a_passo(p);
    passos = p.carta.size();
    bytes = texto.size();
    benchmark::DoNotOptimize(texto.data());
  }
  estado.counters["passos_da_carta"] = static_cast<double>(passos);
  estado.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PassoAPasso)->Unit(benchmark::kMillisecond);

void BM_AnaliseSemPassos(benchmark::State& estado) {
  const Sessao sessao(FonteGramatica::bytes(gramatica_de_40_regras()), Formalismo::DCG);
  const std::string frase = frase_de_30_palavras();
  for (auto _ : estado) {
    const ResultadoAnalise r = sessao.analisar(frase);
    benchmark::DoNotOptimize(r.total);
  }
}
BENCHMARK(BM_AnaliseSemPassos)->Unit(benchmark::kMillisecond);

}  // namespace
