// The LFG solver of one derivation, node by node: f-structures over shared
// structure, with a trail, so that a search can enter a node, go deeper, and
// take back what the node added when it backtracks (lfg.cpp explains the
// algorithm).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analise/gramatica.h"

namespace velcora::analise_interna {

class ResolvedorLFG {
 public:
  explicit ResolvedorLFG(const Gramatica& g);

  // Gives node k of the derivation its f-structure and applies its schemas:
  // its term's, which tie it to its mother's (the nodes are entered in
  // preorder, so the mother has one), and its lexical entry's. False on a
  // clash, named by motivo(); the solver is then to be taken back to a mark
  // taken before the node was entered.
  bool entrar(const std::vector<NoDerivacao>& d, int k);

  // A search's way of entering node k, for a walk that adds each node when
  // it picks how the node is made, in preorder: the node's f-structure is
  // the one made for its slot when its mother was opened (a fresh structure
  // for the root); an entry's schemas apply to it; a rule makes its
  // daughters' f-structures at once and applies all their term schemas,
  // before any daughter's subtree is walked. The same equations as entrar's
  // once the tree is whole, so the same verdict, but a clash between the
  // terms of one rule is met when the rule is picked. False on a clash.
  bool abrir(const std::vector<NoDerivacao>& d, int k);

  // Whether the node that fills slot `slot` of opened node `pai` can be
  // made by rule `regra` (or, when regra < 0, by entry `entrada`) without a
  // clash with what is known now: the test that abrir would make, taken
  // back at once. Since equations only add, false means false in every
  // tree that gives the slot that making.
  bool admite(int pai, int slot, int regra, int entrada);

  // Completeness and coherence of every f-structure that the root's reaches
  // (node 0 entered); false with motivo() naming the first fault.
  bool verificar();

  // The f-structures of nodes 0..nos-1 (entered) as a table, and the index of
  // each node's f-structure in it (-1 for an atom or a semantic form). After
  // a refusal the table also holds the structure at fault (see falta), and
  // `estrutura_em_falta` gets its index (-1 when there is none).
  void exportar(int nos, EstruturasF& estruturas, std::vector<int>& estrutura_de_no,
                int* estrutura_em_falta = nullptr) const;

  // Where the last refusal lies: the structure and its attribute whose
  // values clash, the function missing from a structure whose Pred governs
  // it, or the function present in a structure whose Pred does not govern
  // it. The attribute is empty when a structure as a whole met an atom.
  struct Falta {
    RecusaLFG::Falta tipo = RecusaLFG::Falta::conflito;
    int no = -1;  // the structure's node, -1 when unknown
    std::string atributo;
  };
  const Falta& falta() const { return falta_; }

  // A point to come back to: everything entered after it is undone.
  struct Marca {
    std::size_t trilha = 0, nos = 0;
  };
  Marca marca() const { return {trilha_.size(), nos_.size()}; }
  void desfazer(Marca m);

  const std::string& motivo() const { return motivo_; }

  // Called after each equation entrar applies, with whether it held: a
  // tutorial shows the structure growing one equation at a time.
  void observar(std::function<void(const EsquemaLFG&, bool)> observador) { observador_ = std::move(observador); }

 private:
  enum class Tipo { livre, estrutura, atomo, forma };
  struct No {
    int pai = 0;
    Tipo tipo = Tipo::livre;
    const EsquemaLFG* valor = nullptr;          // atomo, forma: the schema that wrote it
    std::vector<std::pair<int, int>> tracos;  // estrutura: (attribute, node), in the order first set
  };
  // One change to undo: a parent link (back to `antigo`), a free node made
  // a structure (back to free), an attribute added (taken off).
  struct Registro {
    enum class Especie { pai, conteudo, traco } especie;
    int no;
    int antigo = 0;
  };
  // A pair still to unify, the attribute a clash is named after, and the
  // structure that holds that attribute (-1: the pair is not an attribute's).
  struct Par {
    int a, b, atributo, dono;
  };

  int novo(Tipo tipo, const EsquemaLFG* valor = nullptr);
  int achar(int a);
  int raiz_de(int a) const;
  void ligar(int filho, int pai);
  void estruturar(int no);
  void acrescentar(int no, int atributo, int valor);
  int id(const std::string& atributo);
  std::string mostrar(int a) const;
  int atributo(int f, const std::string& nome, std::string_view anterior);
  int designar(const Designador& d, int mae, int filha, int& dono);
  bool aplicar(const EsquemaLFG& e, int mae, int filha);
  bool unificar(int a, int b, int atributo, int dono);
  bool filha(int regra, std::size_t t, int mae, int& f);
  bool aplicar_entrada(int entrada, int f);
  bool abrir_filhas(int regra, int f);
  void percorrer(int raiz, std::vector<int>& indice, std::vector<int>& ordem) const;
  const No* predicado(int f) const;

  const Gramatica& g_;
  std::vector<No> nos_;
  std::vector<Registro> trilha_;
  std::vector<int> f_;  // per derivation node entered: its f-structure node
  // abrir: the daughters' f-structure nodes of the opened nodes, node k's
  // from primeira_filha_[k] on; fim_filhas_[k] is the size after node k.
  std::vector<int> filhas_;
  std::vector<std::size_t> primeira_filha_, fim_filhas_;
  std::unordered_map<std::string, int> ids_;
  std::vector<std::string> nomes_;  // per attribute id
  std::vector<Par> pendentes_;
  std::string motivo_;
  Falta falta_;
  std::function<void(const EsquemaLFG&, bool)> observador_;
};

}  // namespace velcora::analise_interna
