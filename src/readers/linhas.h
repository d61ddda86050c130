// Cutting a grammar file into the lines a reader keeps. The three readers cut
// alike: characters outside the reader's set are dropped as they are read, a
// CR closes a line, a line left empty or holding only blanks takes no number,
// at most 100 lines are kept, and every run of blanks becomes one blank. They
// differ only in the set of characters kept and in the GPSG reader's dropping
// of precedence statements; both are given by a ModoDeCorte. The lines of the
// file that had visible text and were not kept are marked with the reason.
#pragma once

#include <string>
#include <vector>

#include "store/fonte_gramatica.h"
#include "store/tutorial.h"

namespace velcora {

struct ModoDeCorte {
  // The signs kept beside the identifier characters.
  const char* sinais;
  // True: a line closed by a CR that holds a "<" but no ">" is dropped (a
  // last line without its CR is kept without that test).
  bool descartar_precedencia = false;
  // True: the reader takes the blanks out of every name it stores, joining
  // the words around them ("sintagma nominal" is one name).
  bool brancos_juntam = false;
};

// The DCG keeps identifier characters and the signs of its clauses.
inline constexpr ModoDeCorte kCorteDcg{"->()[],."};
// The LFG keeps identifier characters, the signs of its rules and schemas, and blanks.
inline constexpr ModoDeCorte kCorteLfg{"-<>(){}=:!, "};
// The GPSG keeps identifier characters, the twelve signs of the format, and
// drops a line with a "<" but no ">" (a precedence statement); its fields
// lose their blanks.
inline constexpr ModoDeCorte kCorteGpsg{"-<>()[]+{}, ", true, true};

// True when a reader cutting with `modo` keeps the byte `c`.
bool mantido(const ModoDeCorte& modo, char c);

struct LinhasLidas {
  // The kept lines, at most 100, runs of blanks reduced to one blank.
  std::vector<std::string> linhas;
  // For each kept line, its number in the file: the lines ended by a CR,
  // counted from 1.
  std::vector<int> no_arquivo;
  // How many lines came past the 100th kept one and were not read.
  int alem_do_limite = 0;
  // The lines with visible text that were not kept, in file order: past the
  // limit, made only of dropped characters, or (GPSG) precedence statements.
  std::vector<MarcaDeLinha> marcas;
  // For each kept line, the offset in the grammar as read where its text
  // begins; and that text itself (ler_linhas keeps it), for the rare
  // question of what the reader dropped from a line.
  std::vector<size_t> inicio_no_texto;
  std::string texto;
};

LinhasLidas cortar_linhas(const std::string& conteudo, const ModoDeCorte& modo);

// True when line n of `lidas` (0-based), as written, had a visible character
// that the reader dropped where its kept text has positions de to ate (the
// gaps before position de, between the positions, and before position ate,
// all counted): the sign that a name there was emptied by the reader, not
// left empty by the writer. Positions count in the kept line, blanks reduced.
bool descartou_visivel(const LinhasLidas& lidas, size_t n, size_t de, size_t ate, const ModoDeCorte& modo);

// The byte column, in line n of `lidas` (0-based) as the file holds it, of
// the kept character at position `posicao` (0-based, blanks reduced); for a
// position past the kept text, the column just after its last character.
// Columns count from 0 after the line's CR and a LF right after it, as
// MarcaDeLinha does.
int coluna_no_arquivo(const LinhasLidas& lidas, size_t n, size_t posicao, const ModoDeCorte& modo);

// Reads the grammar, cuts it, and hands the marks of the lines not kept to
// the trace. Throws ErroES when the grammar cannot be read.
LinhasLidas ler_linhas(const FonteGramatica& gramatica, Tutorial& tutorial, const ModoDeCorte& modo);

}  // namespace velcora
