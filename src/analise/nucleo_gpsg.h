// The category a GPSG rule term stands for when a grammar is run (the
// analysis) or written as Prolog clauses (the export): one rule for both.
//
// The head daughter "H" with a value in brackets, "H[2]", is the category of
// the first lexical entry whose subcategorization value is "2": the value
// the reader recovered, which belongs to a category, not to a word (every
// entry of a category gets the SUBCAT of the first entry of that category
// that has one). So with "caiu" [SUBCAT 2] and then "viu" [SUBCAT 3], both
// verbs, the verbs have 2: H[2] is every verb, and H[3] stands for nothing;
// avisos_dos_nucleos says so. Every other term
// is its category: a feature bundle such as the [+PLU] of det[+PLU] is a
// feature constraint, and neither the analysis nor the export applies one.
// The writers keep their own rules; the DCG writer maps any pre-terminal with
// features by its value, so a reduction may accept other sentences than the
// analysis of its source, which --verificar shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/armazem.h"

namespace velcora {

// The category `termo` (a rule slot of a GPSG store) stands for; nullopt for
// a head "H[n]" whose value n no entry has, which stands for nothing.
std::optional<std::string> categoria_gpsg(const Armazem& armazem, const meta_regras& termo);

// The notices on that rule for a GPSG store (UTF-8): each entry whose own
// SUBCAT its category's value overrides, and each head H[n] that stands for
// nothing, once per value.
std::vector<std::string> avisos_dos_nucleos(const Armazem& armazem);

}  // namespace velcora
