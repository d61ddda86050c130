// The reader runs with its trace in memory, so no file but the grammar is touched.
#include "analise/leitura.h"

#include <algorithm>

namespace velcora {

Armazem ler_gramatica_para_analise(const std::filesystem::path& arquivo, Formalismo formalismo,
                                   std::vector<std::string>* avisos) {
  return ler_gramatica_para_analise(FonteGramatica::arquivo(arquivo), formalismo, avisos);
}

Armazem ler_gramatica_para_analise(const FonteGramatica& gramatica, Formalismo formalismo,
                                   std::vector<std::string>* avisos) {
  Armazem armazem;
  Leitura leitura = ler_gramatica(formalismo, gramatica, armazem);
  if (avisos) {
    avisos->insert(avisos->end(), leitura.limites_excedidos.begin(), leitura.limites_excedidos.end());
    avisos->insert(avisos->end(), leitura.linhas_deixadas_de_fora.begin(), leitura.linhas_deixadas_de_fora.end());
  }
  return armazem;
}

GramaticaLida ler_gramatica_lida(const std::filesystem::path& arquivo, Formalismo formalismo) {
  return ler_gramatica_lida(FonteGramatica::arquivo(arquivo), formalismo);
}

GramaticaLida ler_gramatica_lida(const FonteGramatica& gramatica, Formalismo formalismo) {
  GramaticaLida r;
  r.formalismo = formalismo;
  if (formalismo != Formalismo::DCG) {
    r.armazem = ler_gramatica_para_analise(gramatica, formalismo, &r.avisos);
    return r;
  }
  const std::string texto = gramatica.ler();
  // The reduction's reading too, for what the front ends tell of the lexicon.
  r.armazem = ler_gramatica_para_analise(FonteGramatica::bytes(texto), formalismo);
  auto programa = std::make_shared<ProgramaDCG>(ler_programa_dcg(texto));
  r.avisos_dcg = programa->avisos;
  for (AvisoDCG& d : diferencas_da_reducao(texto, *programa)) r.avisos_dcg.push_back(std::move(d));
  std::stable_sort(r.avisos_dcg.begin(), r.avisos_dcg.end(),
                   [](const AvisoDCG& a, const AvisoDCG& b) { return a.linha < b.linha; });
  for (const AvisoDCG& a : r.avisos_dcg) r.avisos.push_back(a.texto);
  r.programa = std::move(programa);
  return r;
}

FraseLida ler_frase(std::string_view frase_utf8, const GramaticaLida& gramatica) {
  if (!gramatica.programa) return ler_frase(frase_utf8, gramatica.formalismo);
  return FraseLida{dividir_frase(frase_utf8), {}};
}

Analisador analisador_de(const GramaticaLida& gramatica, const OpcoesAnalise& opcoes) {
  if (gramatica.programa) return Analisador(*gramatica.programa, opcoes);
  return Analisador(gramatica.armazem, gramatica.formalismo, opcoes);
}

}  // namespace velcora
