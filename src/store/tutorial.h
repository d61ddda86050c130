// The trace of a reduction ("tutorial"): its sink together with the limits
// the grammar exceeded, and its recurring lines (banners, section headings).
// Titles are given in UTF-8 and written in Windows-1252.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/saida.h"

namespace velcora {

constexpr char CR = '\r';

// How much of one kind a table had no room for, and what it was (UTF-8).
struct Excedente {
  size_t quantos;
  const char* descricao;
};

// What the readers leave out past their tables, as relatar_limites words it.
inline constexpr const char* kLinhasIgnoradas = "linha(s) além das 100 primeiras não foram lidas";
inline constexpr const char* kTermosIgnorados = "termo(s) além dos 99 do corpo de uma regra não foram extraídos";

// The trace: what is written goes to the sink it was given; the limit lines
// are also kept, for the front ends to show.
class Tutorial : public Saida {
 public:
  explicit Tutorial(Saida& destino) : destino_(destino) {}
  using Saida::escrever;
  void abrir() override { destino_.abrir(); }
  void escrever(std::string_view texto) override { destino_.escrever(texto); }
  void fechar() override { destino_.fechar(); }
  void liberar() override { destino_.liberar(); }

  // Writes "limite excedido: " + what was left out (UTF-8 text) as a trace
  // line and keeps it.
  void avisar_limite(const std::string& descricao);
  // One avisar_limite line "<quantos> <descricao>" for each count above zero,
  // then one CR to close the block when any line was written.
  void relatar_limites(std::initializer_list<Excedente> excedentes);
  // The lines kept, in order, UTF-8.
  const std::vector<std::string>& limites_excedidos() const { return limites_excedidos_; }
  // The numbers (from 1) of the grammar's lines that a reader did not read,
  // past its table of lines, for the window to mark them.
  std::vector<int> linhas_nao_lidas;

 private:
  Saida& destino_;
  std::vector<std::string> limites_excedidos_;
};

// n dashes, the title, n dashes, then two CRs: a reader's opening banner.
void banner_leitor(Saida& tutorial, int tracos, const std::string& titulo);

// 44 dashes, "PROCESSO DE REDUÇÃO", 44 dashes and two CRs: every writer's start.
void banner_inicio_escritor(Saida& tutorial);

// 40 dashes, "REDUÇÃO FINALIZADA", 40 dashes and no line end: every writer's end.
void banner_fim_escritor(Saida& tutorial);

// "***** " + title + " *****" and two CRs.
std::string titulo_de_secao(const std::string& titulo);
void secao(Saida& tutorial, const std::string& titulo);

// The readers' per-line headings: the section "Extração da regra da linha N"
// and "Extração do item lexical da linha N", N the line's number in the list
// of kept lines.
std::string secao_da_regra(size_t linha);
std::string secao_do_item_lexical(size_t linha);

}  // namespace velcora
