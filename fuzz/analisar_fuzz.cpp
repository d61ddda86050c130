// Fuzz target: analisar on an arbitrary grammar and sentence (a DCG read
// both as Prolog reads it and as the reduction does). Any crash or
// sanitizer report is a finding, and so is an outcome that contradicts
// itself (a count with "none", "exato" false outside the stopped outcome).
#include "analise_fuzz_comum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace velcora;
  fuzz::EntradaAnalise e = fuzz::ler_entrada(dados, tamanho);
  for (bool sem : {false, true}) {
    OpcoesAnalise o = fuzz::opcoes_pequenas();
    o.sem_restricoes = sem;
    for (const Analisador& a : fuzz::analisadores(e, o)) {
      ResultadoAnalise r = a.analisar(e.frase);
      fuzz::exigir(r.exato == (r.desfecho != Desfecho::interrompida), "exato só fora da interrupção");
      fuzz::exigir(r.desfecho != Desfecho::nenhuma || r.total.zero(), "nenhuma análise com contagem");
      fuzz::exigir(r.desfecho != Desfecho::analises || !r.total.zero(), "análises sem contagem");
      texto_analise(r);
      json_analise(r);
    }
  }
  return 0;
}
