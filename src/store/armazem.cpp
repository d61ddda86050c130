// The grammar store's walks and its clearing.
#include "store/armazem.h"

#include <stdexcept>

#include "store/tutorial.h"

namespace velcora {

// No length is stored: each count walks from element 1 to the first empty key field, so whatever
// lies after a gap is not counted.
void Armazem::fora_da_tabela(int n) { throw std::out_of_range("índice fora da tabela: " + std::to_string(n)); }

int Armazem::num_regras() const {
  return comprimento_da_lista(MAX_REGRAS, [this](int r) -> const meta_regras& { return regras(r, 1); });
}

int Armazem::num_termos(int r) const {
  return comprimento_da_lista(MAX_TERMOS, [this, r](int t) -> const meta_regras& { return regras(r, t); });
}

int Armazem::num_lexico() const {
  // The limit is tested first, since with a full table lexico(101) would throw.
  int j = 0;
  while (j < MAX_LEXICO && !lexico(j + 1).item.empty()) ++j;
  return j;
}

void Armazem::limpar() {
  // Elements are reset in place, so the vectors keep the fixed size that indice() relies on.
  for (auto& termo : regras_) termo = meta_regras{};
  for (auto& entrada : lexico_) entrada = meta_lexico{};
}

void inicializar_estruturas(Armazem& armazem, Saida& tutorial) {
  armazem.limpar();
  secao(tutorial, "Inicialização das estruturas da metalinguagem");
}

}  // namespace velcora
