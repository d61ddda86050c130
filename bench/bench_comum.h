// What the reduction benchmarks share: reading a help grammar and timing a
// whole reduction of a grammar text in a scratch folder.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "reducao/despacho.h"

namespace velcora::bench {

// The bytes of exemplos/<nome>.
std::string exemplo(const std::string& nome);

// Grammars that fill the store: the reader's 100 kept lines, 50 rules of 99
// body terms and 50 words whose categories are the first 50 body terms.
// DCG: 5 heads, two arguments a term. LFG: a schema a term, one a word.
// GPSG: every other term an H, SUBCAT values 1 to 75, words valued 1 to 50.
std::string dcg_cheia();
std::string lfg_cheia();
std::string gpsg_cheia();

// Times reduzir(fonte, alvo) on `gramatica`, saved as "gramatica.<ext of fonte>";
// the writers' questions get the scripted `respostas` each time.
void reduzir_em_laco(benchmark::State& estado, Formalismo fonte, Formalismo alvo, const std::string& gramatica,
                     const std::vector<std::string>& respostas = {});

}  // namespace velcora::bench
