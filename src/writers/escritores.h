// The writers: each builds the target grammar from the store, writes it to
// `gerado` ("formalismo_gerado") and traces its stages. The output is begun
// only after the questions, so that the previous file stays while the user
// answers, and ended after the closing banner. Only the writer to GPSG
// changes the store (its rules become the target's).
#pragma once

#include "store/armazem.h"
#include "store/dialogos.h"
#include "store/saida.h"
#include "store/tutorial.h"

namespace velcora {

void reduz_lfg_dcg(const Armazem& armazem, Tutorial& tutorial, Saida& gerado);
void reduz_gpsg_dcg(const Armazem& armazem, Tutorial& tutorial, Saida& gerado);
void reduz_dcg_lfg(const Armazem& armazem, Tutorial& tutorial, Saida& gerado, Dialogos& dialogos);
void reduz_gpsg_lfg(const Armazem& armazem, Tutorial& tutorial, Saida& gerado, Dialogos& dialogos);
void reduz_para_gpsg(Armazem& armazem, Tutorial& tutorial, Saida& gerado, Dialogos& dialogos);

}  // namespace velcora
