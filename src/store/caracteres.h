// The character predicates that the readers share.
#pragma once

#include <string_view>

namespace velcora {

// True exactly for ASCII letters, digits and "_"; letters with diacritics are not.
inline bool eh_identificador(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// True when c occurs anywhere in s; false for an empty s.
inline bool contem_caractere(char c, std::string_view s) { return s.find(c) != std::string_view::npos; }

}  // namespace velcora
