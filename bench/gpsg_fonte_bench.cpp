// GPSG -> DCG and GPSG -> LFG on the help grammar and on a grammar that fills
// the store with featured terms and subcategorized words.
#include <string>
#include <vector>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

// The schema question gets No: the automatic names stand.
const std::vector<std::string> kRespostas = {"nao"};

void BM_GpsgParaDcg_Ajuda(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::GPSG, Formalismo::DCG, exemplo("exemplo.gps"));
}
BENCHMARK(BM_GpsgParaDcg_Ajuda);

void BM_GpsgParaDcg_ArmazemCheio(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::GPSG, Formalismo::DCG, gpsg_cheia());
}
BENCHMARK(BM_GpsgParaDcg_ArmazemCheio);

void BM_GpsgParaLfg_Ajuda(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::GPSG, Formalismo::LFG, exemplo("exemplo.gps"), kRespostas);
}
BENCHMARK(BM_GpsgParaLfg_Ajuda);

void BM_GpsgParaLfg_ArmazemCheio(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::GPSG, Formalismo::LFG, gpsg_cheia(), kRespostas);
}
BENCHMARK(BM_GpsgParaLfg_ArmazemCheio);

}  // namespace
}  // namespace velcora::bench
