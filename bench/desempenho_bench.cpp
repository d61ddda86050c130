// The reductions to GPSG on store-filling grammars, and GPSG to LFG through
// the schema dialogue: the cases the other benchmark files leave out.
#include <string>
#include <vector>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

// Yes to the classes, named after terms that are pre-terminal (termo_1,
// termo_2) and terms that are not (termo_60, termo_61).
const std::vector<std::string> kClasses = {"sim", "termo_1", "termo_2", "termo_60", "termo_61"};

void BM_DcgParaGpsg_ArmazemCheio(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::DCG, Formalismo::GPSG, dcg_cheia(), kClasses);
}
BENCHMARK(BM_DcgParaGpsg_ArmazemCheio);

void BM_LfgParaGpsg_ArmazemCheio(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::LFG, Formalismo::GPSG, lfg_cheia(), kClasses);
}
BENCHMARK(BM_LfgParaGpsg_ArmazemCheio);

// Yes to the schema question, then every one of the 2500 boxes cancelled.
void BM_GpsgParaLfg_ArmazemCheioComDialogo(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::GPSG, Formalismo::LFG, gpsg_cheia(), {"sim"});
}
BENCHMARK(BM_GpsgParaLfg_ArmazemCheioComDialogo);

}  // namespace
}  // namespace velcora::bench
