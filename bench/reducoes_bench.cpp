// Every whole reduction the benchmarks time, registered from one table: the
// help grammars, the grammars that fill the store, grammars that make the
// GPSG writer build many intermediate terms, and the grammar of large bodies
// that tools/medir_grande.sh also measures as whole processes.
#include <functional>
#include <string>
#include <vector>

#include "bench_comum.h"

namespace velcora::bench {
namespace {

using F = Formalismo;
using Respostas = std::vector<std::string>;

// The class questions of the help grammars: the noun and verb classes named.
const Respostas kClassesDaAjuda = {"sim", "substantivo", "verbo", "<cancelar>", "<cancelar>"};
// The classes fall on intermediate rules, so the head notation has work too.
const Respostas kClassesIntermediarias = {"sim", "c1", "c50", "c98", "<cancelar>"};
// The classes of a store-filling grammar, named after terms that are
// pre-terminal (termo_1, termo_2) and terms that are not (termo_60, termo_61).
const Respostas kClassesDaCheia = {"sim", "termo_1", "termo_2", "termo_60", "termo_61"};
// Yes to the schema question, then every box cancelled (2450 to 9900 boxes, each traced).
const Respostas kSim = {"sim"};
// No to the schema question: the automatic names stand.
const Respostas kNao = {"nao"};

// One rule of 99 pre-terminals of distinct categories and one word per
// category: 98 intermediate terms, which with the rule fill 99 rows.
std::string com_muitos_intermediarios(F f) {
  std::string texto = "s -->";
  for (int k = 0; k < 99; ++k) texto += (f == F::DCG && k ? ", c" : " c") + std::to_string(k);
  texto += f == F::DCG ? ".\r\n" : "\r\n";
  for (int k = 0; k < 99; ++k)
    texto += f == F::DCG ? "c" + std::to_string(k) + " --> [w" + std::to_string(k) + "].\r\n"
                         : "w" + std::to_string(k) + ": c" + std::to_string(k) + "\r\n";
  return texto;
}

std::string ajuda(F f) { return exemplo("exemplo" + extensao_de(f)); }

struct Medida {
  const char* nome;
  F fonte;
  F alvo;
  std::function<std::string(F)> gramatica;  // called with the source formalism
  Respostas respostas;
};

const Medida kMedidas[] = {
    {"BM_DcgParaLfg_Ajuda", F::DCG, F::LFG, ajuda, {}},
    {"BM_DcgParaLfg_AjudaComEsquemas", F::DCG, F::LFG, ajuda, {"sim", "(i Suj)=!", "i=!"}},
    {"BM_DcgParaLfg_ArmazemCheio", F::DCG, F::LFG, gramatica_cheia, {}},
    {"BM_DcgParaLfg_ArmazemCheioComDialogo", F::DCG, F::LFG, gramatica_cheia, kSim},
    {"BM_LfgParaDcg_Ajuda", F::LFG, F::DCG, ajuda, {}},
    {"BM_LfgParaDcg_ArmazemCheio", F::LFG, F::DCG, gramatica_cheia, {}},
    {"BM_LfgParaGpsg_Ajuda", F::LFG, F::GPSG, ajuda, kClassesDaAjuda},
    {"BM_DcgParaGpsg_Ajuda", F::DCG, F::GPSG, ajuda, kClassesDaAjuda},
    {"BM_LfgParaGpsg_MuitosIntermediarios", F::LFG, F::GPSG, com_muitos_intermediarios, kClassesIntermediarias},
    {"BM_DcgParaGpsg_MuitosIntermediarios", F::DCG, F::GPSG, com_muitos_intermediarios, kClassesIntermediarias},
    {"BM_DcgParaGpsg_ArmazemCheio", F::DCG, F::GPSG, gramatica_cheia, kClassesDaCheia},
    {"BM_LfgParaGpsg_ArmazemCheio", F::LFG, F::GPSG, gramatica_cheia, kClassesDaCheia},
    {"BM_GpsgParaDcg_Ajuda", F::GPSG, F::DCG, ajuda, {}},
    {"BM_GpsgParaDcg_ArmazemCheio", F::GPSG, F::DCG, gramatica_cheia, {}},
    {"BM_GpsgParaLfg_Ajuda", F::GPSG, F::LFG, ajuda, kNao},
    {"BM_GpsgParaLfg_ArmazemCheio", F::GPSG, F::LFG, gramatica_cheia, kNao},
    {"BM_GpsgParaLfg_ArmazemCheioComDialogo", F::GPSG, F::LFG, gramatica_cheia, kSim},
    {"BM_Grande_DcgParaLfg", F::DCG, F::LFG, gramatica_grande, kSim},
    {"BM_Grande_DcgParaGpsg", F::DCG, F::GPSG, gramatica_grande, kSim},
    {"BM_Grande_GpsgParaLfg", F::GPSG, F::LFG, gramatica_grande, kSim},
    {"BM_Grande_GpsgParaDcg", F::GPSG, F::DCG, gramatica_grande, kSim},
    {"BM_Grande_LfgParaDcg", F::LFG, F::DCG, gramatica_grande, kSim},
    {"BM_Grande_LfgParaGpsg", F::LFG, F::GPSG, gramatica_grande, kSim},
};

const bool kRegistradas = [] {
  for (const Medida& m : kMedidas)
    benchmark::RegisterBenchmark(m.nome, [&m](benchmark::State& estado) {
      reduzir_em_laco(estado, m.fonte, m.alvo, m.gramatica(m.fonte), m.respostas);
    });
  return true;
}();

}  // namespace
}  // namespace velcora::bench
