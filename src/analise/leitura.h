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
// trace is discarded; the lines on limits the grammar exceeded and on lines
// the reader left out (an empty production among them, which the analysis
// does not support) are added to `avisos` (UTF-8) when given. Throws ErroES when the file cannot be read.
Armazem ler_gramatica_para_analise(const std::filesystem::path& arquivo, Formalismo formalismo,
                                   std::vector<std::string>* avisos = nullptr);
// The same for a grammar given as a FonteGramatica (bytes already read, so
// that a command that reads a grammar twice reads its file once).
Armazem ler_gramatica_para_analise(const FonteGramatica& gramatica, Formalismo formalismo,
                                   std::vector<std::string>* avisos = nullptr);

// The notices of a reading, as the two functions above add them: the limits
// exceeded, then the lines left out.
std::vector<std::string> avisos_da_leitura(const Leitura& leitura);

}  // namespace velcora
