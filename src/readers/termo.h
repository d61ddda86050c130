// A rule term as the readers read it, and its block in the trace.
#pragma once

#include <string>

#include "store/armazem.h"
#include "store/tutorial.h"

namespace velcora {

// A head or body term: its category and its argument text (the arguments in
// a DCG, the schemas in an LFG, the features in a GPSG).
struct Termo {
  std::string categoria;
  std::string argumentos;
};

// Copies the term into a slot of the store.
inline void guardar_termo_em(meta_regras& slot, const Termo& termo) {
  slot.categoria = termo.categoria;
  slot.argumentos = termo.argumentos;
}

// Appends the term's trace block: "categoria: " + the category, then, when
// there are arguments, `rotulo` + ": " + the arguments, each line with its
// CR, and one more CR. Appended in place: a rule's block holds up to 100 terms.
inline void acrescentar_termo(std::string& texto, const Termo& termo, const char* rotulo) {
  texto.append("categoria: ").append(termo.categoria) += CR;
  if (!termo.argumentos.empty()) texto.append(rotulo).append(": ").append(termo.argumentos) += CR;
  texto += CR;
}

}  // namespace velcora
