// What the fuzz targets share: the store kept from run to run, the scripted
// answers of the current run, and the checks made around every run. Every
// run writes to sinks in memory, so that no file operation slows it down.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "reducao/despacho.h"
#include "reducao/dialogos.h"

namespace velcora::fuzz {

// The store every run of this process works on, kept from run to run as the
// program keeps its one store, which spares each run the allocation of the tables.
Armazem& armazem();

// The scripted answers of the current run, replaced by each run.
DialogosRoteirizados& dialogos();

// Runs `rodada` and aborts, with a message on standard error, when it throws
// anything at all (an index outside a table throws std::out_of_range, and no
// sink in memory fails). Afterwards the store and the answers hold no strings of the run.
void executar_verificando(const std::function<void()>& rodada);

// Aborts with a message naming `nome` when the two runs wrote different bytes:
// a reader clears the store first and a writer's tables belong to one call, so
// the same grammar and answers give the same text again.
void exigir_repeticao_igual(const std::string& nome, const std::string& primeira, const std::string& segunda);

// The reader twice on the input as the grammar's bytes, the second time on the
// store as the first left it; both traces must be the same.
void executar_leitor(Leitor leitor, const uint8_t* dados, size_t tamanho);

}  // namespace velcora::fuzz
