// Fuzz target: a typed sentence analysed over an arbitrary grammar through
// the session, as every front end analyses it (a DCG read both ways). Any crash or sanitizer report
// is a finding, and so is an outcome that contradicts itself (a count with
// "none", "exato" false outside the stopped outcome), a refusal at a word
// without its diagnosis, or a category the diagnosis expects whose word,
// typed there, is refused at that same place.
#include "analise_fuzz_comum.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace velcora;
  fuzz::EntradaAnalise e = fuzz::ler_entrada(dados, tamanho);
  for (const Sessao& sessao : e.sessoes) {
    if (sessao.recusada()) continue;
    for (bool sem : {false, true}) {
      OpcoesAnalise o = fuzz::opcoes_pequenas();
      o.sem_restricoes = sem;
      ResultadoAnalise r = sessao.analisar(e.frase, o);
      fuzz::exigir(r.exato == (r.desfecho != Desfecho::interrompida), "exato só fora da interrupção");
      fuzz::exigir(r.desfecho != Desfecho::nenhuma || r.total.zero(), "nenhuma análise com contagem");
      fuzz::exigir(r.desfecho != Desfecho::analises || !r.total.zero(), "análises sem contagem");
      const bool na_posicao = r.desfecho == Desfecho::nenhuma && r.posicao_falha >= 0 && !r.palavras.empty();
      fuzz::exigir(r.diagnostico.has_value() == na_posicao, "diagnóstico exatamente numa recusa com posição");
      texto_analise(r);
      json_analise(r);
      if (!r.diagnostico || r.diagnostico->desconhecida) continue;
      fuzz::exigir(r.diagnostico->esperadas_completas || r.diagnostico->parada != Parada::nenhuma,
                   "busca incompleta sem limite");
      // Each expected category's word, typed after the words before the
      // failing one, lets the rules go on past it.
      const size_t k = static_cast<size_t>(r.posicao_falha);
      OpcoesAnalise esqueleto = fuzz::opcoes_pequenas();
      esqueleto.sem_restricoes = true;
      for (size_t x = 0; x < r.diagnostico->esperadas.size() && x < 2; ++x) {
        std::vector<std::string> palavras(r.palavras.begin(), r.palavras.begin() + static_cast<long>(k));
        palavras.push_back(r.diagnostico->esperadas[x].palavra);
        std::string frase;
        if (!fuzz::como_digitada(palavras, e.formalismo, frase)) continue;
        const ResultadoAnalise seguinte = sessao.analisar(frase, esqueleto);
        fuzz::exigir(seguinte.desfecho != Desfecho::nenhuma || seguinte.posicao_falha != static_cast<int>(k),
                     "categoria esperada recusada onde era esperada");
      }
    }
  }
  return 0;
}
