// A DCG file taken as Prolog takes it: its clauses read by leitor_prolog.h,
// each grammar clause's body brought to alternatives of plain items
// (non-terminals and single terminals) with its {} unifications applied,
// and the lines where the reduction's own line reader reads the file
// otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analise/leitor_prolog.h"

namespace velcora {

// How a DCG file is read for the analysis. A grammar a person wrote is
// read as Prolog reads it (below), and the lines the reduction's
// own reader reads otherwise are said; a grammar a reduction wrote is in
// that reader's notation and is read by it, as the reductions read it.
enum class LeituraDCG { prolog, reducao };

// One item of a body: a non-terminal (an atom or a compound term) or one
// terminal (an atom, a number or a variable).
struct ItemDCG {
  bool terminal = false;
  TermoProlog termo;
};

// One alternative of a grammar clause: head --> items. Variables are named
// within the clause; "_" has been made a fresh name each time.
struct RegraDCG {
  TermoProlog cabeca;
  std::vector<ItemDCG> corpo;
  int clausula = 0;  // the clause's number among the file's clauses, from 1
  int linha = 0;     // the clause's first line
};

// A notice on the file, tied to a line (UTF-8 text).
struct AvisoDCG {
  enum class Tipo {
    sintaxe,     // a clause that could not be read (left out)
    recusa,      // a construct the analysis does not run (the clause left out)
    ignorada,    // a clause that is not a grammar rule (a directive, a predicate)
    reducao,     // the reduction's line reader reads this line otherwise
  };
  Tipo tipo = Tipo::recusa;
  int linha = 0;
  std::string texto;   // with its line: "linha 3: ..."
  std::string motivo;  // the same without it, for a mark on the line
};

struct ProgramaDCG {
  std::vector<ClausulaProlog> clausulas;  // every clause as read
  std::vector<bool> gramatical;           // per clause: a grammar rule kept
  std::vector<RegraDCG> regras;           // the grammar clauses' alternatives, in order
  std::optional<TermoProlog> inicio;      // the start symbol: the head of the first rule
  std::vector<AvisoDCG> avisos;           // in the order of their lines

  // Whether some clause could not be read or was refused: the grammar is
  // then not the file's, and the analysis says so instead of answering.
  bool recusado() const;
};

// The grammar of a DCG file's bytes (Windows-1252).
ProgramaDCG ler_programa_dcg(std::string_view texto);

// The lines (notices of kind reducao) where the reduction's line reader
// reads the file otherwise than Prolog does: a comment taken as a rule, a
// clause split over lines or several clauses on one line, an argument cut,
// a quoted atom or a number read as other text. Letters with diacritics,
// which it drops from every name alike, are not a difference.
std::vector<AvisoDCG> diferencas_da_reducao(std::string_view texto, const ProgramaDCG& programa);

}  // namespace velcora
