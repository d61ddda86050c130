// DCG -> LFG on the help grammar and on a grammar that fills the store, with
// the schema dialogue declined and with it gone through box by box.
#include <string>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

// 50 rules over 5 heads whose bodies hold 99 terms with two arguments each,
// then 50 lexical lines for the first 50 body categories: the reader's 100
// kept lines, 2450 schemas, 10 disjunctions' worth of rows.
std::string dcg_que_enche_o_armazem() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    texto += "regra_" + std::to_string(r % 5) + "(Numero) -->";
    for (int t = 0; t < 99; ++t) texto += " termo_" + std::to_string(t) + "(Numero,Genero)" + (t < 98 ? "," : ".");
    texto += "\r\n";
  }
  for (int j = 0; j < 50; ++j) texto += "termo_" + std::to_string(j) + "(singular,masculino) --> [palavra" + std::to_string(j) + "].\r\n";
  return texto;
}

void BM_DcgParaLfg_Ajuda(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::DCG, Formalismo::LFG, exemplo("exemplo.dcg"));
}
BENCHMARK(BM_DcgParaLfg_Ajuda);

void BM_DcgParaLfg_AjudaComEsquemas(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::DCG, Formalismo::LFG, exemplo("exemplo.dcg"), {"sim", "(i Suj)=!", "i=!"});
}
BENCHMARK(BM_DcgParaLfg_AjudaComEsquemas);

void BM_DcgParaLfg_ArmazemCheio(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::DCG, Formalismo::LFG, dcg_que_enche_o_armazem());
}
BENCHMARK(BM_DcgParaLfg_ArmazemCheio);

// Yes, then every input box cancelled: 2450 boxes, each traced.
void BM_DcgParaLfg_ArmazemCheioComDialogo(benchmark::State& estado) {
  reduzir_em_laco(estado, Formalismo::DCG, Formalismo::LFG, dcg_que_enche_o_armazem(), {"sim"});
}
BENCHMARK(BM_DcgParaLfg_ArmazemCheioComDialogo);

}  // namespace
}  // namespace velcora::bench
