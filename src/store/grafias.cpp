// The names as written, kept beside the store.
#include "store/grafias.h"

#include <algorithm>

namespace velcora {

// Entries sit in nomes_ in the order first noted and indice_ maps each name to its position there,
// so lookups and ordered listings share one record.
void Grafias::anotar(std::string_view nome, std::string_view grafia) {
  auto [it, novo] = indice_.try_emplace(std::string(nome), nomes_.size());
  if (novo) {
    nomes_.push_back({std::string(nome), {std::string(grafia)}});
    // Only a name's first spelling counts: "sentena" noted as itself and later as "sentença"
    // leaves alteradas_ at 0, and de still gives nullptr.
    if (grafia != nome) ++alteradas_;
    return;
  }
  std::vector<std::string>& grafias = nomes_[it->second].grafias;
  if (std::find(grafias.begin(), grafias.end(), grafia) == grafias.end()) grafias.emplace_back(grafia);
}

const std::string* Grafias::de(std::string_view nome) const {
  if (alteradas_ == 0) return nullptr;
  auto it = indice_.find(std::string(nome));
  if (it == indice_.end()) return nullptr;
  const NomeComGrafias& n = nomes_[it->second];
  // The pointer aims into this name's grafias, so noting another spelling of it can invalidate the
  // pointer.
  return n.grafias.front() == n.nome ? nullptr : &n.grafias.front();
}

std::vector<Grafias::NomeGrafado> Grafias::grafadas() const {
  std::vector<NomeGrafado> grafadas;
  for (const NomeComGrafias& n : nomes_)
    if (n.grafias.front() != n.nome) grafadas.push_back({n.nome, n.grafias.front()});
  return grafadas;
}

std::vector<Grafias::NomeComGrafias> Grafias::com_varias_grafias() const {
  std::vector<NomeComGrafias> varias;
  for (const NomeComGrafias& n : nomes_)
    if (n.grafias.size() > 1) varias.push_back(n);
  return varias;
}

}  // namespace velcora
