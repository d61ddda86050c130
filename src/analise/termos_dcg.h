// DCG terms of any depth as cells, for the tables and for the arguments of
// one tree when some argument of the grammar is a compound term: built from
// a clause's arguments or from a tuple, unified, checked for cycles, and
// read back as a tuple or as a term to write.
#pragma once

#include <string>
#include <vector>

#include "analise/gramatica.h"

namespace velcora::analise_interna {

class Celulas {
 public:
  explicit Celulas(const Gramatica& g) : g_(g) {}

  // Forgets every cell (the room is kept).
  void limpar();
  // `n` fresh free cells; the first one's number.
  int variaveis(int n);
  // A cell for a clause's argument, its variable v being cell base + v.
  int construir(const ArgumentoDCG& a, int base);
  // A cell for the next term of a tuple at p (p moves past it); the tuple's
  // variable k is classes[k], made when first met.
  int carregar(const int*& p, std::vector<int>& classes);
  // Unifies two cells; false on a clash of functors (the cells are then
  // left as the clash found them).
  bool unificar(int a, int b);
  // Whether no cell contains itself: the occurs check, done once after
  // the unifications of a step (a step whose unifications made a cycle fails).
  bool aciclico();
  // Appends the term of cell c to a tuple; `vistas` numbers its free cells
  // by first place across the calls of one tuple.
  void plano(int c, std::vector<int>& tupla, std::vector<int>& vistas);
  // The term of cell c to write; `nomes` names its free cells _A, _B, ... by
  // first place across the calls (per cell, -1 when not named yet; grown as
  // needed). A cycle is written as "...".
  TermoProlog termo(int c, std::vector<int>& nomes, int& proximo);
  int deref(int c) const;
  bool livre(int c) const { return functor_[static_cast<size_t>(deref(c))] < 0; }
  int tamanho() const { return static_cast<int>(liga_.size()); }

 private:
  int nova(int functor);
  const Gramatica& g_;
  std::vector<int> liga_;     // the cell this one is bound to, or -1
  std::vector<int> functor_;  // an atom or functor, or -1 for a free cell
  std::vector<int> inicio_;   // a compound's first argument cell in filhos_
  std::vector<int> filhos_;
  std::vector<std::pair<int, int>> pilha_;
  std::vector<char> cor_;
};

// A variable's name: "_A", "_B", ... "_Z", "_A1", ...
std::string nome_de_variavel(int k);

// The terms of a tuple to write, variables named by their numbers.
std::vector<TermoProlog> termos_da_tupla(const Gramatica& g, const std::vector<int>& tupla);

// Symbol `simbolo` with a tuple of the tables as Prolog writes it:
// "s(sg,_A)", "np(agr(sg,x))", or the name alone for an empty tuple
// (Windows-1252, as the store's names).
std::string simbolo_com_tupla(const Gramatica& g, int simbolo, const std::vector<int>& tupla);

}  // namespace velcora::analise_interna
