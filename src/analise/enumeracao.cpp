// Enumeration over the tables' hyperedges, depth first with explicit stacks,
// so no machine stack grows with the sentence. A goal is a node of the
// tables: a symbol node picks one of the hyperedges that make it (a lexical
// entry, or a rule's last partial node); a partial node picks the partial
// node before it and its term's symbol node, pushed so that the earlier
// terms are walked first and the derivation comes out in preorder. A
// rule's start, the partial node of no term, has nothing to pick: it is not
// pushed, though the steps it would take are spent where it would be.
// Without arguments the tables make no node for it (a first term's edge
// extends nothing), nor for the one partial node of a rule of one term (the
// head's edge names the rule and the term): the walk takes their steps all
// the same.
//
// The goals waiting form a stack kept as linked cells in one array, each
// cell naming the one below it, so that a popped goal stays where it was:
// a choice point then only remembers the top cell, how many cells and
// derivation nodes there were, and the next hyperedge to try, and going
// back to it is two resizes and an assignment. Only a goal with more than
// one hyperedge leaves a choice point, and taking its last one removes it;
// while no choice point holds a cell, popping the newest cell frees it. The
// top goal is held apart from the cells until another goal is pushed over
// it, since most goals are popped as soon as they are pushed. A long
// deterministic derivation (a chain of unit rules) thus walks with a stack
// as deep as the goals pending, and allocates nothing per node beyond the
// derivation itself. Every tree the tables hold is a tree whose DCG
// arguments unify, so DCG refuses nothing here.
//
// Without constraints, the partial goals of a rule just picked are taken at
// once, from the last term down, for as long as each has one hyperedge:
// each would be popped right after it was pushed, and each spends the steps
// it would have spent as a goal, so the trees and the point where a budget
// stops the walk are those of the goal-by-goal walk.
//
// Constraints that are checked during the walk (LFG's) are told each node
// as its hyperedge is picked, and before a partial node's choice fixes the
// symbol node of its next term they are asked whether any way to make that
// node can fit: so a term whose every making clashes is cut before the
// terms left of it are walked, which would otherwise be walked in full for
// each split. A choice point also holds the constraints' mark, and going
// back to it takes back what they were told since. A refusal goes back to
// the latest choice point, as it would after trying every hyperedge of the
// goals taken since, which had only one. Pruning only skips refused trees:
// the trees visited, and their order, are those of the walk without
// constraints that the constraints accept.
#include "analise/enumeracao.h"
#include "analise/termos_dcg.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <queue>

#include "analise/grafia.h"

namespace velcora::analise_interna {

namespace {

using Visitar = std::function<bool(const std::vector<NoDerivacao>&)>;

struct Objetivo {
  int no;
  int pai;   // symbol goal: the mother in the derivation; partial goal: its rule's node
  int slot;  // symbol goal: the term's slot in the mother's rule
  int profundidade;
};

// The goals waiting: a stack of cells in one array, each naming the cell
// below it (-1 at the bottom), and the top goal held apart until another
// is pushed over it. Most goals are popped right after they are pushed
// (the next term of a chain of unit rules), and those never touch a cell.
class Pilha {
 public:
  struct Celula {
    Objetivo objetivo;
    int abaixo;
  };
  bool vazia() const { return !em_mao_ && topo_ < 0; }
  // The top cell and how many cells there are; asked only right after a
  // pop, when no goal is held apart.
  int topo() const { return topo_; }
  size_t celulas() const { return celulas_.size(); }
  void empilhar(const Objetivo& o) {
    if (em_mao_) guardar_mao();
    mao_ = o;
    em_mao_ = true;
  }
  // Pops the top goal; its cell is freed when it is the newest and no
  // choice point (none holds a cell from `protegidas` on) can come back to it.
  Objetivo desempilhar(size_t protegidas) {
    if (em_mao_) {
      em_mao_ = false;
      return mao_;
    }
    const Celula c = celulas_[static_cast<size_t>(topo_)];
    if (static_cast<size_t>(topo_) + 1 == celulas_.size() && static_cast<size_t>(topo_) >= protegidas)
      celulas_.pop_back();
    topo_ = c.abaixo;
    return c.objetivo;
  }
  // Back to a state of the past, taken right after a pop: its top and how
  // many cells it had.
  void voltar(int topo, size_t celulas) {
    celulas_.resize(celulas);
    topo_ = topo;
    em_mao_ = false;
  }
  // The goals waiting, the top last.
  std::vector<Objetivo> pendentes() const {
    std::vector<Objetivo> v;
    if (em_mao_) v.push_back(mao_);
    for (int c = topo_; c >= 0; c = celulas_[static_cast<size_t>(c)].abaixo)
      v.push_back(celulas_[static_cast<size_t>(c)].objetivo);
    std::reverse(v.begin(), v.end());
    return v;
  }

 private:
  // The goal held apart goes into a cell: apart from the common push, so
  // that the push stays small enough to be inlined where goals are taken.
  [[gnu::noinline]] void guardar_mao() {
    celulas_.push_back({mao_, topo_});
    topo_ = static_cast<int>(celulas_.size()) - 1;
  }

  std::vector<Celula> celulas_;
  int topo_ = -1;
  Objetivo mao_{};
  bool em_mao_ = false;
};

// Whether node v is a rule's start, made only by the hyperedge with no
// input, or -1, a start the tables made no node for: as a goal it would be
// popped and taken with nothing to do.
bool inicio_de_regra(const Tabelas& t, int v) {
  if (v < 0) return true;
  if (t.no(v).simbolo || t.no(v).t != 0) return false;
  const auto arestas = t.arestas_de(v);
  return arestas.size() == 1 && t.aresta(arestas[0]).a < 0;
}

// The derivation node that symbol goal o makes by hyperedge a.
NoDerivacao no_de_derivacao(const Tabelas& t, const Objetivo& o, const ArestaTabela& a) {
  const NoTabela& no = t.no(o.no);
  NoDerivacao d;
  d.simbolo = no.s;
  d.i = no.i;
  d.j = no.j;
  d.pai = o.pai;
  d.slot = o.slot;
  d.entrada = a.entrada;
  if (a.a >= 0) d.regra = t.no(a.a).s;
  if (a.regra >= 0) d.regra = a.regra;
  return d;
}

// Takes goal o by hyperedge a, every goal pushed: a symbol goal adds its
// derivation node (and the goal of its rule's last partial node, or of the
// one term of a rule of one term), a partial goal pushes its term's symbol
// goal and then, on top, the partial goal before it, if it has a node.
template <class Empilhar>
void expandir(const Tabelas& t, const Objetivo& o, const ArestaTabela& a, std::vector<NoDerivacao>& derivacao,
              Empilhar&& empilhar) {
  if (t.no(o.no).simbolo) {
    derivacao.push_back(no_de_derivacao(t, o, a));
    const int pai = static_cast<int>(derivacao.size()) - 1;
    if (a.a >= 0) empilhar(Objetivo{a.a, pai, 0, o.profundidade});
    if (a.regra >= 0) empilhar(Objetivo{a.b, pai, 1, o.profundidade + 1});
  } else if (a.b >= 0) {
    empilhar(Objetivo{a.b, o.pai, t.no(o.no).t, o.profundidade + 1});
    if (a.a >= 0) empilhar(Objetivo{a.a, o.pai, 0, o.profundidade});
  }
}

// The shallowest way to make each node of the tables, to finish a partial
// tree whatever the cycles: the height of a node is computed as Knuth's
// generalisation of Dijkstra's algorithm does for such grammars (a node is
// final when it is the least of those waiting; a hyperedge is weighed once
// all its inputs are final): a symbol made by an entry is 1 high, by a rule
// one more than the rule's last partial node, a partial node as high as the
// highest of its inputs. Every node of the tables has a finite tree.
class Rasas {
 public:
  explicit Rasas(const Tabelas& t) : t_(t), altura_(t.nos(), kInfinita) {
    size_t arestas = 0;
    for (size_t v = 0; v < t.nos(); ++v)
      for (int e : t.arestas_de(static_cast<int>(v))) arestas = std::max(arestas, static_cast<size_t>(e) + 1);
    std::vector<int> faltam(arestas, 0);
    std::vector<std::vector<std::pair<int, int>>> usos(t.nos());  // input -> (edge, node it makes)
    using Par = std::pair<int, int>;
    std::priority_queue<Par, std::vector<Par>, std::greater<Par>> fila;
    for (size_t v = 0; v < t.nos(); ++v)
      for (int e : t.arestas_de(static_cast<int>(v))) {
        const ArestaTabela& a = t.aresta(e);
        for (int x : {a.a, a.b})
          if (x >= 0) {
            ++faltam[static_cast<size_t>(e)];
            usos[static_cast<size_t>(x)].emplace_back(e, static_cast<int>(v));
          }
        if (faltam[static_cast<size_t>(e)] == 0) fila.emplace(peso(e, static_cast<int>(v)), static_cast<int>(v));
      }
    while (!fila.empty()) {
      const auto [h, v] = fila.top();
      fila.pop();
      if (altura_[static_cast<size_t>(v)] != kInfinita) continue;
      altura_[static_cast<size_t>(v)] = h;
      for (const auto& [e, w] : usos[static_cast<size_t>(v)])
        if (--faltam[static_cast<size_t>(e)] == 0) fila.emplace(peso(e, w), w);
    }
  }

  // The first of node v's hyperedges that makes it shallowest.
  ArestaTabela aresta(int v) const {
    int melhor = -1;
    int menor = kInfinita;
    for (int e : t_.arestas_de(v)) {
      const int p = peso(e, v);
      if (melhor < 0 || p < menor) melhor = e, menor = p;
    }
    return t_.aresta(melhor);
  }

 private:
  static constexpr int kInfinita = std::numeric_limits<int>::max();
  int altura(int v) const { return v < 0 ? 0 : altura_[static_cast<size_t>(v)]; }
  int peso(int e, int v) const {
    const ArestaTabela& a = t_.aresta(e);
    if (t_.no(v).simbolo) {
      if (a.entrada >= 0) return 1;
      const int x = a.a >= 0 ? a.a : a.b;  // the rule's last partial node, or its one term
      return altura(x) == kInfinita ? kInfinita : altura(x) + 1;
    }
    return std::max(altura(a.a), altura(a.b));
  }

  const Tabelas& t_;
  std::vector<int> altura_;
};

// A goal with hyperedges left to try, and the state to go back to: the
// goal stack's top and cells, the derivation's size, the deepest node in it
// and the constraints' mark, all as they were when the goal was popped.
struct Escolha {
  Objetivo objetivo;
  int topo;
  size_t celulas, derivacao;
  size_t proxima;
  int maxima;
  Restricoes::Marca marca;
};

// The walks of one enumeration. The goal stack, the choice points and the
// derivation live from one walk to the next, so that the walks by
// increasing depth of a cyclic forest reuse what the first one allocated.
// A goal is taken in one place only (tomar), so that the common step, a
// goal with one hyperedge, runs with nothing called.
class Caminhada {
  // Derivation nodes reserved at most before the first walk (1.8 MB).
  static constexpr size_t kReservaDerivacao = size_t{1} << 16;

 public:
  Caminhada(const Tabelas& t, Orcamento& orcamento, const Visitar& visitar, Restricoes* restricoes)
      : t_(t), orcamento_(orcamento), visitar_(visitar), restricoes_(restricoes) {
    // Room for as many derivation nodes as the tables have nodes, more than
    // a tree that holds each symbol node once, up to a bound that keeps the
    // room asked of the system small: a long derivation then grows without
    // being copied over and over.
    derivacao_.reserve(std::min<size_t>(t.nos(), kReservaDerivacao));
  }

  // One depth-first walk from a root; trees deeper than `limite` (-1:
  // none) are cut, and with a limit only those whose depth is exactly
  // `limite` are visited. Returns 1 when visitar stopped it, 0 at the end,
  // -1 when over budget; `cortou` tells whether some tree was cut.
  int caminhar(int raiz, int limite, bool& cortou) {
    objetivos_.voltar(-1, 0);
    escolhas_.clear();
    derivacao_.clear();
    maxima_ = 0;
    objetivos_.empilhar({raiz, -1, 0, 1});
    Objetivo o{};
    ArestaTabela a;
    while (true) {
      if (!orcamento_.gastar()) return -1;
      if (objetivos_.vazia()) {
        if ((limite < 0 || maxima_ == limite) && visitar_(derivacao_)) return 1;
        if (!voltar(o, a)) return 0;
      } else {
        o = objetivos_.desempilhar(escolhas_.empty() ? 0 : escolhas_.back().celulas);
        const FaixaDeArestas arestas = t_.arestas_de(o.no);
        if (limite >= 0 && o.profundidade > limite) {
          cortou = true;
          if (!voltar(o, a)) return 0;
        } else if (arestas.empty()) {
          if (!voltar(o, a)) return 0;
        } else {
          if (arestas.size() > 1)
            escolhas_.push_back({o, objetivos_.topo(), objetivos_.celulas(), derivacao_.size(), 1, maxima_,
                                 restricoes_ ? restricoes_->marca() : Restricoes::Marca{}});
          a = t_.aresta(arestas.primeira);
        }
      }
      // A refused hyperedge sends the walk back to the next one to try.
      int r;
      while ((r = tomar(o, a)) == 0)
        if (!voltar(o, a)) return 0;
      if (r < 0) return -1;
    }
  }

 private:
  // Takes hyperedge a for goal o: a symbol goal adds its derivation node
  // (and the goal of its rule's last partial node), a partial goal pushes
  // its term's symbol goal and then, on top, the partial goal before it,
  // unless that is its rule's start, whose steps are spent here instead so
  // that a budget stops the walk at the same tree either way. Returns 1
  // taken, 0 refused by the constraints, -1 over budget. Whatever it calls
  // is compiled into it, so that the common step calls nothing; only the
  // rare paths (a refusal, a goal moved into a cell) stay apart.
  [[gnu::flatten]] int tomar(const Objetivo& o, const ArestaTabela& a) {
    const NoTabela& no = t_.no(o.no);
    if (no.simbolo) {
      derivacao_.push_back(no_de_derivacao(t_, o, a));
      maxima_ = std::max(maxima_, o.profundidade);
      const int pai = static_cast<int>(derivacao_.size()) - 1;
      if (a.a >= 0) {
        if (!restricoes_) return descer(a.a, pai, o.profundidade);
        objetivos_.empilhar({a.a, pai, 0, o.profundidade});
      }
      // A rule of one term has no partial node: its term is pushed as that
      // node would have pushed it, and the steps the node would have spent
      // as a goal (popped, taken, its start skipped) are spent here.
      const bool unitaria = a.regra >= 0;
      if (unitaria) objetivos_.empilhar({a.b, pai, 1, o.profundidade + 1});
      if (!restricoes_) return !unitaria || orcamento_.gastar(2) ? 1 : -1;
      if (!orcamento_.gastar()) return -1;
      const int k = static_cast<int>(derivacao_.size()) - 1;
      if (restricoes_->entrar(derivacao_, k)) return !unitaria || orcamento_.gastar(4) ? 1 : -1;
      recusar(static_cast<size_t>(k));
      return 0;
    }
    bool saltado = false;
    if (a.b >= 0) {
      objetivos_.empilhar({a.b, o.pai, no.t, o.profundidade + 1});
      if (inicio_de_regra(t_, a.a)) saltado = true;
      else objetivos_.empilhar({a.a, o.pai, 0, o.profundidade});
    }
    if (restricoes_) {
      if (!orcamento_.gastar()) return -1;
      // The first term has no earlier terms to walk before it is entered:
      // asking ahead would only do the same work twice.
      if (a.a >= 0 && no.t != 1 && !restricoes_->admite(t_, a.b, derivacao_, o.pai, no.t)) {
        recusar(derivacao_.size());
        return 0;
      }
    }
    return !saltado || orcamento_.gastar(restricoes_ ? 2 : 1) ? 1 : -1;
  }

  // The partial goals of the rule just picked for derivation node `pai`,
  // from its last partial node p down, taken here one after the other while
  // each has one hyperedge, as the loop would take them: each would be
  // popped right after it is pushed, and spends the same steps. A partial
  // node with a choice is left to the loop. Only for a walk without
  // constraints, which are told nothing of partial goals but asked ahead.
  int descer(int p, int pai, int profundidade) {
    while (true) {
      const FaixaDeArestas arestas = t_.arestas_de(p);
      if (arestas.size() != 1) {
        objetivos_.empilhar({p, pai, 0, profundidade});
        return 1;
      }
      const ArestaTabela e = t_.aresta(arestas.primeira);
      if (e.b < 0) return orcamento_.gastar() ? 1 : -1;
      objetivos_.empilhar({e.b, pai, t_.no(p).t, profundidade + 1});
      // The rule's start is not pushed (without arguments it has no node):
      // its step is spent with p's.
      if (inicio_de_regra(t_, e.a)) return orcamento_.gastar(2) ? 1 : -1;
      if (!orcamento_.gastar()) return -1;
      p = e.a;
    }
  }

  // Goes back to the latest choice point and sets o and a to its goal and
  // next hyperedge (the choice point goes with its last one); false when
  // none is left.
  bool voltar(Objetivo& o, ArestaTabela& a) {
    if (escolhas_.empty()) return false;
    Escolha& e = escolhas_.back();
    objetivos_.voltar(e.topo, e.celulas);
    derivacao_.resize(e.derivacao);
    maxima_ = e.maxima;
    if (restricoes_) restricoes_->desfazer(e.marca);
    const FaixaDeArestas arestas = t_.arestas_de(e.objetivo.no);
    o = e.objetivo;
    a = t_.aresta(arestas[e.proxima++]);
    if (e.proxima == arestas.size()) escolhas_.pop_back();
    return true;
  }

  // Tells the constraints of a refusal after `avanco` nodes; the refused
  // tree is finished the shallowest way only when they ask for it, and
  // handed over by reference, so a refusal allocates nothing. Kept out of
  // tomar, which takes in everything else it calls.
  [[gnu::noinline]] void recusar(size_t avanco) {
    auto completar = [&] {
      if (!rasas_) rasas_ = std::make_unique<Rasas>(t_);
      std::vector<NoDerivacao> d = derivacao_;
      std::vector<Objetivo> pendentes = objetivos_.pendentes();
      while (!pendentes.empty()) {
        const Objetivo o = pendentes.back();
        pendentes.pop_back();
        expandir(t_, o, rasas_->aresta(o.no), d, [&](const Objetivo& x) { pendentes.push_back(x); });
      }
      return d;
    };
    restricoes_->recusada(avanco, std::ref(completar));
  }

  const Tabelas& t_;
  Orcamento& orcamento_;
  const Visitar& visitar_;
  Restricoes* restricoes_;
  std::unique_ptr<Rasas> rasas_;  // made the first time a refused tree is to be finished
  Pilha objetivos_;
  std::vector<Escolha> escolhas_;
  std::vector<NoDerivacao> derivacao_;
  int maxima_ = 0;  // the depth of the deepest node of the derivation
};

}  // namespace

bool enumerar(const Tabelas& t, bool ciclica, Orcamento& orcamento, const Visitar& visitar, Restricoes* restricoes) {
  Caminhada caminhada(t, orcamento, visitar, restricoes);
  if (!ciclica) {
    for (int raiz : t.raizes()) {
      bool cortou = false;
      const int r = caminhada.caminhar(raiz, -1, cortou);
      if (r < 0) return false;
      if (r > 0) return true;
    }
    return true;
  }
  // By increasing depth, every root at each depth: the walk of depth d
  // visits only the trees of depth d, the shallower ones being already seen.
  for (int limite = 1;; ++limite) {
    bool cortou = false;
    for (int raiz : t.raizes()) {
      const int r = caminhada.caminhar(raiz, limite, cortou);
      if (r < 0) return false;
      if (r > 0) return true;
    }
    if (!cortou) return true;
  }
}

namespace {

// DCG terms: cells that are atoms or variables, bound through links. Two
// free variables are bound newer to older, and a look-up shortens the path
// it walks, so that an argument passed down a long chain of nodes stays a
// step or two from its representative.
class Termos {
 public:
  explicit Termos(const Gramatica& g) {
    celulas_.reserve(g.atomos.size());
    for (size_t a = 0; a < g.atomos.size(); ++a) celulas_.push_back({-1, static_cast<int>(a)});
  }
  // `n` fresh variables; the first one's cell (or -1 when n is 0).
  int variaveis(int n) {
    const int primeira = n > 0 ? static_cast<int>(celulas_.size()) : -1;
    celulas_.resize(celulas_.size() + static_cast<size_t>(n), Celula{-1, -1});
    return primeira;
  }
  int deref(int c) {
    while (celulas_[c].liga >= 0) {
      const int acima = celulas_[c].liga;
      if (celulas_[acima].liga >= 0) celulas_[c].liga = celulas_[acima].liga;
      c = acima;
    }
    return c;
  }
  bool livre(int c) const { return celulas_[c].atomo < 0; }
  int atomo_de(int c) const { return celulas_[c].atomo; }
  size_t tamanho() const { return celulas_.size(); }
  bool unificar(int a, int b) {
    a = deref(a);
    b = deref(b);
    if (a == b) return true;
    if (livre(a) && livre(b)) {
      if (a < b) std::swap(a, b);
      return celulas_[a].liga = b, true;
    }
    if (livre(a)) return celulas_[a].liga = b, true;
    if (livre(b)) return celulas_[b].liga = a, true;
    return false;
  }

 private:
  struct Celula {
    int liga;
    int atomo;
  };
  std::vector<Celula> celulas_;
};

}  // namespace

namespace {

// The walk of instanciar over any store of terms: each node's call cells
// (the root's fresh, the others built from its mother's slot) unified with
// its clause's head, in preorder. `celula(a, base)` gives an argument's
// cell, `unir(a, c)` unifies two cells, `conflito(no, a, c)` says why two
// did not. Fills args and inicio (node k's cells from inicio[k]); false at
// the first clash.
template <class Termos, class Celula, class Unir, class Conflito>
bool chamar(const Gramatica& g, const std::vector<NoDerivacao>& d, Termos& termos, Celula&& celula, Unir&& unir,
            Conflito&& conflito, std::vector<int>& args, std::vector<size_t>& inicio) {
  inicio.assign(d.size() + 1, 0);
  std::vector<int> base(d.size(), -1);
  for (size_t k = 0; k < d.size(); ++k) {
    const NoDerivacao& no = d[k];
    inicio[k] = args.size();
    if (no.pai < 0) {
      const int primeira = termos.variaveis(g.aridade[no.simbolo]);
      for (int p = 0; p < g.aridade[no.simbolo]; ++p) args.push_back(primeira + p);
    } else {
      for (const ArgumentoDCG& a : g.regras[d[no.pai].regra].dcg[no.slot]) args.push_back(celula(a, base[no.pai]));
    }
    const std::vector<ArgumentoDCG>& cabeca = no.entrada >= 0 ? g.entradas[no.entrada].dcg : g.regras[no.regra].dcg[0];
    base[k] = termos.variaveis(no.entrada >= 0 ? g.entradas[no.entrada].variaveis : g.regras[no.regra].variaveis);
    const size_t chamados = args.size() - inicio[k];
    for (size_t p = 0; p < cabeca.size() && p < chamados; ++p) {
      const int a = args[inicio[k] + p];
      const int c = celula(cabeca[p], base[k]);
      if (!unir(a, c)) {
        conflito(no, a, c);
        return false;
      }
    }
  }
  inicio[d.size()] = args.size();
  return true;
}

// instanciar for a grammar with compound terms: the same walk over cells
// that hold terms, with the occurs check after each unification.
Instancia instanciar_termos(const Gramatica& g, const std::vector<NoDerivacao>& d) {
  Instancia r;
  Celulas termos(g);
  std::vector<int> args;
  std::vector<size_t> inicio;
  auto escrever = [&](int c) {
    std::vector<int> n;
    int p = 0;
    return escrever_termo(termos.termo(c, n, p));
  };
  const bool ok = chamar(
      g, d, termos, [&](const ArgumentoDCG& a, int base) { return termos.construir(a, base); },
      [&](int a, int c) { return termos.unificar(a, c) && termos.aciclico(); },
      // The two terms as the clash left them.
      [&](const NoDerivacao& no, int a, int c) {
        r.conflito = "conflito em " + g.nomes[no.simbolo] + ": " + escrever(a) + " e " + escrever(c);
      },
      args, inicio);
  if (!ok) return r;
  std::vector<int> nomes;
  int proximo = 0;
  r.argumentos.resize(d.size());
  for (size_t k = 0; k < d.size(); ++k) {
    std::string& s = r.argumentos[k];
    for (size_t p = inicio[k]; p < inicio[k + 1]; ++p) {
      if (p > inicio[k]) s += ',';
      s += escrever_termo(termos.termo(args[p], nomes, proximo));
    }
  }
  return r;
}

}  // namespace

Instancia instanciar(const Gramatica& g, const std::vector<NoDerivacao>& d) {
  if (g.compostos) return instanciar_termos(g, d);
  Instancia r;
  Termos termos(g);
  // The cells each node is called with, node k's from inicio[k] on.
  std::vector<int> args;
  std::vector<size_t> inicio;
  const bool ok = chamar(
      g, d, termos, [&](const ArgumentoDCG& a, int b) { return a.variavel >= 0 ? b + a.variavel : a.atomo; },
      [&](int a, int c) { return termos.unificar(a, c); },
      [&](const NoDerivacao& no, int a, int c) {
        r.conflito = "conflito em " + g.nomes[no.simbolo] + ": " + g.atomos[termos.atomo_de(termos.deref(a))] + " e " +
                     g.atomos[termos.atomo_de(termos.deref(c))];
      },
      args, inicio);
  if (!ok) return r;
  // Variables are named by the first place their class shows in preorder.
  std::vector<int> nome(termos.tamanho(), -1);
  size_t nomes = 0;
  r.argumentos.resize(d.size());
  for (size_t k = 0; k < d.size(); ++k) {
    std::string& s = r.argumentos[k];
    for (size_t p = inicio[k]; p < inicio[k + 1]; ++p) {
      const int c = termos.deref(args[p]);
      if (p > inicio[k]) s += ',';
      if (termos.livre(c)) {
        if (nome[c] < 0) nome[c] = static_cast<int>(nomes++);
        anexar_variavel(static_cast<size_t>(nome[c]), s);
      } else {
        s += g.atomos[termos.atomo_de(c)];
      }
    }
  }
  return r;
}

}  // namespace velcora::analise_interna
