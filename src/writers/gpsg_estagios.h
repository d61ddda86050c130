// The stages of the reduction to GPSG and the working tables they share
// during one call: intermediate terms, grammatical classes, precedences.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/armazem.h"
#include "store/dialogos.h"
#include "store/saida.h"

namespace velcora {

constexpr int MAX_TERMOS_INTERMEDIARIOS = 100;
constexpr int MAX_PRECEDENCIAS = 100;

// A pre-terminal category replaced in some body and the term that replaced it.
struct TermoIntermediario {
  std::string substituido;
  std::string intermediario;
};

// The category the user named for a class (empty: none) and its
// subcategorization number in decimal (empty until the bodies give it one).
struct ClasseGramatical {
  std::string termo;
  std::string subcat;
};

// "A < B" and its state: empty, or "erro" once the pair was met in both orders.
struct Precedencia {
  std::string declaracao;
  std::string situacao;
};

// What the user is asked about a class, how the trace names it, and the
// opening of its feature bundle in the lexicon (UTF-8; the number and
// "][BAR 0]], " follow).
struct DescricaoClasse {
  const char* prompt;
  const char* rotulo;
  const char* tracos;
};

// Noun, verb, adjective, preposition: the fixed order of every class walk.
constexpr int NUM_CLASSES = 4;
extern const std::array<DescricaoClasse, NUM_CLASSES> kClassesGramaticais;

// The working state of one reduction to GPSG, discarded on return.
struct TabelasGpsg {
  // Rules in use, those appended by the Greibach stage included. Kept here
  // because rules cleared as duplicates leave empty heads inside the table.
  int num_regras = 0;
  std::vector<TermoIntermediario> termos_intermediarios;
  int contador_ti = 1;
  std::array<ClasseGramatical, NUM_CLASSES> classes_gramaticais;
  int contador_subcat = 1;
  std::vector<Precedencia> precedencias;
  // What did not fit: the categories, and how many different pairs.
  std::set<std::string> intermediarios_sem_lugar;
  size_t precedencias_sem_lugar = 0;
};

// Greibach formatting: every pre-terminal of a body after its first becomes an
// intermediate term rewriting to it; the rules are traced afterwards. A term
// that finds no free rule (or no room in its table) keeps its category.
void formatar_greibach(Armazem& armazem, Saida& tutorial, TabelasGpsg& g);

// Asks whether to recognise the classes and, if so, one name per class;
// traces the names given.
void reconhecer_classes(Dialogos& dialogos, Saida& tutorial, TabelasGpsg& g);

// Traces, under the heading `titulo`, one line per class whose `campo` is
// set: the class's label and that value; nothing when no class has one.
void relatar_classes(Saida& tutorial, const TabelasGpsg& g, std::string ClasseGramatical::*campo, const char* titulo);

// Body terms named after a class become "H[" + its number + "]"; a class is
// numbered at its first occurrence. Traces the numbers given.
void anotar_nucleos(Armazem& armazem, Saida& tutorial, TabelasGpsg& g);

// The order of non-pre-terminal sisters becomes "A < B"; a pair met in both
// orders is marked "erro". Writes the stage's heading.
void recuperar_precedencias(const Armazem& armazem, Saida& tutorial, TabelasGpsg& g);

// Clears every rule whose key equals the key of an earlier rule.
void remover_duplicatas(Armazem& armazem, const TabelasGpsg& g);

// The comparison key of rule r: its head, then its body categories sorted in
// descending byte order; empty for a rule without head. Kept as a list rather
// than joined with "-", so that names holding "-" never make two different
// rules equal. Its texts are the store's own, valid while rule r is unchanged.
std::vector<std::string_view> chave_regra(const Armazem& armazem, int r);

// Writes the GPSG grammar to `gerado`, already begun.
void escrever_gpsg(const Armazem& armazem, Saida& gerado, const TabelasGpsg& g);

}  // namespace velcora
