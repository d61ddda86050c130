// Reading a grammar file into a store for the analysis, without touching
// "tutorial" or "formalismo_gerado".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "analise/analise.h"
#include "readers/leitores.h"
#include "store/armazem.h"

namespace velcora {

// The store as `formalismo`'s reader leaves it for `arquivo`. The reader's
// trace is discarded; when `avisos` is given it receives, as UTF-8 lines,
// the limits the grammar exceeded and the lines the reader left out (an
// empty production among them, which the analysis does not support), both
// of which make the grammar `cortada`, and then the lines the reader takes
// for something other than they look (leituras_de_outro_jeito), each as
// "linha N: ...". Throws ErroES when the file cannot be read.
Armazem ler_gramatica_para_analise(const std::filesystem::path& arquivo, Formalismo formalismo,
                                   AvisosDaGramatica* avisos = nullptr);
// The same for a grammar given as a FonteGramatica (bytes already read, so
// that a command that reads a grammar twice reads its file once).
// With `leitura`, what the reader left besides the store (its limits, the
// lines left out, the marks of the lines) is copied there too.
Armazem ler_gramatica_para_analise(const FonteGramatica& gramatica, Formalismo formalismo,
                                   AvisosDaGramatica* avisos = nullptr, Leitura* leitura = nullptr);

}  // namespace velcora
