/*
 * Builds the table of sentences with their expected answers. A few small grammars are written once
 * and shared by several rows, so that each row varies mainly the sentence and what must be said of
 * it. The expected texts are exact, so a change to a shared grammar's words, categories or rule
 * order can change the answer of each row that uses it.
 */
#include "testing/casos_de_analise.h"

#include "testing/testing.h"

namespace velcora::testing {

namespace {

// One blank between words and none at the ends: "a" three times gives "a a a", and n = 0 gives an
// empty string.
std::string repetir(const std::string& palavra, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += (k ? " " : "") + palavra;
  return s;
}

std::vector<CasoDeAnalise> montar() {
  // The rows below lean on what this lexicon lacks: it has "o" but not "O", and no punctuation
  // mark at all. "caiu" is its only verb, hence the single word listed wherever a verb is
  // expected.
  const std::string dcg = "sentença --> sintagma_nominal(N,G), sintagma_verbal(N).\n"
                          "sintagma_nominal(N,G) --> determinante(N,G), substantivo(N,G).\n"
                          "sintagma_nominal(N,G) --> pronome(N,G).\n"
                          "sintagma_verbal(N) --> verbo(N).\n"
                          "determinante(singular,masculino) --> [o].\n"
                          "substantivo(singular,masculino) --> [menino].\n"
                          "pronome(singular,feminino) --> [ela].\n"
                          "verbo(singular) --> [caiu].\n";
  // Built to fail on agreement alone: "os" and "meninos" give the subject Num=pl while "caiu" asks
  // its subject for sg, so the rules accept the sentence and the constraint rejects it.
  const std::string lfg = "S --> NP<(i Suj)=!> VP<i=!>\nVP --> V\nNP --> Det N\n"
                          "os: Det, (i Num)=pl\nmeninos: N, (i Num)=pl\n  (i Pred)='menino'\n"
                          "caiu: V, (i Pred)='cair<(i Suj)>'\n  (i Suj Num)=sg\n";
  // Every tree of a^n is consistent: too many to visit within the budget.
  const std::string catalan = "s --> s s\na: s, (i Num)=sg\n";
  // Taken from the constant rather than copied, so the three rows without rules follow its
  // wording.
  const std::string sem_regras = std::string("nenhuma análise: ") + kSemSimboloInicial;
  using F = Formalismo;
  using D = Desfecho;
  // Fields go in the order of CasoDeAnalise; the last, recusa_lfg, is false unless given.
  // Positions in the texts count from 1: in "o menino ela" the word refused is the third. The
  // budget row repeats "a" 24 times, which under "s --> s s" has 343059613650 binary trees, far
  // beyond visiting one by one.
  return {
      {"acento", F::DCG, "s --> v.\nv --> [está].\n", "está", D::analises, {}, "1 análise"},
      {"acento_filtro", F::LFG, "s --> v\nestá: v\n", "estâ", D::analises,
       {"\"estâ\" lida como \"está\", como na gramática"}, "1 análise"},
      {"maiuscula", F::DCG, dcg, "O menino caiu", D::nenhuma, {},
       "'O' não está no léxico, mas 'o' está: a gramática distingue maiúsculas de minúsculas"},
      {"pontuacao", F::DCG, dcg, "o menino caiu.", D::nenhuma, {},
       "'caiu.' não está no léxico, mas 'caiu' está: a pontuação ficou junto da palavra; separe-a com um espaço ou "
       "tire-a"},
      {"so_pontuacao", F::DCG, dcg, "ela caiu !", D::nenhuma, {},
       "'!' não está no léxico: a gramática não tem sinais de pontuação"},
      {"recusada", F::DCG, dcg, "o menino ela", D::nenhuma, {},
       "as regras não aceitam 'ela' na posição 3; depois de 'menino' a gramática espera: verbo (caiu)"},
      {"no_comeco", F::DCG, dcg, "menino o caiu", D::nenhuma, {},
       "as regras não aceitam 'menino' na posição 1; no começo a gramática espera: determinante (o), pronome (ela)"},
      {"termina_cedo", F::DCG, dcg, "o menino", D::nenhuma, {},
       "a frase termina antes de completar uma análise; depois de 'menino' a gramática espera: verbo (caiu)"},
      {"nada_cabe", F::DCG, dcg, "ela caiu caiu", D::nenhuma, {},
       "as regras não aceitam 'caiu' na posição 3; nenhuma palavra do léxico cabe ali"},
      {"conflito_lfg", F::LFG, lfg, "os meninos caiu", D::nenhuma, {}, "nenhuma análise: conflito em Num: pl e sg",
       true},
      {"acento_lfg", F::LFG, lfg, "os meninós caiu", D::nenhuma, {"\"meninós\" lida como \"menins\", como na gramática"},
       "'menins' não está no léxico"},
      {"orcamento", F::LFG, catalan, repetir("a", 24), D::interrompida, {}, "análise interrompida (limite de passos)"},
      // No rule, so no start symbol, in each formalism. A DCG is read as
      // Prolog reads it, where "s --> [a]." is a rule: an empty file.
      {"sem_regras_dcg", F::DCG, "", "a", D::nenhuma, {}, sem_regras},
      {"sem_regras_lfg", F::LFG, "a: X, (i P)=a\n", "a", D::nenhuma, {}, sem_regras},
      {"sem_regras_gpsg", F::GPSG, "< a, pronome, {}, a' >\n", "a", D::nenhuma, {}, sem_regras},
  };
}

}  // namespace

// The table is built anew at each call, so a caller may alter its copy.
std::vector<CasoDeAnalise> casos_de_analise() { return montar(); }

}  // namespace velcora::testing
