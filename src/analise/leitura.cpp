// The reader runs with its trace in memory, so no file but the grammar is touched.
#include "analise/leitura.h"

#include "analise/grafia.h"
#include "analise/nucleo_gpsg.h"
#include "analise/perfil.h"
#include "readers/dicas_de_leitura.h"

namespace velcora {

Armazem ler_gramatica_para_analise(const std::filesystem::path& arquivo, Formalismo formalismo,
                                   AvisosDaGramatica* avisos) {
  return ler_gramatica_para_analise(FonteGramatica::arquivo(arquivo), formalismo, avisos);
}

Armazem ler_gramatica_para_analise(const FonteGramatica& gramatica, Formalismo formalismo,
                                   AvisosDaGramatica* avisos, Leitura* lida) {
  Armazem armazem;
  // With no `avisos` the source goes straight to the reader and no hints are computed; `lida` is
  // still filled when given.
  if (!avisos) {
    Leitura leitura = ler_gramatica(formalismo, gramatica, armazem);
    if (lida) *lida = std::move(leitura);
    return armazem;
  }
  // Read once: the hints look at the text as written.
  std::string bytes = gramatica.ler();
  // Must come before the next statement, which moves `bytes` into the reader's source.
  std::vector<DicaDeLeitura> dicas = dicas_de_leitura(bytes, formalismo);
  Leitura leitura = ler_gramatica(formalismo, FonteGramatica::bytes(std::move(bytes)), armazem);
  std::vector<std::string>& linhas = avisos->linhas;
  linhas.insert(linhas.end(), leitura.limites_excedidos.begin(), leitura.limites_excedidos.end());
  linhas.insert(linhas.end(), leitura.linhas_deixadas_de_fora.begin(), leitura.linhas_deixadas_de_fora.end());
  // Tested before the hints, spellings and nucleus warnings are appended, since those alone must
  // not mark the grammar as cut. `linhas` is added to, not cleared, so a line already there on
  // entry counts too, and a flag already set stays set.
  avisos->cortada = avisos->cortada || !linhas.empty();
  for (std::string& aviso : avisos_das_dicas(dicas)) linhas.push_back(std::move(aviso));
  for (std::string& aviso : avisos_de_grafias(leitura.grafias)) linhas.push_back(std::move(aviso));
  // Works from the filled store, not the text, so it has to follow ler_gramatica.
  if (perfil_de(formalismo).categorias_por_tracos)
    for (std::string& aviso : avisos_dos_nucleos(armazem)) linhas.push_back(std::move(aviso));
  avisos->dicas.insert(avisos->dicas.end(), dicas.begin(), dicas.end());
  // Moved out last: the limits, left-out lines and `grafias` are read from `leitura` above.
  if (lida) *lida = std::move(leitura);
  return armazem;
}

}  // namespace velcora
