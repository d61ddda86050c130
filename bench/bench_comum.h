// What the reduction benchmarks share: reading a help grammar and timing a
// whole reduction of a grammar text in a scratch folder.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "gramaticas/gramaticas.h"
#include "reducao/despacho.h"

namespace velcora::bench {

// The bytes of exemplos/<nome>.
std::string exemplo(const std::string& nome);

// Times reduzir(fonte, alvo) on `gramatica`, saved as "gramatica.<ext of fonte>";
// the writers' questions get the scripted `respostas` each time.
void reduzir_em_laco(benchmark::State& estado, Formalismo fonte, Formalismo alvo, const std::string& gramatica,
                     const std::vector<std::string>& respostas = {});

}  // namespace velcora::bench
