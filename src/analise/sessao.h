// One grammar opened for analysis, and everything a front end asks of it:
// the reader's notices and marks, the analysis of a typed sentence (read
// through the reader's filter, a refusal diagnosed), generation, the
// verification of a reduction and the Prolog export. Every answer is data;
// the renderers (analise.h, verificacao.h) and the front ends make the text.
// The answers of analisar, gerar and prolog name every name as the grammar
// writes it (grafia.h): the analysis runs on the names as the reader cut them
// and is spelled at the end, so no front end decides a spelling.
// The command line, the window, the page and the fuzz targets all come in
// here, so they answer alike.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analise/analise.h"
#include "analise/passo_a_passo.h"
#include "analise/verificacao.h"
#include "readers/leitores.h"
#include "store/fonte_gramatica.h"

namespace velcora {

// A session is read-only once opened: its copies share the grammar, and any
// of them may be used from several threads at once.
class Sessao {
 public:
  // Reads `gramatica` with the reader of `formalismo`, its trace in memory
  // (no other file is touched). Throws ErroES when the file cannot be read.
  Sessao(const FonteGramatica& gramatica, Formalismo formalismo);

  Formalismo formalismo() const;
  const Armazem& armazem() const;
  // What the reader left besides the store: the limits the grammar exceeded,
  // the lines left out whole (UTF-8) and the marks of the lines it skipped or
  // cut short.
  const Leitura& leitura() const;
  // What the reader said of the grammar as written (the limits, the lines
  // left out, the lines read as something other than they look; whether it
  // was read in part), carried into every answer of the session.
  const AvisosDaGramatica& gramatica() const;
  // Its lines: the notices a front end shows before anything else.
  const std::vector<std::string>& avisos() const;

  // The analysis of `frase` (UTF-8) as typed: split at blanks, each word
  // read through the reader's filter (every word it changes noticed in
  // `avisos`, unless typed as the grammar writes it), analysed under
  // `opcoes`, a refusal at a word or at the end given its `diagnostico`
  // under the same budget, and the answer spelled as the grammar writes it.
  ResultadoAnalise analisar(std::string_view frase, const OpcoesAnalise& opcoes = {}) const;

  // The same analysis told step by step (passo_a_passo.h): the chart's
  // items, the DCG tuples, the LFG equations, at most `maximo_passos` per
  // section (0: all), and at the end the very result analisar gives.
  PassoAPasso passo_a_passo(std::string_view frase, const OpcoesAnalise& opcoes = {},
                            std::size_t maximo_passos = kPassosPorSecao) const;

  // The sentences of 1 to n words, at most opcoes.limite of them, with
  // what the reader said of the grammar.
  ResultadoGeracao gerar(int n, const OpcoesAnalise& opcoes = {}) const;
  // The same sentences handed to `destino` one by one as they are found.
  void gerar(int n, const OpcoesAnalise& opcoes, DestinoGeracao& destino) const;

  // The grammar as a Prolog program (prolog.h).
  std::string prolog() const;

 private:
  // analisar's work, with the steps recorded when `passos` is given.
  ResultadoAnalise analisar(std::string_view frase, const OpcoesAnalise& opcoes, PassoAPasso* passos) const;
  struct Dados;
  std::shared_ptr<const Dados> dados_;
};

// What a reduction kept: the languages of `fonte` (the grammar reduced) and
// `resultado` (the generated grammar) compared up to n words, as
// verificar_linguagens does, with what each reader said of its grammar.
Verificacao verificar_reducao(const Sessao& fonte, const Sessao& resultado, int n, std::size_t exemplos = 10,
                              const OpcoesAnalise& orcamento = {});

}  // namespace velcora
