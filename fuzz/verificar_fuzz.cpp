// Fuzz target: a grammar verified against itself can be the same language
// or inconclusive, never different.
#include "analise_fuzz_comum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace velcora;
  fuzz::EntradaAnalise e = fuzz::ler_entrada(dados, tamanho);
  // The result side is read as a reduction's output is: the store, so the
  // grammar against itself is the one read that way (the last session).
  const Sessao& s = e.sessoes.back();
  Verificacao v = verificar_reducao(s, s, e.n, 3, fuzz::opcoes_pequenas());
  fuzz::exigir(!v.diferentes(), "gramática diferente de si mesma");
  texto_verificacao(v);
  return 0;
}
