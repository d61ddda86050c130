// The reductions to GPSG on store-filling grammars, and GPSG to LFG through
// the schema dialogue: the cases the other benchmark files leave out.
#include <string>
#include <vector>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

// The store-filling grammars of tools/medir_desempenho.sh: 100 kept lines, 50
// rules of 99 body terms and 50 words whose categories are the first 50 body
// terms. To GPSG they give 49 intermediate rules, 1176 pairs of sisters met
// 50 times each (100 stated, the rest reported) and rules that are duplicates.
std::string dcg_cheia() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    texto += "regra_" + std::to_string(r % 5) + "(Numero) -->";
    for (int t = 0; t < 99; ++t) texto += " termo_" + std::to_string(t) + "(Numero,Genero)" + (t < 98 ? "," : ".");
    texto += "\r\n";
  }
  for (int j = 0; j < 50; ++j)
    texto += "termo_" + std::to_string(j) + "(singular,masculino) --> [palavra" + std::to_string(j) + "].\r\n";
  return texto;
}

std::string lfg_cheia() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    texto += "regra_" + std::to_string(r) + " -->";
    for (int t = 0; t < 99; ++t) texto += " termo_" + std::to_string(t) + "<(i Suj)=!>";
    texto += "\r\n";
  }
  for (int j = 0; j < 50; ++j) texto += "palavra" + std::to_string(j) + ": termo_" + std::to_string(j) + ", (i Num)=sg\r\n";
  return texto;
}

// 50 rules of 99 featured terms, every other one an H term, and 50 words with
// a subcategorization value each.
std::string gpsg_cheia() {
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
