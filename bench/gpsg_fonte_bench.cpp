// GPSG -> DCG and GPSG -> LFG on the help grammar and on a grammar that fills
// the store with featured terms and subcategorized words.
#include <string>
#include <vector>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

// 50 rules whose bodies hold 99 featured terms, then 50 words of distinct
// categories with the values 1 to 50: the 100 kept lines of the reader. Every
// H term is pre-terminal; a third of the values name no word, so the lookups
// of those terms run through the whole lexicon.
std::string gpsg_que_enche_o_armazem() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    texto += "regra_" + std::to_string(r) + " -->";
    for (int t = 0; t < 99; ++t) {
      std::string valor = std::to_string(1 + (r + t) % 75);
      texto += t % 2 ? " H[" + valor + "]," : " termo_" + std::to_string(t) + "[SUBCAT " + valor + "],";
    }
    texto += "\r\n";
  }
  for (int j = 1; j <= 50; ++j)
    texto += "< palavra" + std::to_string(j) + ", cat_" + std::to_string(j) + "[[SUBCAT " + std::to_string(j) +
             "][BAR 0]], {}, palavra" + std::to_string(j) + "' >\r\n";
  return texto;
}

// The schema question gets No: the automatic names stand.
const std::vector<std::string> kRespostas = {"nao"};

void BM_GpsgParaDcg_Ajuda(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::GPSG, Formalismo::DCG, exemplo("exemplo.gps"));
}
BENCHMARK(BM_GpsgParaDcg_Ajuda);

void BM_GpsgParaDcg_ArmazemCheio(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::GPSG, Formalismo::DCG, gpsg_que_enche_o_armazem());
}
BENCHMARK(BM_GpsgParaDcg_ArmazemCheio);

void BM_GpsgParaLfg_Ajuda(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::GPSG, Formalismo::LFG, exemplo("exemplo.gps"), kRespostas);
}
BENCHMARK(BM_GpsgParaLfg_Ajuda);

void BM_GpsgParaLfg_ArmazemCheio(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::GPSG, Formalismo::LFG, gpsg_que_enche_o_armazem(), kRespostas);
}
BENCHMARK(BM_GpsgParaLfg_ArmazemCheio);

}  // namespace
}  // namespace velcora::bench
