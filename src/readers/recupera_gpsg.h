// The passes that complete a GPSG grammar just read: lexical categories
// from the N and V features and subcategorization values (the pre-terminal
// marks between them are the readers' shared pass, in its GPSG mode).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/armazem.h"
#include "store/saida.h"

namespace velcora {

// The features of a bundle such as "[[+N][-V][SUBCAT1]]": its first character
// (the outer "[") is skipped and the rest is cut after each "]", each piece
// keeping its "]". A last piece not closed by "]" is not a feature. So
// "[[+N][-V]]" gives "[+N]", "[-V]", "]", and "[+N][-V]" gives "+N]", "[-V]".
std::vector<std::string> features_do_pacote(const std::string& pacote);

// The category that the first two N/V features of `pacote` decide
// ("substantivo", "verbo", "adjetivo" or "preposição", in Windows-1252), or
// nothing when the bundle holds fewer than two of them.
std::optional<std::string> categoria_das_features(const std::string& pacote);

// The value of the first feature of `pacote` whose name begins with "SUBCAT",
// "subcat" or "Subcat": the rest of that feature up to its "]" ("1" for
// "[SUBCAT1]"). Nothing when no feature has such a name.
std::optional<std::string> subcat_do_pacote(const std::string& pacote);

// Pass 1: lexical entries 1..n whose bundle holds two N/V features get the
// category they decide; every entry is traced with its (new) category.
void recuperar_categorias(Armazem& armazem, Saida& tutorial, int n);

// Pass 3: every entry 1..n gets the SUBCAT value of the first entry of its
// category that carries one; one trace line per word class that has a value.
void recuperar_subcategorizacoes(Armazem& armazem, Saida& tutorial, int n);

}  // namespace velcora
