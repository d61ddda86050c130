// What a reduction kept: the sentences of 1 to N words of the source grammar
// and of the generated one compared, each under its own formalism's
// constraints, and then on their context-free skeletons.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analise/analise.h"
#include "analise/dcg_prolog.h"

namespace velcora {

// A sentence accepted by one grammar only, with one analysis from it.
struct FraseExclusiva {
  std::vector<std::string> palavras;  // Windows-1252
  Analise analise;
  // When the other grammar has a line that looks like an entry for one of
  // its words and is read as something else: that line and how it is read
  // ("a linha 5 do resultado ..."), UTF-8; empty otherwise.
  std::string leitura_de_outro_jeito;
};

struct ComparacaoLinguagens {
  std::size_t frases_fonte = 0;      // sentences of 1..N words the source accepts
  std::size_t frases_resultado = 0;  // and the generated grammar
  std::size_t total_so_fonte = 0, total_so_resultado = 0;
  std::vector<FraseExclusiva> so_fonte, so_resultado;  // the first ones, at most `exemplos` each
  // Lengths at which either generation is incomplete (a limit stopped the
  // check of some sentence): their sentences are compared by no one, so
  // neither side is blamed for them. `parada` names the first limit.
  std::vector<int> incompletos;
  Parada parada = Parada::nenhuma;
  bool diferentes() const { return total_so_fonte > 0 || total_so_resultado > 0; }
  bool inconclusiva() const { return !incompletos.empty(); }
  bool iguais() const { return !diferentes() && !inconclusiva(); }
};

struct Verificacao {
  int n = 0;
  Formalismo fonte = Formalismo::DCG, alvo = Formalismo::DCG;
  ComparacaoLinguagens com_restricoes;
  ComparacaoLinguagens esqueletos;  // constraints set aside
  // What each reader said of its grammar (ler_gramatica_para_analise).
  AvisosDaGramatica gramatica_fonte, gramatica_resultado;
  bool iguais() const { return com_restricoes.iguais() && esqueletos.iguais(); }
  bool diferentes() const { return com_restricoes.diferentes() || esqueletos.diferentes(); }
  bool inconclusiva() const { return !diferentes() && !iguais(); }
};

// Compares the languages up to n words; keeps up to `exemplos` sentences
// of each difference, in generation order. The budget of each sentence's
// check and the cancellation flag come from `orcamento` (its limit and
// constraint settings are not used). `avisos_fonte` and `avisos_resultado`,
// what each reader said of its file, are kept in the result and said in
// the report; a sentence found on one side only whose word the other side's
// file seems to give in a line read as something else names that line.
Verificacao verificar_linguagens(const Armazem& fonte, Formalismo formalismo_fonte, const Armazem& resultado,
                                 Formalismo formalismo_alvo, int n, std::size_t exemplos = 10,
                                 const OpcoesAnalise& orcamento = {}, const AvisosDaGramatica& avisos_fonte = {},
                                 const AvisosDaGramatica& avisos_resultado = {});

// The same with the source a DCG read as Prolog reads it (dcg_prolog.h):
// the grammar the reduction was meant to keep. A difference is then said
// beside the lines of avisos_fonte.lidas_de_outro_modo, which it may come
// from.
Verificacao verificar_linguagens(const ProgramaDCG& fonte, const Armazem& resultado, Formalismo formalismo_alvo, int n,
                                 std::size_t exemplos = 10, const OpcoesAnalise& orcamento = {},
                                 const AvisosDaGramatica& avisos_fonte = {},
                                 const AvisosDaGramatica& avisos_resultado = {});

// A comparison that a limit left incomplete and that found no difference
// elsewhere: "inconclusivo até N palavras: a verificação parou (...) nas
// frases de ... palavras; nas demais, nenhuma diferença" (UTF-8).
std::string texto_inconclusivo(const ComparacaoLinguagens& c, int n);
// The lengths a limit left uncompared, beside differences found elsewhere.
std::string texto_nao_comparadas(const ComparacaoLinguagens& c);

// One line of the report, as every front end renders it (texts UTF-8).
struct LinhaVerificacao {
  enum class Tipo {
    titulo,   // "Verificação da redução de DCG a LFG"
    leitura,  // "Na fonte", "No resultado": what that grammar's reader said follows
    aviso,    // one line of what a reader said
    secao,    // "Com as restrições de cada formalismo"; its first line follows
    texto,    // a verdict, or the heading of a list of sentences
    frase,    // a sentence accepted by one grammar only
    nota,     // the line read as something else that the sentence's word comes from
  };
  enum class Lado { fonte, resultado };
  Tipo tipo = Tipo::texto;
  std::string texto;        // the sentence, for `frase`
  Lado lado = Lado::fonte;  // frase: the grammar that accepts it
  std::string arvore;       // frase: its analysis there, in brackets (empty when a limit stopped it)
};

// The report in Portuguese: what each reader said of its file, then "mesma
// linguagem até N palavras (K frases)", or the counts and the sentences
// found in one grammar only, each with its analysis (and the line read as
// something else it comes from), or "inconclusivo" with the lengths a limit
// left unchecked; first under the constraints, then on the skeletons.
// Counts of sentences with a "." between thousands when `milhares` ("1.234
// frases").
std::vector<LinhaVerificacao> linhas_verificacao(const Verificacao& v, bool milhares = false);

// The report as text: the title and a blank line, what each reader said
// under its heading and a blank line, each section's heading followed by
// ": " and its first line, a sentence indented by two blanks and its
// analysis by four.
std::string texto_verificacao(const Verificacao& v);

// velcora-cli's exit status: 0 same languages, 3 a difference established,
// 6 inconclusive (a limit stopped some check and no difference was found).
int status_de_verificacao(const Verificacao& v);

}  // namespace velcora
