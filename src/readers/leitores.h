// The readers: each clears the store, reads the grammar into it and traces
// every step. A grammar file that cannot be read throws ErroES after the
// opening banner and the clearing are traced.
#pragma once

#include "store/armazem.h"
#include "store/fonte_gramatica.h"
#include "store/tutorial.h"

namespace velcora {

void extrai_dcg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial);
void extrai_lfg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial);
void extrai_gpsg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial);

}  // namespace velcora
