// The rows of the analysis's formalisms.
#include "analise/perfil.h"

namespace velcora {

// The rows are static constants, so the reference returned stays valid for the whole run and
// callers may keep it.
const PerfilDeAnalise& perfil_de(Formalismo formalismo) {
  static constexpr PerfilDeAnalise kDcg{.argumentos = true, .esquemas = false, .categorias_por_tracos = false,
                                        .programa_prolog = true};
  static constexpr PerfilDeAnalise kLfg{.argumentos = false, .esquemas = true, .categorias_por_tracos = false,
                                        .programa_prolog = false};
  static constexpr PerfilDeAnalise kGpsg{.argumentos = false, .esquemas = false, .categorias_por_tracos = true,
                                        .programa_prolog = false};
  // There is no default label, which lets a compiler that checks enum switches warn when a new
  // formalism has no row here.
  switch (formalismo) {
    case Formalismo::DCG: return kDcg;
    case Formalismo::LFG: return kLfg;
    case Formalismo::GPSG: return kGpsg;
  }
  return kDcg;  // not reached: the switch names every formalism
}

}  // namespace velcora
