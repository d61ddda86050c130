// The readers' pre-terminal pass: the rule terms whose category is the
// category of a lexical entry are marked as pre-terminal symbols, and each
// mark is traced as "símbolo pré-terminal da regra R: categoria". The DCG and
// LFG readers mark a term once, by the first entry of its category; the GPSG
// reader reports a term once per entry of its category and marks its head
// daughters "H" too. ModoPreTerminais holds these differences.
#pragma once

#include "readers/indice_termos.h"
#include "store/armazem.h"
#include "store/saida.h"

namespace velcora {

struct ModoPreTerminais {
  // True: a term already marked is neither marked nor traced again. False:
  // every entry of the term's category marks and traces it.
  bool uma_vez_por_termo;
  // True: in the sweep of each entry, every term "H" not marked yet is
  // marked as well (the GPSG head daughter), in rule and slot order.
  bool nucleos_h;
  // True: the closing empty line is written even when nothing was marked.
  bool linha_vazia_sempre;
};

inline constexpr ModoPreTerminais kPreTerminaisDcg{true, false, false};
inline constexpr ModoPreTerminais kPreTerminaisLfg{true, false, true};
inline constexpr ModoPreTerminais kPreTerminaisGpsg{false, true, false};

// Writes the section heading, then, for each lexical entry 1..n in turn, the
// sweep of every rule and slot (heads included) in order, marking and tracing
// as `modo` says; then the closing empty line. `indice` is an index of
// `armazem`'s slots, which the reader may go on using afterwards: the pass
// changes marks only.
void recuperar_pre_terminais(const IndiceDeTermos& indice, Armazem& armazem, Saida& tutorial, int n,
                             const ModoPreTerminais& modo);

}  // namespace velcora
