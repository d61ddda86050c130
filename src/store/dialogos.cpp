// The yes/no buttons among those a question offers.
#include "store/dialogos.h"

#include <algorithm>

namespace velcora {

namespace {
bool oferece(const std::vector<Botao>& botoes, Botao b) {
  return std::find(botoes.begin(), botoes.end(), b) != botoes.end();
}
}  // namespace

Botao botao_afirmativo(const std::vector<Botao>& botoes) {
  return oferece(botoes, Botao::sim) ? Botao::sim : Botao::ok;
}

Botao botao_negativo(const std::vector<Botao>& botoes) {
  return oferece(botoes, Botao::nao) ? Botao::nao : Botao::cancelar;
}

}  // namespace velcora
