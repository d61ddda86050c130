// DCG -> GPSG and LFG -> GPSG on the help grammars and on a grammar whose
// one rule needs an intermediate term for almost every body term.
#include <string>
#include <vector>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

const std::vector<std::string> kRespostas = {"sim", "substantivo", "verbo", "<cancelar>", "<cancelar>"};
// The classes fall on intermediate rules, so the head notation has work too.
const std::vector<std::string> kRespostasMuitos = {"sim", "c1", "c50", "c98", "<cancelar>"};

// One rule of 99 pre-terminals of distinct categories and one word per
// category: 98 intermediate terms, which with the rule fill 99 rows.
std::string lfg_com_muitos_intermediarios() {
  std::string texto = "s -->";
  for (int k = 0; k < 99; ++k) texto += " c" + std::to_string(k);
  texto += "\r\n";
  for (int k = 0; k < 99; ++k) texto += "w" + std::to_string(k) + ": c" + std::to_string(k) + "\r\n";
  return texto;
}

std::string dcg_com_muitos_intermediarios() {
  std::string texto = "s -->";
  for (int k = 0; k < 99; ++k) texto += (k ? ", c" : " c") + std::to_string(k);
  texto += ".\r\n";
  for (int k = 0; k < 99; ++k) texto += "c" + std::to_string(k) + " --> [w" + std::to_string(k) + "].\r\n";
  return texto;
}

void BM_LfgParaGpsg_Ajuda(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::LFG, Formalismo::GPSG, exemplo("exemplo.lfg"), kRespostas);
}
BENCHMARK(BM_LfgParaGpsg_Ajuda);

void BM_DcgParaGpsg_Ajuda(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::DCG, Formalismo::GPSG, exemplo("exemplo.dcg"), kRespostas);
}
BENCHMARK(BM_DcgParaGpsg_Ajuda);

void BM_LfgParaGpsg_MuitosIntermediarios(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::LFG, Formalismo::GPSG, lfg_com_muitos_intermediarios(), kRespostasMuitos);
}
BENCHMARK(BM_LfgParaGpsg_MuitosIntermediarios);

void BM_DcgParaGpsg_MuitosIntermediarios(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::DCG, Formalismo::GPSG, dcg_com_muitos_intermediarios(), kRespostasMuitos);
}
BENCHMARK(BM_DcgParaGpsg_MuitosIntermediarios);

}  // namespace
}  // namespace velcora::bench
