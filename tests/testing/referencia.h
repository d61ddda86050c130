// Plain walks over the store, written as directly as the rules that they
// follow read, against which the faster stages are checked on random stores:
// the slots of a category, linear precedence, duplicate removal.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "store/armazem.h"

namespace velcora::testing {

// A slot met by a walk: rule and slot numbers.
struct Posicao {
  int regra;
  int termo;
  bool operator==(const Posicao&) const = default;
};

// Every slot whose category is `categoria`, walking the rules from 1 up to the
// first empty head and each rule's slots from 1 up to the first empty one.
std::vector<Posicao> slots_de(const Armazem& armazem, const std::string& categoria);

// A statement and its state ("" or "erro").
struct DeclaracaoDeReferencia {
  std::string declaracao;
  std::string situacao;
  bool operator==(const DeclaracaoDeReferencia&) const = default;
};

struct PrecedenciaDeReferencia {
  std::vector<DeclaracaoDeReferencia> declaracoes;
  size_t sem_lugar = 0;  // different pairs that found no statement and no room
};

// Linear precedence of rules 1..num_regras: for each pair of sisters not
// pre-terminal, A before B, every statement so far is compared as text with
// "A < B" and "B < A" (the latter marked "erro"); a pair that found none and
// has A != B appends "A < B" while fewer than `limite` statements exist, and
// is counted as left out otherwise.
PrecedenciaDeReferencia precedencias_por_texto(const Armazem& armazem, int num_regras, size_t limite);

// The comparison key: the head, then the body sorted into descending byte
// order; empty for an empty head. A list, not the names joined with "-", so
// that "s --> b-a" and "s --> a, b" stay two rules.
std::vector<std::string> chave_da_regra(const Armazem& armazem, int r);

// Rules 2..num_regras cleared when their key, taken afresh, equals that of an
// earlier rule; the store is changed in place.
void remover_duplicatas_uma_a_uma(Armazem& armazem, int num_regras);

}  // namespace velcora::testing
