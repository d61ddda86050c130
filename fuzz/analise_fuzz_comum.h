// What the analysis fuzz targets share: the input split into a formalism, a
// grammar and a typed sentence, the grammar opened in a session as every
// front end opens it (a DCG both as Prolog reads it and as the reduction
// reads it), and small budgets so that every run ends quickly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analise/sessao.h"

namespace velcora::fuzz {

struct EntradaAnalise {
  Formalismo formalismo = Formalismo::DCG;
  int n = 1;      // words to generate, 1 to 4
  // The grammar as the front ends open it and then, for a DCG, as the
  // reduction reads it; a session that recusada() analyses nothing.
  std::vector<Sessao> sessoes;
  std::string frase;  // as typed: the session splits and reads it
};

// Byte 0 chooses the formalism and n; the grammar runs up to the first NUL
// byte, the sentence follows it.
EntradaAnalise ler_entrada(const uint8_t* dados, size_t tamanho);

// Budgets a run can afford.
OpcoesAnalise opcoes_pequenas();

// Words of the grammar as a user types them (UTF-8, one blank between
// them); false when some word cannot be typed so: it holds a blank, or the
// reader's filter would change it.
bool como_digitada(const std::vector<std::string>& palavras, Formalismo formalismo, std::string& frase);

// Aborts with a message when `condicao` is false.
void exigir(bool condicao, const char* o_que);

}  // namespace velcora::fuzz
