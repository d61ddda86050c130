// Linear precedence in the reduction to GPSG: the left-to-right order of the
// sisters that are not pre-terminal becomes statements "A < B".
#include <algorithm>
#include <string>
#include <unordered_map>

#include "store/tutorial.h"
#include "writers/gpsg_estagios.h"

namespace velcora {

namespace {

// Where each statement stands in `precedencias`. Every statement is there at
// most once, so looking it up here finds what the linear search would, without
// going through the whole table for every pair of sisters.
using IndiceDeDeclaracoes = std::unordered_map<std::string, size_t>;

// Records that A came before B in some body. A pair already stated in the
// other order is marked "erro" for good and never stated again; a category
// beside itself states nothing.
void registrar_par(TabelasGpsg& g, IndiceDeDeclaracoes& indice, const std::string& a, const std::string& b) {
  const std::string direta = a + " < " + b;
  const std::string inversa = b + " < " + a;
  bool ja_declarado = indice.count(direta) > 0;
  if (auto p = indice.find(inversa); p != indice.end()) {
    ja_declarado = true;
    g.precedencias[p->second].situacao = "erro";
  }
  if (ja_declarado || a == b) return;
  if (static_cast<int>(g.precedencias.size()) == MAX_PRECEDENCIAS) {
    g.precedencias_sem_lugar.insert(std::minmax(a, b));
    return;
  }
  indice.emplace(direta, g.precedencias.size());
  g.precedencias.push_back({direta, ""});
}

}  // namespace

void recuperar_precedencias(ContextoReducao& ctx, TabelasGpsg& g) {
  const Armazem& arm = ctx.armazem;
  IndiceDeDeclaracoes indice;  // `precedencias` starts empty: this stage alone fills it
  for (int r = 1; r <= g.num_regras; ++r) {
    for (int a = 2; a < MAX_TERMOS && !arm.regras(r, a + 1).categoria.empty(); ++a) {
      for (int b = a + 1; b <= MAX_TERMOS && !arm.regras(r, b).categoria.empty(); ++b) {
        const meta_regras& primeiro = arm.regras(r, a);
        const meta_regras& segundo = arm.regras(r, b);
        if (!primeiro.pre_terminal && !segundo.pre_terminal) registrar_par(g, indice, primeiro.categoria, segundo.categoria);
      }
    }
  }
  secao(ctx.arq_tutorial, "Recuperação das regras de precedência linear");
}

}  // namespace velcora
