// What the fuzz targets share: a scratch folder of their own for the grammar
// file and the two output files, and the checks made around every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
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

// Runs `rodada` and aborts, with a message on standard error, when it throws
// anything at all (an index outside a table throws std::out_of_range, and no
// file operation may fail in the scratch folder) or when it leaves a file
// descriptor open.
void executar_verificando(const std::function<void()>& rodada);

// The context every run of this process works on, like the program's one store
// that lives from reduction to reduction: a reader must clear what the last
// run left. Keeping it also spares each run the allocation of the tables.
// Its files resolve in the scratch folder; its questions go to `dialogos()`.
ContextoReducao& contexto();

// The scripted answers of the current run, replaced by each run.
DialogosRoteirizados& dialogos();

// One reader on the input as a grammar file, with "tutorial" open as a
// reduction leaves it for the reader, and closed afterwards.
void executar_leitor(void (*leitor)(ContextoReducao&), const uint8_t* dados, size_t tamanho);

}  // namespace velcora::fuzz
