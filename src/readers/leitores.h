// The readers: each reads ctx.arquivo_atual into the cleared store and traces it.
#pragma once

#include "reducao/contexto.h"

namespace velcora {

void extrai_dcg(ContextoReducao& ctx);
void extrai_lfg(ContextoReducao& ctx);
void extrai_gpsg(ContextoReducao& ctx);

}  // namespace velcora
