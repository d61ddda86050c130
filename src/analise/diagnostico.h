// Why a sentence has no analysis where the rules stop: the unknown word and
// what may explain it, or the categories the grammar takes there.
#pragma once

#include <optional>

#include "analise/analise.h"
#include "analise/dcg_prolog.h"
#include "store/armazem.h"
#include "store/formalismos.h"

namespace velcora {

// The diagnosis of `resultado`, an analysis of a sentence over the grammar in
// `armazem`: nullopt unless the outcome is nenhuma at a word or at the end of
// a sentence with words. The search of the expected categories spends from a
// budget of `opcoes`' size (steps, time, the cancellation flag) and, stopped,
// says so.
std::optional<DiagnosticoRecusa> diagnosticar(const ResultadoAnalise& resultado, const Armazem& armazem,
                                              Formalismo formalismo, const OpcoesAnalise& opcoes);

// The same over a DCG read as Prolog reads it: its lexicon is the words of
// its bodies, each under the category that derives it.
std::optional<DiagnosticoRecusa> diagnosticar(const ResultadoAnalise& resultado, const ProgramaDCG& programa,
                                              const OpcoesAnalise& opcoes);

}  // namespace velcora
