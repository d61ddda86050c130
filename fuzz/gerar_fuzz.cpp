// Fuzz target: gerar on an arbitrary grammar; every sentence it gives must
// not be refused by analisar (the two decide the same language).
#include "analise_fuzz_comum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace velcora;
  fuzz::EntradaAnalise e = fuzz::ler_entrada(dados, tamanho);
  OpcoesAnalise o = fuzz::opcoes_pequenas();
  for (const Analisador& a : fuzz::analisadores(e, o)) {
    ResultadoGeracao g = a.gerar(e.n);
    for (const auto& frase : g.frases)
      fuzz::exigir(a.analisar(frase).desfecho != Desfecho::nenhuma, "frase gerada sem análise");
    texto_geracao(g);
    json_geracao(g);
  }
  return 0;
}
