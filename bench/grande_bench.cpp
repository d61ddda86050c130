// Every reduction of the largest grammar whose sisters are all different:
// 100 rules of 99 body terms, each term a name of its own (about 108 KiB),
// in each formalism. Linear precedence meets 100 × 4851 pairs of sisters and
// the schema stage 9900 prompts of a whole rule each; tools/medir_grande.sh
// measures the same reductions as whole processes, with memory.
#include <cstdio>
#include <string>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

// Rule r has the terms term<99r> to term<99r+98>, five digits each, joined
// by `separador`; `fim` closes each rule.
std::string grande(const char* separador, const char* fim) {
  std::string texto;
  char nome[16];
  for (int r = 0; r < 100; ++r) {
    texto += "regra" + std::to_string(r) + " -->";
    for (int t = 0; t < 99; ++t) {
      std::snprintf(nome, sizeof nome, "term%05d", r * 99 + t);
      texto += (t ? separador : " ") + std::string(nome);
    }
    texto += std::string(fim) + "\r\n";
  }
  return texto;
}

// Yes to the one question; every box then cancelled.
const std::vector<std::string> kSim = {"sim"};

void BM_Grande_DcgParaLfg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::DCG, Formalismo::LFG, grande(", ", "."), kSim); }
void BM_Grande_DcgParaGpsg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::DCG, Formalismo::GPSG, grande(", ", "."), kSim); }
void BM_Grande_GpsgParaLfg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::GPSG, Formalismo::LFG, grande(", ", ""), kSim); }
void BM_Grande_GpsgParaDcg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::GPSG, Formalismo::DCG, grande(", ", ""), kSim); }
void BM_Grande_LfgParaDcg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::LFG, Formalismo::DCG, grande(" ", ""), kSim); }
void BM_Grande_LfgParaGpsg(benchmark::State& e) { reduzir_em_laco(e, Formalismo::LFG, Formalismo::GPSG, grande(" ", ""), kSim); }
BENCHMARK(BM_Grande_DcgParaLfg);
BENCHMARK(BM_Grande_DcgParaGpsg);
BENCHMARK(BM_Grande_GpsgParaLfg);
BENCHMARK(BM_Grande_GpsgParaDcg);
BENCHMARK(BM_Grande_LfgParaDcg);
BENCHMARK(BM_Grande_LfgParaGpsg);

}  // namespace
}  // namespace velcora::bench
