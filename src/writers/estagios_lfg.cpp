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
  int r = 0;
  while (r < MAX_REGRAS && !regras_ordenadas(r + 1, 1).categoria.empty()) ++r;
  return r;
}

int EstadoLfg::num_termos(int linha) const {
  int t = 0;
  while (t < MAX_TERMOS && !regras_ordenadas(linha, t + 1).categoria.empty()) ++t;
  return t;
}

int EstadoLfg::ocorrencias(const std::string& categoria) const {
  for (const disjuncao& d : disjuncoes)
    if (d.categoria == categoria) return d.ocorrencias;
  return 0;
}

}  // namespace velcora
