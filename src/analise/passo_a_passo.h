// The analysis of one sentence told step by step: the items of Earley's
// chart in the order the parser added them, each with where it came from;
// for DCG the argument tuples the tables derived per symbol and span and
// the unifications that refused one; for LFG the f-description of one tree
// and its equations solved one by one, the f-structure growing, up to the
// clash or the missing or extra function; for GPSG the categories and
// features as the analysis reads them; and at the end the analysis itself,
// the very result that --analisar reports. The steps are recorded by the
// same chart, tables and solver that answer the analysis (a recorder they
// take when asked), so they cannot tell another story. Texts are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analise/analise.h"
#include "store/grafias.h"

namespace velcora {

// One item of the chart, a step of the tutorial.
struct PassoDaCarta {
  enum class Tipo { previsao, leitura, conclusao };
  Tipo tipo = Tipo::previsao;
  int numero = 0;  // from 1, in the order the chart added the items
  // The dotted rule: its head, its body (a reading: the word) and the
  // terms read.
  std::string cabeca;
  std::vector<std::string> corpo;
  int ponto = 0;
  int inicio = 0, fim = 0;  // positions 0..n
  // The rule's number in the grammar; a reading: the lexical entry's.
  int regra = 0;
  // The step it came from: previsão, the item waiting for the rule's head
  // (0: the start of the sentence); conclusão, the item advanced.
  int pai = 0;
  // conclusão: the step that completed the term crossed; 0 when the term
  // was crossed as it was predicted, being nullable.
  int concluido = 0;

  bool completo() const { return ponto == static_cast<int>(corpo.size()); }
  bool anulavel() const { return tipo == Tipo::conclusao && concluido == 0; }
};

// DCG: the argument tuples a symbol derives over one span ("sn(sg,_A)").
struct TuplasDoSimbolo {
  std::string simbolo;
  int inicio = 0, fim = 0;
  std::vector<std::string> tuplas;
};

// DCG: a tuple of a term's symbol that the rule refused: the term as the
// rule had bound it (`esperado`) does not unify with what the symbol
// derived over inicio..fim (`encontrado`).
struct RejeicaoDCG {
  int regra = 0, termo = 0;  // the rule's number, the term from 1
  int inicio = 0, fim = 0;
  std::string esperado, encontrado;
};

// LFG: one equation of the chosen tree, instantiated ("(f1 Suj) = f2") and
// solved, with the root's f-structure after it (texto_estrutura_f).
struct EquacaoLFG {
  int no = 0;  // the tree's node, from 1 in preorder (its f-structure is f<no>)
  std::string categoria;
  std::string equacao;
  bool resolvida = true;  // false: the clash (`motivo` of PassoAPasso)
  std::string estrutura;
};

struct PassoAPasso {
  std::vector<std::string> palavras;  // the sentence as read, UTF-8
  // GPSG: the rules and the sentence's lexical entries as the analysis
  // reads them (categories, features).
  std::vector<std::string> categorias;
  std::vector<PassoDaCarta> carta;
  std::vector<TuplasDoSimbolo> tuplas;
  std::vector<RejeicaoDCG> rejeicoes;
  // LFG: the tree whose f-description is shown (texto_arvore), whether it
  // is the first analysis or the refused one, its equations, and how it
  // ended: empty when accepted, else the refusal as --analisar names it,
  // with the f-structure at that moment.
  std::string arvore_lfg;
  bool lfg_recusada = false;
  std::vector<EquacaoLFG> equacoes;
  std::string motivo_lfg;
  std::string estrutura_na_falha;
  // Where the tutorial was cut: the steps of a section stop at the limit
  // (`maximo_passos`), and a budget that stopped the analysis stops the
  // tutorial with it (resultado.parada).
  std::size_t maximo_passos = 0;
  // The names as the grammar writes them (grafia.h), for the f-structures,
  // which are drawn as the steps are recorded; none: as the reader cut them.
  const Grafias* grafias = nullptr;
  bool carta_cortada = false, tabelas_cortadas = false, equacoes_cortadas = false;
  // The tuples' own tables stopped on their budget (some tuples missing).
  Parada tabelas_parada = Parada::nenhuma;
  // The analysis, exactly as Sessao::analisar answers it.
  ResultadoAnalise resultado;
};

// The partial tree of chart step `numero` (from 1) in brackets, as far as
// its item has read: its head over the trees of the terms read (a reading,
// the category over its word; a nullable term crossed at prediction, the
// category alone); "" for a number out of range.
std::string arvore_parcial(const PassoAPasso& passos, int numero);

// The justification of a chart step in one line: "regra 2 prevista na
// posição 0 por causa do passo 1", "palavra 1 'o' lida como det, item
// lexical 5", "det concluído em 0..1 (passo 4) avança o passo 2".
std::string justificativa(const PassoAPasso& passos, const PassoDaCarta& passo);

// The steps of a tutorial kept per section when nothing else is asked.
inline constexpr std::size_t kPassosPorSecao = 10'000;

// The tutorial as text (UTF-8): a banner, sections "***** Título *****",
// field lines, and at the end texto_analise of the result, unchanged.
std::string texto_passo_a_passo(const PassoAPasso& passos);
// The same as a JSON document: "carta", "tuplas", "rejeicoes", "lfg",
// "categorias", "cortes" and "analise" (json_analise's document).
std::string json_passo_a_passo(const PassoAPasso& passos);

namespace analise_interna {

struct Gramatica;
struct NoDerivacao;
class RegistroCarta;
class Tabelas;
struct RejeicaoTabela;

// The recorders' data made into steps, called by the analyser as it goes.
void anotar_carta(const Gramatica& g, const std::vector<int>& palavras, const RegistroCarta& registro,
                  PassoAPasso& passos);
void anotar_tabelas(const Gramatica& g, const Tabelas& tabelas, const std::vector<RejeicaoTabela>& rejeicoes,
                    PassoAPasso& passos);
void anotar_lfg(const Gramatica& g, const std::vector<NoDerivacao>& derivacao, bool recusada, PassoAPasso& passos);
void anotar_categorias(const Gramatica& g, const std::vector<int>& palavras, PassoAPasso& passos);

}  // namespace analise_interna

}  // namespace velcora
