// The pre-terminal pass. The slots of each category come from an index of the
// store, in the order a walk over the whole table would meet them; the "H"
// slots of a sweep are merged into those by rule and slot number.
#include "readers/pre_terminais.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "readers/indice_termos.h"
#include "store/cp1252.h"
#include "store/tutorial.h"

namespace velcora {

void recuperar_pre_terminais(const IndiceDeTermos& indice, Armazem& armazem, Saida& tutorial, int n,
                             const ModoPreTerminais& modo) {
  secao(tutorial, "Recuperação dos símbolos pré-terminais");
  const auto& nucleos = indice.de("H");
  const std::string rotulo = cp1252("símbolo pré-terminal da regra ");
  auto antes = [](const OcorrenciaDeTermo& x, const OcorrenciaDeTermo& y) {
    return x.regra < y.regra || (x.regra == y.regra && x.termo < y.termo);
  };
  auto livres = [](const auto& ocorrencias) {
    std::vector<OcorrenciaDeTermo> resultado;
    for (const OcorrenciaDeTermo& o : ocorrencias)
      if (!o.slot->pre_terminal) resultado.push_back(o);
    return resultado;
  };
  std::string linhas;
  for (int j = 1; j <= n; ++j) {
    const std::string categoria = armazem.lexico(j).categoria;
    const auto& iguais = indice.de(categoria);
    std::vector<OcorrenciaDeTermo> marcados =
        modo.uma_vez_por_termo ? livres(iguais) : std::vector<OcorrenciaDeTermo>(iguais.begin(), iguais.end());
    if (modo.nucleos_h && categoria != "H") {
      const std::vector<OcorrenciaDeTermo> nucleos_livres = livres(nucleos);
      std::vector<OcorrenciaDeTermo> juntos;
      std::merge(marcados.begin(), marcados.end(), nucleos_livres.begin(), nucleos_livres.end(),
                 std::back_inserter(juntos), antes);
      marcados = std::move(juntos);
    }
    for (const OcorrenciaDeTermo& o : marcados) {
      o.slot->pre_terminal = true;
      linhas += rotulo + std::to_string(o.regra) + ": " + o.slot->categoria + CR;
    }
  }
  if (!linhas.empty() || modo.linha_vazia_sempre) tutorial.escrever(linhas + CR);
}

}  // namespace velcora
