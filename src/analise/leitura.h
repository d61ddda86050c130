// Reading a grammar file into a store for the analysis, without touching
// "tutorial" or "formalismo_gerado".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "readers/leitores.h"
#include "store/armazem.h"

namespace velcora {

// The store as `formalismo`'s reader leaves it for `arquivo`. The reader's
// trace is discarded; the lines on limits the grammar exceeded (UTF-8) are
// added to `avisos` when given. Throws ErroES when the file cannot be read.
Armazem ler_gramatica_para_analise(const std::filesystem::path& arquivo, Formalismo formalismo,
                                   std::vector<std::string>* avisos = nullptr);

}  // namespace velcora
