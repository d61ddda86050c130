// How the analysis writes its small recurring pieces, once for every
// renderer and front end: a semantic form, a variable the derivation left
// unbound, a sentence made of words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velcora {

// A semantic form as written: "caiu<Suj>", "dar<Suj,Obj>", or the predicate
// alone when it governs nothing. Bytes in, the same bytes out (no quotes).
std::string forma_semantica(std::string_view predicado, const std::vector<std::string>& governadas);

// Appends the name of unbound variable number k (0-based): "_A" ... "_Z",
// then "_A1" ... "_Z1", "_A2" ...
void anexar_variavel(std::size_t k, std::string& s);

// The words (Windows-1252) as one UTF-8 sentence, one blank between two.
std::string frase_utf8(const std::vector<std::string>& palavras);

}  // namespace velcora
