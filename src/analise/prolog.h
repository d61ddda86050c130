// A grammar as a Prolog program: the store as the source's reader filled it,
// written as DCG clauses that SWI-Prolog consults without a message and that
// accept the sentences the grammar accepts.
#pragma once

#include <filesystem>
#include <string>

#include "store/armazem.h"
#include "store/formalismos.h"

namespace velcora {

struct ProgramaDCG;

// The Prolog text (UTF-8, LF line ends) of the grammar in `armazem`, read from
// a grammar of formalism `formalismo`: for DCG the rules and entries with
// their arguments, for LFG and GPSG their categories only. The entry point is
// frase(Palavras), true when the list of words is a sentence of the grammar.
std::string exportar_prolog(const Armazem& armazem, Formalismo formalismo);

// A DCG read as Prolog reads it (dcg_prolog.h): its clauses as read, in
// order, so that the text loads with the file's meaning; directives become
// comments. The same entry point frase(Palavras).
std::string exportar_prolog(const ProgramaDCG& programa);

// Reads the grammar file `gramatica` of formalism `formalismo` with its
// reader (the trace goes to a scratch folder, never to "tutorial") and writes its
// Prolog text to `destino`. Throws ErroES when a file cannot be read or written.
// That is how a grammar the reductions wrote is exported: its DCG text is
// in their notation (upper-case categories, names read as they stand).
void exportar_prolog(const std::filesystem::path& gramatica, Formalismo formalismo,
                     const std::filesystem::path& destino);

// A grammar a user wrote: a DCG read as Prolog reads it (its clauses as
// read), LFG and GPSG as exportar_prolog above.
void exportar_prolog_da_fonte(const std::filesystem::path& gramatica, Formalismo formalismo,
                              const std::filesystem::path& destino);

}  // namespace velcora
