// The lines of the editor whose reading may surprise its author, each with
// how the reader takes it.
#pragma once

#include <QString>
#include <map>

#include "reducao/despacho.h"

namespace velcora {

// Line number (from 1) -> the reading, in Portuguese: the core's
// dicas_de_leitura (readers/dicas_de_leitura.h) of the text as it would be
// saved.
std::map<int, QString> dicas_de_leitura(const QString& texto, Formalismo formalismo);

}  // namespace velcora
