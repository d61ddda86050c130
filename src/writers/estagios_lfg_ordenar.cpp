// Ordering: the store rules are copied into the working table so that the
// rules sharing a head stand together, and the new order is traced.
#include <algorithm>
#include <string>

#include "store/tutorial.h"
#include "writers/estagios_lfg.h"

namespace velcora {

namespace {

bool ja_usada(const EstadoLfg& estado, int regra) {
  return std::find(estado.regras_usadas.begin(), estado.regras_usadas.end(), regra) != estado.regras_usadas.end();
}

// Copies store rule `regra` into row `linha`, every slot up to the first empty one.
void copiar_regra(const Armazem& a, int regra, EstadoLfg& estado, int linha) {
  int termos = a.num_termos(regra);
  for (int t = 1; t <= termos; ++t) {
    const meta_regras& origem = a.regras(regra, t);
    nregras& destino = estado.regras_ordenadas(linha, t);
    destino.categoria = origem.categoria;
    destino.argumentos = origem.argumentos;
    destino.pre_terminal = origem.pre_terminal;
  }
}

}  // namespace

void ordenar_regras(const Armazem& a, Saida& trace, EstadoLfg& estado) {
  const int n = a.num_regras();
  int k = 1;
  for (int i = 1; i <= n; ++i) {
    if (ja_usada(estado, i)) continue;
    copiar_regra(a, i, estado, k++);
    const std::string& cabeca = a.regras(i, 1).categoria;
    for (int j = i + 1; j <= n; ++j) {
      if (a.regras(j, 1).categoria != cabeca || ja_usada(estado, j)) continue;
      copiar_regra(a, j, estado, k++);
      estado.regras_usadas.push_back(j);
    }
  }

  secao(trace, "Ordenação das regras");
  for (int r = 1, linhas = estado.num_linhas(); r <= linhas; ++r) {
    std::string linha = estado.regras_ordenadas(r, 1).categoria + " --> ";
    for (int t = 2, n = estado.num_termos(r); t <= n; ++t) linha += estado.regras_ordenadas(r, t).categoria + " ";
    trace.escrever(linha + CR);
  }
}

}  // namespace velcora
