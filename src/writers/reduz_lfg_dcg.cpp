// The DCG writer for an LFG source: the phrase structure and the lexicon of
// the store become DCG rules without arguments; the schemas are dropped.
#include <string>

#include "store/tutorial.h"
#include "writers/escritores.h"

namespace velcora {

void reduz_lfg_dcg(const Armazem& a, Tutorial& trace, Saida& saida) {

  banner_inicio_escritor(trace);
  saida.abrir();
  secao(trace, "Formatação das regras gramaticais");

  // "head --> t1, t2." per rule; a rule with only its head keeps " --> " and no period.
  for (int r = 1; r <= MAX_REGRAS && !a.regras(r, 1).categoria.empty(); ++r) {
    int n = a.num_termos(r);
    std::string linha;
    for (int k = 1; k <= n; ++k) {
      linha += a.regras(r, k).categoria;
      linha += k == 1 ? " --> " : k < n ? ", " : ".";
    }
    saida.escrever(linha + CR);
  }

  secao(trace, "Formatação do léxico");
  // The CR comes first, so an empty line parts rules from lexicon and the file ends without one.
  for (int j = 1; j <= MAX_LEXICO && !a.lexico(j).item.empty(); ++j)
    saida.escrever(CR + a.lexico(j).categoria + " --> [" + a.lexico(j).item + "].");

  saida.fechar();
  secao(trace, "Montagem da DCG");
  banner_fim_escritor(trace);
}

}  // namespace velcora
