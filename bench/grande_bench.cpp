// Every reduction of the largest grammar whose sisters are all different:
// 100 rules of 99 body terms, each term a name of its own (about 108 KiB),
// in each formalism. Linear precedence meets 100 × 4851 pairs of sisters and
// the schema stage 9900 prompts of a whole rule each; tools/medir_grande.sh
// measures the same reductions as whole processes, with memory.
#include <string>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

// Yes to the one question; every box then cancelled.
const std::vector<std::string> kSim = {"sim"};

void BM_Grande_DcgParaLfg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::DCG, Formalismo::LFG, gramatica_grande(Formalismo::DCG), kSim); }
void BM_Grande_DcgParaGpsg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::DCG, Formalismo::GPSG, gramatica_grande(Formalismo::DCG), kSim); }
void BM_Grande_GpsgParaLfg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::GPSG, Formalismo::LFG, gramatica_grande(Formalismo::GPSG), kSim); }
void BM_Grande_GpsgParaDcg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::GPSG, Formalismo::DCG, gramatica_grande(Formalismo::GPSG), kSim); }
void BM_Grande_LfgParaDcg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::LFG, Formalismo::DCG, gramatica_grande(Formalismo::LFG), kSim); }
void BM_Grande_LfgParaGpsg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::LFG, Formalismo::GPSG, gramatica_grande(Formalismo::LFG), kSim); }
BENCHMARK(BM_Grande_DcgParaLfg);
BENCHMARK(BM_Grande_DcgParaGpsg);
BENCHMARK(BM_Grande_GpsgParaLfg);
BENCHMARK(BM_Grande_GpsgParaDcg);
BENCHMARK(BM_Grande_LfgParaDcg);
BENCHMARK(BM_Grande_LfgParaGpsg);

}  // namespace
}  // namespace velcora::bench
