// The four stages that both LFG writers run over the rules of the store:
// ordering by head, schema association, disjunction check and rule output.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "store/armazem.h"
#include "store/dialogos.h"
#include "store/saida.h"

namespace velcora {

// One term slot of the working table: the store term plus its functional
// schema. An empty `categoria` means the slot holds no term.
struct nregras {
  std::string categoria;
  std::string argumentos;  // the DCG arguments or GPSG features, copied as they are
  bool pre_terminal = false;
  std::string esquema;     // stays empty for heads and pre-terminal terms
};

// A head category of the working table and how many rows it heads.
struct disjuncao {
  std::string categoria;
  int ocorrencias = 0;
};

// The working state of one LFG writer run: created empty when the writer
// starts, discarded when it ends. Rows and slots are numbered from 1, like the
// store's, and have its size (100 x 100), so every store rule finds its row
// and every term its slot. An index outside 1..100 throws std::out_of_range.
class EstadoLfg {
 public:
  EstadoLfg();

  nregras& regras_ordenadas(int linha, int termo) { return tabela_[indice(linha, termo)]; }
  const nregras& regras_ordenadas(int linha, int termo) const { return tabela_[indice(linha, termo)]; }

  // Rows in use: up to the first row whose head is empty.
  int num_linhas() const;
  // Slots in use in row `linha`: up to the first empty slot (head included).
  int num_termos(int linha) const;

  // Store rule numbers already placed behind an earlier rule with the same head.
  std::vector<int> regras_usadas;
  // Head categories in order of first appearance, with their row counts.
  std::vector<disjuncao> disjuncoes;

  // The `ocorrencias` of `categoria` in `disjuncoes`; 0 when it is not there.
  int ocorrencias(const std::string& categoria) const;

 private:
  // Inline, since every stage walks the table through it.
  static size_t indice(int linha, int termo) {
    if (linha < 1 || linha > MAX_REGRAS || termo < 1 || termo > MAX_TERMOS) fora_da_tabela(linha, termo);
    return static_cast<size_t>(linha - 1) * MAX_TERMOS + static_cast<size_t>(termo - 1);
  }
  [[noreturn]] static void fora_da_tabela(int linha, int termo);
  std::vector<nregras> tabela_;  // row-major, MAX_REGRAS x MAX_TERMOS
};

// Copies the store rules into `regras_ordenadas` so that rules with the same
// head (exact byte comparison) stand together: groups in the order their heads
// first occur, store order within a group, every rule once. Traces
// "***** Ordenação das regras *****" and one line per row
// ("head --> t1 t2 ... " with a blank after every body term). Only reads the store.
void ordenar_regras(const Armazem& armazem, Saida& tutorial, EstadoLfg& estado);

// Names every non-pre-terminal body term "Esquema<n>" (n from 1 through the
// whole table, row by row) and traces it under "Linha <r>". If any term was
// named, asks dialogos.MessageDlg "Deseja associar esquemas aos termos das
// regras?" (information, Yes/No); on Yes traces the new heading and asks one
// InputBox per named term (caption "Associação de Esquemas", the rule as the
// prompt with the term in double quotes, the current schema as the default);
// the returned text becomes the schema as typed (Cancel gives back the
// default, an emptied box removes the schema). Dialogue strings are Windows-1252.
void associar_esquemas(Saida& tutorial, Dialogos& dialogos, EstadoLfg& estado);

// Fills `disjuncoes` from the heads of `regras_ordenadas` and traces
// "disjunção na linha <r>" for every row whose head was already seen, followed
// by one empty line when at least one such line was written.
void verificar_disjuncoes(Saida& tutorial, EstadoLfg& estado);

// Gives the text written for the category of body term (linha, termo) of the
// working table. The DCG-source writer returns the term's own `categoria`.
using RotuloTermo = std::function<std::string(const EstadoLfg& estado, int linha, int termo)>;

// Writes the rule section to `gerado`, which the caller has begun:
// per group of rows with one head, "head --> " (and "{ " for a disjunction),
// then each row's body terms as rotulo_termo's text, "<esquema>" when the term
// has one, and a blank; a disjunction's last row ends with " }". Each row ends
// with a CR, and one more CR closes the section. Needs `disjuncoes` from
// verificar_disjuncoes. Traces nothing.
void escrever_regras_lfg(Saida& gerado, const EstadoLfg& estado, const RotuloTermo& rotulo_termo);

// Gives the line (or lines), CR included, written for one lexical entry.
using LinhaDoLexico = std::function<std::string(const meta_lexico& entrada)>;

// The road both LFG writers take: the start banner; the ordering, schema and
// disjunction stages on the store's rules; the generated grammar, begun only
// then (so that the previous file stays until the questions are over), with
// its rules labelled by rotulo_termo and one linha_do_lexico per entry; the
// "Montagem da LFG" heading, the end banner, and the file closed.
void reduzir_a_lfg(const Armazem& armazem, Saida& tutorial, Saida& gerado, Dialogos& dialogos,
                   const RotuloTermo& rotulo_termo, const LinhaDoLexico& linha_do_lexico);

}  // namespace velcora
