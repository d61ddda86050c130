// The trace of a reduction ("tutorial"): its sink together with the limits
// the grammar exceeded, and its recurring lines (banners, section headings).
// Titles are given in UTF-8 and written in Windows-1252.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/grafias.h"
#include "store/saida.h"

namespace velcora {

constexpr char CR = '\r';

// How much of one kind a table had no room for, and what it was (UTF-8).
struct Excedente {
  size_t quantos;
  const char* descricao;
};

// A line of the grammar file that the reader skipped or cut short, and why
// (UTF-8), for the window to mark. Lines are those ended by a CR, from 1.
// When only part of the line is meant (the terms a rule lost), `de` and
// `ate` are the byte columns of that part, from `de` up to but not including
// `ate`, counted from 0 after the CR that ends the line before and a LF
// right after it; `ate` 0 means the whole line.
struct MarcaDeLinha {
  int linha;
  std::string motivo;
  int de = 0;
  int ate = 0;
  bool operator==(const MarcaDeLinha&) const = default;
};

// Why a reader marks a line.
inline constexpr const char* kMotivoAlemDoLimite = "linha além das 100 primeiras: não foi lida";
inline constexpr const char* kMotivoCorpoCortado = "corpo cortado: termos além dos 99 não foram extraídos";

// Why a reader leaves out a line whose word or head is empty: the store takes
// an empty word for the end of the lexicon and an empty head for the end of
// the rules, so such an entry would silently hide every later one.
inline constexpr const char* kMotivoPalavraEsvaziada =
    "a palavra só tem caracteres que o leitor descarta, e uma palavra vazia terminaria o léxico";
inline constexpr const char* kMotivoCabecaEsvaziada =
    "a cabeça da regra só tem caracteres que o leitor descarta, e uma cabeça vazia terminaria a lista de regras";
inline constexpr const char* kMotivoProducaoVazia =
    "produção vazia (nada entre os colchetes), que não é suportada, e uma palavra vazia terminaria o léxico";

// What the readers leave out past their tables, as relatar_limites words it.
inline constexpr const char* kLinhasIgnoradas = "linha(s) além das 100 primeiras não foram lidas";
inline constexpr const char* kTermosIgnorados = "termo(s) além dos 99 do corpo de uma regra não foram extraídos";

// The trace: what is written goes to the sink it was given; the limit lines
// and the marks of the lines left out are also kept, for the front ends to show.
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
  // Keeps the mark, unless it repeats the last one. At most kMaxMarcas are
  // kept, the first ones: a huge file must not make the list huge too.
  void marcar_linha(int linha, const std::string& motivo);
  // The same for the bytes de..ate-1 of the line (see MarcaDeLinha).
  void marcar_trecho(int linha, int de, int ate, const std::string& motivo);
  static constexpr size_t kMaxMarcas = 10000;
  // A line the reader leaves out whole: writes "linha <linha> (linha
  // <no_arquivo> do arquivo) deixada de fora: <motivo>" and an empty line to
  // the trace, marks the line, and keeps the sentence (UTF-8) for the front
  // ends. `linha` is the line's number among the kept lines, as the trace's
  // headings count; `no_arquivo` as marks count.
  void deixar_linha_de_fora(size_t linha, int no_arquivo, const std::string& motivo);
  // The sentences kept, in order.
  const std::vector<std::string>& linhas_deixadas_de_fora() const { return deixadas_de_fora_; }
  // The marks kept, in the order the reader made them.
  const std::vector<MarcaDeLinha>& marcas() const { return marcas_; }
  // How the reader found the grammar's names written (grafias.h); never
  // written to the trace.
  Grafias& grafias() { return grafias_; }
  const Grafias& grafias() const { return grafias_; }

 private:
  Saida& destino_;
  std::vector<std::string> limites_excedidos_;
  std::vector<MarcaDeLinha> marcas_;
  std::vector<std::string> deixadas_de_fora_;
  Grafias grafias_;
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
