// The tutorial of an analysis against the analysis alone: a DCG of 40
// rules (attachment ambiguity with agreement, and rules the sentence never
// uses but the chart predicts) and a sentence of 30 words, the whole
// tutorial made and written as text, every step kept.
#include <benchmark/benchmark.h>

#include "analise/sessao.h"

using namespace velcora;

namespace {

std::string gramatica_de_40_regras() {
  std::string g =
      "s --> np(N), vp(N).\r\n"
      "np(N) --> det(N), n(N).\r\n"
      "np(N) --> np(N), pp.\r\n"
      "pp --> p, np(_).\r\n"
      "vp(N) --> v(N), np(_).\r\n"
      "vp(N) --> vp(N), pp.\r\n"
      "n(N) --> adj, n(N).\r\n";
  // Alternatives predicted at every noun phrase and verb phrase, never
  // completed over this sentence.
  for (int k = 0; k < 17; ++k) {
    g += "np(N) --> det(N), raro" + std::to_string(k) + ", n(N).\r\n";
    g += "vp(N) --> raro" + std::to_string(k) + ", v(N).\r\n";
  }
  g += "det(sg) --> [o].\r\ndet(pl) --> [os].\r\nn(sg) --> [menino].\r\nn(pl) --> [meninos].\r\n"
       "n(sg) --> [telescopio].\r\nv(sg) --> [viu].\r\nv(pl) --> [viram].\r\np --> [com].\r\nadj --> [grande].\r\n";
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
