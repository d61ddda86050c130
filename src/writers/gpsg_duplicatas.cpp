// Duplicate removal in the reduction to GPSG: a rule with the same head and
// the same body terms as an earlier one, in any order, is cleared.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "writers/gpsg_estagios.h"

namespace velcora {

std::vector<std::string_view> chave_regra(const Armazem& armazem, int r) {
  std::vector<std::string_view> chave;
  if (armazem.regras(r, 1).categoria.empty()) return chave;
  for (int t = 1; t <= MAX_TERMOS && !armazem.regras(r, t).categoria.empty(); ++t)
    chave.push_back(armazem.regras(r, t).categoria);
  std::sort(chave.begin() + 1, chave.end(), std::greater<>());
  return chave;
}

// The first of several equal rules stays; the cleared ones leave rows with an
// empty head inside the table, which the output skips. The keys are taken
// once and a cleared rule's key emptied, as taking them afresh would give.
// Two keys can be equal only when the rules have the same head and the same
// number of terms, so only such rules have their bodies sorted.
void remover_duplicatas(Armazem& a, const TabelasGpsg& g) {
  std::map<std::pair<std::string_view, int>, int> quantas;  // (head, terms) -> rules
  std::vector<std::pair<std::string_view, int>> forma(g.num_regras + 1);
  for (int r = 1; r <= g.num_regras; ++r) {
    int termos = 0;
    while (termos < MAX_TERMOS && !a.regras(r, termos + 1).categoria.empty()) ++termos;
    forma[r] = {a.regras(r, 1).categoria, termos};
    ++quantas[forma[r]];
  }
  std::vector<std::vector<std::string_view>> chaves(g.num_regras + 1);
  for (int r = 1; r <= g.num_regras; ++r)
    if (quantas[forma[r]] > 1) chaves[r] = chave_regra(a, r);
  for (int i = 1; i < g.num_regras; ++i) {
    if (chaves[i].empty()) continue;
    for (int j = i + 1; j <= g.num_regras; ++j) {
      if (chaves[j] != chaves[i]) continue;
      for (int t = 1; t <= MAX_TERMOS && !a.regras(j, t).categoria.empty(); ++t) a.regras(j, t) = meta_regras{};
      chaves[j].clear();
    }
  }
}

}  // namespace velcora
