// Sentences whose answer every front end must give alike: the grammar, the
// sentence as typed, and the outcome, the notices and the line that says it
// (the count, why the rules stop, the constraint, or the limit), as the
// session gives them. The command line's and the window's tests run the
// same table.
#pragma once

#include <string>
#include <vector>

#include "analise/analise.h"
#include "store/formalismos.h"

namespace velcora::testing {

struct CasoDeAnalise {
  const char* nome;
  Formalismo formalismo;
  std::string gramatica;  // UTF-8, "\n" line ends (written with cr())
  std::string frase;      // UTF-8, as typed
  Desfecho desfecho;
  std::vector<std::string> avisos;  // how the sentence was read
  // analises: the count ("1 análise"); nenhuma at a word or at the end: the
  // diagnosis (texto_diagnostico); nenhuma by the constraints or for want
  // of a rule: texto_falha;
  // interrompida: the beginning of texto_falha.
  std::string linha;
  bool recusa_lfg = false;  // the LFG tree that got furthest comes with it
};

std::vector<CasoDeAnalise> casos_de_analise();

}  // namespace velcora::testing
