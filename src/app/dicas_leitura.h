// The lines of a grammar whose reading may surprise its author, each with
// how the reader takes it. Only hints: the readers read the lines as always.
#pragma once

#include <QString>
#include <map>

#include "reducao/despacho.h"

namespace velcora {

// Line number (from 1) -> the reading, in Portuguese. The cases: a tab
// between two names (the reader drops it and joins them), and per formalism
// a DCG word list "[o, gato]" (one word "o,gato"), a DCG word that the
// character filter empties, an LFG blank before "<" in a rule (the schemas
// become a term of their own), and an LFG "}" on the line of its "{".
std::map<int, QString> dicas_de_leitura(const QString& texto, Formalismo formalismo);

}  // namespace velcora
