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
void reduz_para_gpsg(Armazem& armazem, Tutorial& trace, Saida& gerado, Dialogos& dialogos) {
  TabelasGpsg g;
  g.num_regras = armazem.num_regras();

  banner_inicio_escritor(trace);
  formatar_greibach(armazem, trace, g);
  reconhecer_classes(dialogos, trace, g);
  anotar_nucleos(armazem, trace, g);
  recuperar_precedencias(armazem, trace, g);
  remover_duplicatas(armazem, g);

  gerado.abrir();
  escrever_gpsg(armazem, gerado, g);
  secao(trace, "Montagem da GPSG");
  trace.relatar_limites({
      {g.intermediarios_sem_lugar.size(),
       "termo(s) intermediário(s) além das 100 regras não foram criados; seus pré-terminais ficaram nos corpos"},
      {g.precedencias_sem_lugar, "declaração(ões) de precedência além das 100 primeiras não foram registradas"},
  });
  banner_fim_escritor(trace);
  gerado.fechar();
}

}  // namespace velcora
