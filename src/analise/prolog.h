// A grammar as a Prolog program: the store as the source's reader filled it,
// written as DCG clauses that SWI-Prolog consults without a message and that
// accept the sentences the grammar accepts.
#pragma once

#include <filesystem>
#include <string>

#include "analise/dcg_prolog.h"
#include "store/armazem.h"
#include "store/formalismos.h"
#include "store/grafias.h"

namespace velcora {

// The Prolog text (UTF-8, LF line ends) of the grammar in `armazem`, read from
// a grammar of formalism `formalismo`: for DCG the rules and entries with
// their arguments, for LFG and GPSG their categories only. The entry point is
// frase(Palavras), true when the list of words is a sentence of the grammar.
// With `grafias` (what the reader noted), the comments name the categories as
// the grammar writes them and say how it writes each name the reader cut.
std::string exportar_prolog(const Armazem& armazem, Formalismo formalismo, const Grafias* grafias = nullptr);

// A DCG read as Prolog reads it (dcg_prolog.h): its clauses as read, in
// order, so that the text loads with the file's meaning; directives become
// comments. The same entry point frase(Palavras).
std::string exportar_prolog(const ProgramaDCG& programa);

// Reads the grammar file `gramatica` of formalism `formalismo` as a session
// does (a DCG as `leitura_dcg` says; no trace reaches "tutorial") and writes
// its Prolog text to `destino`. Throws ErroES when a file cannot be read or
// written. A grammar the reductions wrote is exported with
// LeituraDCG::reducao: its DCG text is in their notation.
void exportar_prolog(const std::filesystem::path& gramatica, Formalismo formalismo,
                     const std::filesystem::path& destino, LeituraDCG leitura_dcg = LeituraDCG::prolog);

}  // namespace velcora
