// The lines of a grammar whose reading may surprise its author, each with
// how the reader takes it. Only hints: the readers read the lines as always.
// One source for every view: the editor underlines these lines, and the
// analysis, the generation and the verification say them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/formalismos.h"

namespace velcora {

struct DicaDeLeitura {
  // The line, counted as the readers count lines in the file: ended by a
  // CR, from 1.
  int linha = 0;
  // How the reader takes it, in Portuguese (UTF-8).
  std::string texto;
  // For a line that looks like a lexical entry and is read as something
  // else: the word it looks like giving the lexicon, as the reader would
  // hold it (Windows-1252); empty otherwise.
  std::string palavra;
};

// The hints of `texto` (a grammar as its file holds it: Windows-1252, lines
// ended by CR, a LF dropped), in line order, at most one a line (a line
// with several has them joined by a newline). The cases: a tab between two
// names (the reader drops it and joins them), and per formalism a DCG word
// list "[o, gato]" (one word "o,gato"), a DCG word that the character
// filter empties, an LFG blank before "<" in a rule (the schemas become a
// term of their own), an LFG "}" on the line of its "{", and an LFG entry
// whose word has a hyphen ("guarda-chuva: n"), which the first "-" makes a
// rule line.
std::vector<DicaDeLeitura> dicas_de_leitura(std::string_view texto, Formalismo formalismo);

// "linha N: " + the hint, a line for each, as the analysis says them.
std::vector<std::string> avisos_das_dicas(const std::vector<DicaDeLeitura>& dicas);

}  // namespace velcora
