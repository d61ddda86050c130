// What the analysis fuzz targets share: the input split into a formalism, a
// grammar and a sentence, the grammar read into a store by its reader, and
// small budgets so that every run ends quickly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analise/analise.h"
#include "analise/leitura.h"

namespace velcora::fuzz {

struct EntradaAnalise {
  Formalismo formalismo = Formalismo::DCG;
  int n = 1;             // words to generate, 1 to 4
  Armazem armazem;       // the grammar as its reader leaves it
  GramaticaLida lida;    // the grammar as the analysis reads it (a DCG as Prolog does)
  std::vector<std::string> frase;
};

// Byte 0 chooses the formalism and n; the grammar runs up to the first NUL
// byte, the sentence (words split at blanks) follows it.
EntradaAnalise ler_entrada(const uint8_t* dados, size_t tamanho);

// The analysers of the input's grammar: the one every front end uses (a
// DCG read as Prolog reads it, when it can be analysed) and, for a DCG, the
// one of the reduction's store as well.
std::vector<Analisador> analisadores(const EntradaAnalise& e, const OpcoesAnalise& o);

// Budgets a run can afford.
OpcoesAnalise opcoes_pequenas();

// Aborts with a message when `condicao` is false.
void exigir(bool condicao, const char* o_que);

}  // namespace velcora::fuzz
