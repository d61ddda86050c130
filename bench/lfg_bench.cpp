// Benchmark of the LFG f-structures: a chain of n rules
// x1 --> x2<(i A)=!,(i B)=!> ... over one word, whose f-structure shares
// each level under two attributes (written out as copies it would double
// with every rule). The whole analysis: compiling the grammar, parsing,
// solving, and writing the report and the JSON document.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "analise/analise.h"
#include "analise/leitura.h"

namespace fs = std::filesystem;
using namespace velcora;

namespace {

Armazem cadeia(int n) {
  std::string g;
  for (int k = 1; k <= n; ++k)
    g += "x" + std::to_string(k) + " --> x" + std::to_string(k + 1) + "<(i A)=!,(i B)=!>\r\n";
  g += "a: x" + std::to_string(n + 1) + "\r\n";
  fs::path pasta = fs::temp_directory_path() / ("velcora-bench-lfg-" + std::to_string(::getpid()));
  fs::create_directories(pasta);
  std::ofstream(pasta / "g.lfg", std::ios::binary) << g;
  Armazem a = ler_gramatica_para_analise(pasta / "g.lfg", Formalismo::LFG);
  fs::remove_all(pasta);
  return a;
}

// The analysis alone: compiling, parsing and solving.
void BM_CadeiaLfg(benchmark::State& estado) {
  Armazem a = cadeia(static_cast<int>(estado.range(0)));
  for (auto _ : estado) {
    ResultadoAnalise r = Analisador(a, Formalismo::LFG).analisar({"a"});
    benchmark::DoNotOptimize(r.total);
  }
}
BENCHMARK(BM_CadeiaLfg)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

// The text report and the JSON document of that analysis: an attribute-value
// matrix nested n deep is indented n times, so its size grows with the square
// of n even with each structure written once.
void BM_CadeiaLfgRelatorio(benchmark::State& estado) {
  ResultadoAnalise r = Analisador(cadeia(static_cast<int>(estado.range(0))), Formalismo::LFG).analisar({"a"});
  for (auto _ : estado) {
    std::string texto = texto_analise(r) + json_analise(r);
    benchmark::DoNotOptimize(texto.size());
  }
  estado.counters["bytes"] = static_cast<double>((texto_analise(r) + json_analise(r)).size());
}
BENCHMARK(BM_CadeiaLfgRelatorio)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace
