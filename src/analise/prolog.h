// A grammar as a Prolog program: the store as the source's reader filled it,
// written as DCG clauses that SWI-Prolog consults without a message and that
// accept the sentences the grammar accepts.
#pragma once

#include <filesystem>
#include <string>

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

// Reads the grammar file `gramatica` of formalism `formalismo` with its reader
// (the trace goes to a scratch folder, never to "tutorial") and writes its
// Prolog text to `destino`. Throws ErroES when a file cannot be read or written.
void exportar_prolog(const std::filesystem::path& gramatica, Formalismo formalismo,
                     const std::filesystem::path& destino);

}  // namespace velcora
