// The grammars that the benchmarks and the measuring scripts reduce, made in
// one place: bench/ builds them in memory, and the program
// gramaticas_de_medida writes them as files for tools/medir_*.sh.
#pragma once

#include <string>

#include "reducao/despacho.h"

namespace velcora::bench {

// Grammars that fill the store: the reader's 100 kept lines, 50 rules of 99
// body terms and 50 words whose categories are the first 50 body terms.
// DCG: 5 heads, two arguments a term. LFG: a schema a term, one a word.
// GPSG: every other term an H, SUBCAT values 1 to 75, words valued 1 to 50.
std::string gramatica_cheia(Formalismo f);

// The largest grammar whose sisters are all different: 100 rules of 99 body
// terms, rule r with the terms term<99r> to term<99r+98> (five digits each),
// about 108 KiB, in the separators and rule ends of formalism `f`.
std::string gramatica_grande(Formalismo f);

}  // namespace velcora::bench
