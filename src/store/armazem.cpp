// The grammar store's walks and its clearing.
#include "store/armazem.h"

#include <stdexcept>

#include "store/tutorial.h"

namespace velcora {

void Armazem::fora_da_tabela(int n) { throw std::out_of_range("índice fora da tabela: " + std::to_string(n)); }

int Armazem::num_regras() const {
  int r = 0;
  while (r < MAX_REGRAS && !regras(r + 1, 1).categoria.empty()) ++r;
  return r;
}

int Armazem::num_termos(int r) const {
  int t = 0;
  while (t < MAX_TERMOS && !regras(r, t + 1).categoria.empty()) ++t;
  return t;
}

int Armazem::num_lexico() const {
  int j = 0;
  while (j < MAX_LEXICO && !lexico(j + 1).item.empty()) ++j;
  return j;
}

void Armazem::limpar() {
  for (auto& termo : regras_) termo = meta_regras{};
  for (auto& entrada : lexico_) entrada = meta_lexico{};
}

void inicializar_estruturas(Armazem& armazem, Saida& tutorial) {
  armazem.limpar();
  secao(tutorial, "Inicialização das estruturas da metalinguagem");
}

}  // namespace velcora
