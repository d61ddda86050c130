// The working table of the LFG writers and the lookup of a head's row count;
// the stages themselves live in estagios_lfg_*.cpp, one file per stage.
#include "writers/estagios_lfg.h"

#include <stdexcept>

namespace velcora {

void EstadoLfg::fora_da_tabela(int linha, int termo) {
  throw std::out_of_range("índice fora da tabela ordenada: " + std::to_string(linha) + "," + std::to_string(termo));
}

EstadoLfg::EstadoLfg() : tabela_(static_cast<size_t>(MAX_REGRAS) * MAX_TERMOS) {}

int EstadoLfg::num_linhas() const {
  return comprimento_da_lista(MAX_REGRAS, [this](int r) -> const nregras& { return regras_ordenadas(r, 1); });
}

int EstadoLfg::num_termos(int linha) const {
  return comprimento_da_lista(MAX_TERMOS, [this, linha](int t) -> const nregras& { return regras_ordenadas(linha, t); });
}

int EstadoLfg::ocorrencias(const std::string& categoria) const {
  for (const disjuncao& d : disjuncoes)
    if (d.categoria == categoria) return d.ocorrencias;
  return 0;
}

}  // namespace velcora
