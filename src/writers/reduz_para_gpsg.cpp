// The GPSG writer for a DCG or an LFG source: the rules of the store become
// immediate dominance rules with heads, plus linear precedence, and the lexicon
// gets the feature bundles of the classes the user names.
#include <string>

#include "store/tutorial.h"
#include "writers/escritores.h"
#include "writers/gpsg_estagios.h"

namespace velcora {

// Reads the store left by the DCG or the LFG reader, never the source
// formalism; changes the rule table in place. The output file is opened only
// after the questions, and closed after the closing banner.
void reduz_para_gpsg(ContextoReducao& ctx) {
  ArquivoSaida& trace = ctx.arq_tutorial;
  TabelasGpsg g;
  g.num_regras = ctx.armazem.num_regras();

  banner_inicio_escritor(trace);
  formatar_greibach(ctx, g);
  reconhecer_classes(ctx, g);
  anotar_nucleos(ctx, g);
  recuperar_precedencias(ctx, g);
  remover_duplicatas(ctx, g);

  ctx.arq_gramatica.abrir(ctx.caminho("formalismo_gerado"));
  escrever_gpsg(ctx, g);
  secao(trace, "Montagem da GPSG");
  relatar_limites(ctx, {
      {g.intermediarios_sem_lugar.size(),
       "termo(s) intermediário(s) além das 100 regras não foram criados; seus pré-terminais ficaram nos corpos"},
      {g.precedencias_sem_lugar.size(), "declaração(ões) de precedência além das 100 primeiras não foram registradas"},
  });
  banner_fim_escritor(trace);
  ctx.arq_gramatica.fechar();
}

}  // namespace velcora
