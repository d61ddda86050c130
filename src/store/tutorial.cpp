// Banners and headings of the trace.
#include "store/tutorial.h"

#include "store/cp1252.h"

namespace velcora {

void banner_leitor(ArquivoSaida& tutorial, int tracos, const std::string& titulo) {
  std::string linha(tracos, '-');
  tutorial.escrever(linha + CR + cp1252(titulo) + CR + linha + CR + CR);
}

void banner_inicio_escritor(ArquivoSaida& tutorial) {
  std::string linha(44, '-');
  tutorial.escrever(linha + CR + cp1252("PROCESSO DE REDUÇÃO") + CR + linha + CR + CR);
}

void banner_fim_escritor(ArquivoSaida& tutorial) {
  std::string linha(40, '-');
  tutorial.escrever(linha + CR + cp1252("REDUÇÃO FINALIZADA") + CR + linha);
}

void secao(ArquivoSaida& tutorial, const std::string& titulo) {
  tutorial.escrever("***** " + cp1252(titulo) + " *****" + CR + CR);
}

}  // namespace velcora
