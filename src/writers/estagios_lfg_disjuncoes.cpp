// Disjunction check: counts the rows of every head of the working table and
// traces each row that repeats a head already seen.
#include <string>

#include "store/cp1252.h"
#include "store/tutorial.h"
#include "writers/estagios_lfg.h"

namespace velcora {

void verificar_disjuncoes(Saida& trace, EstadoLfg& estado) {
  secao(trace, "Verificação da ocorrência de disjunções nas regras");
  estado.disjuncoes.clear();
  bool alguma = false;
  for (int r = 1, linhas = estado.num_linhas(); r <= linhas; ++r) {
    const std::string& cabeca = estado.regras_ordenadas(r, 1).categoria;
    bool achou = false;
    for (disjuncao& d : estado.disjuncoes) {
      if (d.categoria != cabeca) continue;
      ++d.ocorrencias;
      achou = true;
      break;
    }
    if (achou) {
      trace.escrever(cp1252("disjunção na linha ") + std::to_string(r) + CR);
      alguma = true;
    } else {
      estado.disjuncoes.push_back({cabeca, 1});
    }
  }
  if (alguma) trace.escrever(std::string(1, CR));
}

}  // namespace velcora
