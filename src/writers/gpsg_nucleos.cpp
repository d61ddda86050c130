// Head notation in the reduction to GPSG: body terms of a named class become
// head daughters "H[n]", n the class's subcategorization number.
#include <string>

#include "store/tutorial.h"
#include "writers/gpsg_estagios.h"

namespace velcora {

// Classes are tried in their fixed order against the slot's current category,
// so a later class sees an H term left by an earlier one and does not match it.
// Heads are never replaced and the pre-terminal marks stay.
void anotar_nucleos(Armazem& a, Saida& tutorial, TabelasGpsg& g) {
  for (int r = 1; r <= g.num_regras; ++r) {
    for (int t = 2; t <= MAX_TERMOS && !a.regras(r, t).categoria.empty(); ++t) {
      meta_regras& slot = a.regras(r, t);
      for (auto& classe : g.classes_gramaticais) {
        if (classe.termo.empty() || slot.categoria != classe.termo) continue;
        if (classe.subcat.empty()) classe.subcat = std::to_string(g.contador_subcat++);
        slot.categoria = "H[" + classe.subcat + "]";
      }
    }
  }

  relatar_classes(tutorial, g, &ClasseGramatical::subcat, "Identificação das subcategorizações");
}

}  // namespace velcora
