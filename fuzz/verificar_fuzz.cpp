// Fuzz target: a grammar verified against itself can be the same language
// or inconclusive, never different.
#include "analise_fuzz_comum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace velcora;
  fuzz::EntradaAnalise e = fuzz::ler_entrada(dados, tamanho);
  Verificacao v = verificar_reducao(e.sessao, e.sessao, e.n, 3, fuzz::opcoes_pequenas());
  fuzz::exigir(!v.diferentes(), "gramática diferente de si mesma");
  texto_verificacao(v);
  return 0;
}
