// Filing the store's slots by category, so that a pass over the lexicon does
// not walk the whole rule table once per entry.
#include "readers/indice_termos.h"

namespace velcora {

IndiceDeTermos::IndiceDeTermos(Armazem& a) {
  for (int r = 1; r <= MAX_REGRAS && !a.regras(r, 1).categoria.empty(); ++r)
    for (int t = 1; t <= MAX_TERMOS && !a.regras(r, t).categoria.empty(); ++t)
      por_categoria_[a.regras(r, t).categoria].push_back({r, t, &a.regras(r, t)});
}

const std::pmr::vector<OcorrenciaDeTermo>& IndiceDeTermos::de(const std::string& categoria) const {
  static const std::pmr::vector<OcorrenciaDeTermo> nenhuma;
  auto achada = por_categoria_.find(categoria);
  return achada == por_categoria_.end() ? nenhuma : achada->second;
}

}  // namespace velcora
