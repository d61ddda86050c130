// Filing the store's slots by category, so that a pass over the lexicon does
// not walk the whole rule table once per entry.
#include "readers/indice_termos.h"

namespace velcora {

IndiceDeTermos::IndiceDeTermos(Armazem& a, const std::vector<std::string>& categorias) : categorias_(categorias) {
  // Up to 10,000 slots against at most 101 categories: a slot of another
  // category costs one look-up and no list.
  for (const std::string& categoria : categorias_) por_categoria_.try_emplace(categoria);
  for (int r = 1; r <= MAX_REGRAS && !a.regras(r, 1).categoria.empty(); ++r)
    for (int t = 1; t <= MAX_TERMOS && !a.regras(r, t).categoria.empty(); ++t) {
      auto lista = por_categoria_.find(a.regras(r, t).categoria);
      if (lista != por_categoria_.end()) lista->second.push_back({r, t, &a.regras(r, t)});
    }
}

std::vector<std::string> categorias_do_lexico(const Armazem& a, int n) {
  std::vector<std::string> categorias;
  for (int j = 1; j <= n; ++j) categorias.push_back(a.lexico(j).categoria);
  return categorias;
}

std::span<const OcorrenciaDeTermo> IndiceDeTermos::de(const std::string& categoria) const {
  auto achada = por_categoria_.find(categoria);
  if (achada == por_categoria_.end()) return {};
  return achada->second;
}

}  // namespace velcora
