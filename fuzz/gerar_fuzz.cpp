// Fuzz target: generation over an arbitrary grammar through the session;
// every sentence it gives, typed back as a user types it, must not be
// refused (the two decide the same language).
#include "analise_fuzz_comum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace velcora;
  fuzz::EntradaAnalise e = fuzz::ler_entrada(dados, tamanho);
  const OpcoesAnalise o = fuzz::opcoes_pequenas();
  for (const Sessao& sessao : e.sessoes) {
    if (sessao.recusada()) continue;
    ResultadoGeracao g = sessao.gerar(e.n, o);
    std::string frase;
    for (const auto& palavras : g.frases)
      if (fuzz::como_digitada(palavras, e.formalismo, frase))
        fuzz::exigir(sessao.analisar(frase, o).desfecho != Desfecho::nenhuma, "frase gerada sem análise");
    texto_geracao(g);
    json_geracao(g);
  }
  return 0;
}
