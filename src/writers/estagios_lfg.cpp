// The working table of the LFG writers and the lookup of a head's row count;
// the stages themselves live in estagios_lfg_*.cpp, one file per stage.
#include "writers/estagios_lfg.h"

#include <stdexcept>

namespace velcora {

namespace {
size_t indice(int linha, int termo) {
  if (linha < 1 || linha > MAX_REGRAS || termo < 1 || termo > MAX_TERMOS)
    throw std::out_of_range("índice fora da tabela ordenada: " + std::to_string(linha) + "," + std::to_string(termo));
  return static_cast<size_t>(linha - 1) * MAX_TERMOS + static_cast<size_t>(termo - 1);
}
}  // namespace

EstadoLfg::EstadoLfg() : tabela_(static_cast<size_t>(MAX_REGRAS) * MAX_TERMOS) {}

nregras& EstadoLfg::regras_ordenadas(int linha, int termo) { return tabela_[indice(linha, termo)]; }

const nregras& EstadoLfg::regras_ordenadas(int linha, int termo) const { return tabela_[indice(linha, termo)]; }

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
