// The f-structures of one answer as matrices to draw, the same for the text,
// the JSON and the window: which structure gets a tag and where a structure
// is drawn in full or named by its tag alone.
//
// The rule: a structure that more than one place names -- the root counting
// as named once, and each value that holds the structure -- is shared, and
// carries its tag "[n]" (n its index + 1). It is drawn in full where the
// answer first meets it, and by its tag alone wherever it is met again,
// within one matrix or a later one of the same answer (the refusal's second
// matrix). A structure named once is drawn where it stands and needs no tag.
// (A second matrix whose root contains itself names the root by the tag its
// heading gives it.) Counting names, not the order of drawing, is what lets the tag appear at
// the first drawing already, before the second reference is reached.
#pragma once

#include <string>
#include <vector>

#include "analise/analise.h"

namespace velcora {

// An atom or a semantic form as a matrix writes it (UTF-8): singular,
// 'caiu<Suj>'.
std::string texto_do_valor(const ValorF& valor);

class DesenhoDeEstruturas {
 public:
  // What a renderer does at each step of the walk.
  class Visitante {
   public:
    virtual ~Visitante() = default;
    // Structure k is drawn in full from here (its tag first when
    // compartilhada(k)); its attributes follow, then fechar(k).
    virtual void abrir(int k) = 0;
    // The next attribute of the open structure; its value follows (valor,
    // abrir or etiqueta).
    virtual void atributo(const TracoF& traco) = 0;
    // An atom or a semantic form.
    virtual void valor(const ValorF& valor) = 0;
    // Structure k, drawn before: its tag alone.
    virtual void etiqueta(int k) = 0;
    virtual void fechar(int k) = 0;
  };

  explicit DesenhoDeEstruturas(const EstruturasF& estruturas);

  // Walks structure `raiz` depth first, over a stack of its own (structures
  // nest as deep as the tree that made them): attributes in the order they
  // were set, or in UTF-8 byte order of their names when `por_nome`.
  void desenhar(int raiz, Visitante& visitante, bool por_nome = false);

  bool compartilhada(int k) const { return nomes_[static_cast<std::size_t>(k)] > 1; }
  // Whether structure k was drawn in full by an earlier walk.
  bool desenhada(int k) const { return desenhada_[static_cast<std::size_t>(k)]; }

 private:
  const EstruturasF& e_;
  std::vector<int> nomes_;
  std::vector<bool> desenhada_;
};

}  // namespace velcora
