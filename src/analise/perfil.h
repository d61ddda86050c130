// What the analysis does differently for each formalism, as one row per
// formalism. Every part of the analysis, its renderers, its Prolog export
// and the windows' views read these fields and never compare formalisms, so
// a new formalism is one more row here: the switch that gives the rows has
// no default, and the build (-Werror=switch) stops until the row is written.
#pragma once

#include "store/formalismos.h"

namespace velcora {

struct PerfilDeAnalise {
  // Terms carry Prolog arguments, unified as Prolog does: a symbol is its
  // name and arity, the start symbol is shown as bound, the export writes
  // the arguments (DCG).
  bool argumentos;
  // Terms and entries carry schemas, solved into f-structures; a term
  // without one stands for "i=!" (LFG).
  bool esquemas;
  // A term's category is read from its features (H[n] resolved); the
  // entries' feature bundles are shown on the leaves, and no feature
  // constraint is applied, which the results say (GPSG).
  bool categorias_por_tracos;
  // A file a person wrote is a Prolog program: the analysis reads it as
  // Prolog reads it (dcg_prolog.h), and says where the reduction's line
  // reader reads it otherwise (DCG).
  bool programa_prolog;
};

const PerfilDeAnalise& perfil_de(Formalismo formalismo);

}  // namespace velcora
