// A typed sentence read as its grammar was read: each word passes through
// the character filter of the formalism's reader, which dropped from the
// grammar what it drops from the word ("sv --> [está]." holds "est", so the
// typed "está" is "est"), and every word so changed is said.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/formalismos.h"
#include "store/grafias.h"

namespace velcora {

struct FraseLida {
  // The words as the grammar holds them (Windows-1252).
  std::vector<std::string> palavras;
  // One UTF-8 line per word the filter changed: "\"está\" lida como \"est\",
  // como na gramática"; a word of which the reader keeps nothing stays as
  // typed (no word of the grammar can be it) and is said so. Given the
  // grammar's spelling, a word typed as the grammar writes it is not said,
  // and one typed otherwise is said read as the grammar writes it ("\"éle\"
  // lida como \"ele\"").
  std::vector<std::string> avisos;
};

// `frase_utf8` split at blanks (as dividir_frase) and each word filtered as
// the reader of `formalismo` filters the grammar.
// With `grafias`, the notices speak of the words as the grammar writes them.
FraseLida ler_frase(std::string_view frase_utf8, Formalismo formalismo, const Grafias* grafias = nullptr);

}  // namespace velcora
