// The grammar of a store as the analyser runs it: symbols, rules and lexical
// entries numbered densely, with each formalism's constraints compiled.
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "analise/analise.h"
#include "analise/dcg_prolog.h"

namespace velcora::analise_interna {

// "i" (the mother's f-structure) or "!" (the term's own) followed by a path
// of attributes: "(i Suj Num)" is {mae, {"Suj", "Num"}}.
struct Designador {
  bool mae = true;
  std::vector<std::string> caminho;
};

// One LFG schema "esquerda=direita"; the right side is a designator or a
// value (an atom, or a semantic form "caiu<(i Suj)>" governing Suj).
struct EsquemaLFG {
  Designador esquerda;
  bool direita_designador = false;
  Designador direita;
  bool forma_semantica = false;
  std::string valor;                    // the atom or the predicate
  std::vector<std::string> governadas;  // a semantic form's functions
};

// A DCG argument of one clause: a local variable (index into the clause's
// variables, each "_" a variable of its own), an atom, or a compound term.
// A compound is kept flat, in preorder: each functor (an index into
// Gramatica::atomos whose aridade_atomo is its arity) is followed by its
// arguments, and a variable v is -(v + 1). Argument tuples of the tables
// use the same form, their variables numbered by first place.
struct ArgumentoDCG {
  int variavel = -1;
  int atomo = -1;           // an atom, or a compound's functor
  std::vector<int> plano;   // a compound, whole; empty otherwise
  bool composto() const { return !plano.empty(); }
};

struct Regra {
  int numero = 0;               // in the store, from 1
  int cabeca = 0;               // symbol
  std::vector<int> corpo;       // symbols
  std::vector<std::string> argumentos;            // the store's text per slot, head first
  std::vector<std::vector<ArgumentoDCG>> dcg;     // per slot, head first
  int variaveis = 0;                              // DCG variables of the clause
  std::vector<std::vector<EsquemaLFG>> esquemas;  // per slot, head first (the head's is empty)
  std::vector<bool> sem_esquema;                  // per slot: no schema, so i=!
};

struct Entrada {
  int numero = 0;  // in the store, from 1
  int simbolo = 0;
  int palavra = 0;
  std::string item, tracos;  // the word and, for GPSG, its feature bundle
  std::vector<ArgumentoDCG> dcg;
  int variaveis = 0;
  std::vector<EsquemaLFG> esquemas;
};

struct Gramatica {
  Formalismo formalismo = Formalismo::DCG;
  bool sem_restricoes = false;
  bool restricoes = false;  // whether any constraint can refuse a tree

  std::vector<std::string> nomes;  // display name per symbol
  std::vector<int> aridade;        // DCG arity per symbol
  // DCG atoms (numbers and strings among them) and functors, as they are
  // written: a grammar read as Prolog writes them as Prolog does ('a b'),
  // the reduction's store as it holds them.
  std::vector<std::string> atomos;
  std::vector<int> aridade_atomo;         // per atom: 0, or a functor's arity
  std::vector<TermoProlog> termo_atomo;   // per atom: itself as a term (a functor with no arguments)
  bool compostos = false;                 // whether some argument is a compound term
  // The symbol that stands for a terminal variable ([X]): it derives every
  // word, its one argument bound to the word; -1 when no body has one.
  int qualquer_palavra = -1;
  // The vocabulary in the byte order of its UTF-8 text.
  std::vector<std::string> palavras;
  std::unordered_map<std::string, int> palavra_id;

  std::vector<Regra> regras;
  std::vector<Entrada> entradas;
  std::vector<std::vector<int>> regras_de;    // per symbol: the rules it heads
  std::vector<std::vector<int>> entradas_de;  // per word: its entries
  int inicio = -1;                            // symbol of rule 1's head; -1 with no rule
  std::vector<bool> anulavel;                 // per symbol: derives the empty sentence
  std::set<std::string> governaveis;          // LFG: functions some Pred governs

  int simbolos() const { return static_cast<int>(nomes.size()); }
};

Gramatica compilar(const Armazem& armazem, Formalismo formalismo, bool sem_restricoes);
// A DCG read as Prolog reads it: terminals inside bodies become symbols of
// their own ("[o]", over the word), a terminal variable the symbol
// qualquer_palavra.
Gramatica compilar(const ProgramaDCG& programa, bool sem_restricoes);
// The same grammar with `palavras` (words it lacks) added to its vocabulary:
// qualquer_palavra derives them too.
void acrescentar_palavras(Gramatica& g, const std::vector<std::string>& palavras);

// A node of one derivation, in preorder: a symbol over the words i..j-1,
// made by a rule (its body's nodes follow) or by a lexical entry. Plain
// numbers, so that a walk that backtracks over long derivations copies and
// takes back nodes without allocating.
struct NoDerivacao {
  int simbolo = 0, i = 0, j = 0;
  int regra = -1, entrada = -1;
  int pai = -1, slot = 0;  // the mother and this node's slot in its rule (0: the root)
};

// LFG: the f-structures of a complete derivation, or why it is refused
// (lfg.h has the solver that works node by node, with undo).
struct SolucaoLFG {
  bool aceita = false;
  std::string motivo;
  // Refused: the f-structures as far as they were built, the nodes not
  // reached mapped to none, and where the fault lies (ResolvedorLFG::Falta).
  EstruturasF estrutura;
  // Per derivation node: the index in `estrutura` of its f-structure, -1
  // when that is an atom or a semantic form (or, refused, not reached; the
  // vector may then be shorter than the derivation).
  std::vector<int> estrutura_de_no;
  RecusaLFG::Falta falta = RecusaLFG::Falta::conflito;
  int estrutura_em_falta = -1;
  std::string atributo_em_falta;
};
SolucaoLFG resolver_lfg(const Gramatica& g, const std::vector<NoDerivacao>& derivacao);

// Copies the indices of estrutura_de_no onto the tree built from the same
// derivation (its nodes in preorder are the derivation's nodes in order).
void marcar_estruturas_f(NoArvore& arvore, const std::vector<int>& estrutura_de_no);

// Splits at the commas that stand outside parentheses and angle brackets.
std::vector<std::string> dividir_fora(const std::string& texto);

}  // namespace velcora::analise_interna
