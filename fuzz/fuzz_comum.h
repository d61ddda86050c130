// What the fuzz targets share: a scratch folder of their own for the grammar
// file and the two output files, and the checks made around every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "reducao/contexto.h"
#include "reducao/dialogos.h"

namespace velcora::fuzz {

// This process's scratch folder (on /dev/shm when there is one, so that the
// flushed writes of the trace stay cheap), created at the first call and
// removed when the process exits normally.
const std::filesystem::path& pasta_de_trabalho();

// Saves `bytes` as the grammar file of the next run and returns its path.
std::filesystem::path gravar_gramatica(std::string_view bytes);

// The context every run of this process works on, kept from run to run as the
// program keeps its one store, which spares each run the allocation of the
// tables. Its files resolve in the scratch folder; its questions go to `dialogos()`.
ContextoReducao& contexto();

// The scripted answers of the current run, replaced by each run.
DialogosRoteirizados& dialogos();

// Runs `rodada` and aborts, with a message on standard error, when it throws
// anything at all (an index outside a table throws std::out_of_range, and no
// file operation may fail in the scratch folder) or when it leaves a file
// descriptor open. Afterwards the context holds no strings of the run.
void executar_verificando(const std::function<void()>& rodada);

// The bytes of the output file `nome` ("tutorial", "formalismo_gerado") of the
// scratch folder; empty when there is none.
std::string ler_saida(const std::string& nome);

// Aborts with a message naming `nome` when the two runs wrote different bytes:
// a reader clears the store first and a writer's tables belong to one call, so
// the same grammar and answers give the same files again.
void exigir_repeticao_igual(const std::string& nome, const std::string& primeira, const std::string& segunda);

// The reader twice on the input as a grammar file, the second time on the store
// as the first left it, each time with "tutorial" open as a reduction leaves it
// for the reader and closed afterwards; both traces must be the same.
void executar_leitor(void (*leitor)(ContextoReducao&), const uint8_t* dados, size_t tamanho);

}  // namespace velcora::fuzz
