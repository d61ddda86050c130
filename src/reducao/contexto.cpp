// Reporting what did not fit in a table.
#include "reducao/contexto.h"

#include "store/cp1252.h"
#include "store/tutorial.h"

namespace velcora {

// Reports each exceeded limit twice: ctx.limites_excedidos keeps the UTF-8 line, while the trace
// gets it in Windows-1252 closed by CR. relatar_limites skips zero counts and adds one blank line
// only when something was reported.
void avisar_limite(ContextoReducao& ctx, const std::string& descricao) {
  std::string linha = "limite excedido: " + descricao;
  ctx.limites_excedidos.push_back(linha);
  ctx.arq_tutorial.escrever(cp1252(linha) + CR);
}

void relatar_limites(ContextoReducao& ctx, std::initializer_list<Excedente> excedentes) {
  bool algum = false;
  for (const Excedente& e : excedentes) {
    if (e.quantos == 0) continue;
    avisar_limite(ctx, std::to_string(e.quantos) + " " + e.descricao);
    algum = true;
  }
  if (algum) ctx.arq_tutorial.escrever(CR);
}

}  // namespace velcora
