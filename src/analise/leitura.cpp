// The reader runs with its trace in memory, so no file but the grammar is touched.
#include "analise/leitura.h"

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
    std::vector<std::string> lidos = avisos_da_leitura(leitura);
    avisos->insert(avisos->end(), lidos.begin(), lidos.end());
  }
  return armazem;
}

std::vector<std::string> avisos_da_leitura(const Leitura& leitura) {
  std::vector<std::string> avisos = leitura.limites_excedidos;
  avisos.insert(avisos.end(), leitura.linhas_deixadas_de_fora.begin(), leitura.linhas_deixadas_de_fora.end());
  return avisos;
}

}  // namespace velcora
