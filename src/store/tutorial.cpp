// The trace's limit lines, marks of lines, banners and headings.
#include "store/tutorial.h"

#include "store/cp1252.h"

namespace velcora {

void Tutorial::avisar_limite(const std::string& descricao) {
  std::string linha = "limite excedido: " + descricao;
  limites_excedidos_.push_back(linha);
  // The kept copy stays UTF-8 for display; only the text sent to the sink is converted to
  // Windows-1252.
  escrever(cp1252(linha) + CR);
}

// Passing through marcar_trecho gives whole-line marks the same cap and repeat check as partial
// ones.
void Tutorial::marcar_linha(int linha, const std::string& motivo) { marcar_trecho(linha, 0, 0, motivo); }

void Tutorial::marcar_trecho(int linha, int de, int ate, const std::string& motivo) {
  MarcaDeLinha marca{linha, motivo, de, ate};
  // Equality compares all four fields with the last mark only: A, A keeps one, but A, B, A keeps
  // three.
  if (marcas_.size() >= kMaxMarcas || (!marcas_.empty() && marcas_.back() == marca)) return;
  marcas_.push_back(std::move(marca));
}

void Tutorial::deixar_linha_de_fora(size_t linha, int no_arquivo, const std::string& motivo) {
  std::string frase = "linha " + std::to_string(linha) + " (linha " + std::to_string(no_arquivo) +
                      " do arquivo) deixada de fora: " + motivo;
  escrever(cp1252(frase) + CR + CR);
  marcar_linha(no_arquivo, motivo);
  // The move empties frase, so it must come after the trace has been written.
  deixadas_de_fora_.push_back(std::move(frase));
}

void Tutorial::relatar_limites(std::initializer_list<Excedente> excedentes) {
  bool algum = false;
  for (const Excedente& e : excedentes) {
    // With counts 0 and 3, only the 3 yields a line, followed by the closing CR.
    if (e.quantos == 0) continue;
    avisar_limite(std::to_string(e.quantos) + " " + e.descricao);
    algum = true;
  }
  if (algum) escrever(CR);
}

void banner_leitor(Saida& tutorial, int tracos, const std::string& titulo) {
  // tracos must not be negative: converted to the string's unsigned length, -1 would become huge
  // and throw.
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

// Takes UTF-8 and returns Windows-1252, so the result must not be converted again before it is
// written.
std::string titulo_de_secao(const std::string& titulo) { return "***** " + cp1252(titulo) + " *****" + CR + CR; }

void secao(Saida& tutorial, const std::string& titulo) { tutorial.escrever(titulo_de_secao(titulo)); }

std::string secao_da_regra(size_t linha) { return titulo_de_secao("Extração da regra da linha " + std::to_string(linha)); }

std::string secao_do_item_lexical(size_t linha) {
  return titulo_de_secao("Extração do item lexical da linha " + std::to_string(linha));
}

}  // namespace velcora
