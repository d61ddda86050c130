// LFG -> DCG on the help grammar and on a grammar that fills the store.
#include <string>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

void BM_LfgParaDcg_Ajuda(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::LFG, Formalismo::DCG, exemplo("exemplo.lfg"));
}
BENCHMARK(BM_LfgParaDcg_Ajuda);

void BM_LfgParaDcg_ArmazemCheio(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::LFG, Formalismo::DCG, lfg_cheia());
}
BENCHMARK(BM_LfgParaDcg_ArmazemCheio);

}  // namespace
}  // namespace velcora::bench
