// Timings of whole reductions (reader, writer and every flushed write) on the
// help grammars and on grammars that fill the store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "reducao/despacho.h"

namespace fs = std::filesystem;
using namespace velcora;

namespace {

std::string ler(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

// 50 rules whose bodies hold 99 terms, then 50 lexical lines: 100 kept lines.
std::string lfg_que_enche_o_armazem() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    texto += "regra_" + std::to_string(r) + " -->";
    for (int t = 0; t < 99; ++t) texto += " termo_" + std::to_string(t) + "<(i Suj)=!>";
    texto += "\r\n";
  }
  for (int j = 0; j < 50; ++j) texto += "palavra" + std::to_string(j) + ": termo_" + std::to_string(j) + ", (i Num)=sg\r\n";
  return texto;
}

void reduzir_em_laco(benchmark::State& estado, Formalismo fonte, Formalismo alvo, const std::string& gramatica,
                     const std::string& extensao) {
  fs::path pasta = fs::temp_directory_path() / ("velcora-bench-" + std::to_string(::getpid()));
  fs::create_directories(pasta);
  fs::path arquivo = pasta / ("gramatica." + extensao);
  std::ofstream(arquivo, std::ios::binary) << gramatica;
  DialogosRoteirizados dialogos;
  for (auto _ : estado) {
    ContextoReducao ctx(dialogos);
    ctx.pasta = pasta;
    ctx.arquivo_atual = arquivo;
    reduzir(ctx, fonte, alvo);
  }
  fs::remove_all(pasta);
}

void BM_LfgParaDcg_Ajuda(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::LFG, Formalismo::DCG, ler(fs::path(VELCORA_EXEMPLOS) / "exemplo.lfg"), "lfg");
}
BENCHMARK(BM_LfgParaDcg_Ajuda);

void BM_LfgParaDcg_ArmazemCheio(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::LFG, Formalismo::DCG, lfg_que_enche_o_armazem(), "lfg");
}
BENCHMARK(BM_LfgParaDcg_ArmazemCheio);

}  // namespace

BENCHMARK_MAIN();
