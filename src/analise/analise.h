// Running a grammar: parse a sentence and generate the sentences of 1 to N
// words of the grammar held by a store, under its formalism's constraints:
// DCG arguments unified as Prolog does, LFG f-structures (consistency,
// completeness, coherence), GPSG categories with the heads H[n] resolved and
// no feature constraint.
//
// Encoding: words, category names, arguments and messages in the result
// types are Windows-1252 bytes, as the store holds them; dividir_frase turns
// a UTF-8 sentence into such words and the renderers at the end of this file
// write UTF-8.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analise/contagem.h"
#include "readers/dicas_de_leitura.h"
#include "store/armazem.h"
#include "store/formalismos.h"

namespace velcora {

namespace analise_interna {
class Orcamento;
}
struct PassoAPasso;

struct ProgramaDCG;

// The longest sentence analysed: the tables hold positions in 16 bits.
// Long before it, the budget (OpcoesAnalise) stops most grammars: parsing is
// cubic in the length, and a highly ambiguous grammar fills the memory
// bound past some 250 words. Then the most words generated.
inline constexpr std::size_t kMaxPalavras = 65534;
inline constexpr int kMaxPalavrasGeradas = 100;

// ---------------------------------------------------------------- f-structures

// The value of an attribute: an atom ("singular"), a semantic form
// ("caiu" governing "Suj") or an f-structure, named by its index in the
// analysis's table (EstruturasF), so that one f-structure reached by two
// paths is one entry that both values name.
struct ValorF {
  enum class Tipo { atomo, forma_semantica, estrutura };
  Tipo tipo = Tipo::atomo;
  std::string texto;                    // the atom, or the semantic form's predicate
  std::vector<std::string> governadas;  // forma_semantica: the functions it governs, in order
  int estrutura = -1;                   // estrutura: index in EstruturasF::estruturas
};

struct TracoF {
  std::string atributo;
  ValorF valor;
};

// An f-structure: its attributes in the order they were first set.
struct EstruturaF {
  std::vector<TracoF> tracos;

  // The value of `atributo`, or nullptr.
  const ValorF* valor(std::string_view atributo) const;
};

// The f-structures of one LFG analysis, each once: the root's at index 0,
// then the others in the order a depth-first walk from the root meets them
// (attributes in their order, a structure entered when first met), then
// those no path from the root reaches (a term whose schemas never name its
// mother), in the order of the tree's nodes. A structure reached by two paths,
// or by a path from itself, is one entry. Empty for other formalisms.
struct EstruturasF {
  std::vector<EstruturaF> estruturas;

  bool vazia() const { return estruturas.empty(); }
};

// ------------------------------------------------------------------ the trees

// A node of a parse tree. A leaf is a lexical entry's category over its word.
struct NoArvore {
  std::string categoria;  // as the grammar names it; GPSG: H[n] replaced by the category it stands for
  std::string palavra;    // the word on a leaf, empty on an inner node
  // DCG: the term's arguments as bound, comma-joined, unbound variables
  // written _A, _B, ... ("singular,masculino"); GPSG: on a leaf the entry's
  // feature bundle, on an inner node the term's features; LFG: the term's
  // schemas as written (i=! when it has none).
  std::string argumentos;
  // LFG: the index in the analysis's EstruturasF of this node's f-structure;
  // -1 when its f-structure is an atom or a semantic form, and otherwise.
  int estrutura_f = -1;
  std::vector<NoArvore> filhos;

  bool folha() const { return filhos.empty() && !palavra.empty(); }

  // Copying and destroying walk the tree with a stack of their own: a tree
  // may be far deeper than the machine stack allows recursion. The
  // constructor is written out so that a list of new children is made
  // without first being cleared to zero.
  NoArvore() {}
  NoArvore(const NoArvore& outro);
  NoArvore(NoArvore&&) noexcept = default;
  NoArvore& operator=(const NoArvore& outro);
  NoArvore& operator=(NoArvore&&) noexcept = default;
  ~NoArvore();
};

// One analysis of a sentence.
struct Analise {
  NoArvore arvore;
  // DCG: the start symbol with its arguments as bound ("sentena",
  // "s(singular,_A)"); empty for LFG and GPSG.
  std::string inicio;
  // LFG: the f-structures, the root's first; empty otherwise.
  EstruturasF estrutura_f;
};

// The limit that stopped a piece of work.
// `comprimento`: the sentence has more than kMaxPalavras words.
enum class Parada { nenhuma, passos, tempo, memoria, cancelada, comprimento };

// Why an LFG sentence whose every tree is refused is refused, shown on one
// tree: the refused tree whose solving got furthest. A tree refused whole,
// for completeness or coherence, comes before any tree with a clash; among
// clashes, the one met after the most nodes were solved (in preorder, as
// in analyses); among equals, the first in the order of the analyses.
struct RecusaLFG {
  enum class Falta { conflito, incompleta, incoerente };
  // The tree, and its f-structures as they were when it was refused (the
  // nodes after the clash map to none: estrutura_f -1).
  Analise analise;
  Falta falta = Falta::conflito;
  // The index in analise.estrutura_f of the structure at fault (-1 when
  // none), and the attribute: for a clash, the one whose values clash
  // (empty when the structure itself met an atom); incompleta, the function
  // its Pred governs that it lacks (not among its attributes); incoerente,
  // the function it holds that its Pred does not govern. The structure may
  // be one that no path from the root reaches.
  int estrutura_em_falta = -1;
  std::string atributo_em_falta;
};

// Where the rules stop, explained for the one who typed the sentence: set by
// diagnosticar (diagnostico.h) on a sentence with words and the outcome
// nenhuma at a word (posicao_falha < palavras.size()) or at its end
// (posicao_falha == palavras.size()).
struct DiagnosticoRecusa {
  // The word at posicao_falha is not in the lexicon; `dica` says what may
  // explain it and `sugestao` is the lexicon's word it points to.
  bool desconhecida = false;
  enum class Dica {
    nenhuma,
    maiusculas,       // the word in lower case is in the lexicon
    so_pontuacao,     // the word is punctuation only
    pontuacao_junto,  // without the punctuation at its ends it is in the lexicon
  };
  Dica dica = Dica::nenhuma;
  std::string sugestao;  // Windows-1252
  // A known word the rules refuse, or the end of the sentence: the lexical
  // categories the rules take at that position after the words before it
  // (constraints set aside), each with one of its words that lets them go
  // on, in the lexicon's order (Windows-1252).
  struct Esperada {
    std::string categoria, palavra;
  };
  std::vector<Esperada> esperadas;
  // False when a limit stopped that search: `esperadas` are then some of
  // them, and `parada` names the limit.
  bool esperadas_completas = true;
  Parada parada = Parada::nenhuma;
};

// ------------------------------------------------------------ the outcomes
//
// Every analysis ends in one of three outcomes, never confused:
//   analises     analyses found: `total` is their exact number (a number of
//                any size, or infinite when a cycle of the forest such as
//                a --> a lies under the root), `analises` the first of them;
//   nenhuma      the whole search space was explored and holds no analysis:
//                `posicao_falha` and `motivo` say why;
//   interrompida a limit (steps, time, memory, the host's cancellation, or
//                a sentence longer than kMaxPalavras, which is not begun)
//                stopped the work before it could say either: `parada` names
//                the limit, `arvores_examinadas` what was explored, and
//                `total` counts the analyses found before the stop, of which
//                there may be more.
// A DCG sentence is decided by tables of argument tuples, exactly, so it is
// stopped only by memory, time or cancellation; an LFG sentence is decided
// by a search over its trees that cuts every tree sharing a clash, so only
// a forest with too many trees that are consistent, or that clash only late
// (or infinitely many trees), stops.
// Generation and verification carry the same distinction per length.

// What the reader said of the grammar as written, carried into every answer
// about it (an analysis, a generation, a verification).
struct AvisosDaGramatica {
  // UTF-8 lines: the store's limits the grammar exceeded, the lines left
  // out, and the lines read as something other than they look.
  std::vector<std::string> linhas;
  // The store holds less than the file: a table's limit cut it, or a line
  // was left out. An answer is then about the grammar as read, and is not
  // called exact about the grammar as written.
  bool cortada = false;
  // The lines read as something other than they look (also in `linhas`),
  // for the verification to name the line a difference comes from.
  std::vector<DicaDeLeitura> dicas;
  // A DCG read as Prolog reads it: the lines the reduction's own reader
  // reads otherwise (also in `linhas`), which a difference a verification
  // finds may come from.
  std::vector<std::string> lidas_de_outro_modo;
};

enum class Desfecho { analises, nenhuma, interrompida };

// Why a grammar of lexical entries alone accepts no sentence (UTF-8).
inline constexpr const char* kSemSimboloInicial =
    "a gramática não tem nenhuma regra, e portanto não tem símbolo inicial; sem símbolo inicial, a gramática não "
    "aceita nenhuma frase";

// What analisar found.
struct ResultadoAnalise {
  Formalismo formalismo = Formalismo::DCG;
  bool sem_restricoes = false;  // the context-free skeleton was used
  std::vector<std::string> palavras;
  Desfecho desfecho = Desfecho::nenhuma;
  // The first analyses, at most OpcoesAnalise::limite of them.
  std::vector<Analise> analises;
  // See the outcomes above; 0 for nenhuma.
  Contagem total;
  // Whether `total` is the number of analyses: false exactly when the
  // outcome is interrompida.
  bool exato = true;
  // DCG with analyses: every distinct binding of the start symbol over all
  // of them ("s(sg,_A)"), each variant once, in the order first found;
  // what a tabled Prolog answers for the start symbol with free arguments.
  std::vector<std::string> ligacoes_inicio;
  // False when the bindings were too many to list (ligacoes_inicio is then
  // empty; the count is still exact).
  bool ligacoes_completas = true;

  // interrompida: the limit, and the trees the search examined (an LFG
  // search refuses most trees before they are whole: each part it refuses
  // counts as one tree, for it stands for every tree that has it).
  // analises: a limit that stopped the listing of the trees after they were
  // counted (fewer than asked are in `analises`; `total` is still exact).
  Parada parada = Parada::nenhuma;
  std::uint64_t arvores_examinadas = 0;

  // nenhuma:
  //   posicao_falha >= 0: no analysis can go on at word posicao_falha
  //     (0-based); equal to palavras.size() when the sentence ends before
  //     any analysis can;
  //   posicao_falha == -1: trees exist but the constraints refuse them all;
  //     `motivo` says why ("conflito em Num: sg e pl", "incompleta: falta
  //     Obj", "incoerente: Obj"): for DCG, why the first tree is refused;
  //     for LFG, why the tree of `recusa` is. Or the grammar has no rule,
  //     so no start symbol: `motivo` is kSemSimboloInicial.
  int posicao_falha = -1;
  std::string motivo;
  // LFG, nenhuma with posicao_falha == -1: the tree shown as the reason.
  std::optional<RecusaLFG> recusa;
  // nenhuma with posicao_falha >= 0, when the sentence has words and the
  // analysis came through the session (sessao.h): why, in detail.
  std::optional<DiagnosticoRecusa> diagnostico;

  // Notices on how the sentence was read (UTF-8 lines, FraseLida::avisos),
  // shown before the result.
  std::vector<std::string> avisos;
  // What the reader said of the grammar, as the Analisador was given it;
  // shown before the sentence's notices.
  AvisosDaGramatica gramatica;
  // Whether the answer is established for the grammar as written: `exato`,
  // and the grammar was read whole.
  bool exato_na_gramatica_escrita() const { return exato && !gramatica.cortada; }
};

// What gerar found.
struct ResultadoGeracao {
  // Distinct sentences as lists of words, ordered by number of words and
  // then by the byte order of their UTF-8 text (words joined by one blank).
  std::vector<std::vector<std::string>> frases;
  // True when the limit K stopped the generation while more sentences exist.
  bool interrompida = false;
  // The lengths whose sentences are not all known: a limit stopped the
  // check of some sentence of that length, or the generation itself
  // (`parada` names the limit). Empty when every length is complete.
  std::vector<int> comprimentos_incompletos;
  Parada parada = Parada::nenhuma;
  // As in ResultadoAnalise.
  AvisosDaGramatica gramatica;
};

struct OpcoesAnalise {
  // Analyses (or sentences) kept, 0 for no limit; the count of analyses
  // does not depend on it.
  std::size_t limite = 100;
  // Set the constraints aside: DCG arguments, LFG schemas and GPSG features
  // ignored, categories compared by name only (DCG arities too).
  bool sem_restricoes = false;
  // Set by a host that may want the work stopped (a window's Cancelar):
  // once it reads true, the work ends with the stopped outcome. Not owned;
  // read from the working thread while another thread sets it.
  const std::atomic<bool>* cancelar = nullptr;
  // The budget of one command (one analysis; a whole generation, every
  // sentence it checks included; a whole verification): steps of the tables
  // and of the tree walk, wall time, and table entries held at once (about
  // 100 bytes each).
  std::uint64_t passos_maximos = 20'000'000;
  std::chrono::milliseconds tempo_maximo{10'000};
  std::uint64_t itens_maximos = 4'000'000;
};

// Receives a generation as it goes: each sentence as soon as it is found, in
// the order of ResultadoGeracao::frases, then the end. A generation streamed
// so holds no sentence: its memory does not grow with its output.
class DestinoGeracao {
 public:
  virtual ~DestinoGeracao() = default;
  // One sentence, its words as Windows-1252 bytes (valid during the call).
  virtual void frase(const std::vector<std::string_view>& palavras) = 0;
  // The end: `estado` has everything but the sentences (frases is empty).
  virtual void fim(const ResultadoGeracao& estado) = 0;
};

// Keeps a streamed generation whole, as ResultadoGeracao.
class ColetaGeracao : public DestinoGeracao {
 public:
  void frase(const std::vector<std::string_view>& palavras) override;
  void fim(const ResultadoGeracao& estado) override;
  ResultadoGeracao resultado;
};

// --------------------------------------------------------------- the analyser

// The grammar of a store, compiled once for many sentences. The start
// symbol is the head of rule 1; a body category derives the words of its
// lexical entries and the phrases of the rules it heads. The store is copied:
// it may change or go away afterwards. `gramatica`, what its reader said of
// the file (ler_gramatica_para_analise), goes into every result.
class Analisador {
 public:
  Analisador(const Armazem& armazem, Formalismo formalismo, OpcoesAnalise opcoes = {},
             AvisosDaGramatica gramatica = {});
  // A DCG read as Prolog reads it (dcg_prolog.h): the start symbol is the
  // head of its first rule; terminals inside bodies, terminal variables
  // (which take any word) and compound arguments are run as Prolog runs
  // them, unification with the occurs check.
  Analisador(const ProgramaDCG& programa, OpcoesAnalise opcoes = {}, AvisosDaGramatica gramatica = {});
  ~Analisador();
  Analisador(Analisador&&) noexcept;
  Analisador& operator=(Analisador&&) noexcept;

  // The analyses of a sentence given as Windows-1252 words; a sentence of
  // more than kMaxPalavras words is not analysed: the stopped outcome, its
  // limit Parada::comprimento.
  ResultadoAnalise analisar(const std::vector<std::string>& palavras) const;
  // The same analysis, its steps recorded into `passos` (passo_a_passo.h),
  // at most passos.maximo_passos per section (0: all); the result is
  // returned and not kept there.
  ResultadoAnalise analisar(const std::vector<std::string>& palavras, PassoAPasso& passos) const;
  // One analysis of the sentence to show, drawing on a budget shared with
  // the rest of a command: an LFG search ends at the first tree it accepts
  // (the outcome analyses, the count not exact); DCG and GPSG as analisar.
  ResultadoAnalise uma_analise(const std::vector<std::string>& palavras, analise_interna::Orcamento& orcamento) const;

  // Every distinct sentence of 1 to n words (n at most kMaxPalavrasGeradas)
  // that the grammar accepts under its constraints, at most opcoes.limite of
  // them (no limit when 0).
  // Terminates on left recursion, cycles and empty languages. The budget of
  // the options bounds the whole generation: a limit that stops it leaves
  // the sentences found so far and names the lengths left incomplete.
  ResultadoGeracao gerar(int n) const;
  // The same sentences handed to `destino` one by one as they are found,
  // under a budget of the options' own or one shared with the rest of a
  // command.
  void gerar(int n, DestinoGeracao& destino) const;
  void gerar(int n, DestinoGeracao& destino, analise_interna::Orcamento& orcamento) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// One-shot forms of the two operations above.
ResultadoAnalise analisar(const Armazem& armazem, Formalismo formalismo, const std::vector<std::string>& palavras,
                          const OpcoesAnalise& opcoes = {});
ResultadoGeracao gerar(const Armazem& armazem, Formalismo formalismo, int n, const OpcoesAnalise& opcoes = {});

// A UTF-8 sentence split at blanks (runs of blanks and tabs count as one)
// into Windows-1252 words.
std::vector<std::string> dividir_frase(std::string_view frase_utf8);

// ---------------------------------------------------------------- renderers
// All of them write UTF-8.

// "(sentena (sintagma_nominal (determinante o) (substantivo menino)) ...)":
// the bracketed form that tree libraries read, categories and words only.
std::string texto_arvore(const NoArvore& arvore);

// The root's f-structure as a bracketed attribute-value matrix over several
// lines, attributes aligned, semantic forms quoted ('caiu<Suj>'):
//   [ Suj  [ Nmero  singular
//            Pred   'ela' ]
//     Pred 'caiu<Suj>' ]
// An f-structure reached by more than one path is written once, where the
// walk first meets it, after its tag (its index in the table plus one, in
// brackets), and as the tag alone everywhere else:
//   [ Suj   [2] [ Pred 'ela' ]
//     Pred  'querer<Suj,Xcomp>'
//     Xcomp [ Suj  [2]
//             Pred 'correr<Suj>' ] ]
// "[ ]" for an empty table.
std::string texto_estrutura_f(const EstruturasF& estruturas);

// The f-structures of a refusal as they are shown: for a missing function,
// the structure at fault holds it, last, with the value "—".
EstruturasF estruturas_com_falta(const RecusaLFG& recusa);

// The count line of an analysis, the one every front end shows: "1 análise",
// "N análises", "infinitas análises"; for the stopped outcome the limit, what
// was explored and "pelo menos N análises, talvez mais" (or that it is not
// known whether there is one); with none, texto_falha. `milhares` groups the
// digits of the counts by dots, as the window and the page show them
// ("1.767.263.190 análises"); the text report writes them as they stand.
std::string texto_contagem(const ResultadoAnalise& resultado, bool milhares = false);

// Decimal digits grouped in threes by dots: "1767263190" -> "1.767.263.190";
// anything but digits ("infinitas") as it stands.
std::string com_milhares(std::string_view digitos);

// A refusal's f-structures with the line at fault marked ("  <- conflito",
// "  <- falta", "  <- incoerente"), as texto_analise shows them; empty when
// there are none.
std::string texto_estrutura_da_recusa(const RecusaLFG& recusa);

// Why there is no analysis, in one Portuguese line: the word where no
// analysis can go on, or the constraint that refuses the first tree; for the
// stopped outcome, the limit and what was explored.
std::string texto_falha(const ResultadoAnalise& resultado);

// The diagnosis of a refusal in one Portuguese line (UTF-8), empty when the
// result has none: "'gato' não está no léxico", "as regras não aceitam
// 'menino' na posição 1; no começo a gramática espera: determinante (o),
// pronome (ela)", "a frase termina antes de completar uma análise; depois de
// 'menino' a gramática espera: verbo (caiu)". The window shows it after
// "nenhuma análise: ", the text report on the line after texto_falha, the
// JSON as falha.explicacao.texto.
std::string texto_diagnostico(const ResultadoAnalise& resultado);

// The name of a limit in a sentence: "limite de passos", "limite de
// tempo", "limite de memória", "cancelada", "limite de N palavras".
std::string texto_parada(Parada parada);

// The exit status of velcora-cli for an outcome: 0 analyses found, 3 none,
// 6 stopped.
int status_de_saida(Desfecho desfecho);

// The report of velcora-cli --analisar: the number of analyses, then each
// one (tree, then the DCG start symbol as bound or the LFG f-structure), or
// texto_falha followed, when there is one, by texto_diagnostico on a line of
// its own; for GPSG a line saying that no feature constraint is applied.
// A refused LFG sentence adds the tree of its refusal and its f-structure as
// far as it was built, the line at fault ending in "  <- conflito",
// "  <- falta" or "  <- incoerente".
std::string texto_analise(const ResultadoAnalise& resultado);

// One sentence a line, words joined by one blank.
std::string texto_geracao(const ResultadoGeracao& resultado);

// Writes a generation as it comes, as texto_geracao or (json) json_geracao
// write it, in pieces of some 64 KiB handed to `escrever` (and the rest at
// the end), so that what it holds does not grow with the output. Whatever
// `escrever` throws goes through.
class EscritaGeracao : public DestinoGeracao {
 public:
  EscritaGeracao(bool json, std::function<void(std::string_view)> escrever);
  void frase(const std::vector<std::string_view>& palavras) override;
  void fim(const ResultadoGeracao& estado) override;
  // The end as fim received it, and the sentences written.
  const ResultadoGeracao& estado() const { return estado_; }
  std::size_t frases() const { return frases_; }

 private:
  void esvaziar();
  bool json_;
  std::function<void(std::string_view)> escrever_;
  std::string pendente_, frase_;
  std::size_t frases_ = 0;
  ResultadoGeracao estado_;
};

// The line saying which lengths a generation left incomplete and why, or
// empty when it is complete.
std::string texto_incompletos(const ResultadoGeracao& resultado);

// The lines that go before an answer about a grammar: the reader's notices,
// then, for a grammar read in part, the line saying that the answer is about
// what was read (UTF-8, each ended by a newline; empty when there is none).
std::string texto_avisos_da_gramatica(const AvisosDaGramatica& gramatica);
// That last line alone, without its newline.
const char* aviso_de_gramatica_cortada();

// JSON documents of the same content ("contagem" is texto_contagem with
// the digits grouped, the line a page shows; trees as nested objects with
// "categoria", "palavra", "argumentos", "filhos"; f-structures as objects,
// one reached by more than one path written at its first place in the
// document with the member "#" holding its tag, and elsewhere as an object
// with only that member; no attribute can be named "#"). A refused LFG
// sentence has "recusa": its tree and f-structure as an analysis has them,
// "falta" ("conflito", "incompleta", "incoerente"), "estrutura_em_falta"
// (the tag of the structure at fault, which carries "#" in the document;
// null when none) and "atributo_em_falta"; and, when no path from the root
// reaches that structure, "estrutura_da_falta" with it. A refusal with a
// diagnosis has "falha"."explicacao": "texto" (texto_diagnostico),
// "desconhecida" (bool) and, for an unknown word with a hint, "dica"
// ("maiusculas", "so_pontuacao", "pontuacao_junto") and "sugestao"; otherwise
// "esperadas" (objects with "categoria" and "palavra"), "esperadas_completas"
// and, when a limit stopped that search, "parada".
// Laid out with an
// indent of 2, members in byte order, except that a value nested more than
// kNiveisRecuados levels deep is written on one line without blanks, so that
// the text of deep trees grows with their size, not with the square of it.
// The generation's document has "frases" first (it is written as the
// sentences come), then the other members in byte order.
inline constexpr int kNiveisRecuados = 32;
std::string json_analise(const ResultadoAnalise& resultado);
// The same document handed to `escrever` in pieces of some 64 KiB as it is
// made, so that it is never held whole.
void json_analise(const ResultadoAnalise& resultado, const std::function<void(std::string_view)>& escrever);
std::string json_geracao(const ResultadoGeracao& resultado);

}  // namespace velcora
