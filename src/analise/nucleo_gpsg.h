// The category a GPSG rule term stands for when a grammar is run (the
// analysis) or written as Prolog clauses (the export): one rule for both.
//
// The head daughter "H" with a value in brackets, "H[2]", is the category of
// the first lexical entry whose subcategorization value is "2" (the value
// the reader recovered from the entries' SUBCAT features). Every other term
// is its category: a feature bundle such as the [+PLU] of det[+PLU] is a
// feature constraint, and neither the analysis nor the export applies one.
// The writers keep their own rules; the DCG writer maps any pre-terminal with
// features by its value, so a reduction may accept other sentences than the
// analysis of its source, which --verificar shows.
#pragma once

#include <optional>
#include <string>

#include "store/armazem.h"

namespace velcora {

// The category `termo` (a rule slot of a GPSG store) stands for; nullopt for
// a head "H[n]" whose value n no entry has, which stands for nothing.
std::optional<std::string> categoria_gpsg(const Armazem& armazem, const meta_regras& termo);

}  // namespace velcora
