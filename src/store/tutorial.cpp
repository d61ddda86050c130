// The trace's limit lines, banners and headings.
#include "store/tutorial.h"

#include "store/cp1252.h"

namespace velcora {

void Tutorial::avisar_limite(const std::string& descricao) {
  std::string linha = "limite excedido: " + descricao;
  limites_excedidos_.push_back(linha);
  escrever(cp1252(linha) + CR);
}

void Tutorial::relatar_limites(std::initializer_list<Excedente> excedentes) {
  bool algum = false;
  for (const Excedente& e : excedentes) {
    if (e.quantos == 0) continue;
    avisar_limite(std::to_string(e.quantos) + " " + e.descricao);
    algum = true;
  }
  if (algum) escrever(CR);
}

void banner_leitor(Saida& tutorial, int tracos, const std::string& titulo) {
  std::string linha(tracos, '-');
  tutorial.escrever(linha + CR + cp1252(titulo) + CR + linha + CR + CR);
}

void banner_inicio_escritor(Saida& tutorial) {
  std::string linha(44, '-');
  tutorial.escrever(linha + CR + cp1252("PROCESSO DE REDUÇÃO") + CR + linha + CR + CR);
}

void banner_fim_escritor(Saida& tutorial) {
  std::string linha(40, '-');
  tutorial.escrever(linha + CR + cp1252("REDUÇÃO FINALIZADA") + CR + linha);
}

void secao(Saida& tutorial, const std::string& titulo) {
  tutorial.escrever("***** " + cp1252(titulo) + " *****" + CR + CR);
}

}  // namespace velcora
