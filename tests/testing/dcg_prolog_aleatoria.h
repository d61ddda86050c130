// Seeded random DCG files in the full Prolog syntax, for holding the
// analysis of a DCG read as Prolog against SWI-Prolog: comments of both
// forms (some holding clauses), layout, clauses over several lines and
// several on one line, compound and nested arguments with shared variables,
// lists and partial lists, quoted atoms, numbers in every syntax, terminal
// lists inside bodies, {} unifications, disjunctions with ";" and "|".
// The words are plain atoms, so that a sentence is a line of words.
#pragma once

#include <string>

namespace velcora::testing {

// The file's text (ASCII, LF line ends).
std::string dcg_prolog_aleatoria(unsigned semente);

}  // namespace velcora::testing
