// DCG -> LFG on the help grammar and on a grammar that fills the store, with
// the schema dialogue declined and with it gone through box by box.
#include <string>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

void BM_DcgParaLfg_Ajuda(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::DCG, Formalismo::LFG, exemplo("exemplo.dcg"));
}
BENCHMARK(BM_DcgParaLfg_Ajuda);

void BM_DcgParaLfg_AjudaComEsquemas(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::DCG, Formalismo::LFG, exemplo("exemplo.dcg"), {"sim", "(i Suj)=!", "i=!"});
}
BENCHMARK(BM_DcgParaLfg_AjudaComEsquemas);

void BM_DcgParaLfg_ArmazemCheio(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::DCG, Formalismo::LFG, dcg_cheia());
}
BENCHMARK(BM_DcgParaLfg_ArmazemCheio);

// Yes, then every input box cancelled: 2450 boxes, each traced.
void BM_DcgParaLfg_ArmazemCheioComDialogo(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::DCG, Formalismo::LFG, dcg_cheia(), {"sim"});
}
BENCHMARK(BM_DcgParaLfg_ArmazemCheioComDialogo);

}  // namespace
}  // namespace velcora::bench
