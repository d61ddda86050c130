// LFG -> DCG on the help grammar and on a grammar that fills the store.
#include <string>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

// 50 rules whose bodies hold 99 terms with schemas, then 50 lexical lines:
// the 100 kept lines of the reader.
std::string lfg_que_enche_o_armazem() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    texto += "regra_" + std::to_string(r) + " -->";
    for (int t = 0; t < 99; ++t) texto += " termo_" + std::to_string(t) + "<(i Suj)=!>";
    texto += "\r\n";
  }
  for (int j = 0; j < 50; ++j)
    texto += "palavra" + std::to_string(j) + ": termo_" + std::to_string(j) + ", (i Num)=sg\r\n";
  return texto;
}

void BM_LfgParaDcg_Ajuda(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::LFG, Formalismo::DCG, exemplo("exemplo.lfg"));
}
BENCHMARK(BM_LfgParaDcg_Ajuda);

void BM_LfgParaDcg_ArmazemCheio(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::LFG, Formalismo::DCG, lfg_que_enche_o_armazem());
}
BENCHMARK(BM_LfgParaDcg_ArmazemCheio);

}  // namespace
}  // namespace velcora::bench
