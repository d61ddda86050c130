// The grammar store: the fixed tables of rules and lexical entries that every
// reader fills and every writer reads.
#pragma once

#include <string>
#include <vector>

namespace velcora {

constexpr int MAX_REGRAS = 100;   // rules in the table
constexpr int MAX_TERMOS = 100;   // slots per rule: the head and 99 body terms
constexpr int MAX_LEXICO = 100;   // lexical entries

// One term slot of a rule. An empty `categoria` means the slot holds no term.
struct meta_regras {
  std::string categoria;
  std::string argumentos;
  bool pre_terminal = false;
};

// One lexical entry. An empty `item` means the entry is not in use.
struct meta_lexico {
  std::string item;
  std::string categoria;
  std::string atributos;
  std::string valores;
};

// The end-of-list convention of the rule tables (this store's and the LFG
// writers' working copy): the number of elements, numbered from 1, before
// the first whose `categoria` is empty, at most `maximo`. `elemento(n)`
// gives element n: a rule's head for the rows, a slot for a rule's terms.
template <class Elemento>
int comprimento_da_lista(int maximo, Elemento elemento) {
  int n = 0;
  while (n < maximo && !elemento(n + 1).categoria.empty()) ++n;
  return n;
}

// Rules and entries are numbered from 1, as the trace shows them. An index
// outside 1..100 is a programming error and throws std::out_of_range, so no
// walk can read or write outside a table.
class Armazem {
 public:
  meta_regras& regras(int r, int t) { return regras_[indice(r, MAX_REGRAS) * MAX_TERMOS + indice(t, MAX_TERMOS)]; }
  const meta_regras& regras(int r, int t) const {
    return regras_[indice(r, MAX_REGRAS) * MAX_TERMOS + indice(t, MAX_TERMOS)];
  }
  meta_lexico& lexico(int j) { return lexico_[indice(j, MAX_LEXICO)]; }
  const meta_lexico& lexico(int j) const { return lexico_[indice(j, MAX_LEXICO)]; }

  // Counts by the end-of-list conventions: rules up to the first empty head,
  // terms of rule r up to the first empty slot, entries up to the first empty item.
  int num_regras() const;
  int num_termos(int r) const;
  int num_lexico() const;

  // Empties every field of both tables (without tracing it).
  void limpar();

 private:
  // Inline, since every walk over the tables goes through it.
  static size_t indice(int n, int limite) {
    if (n < 1 || n > limite) fora_da_tabela(n);
    return static_cast<size_t>(n - 1);
  }
  [[noreturn]] static void fora_da_tabela(int n);
  // On the heap: the tables are too large for a thread's stack on some systems.
  std::vector<meta_regras> regras_ = std::vector<meta_regras>(MAX_REGRAS * MAX_TERMOS);
  std::vector<meta_lexico> lexico_ = std::vector<meta_lexico>(MAX_LEXICO);
};

class Saida;

// Empties the whole store and records the fact in the trace.
void inicializar_estruturas(Armazem& armazem, Saida& tutorial);

}  // namespace velcora
