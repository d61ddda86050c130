// The writers: each builds the target grammar from the store, writes it to
// "formalismo_gerado" and traces its stages.
#pragma once

#include "reducao/contexto.h"

namespace velcora {

void reduz_lfg_dcg(ContextoReducao& ctx);
void reduz_gpsg_dcg(ContextoReducao& ctx);
void reduz_dcg_lfg(ContextoReducao& ctx);
void reduz_gpsg_lfg(ContextoReducao& ctx);
void reduz_para_gpsg(ContextoReducao& ctx);

}  // namespace velcora
