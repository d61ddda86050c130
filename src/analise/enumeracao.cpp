// Enumeration over the tables' hyperedges, depth first with explicit stacks,
// so no machine stack grows with the sentence. A goal is a node of the
// tables: a symbol node picks one of the hyperedges that make it (a lexical
// entry, or a rule's last partial node); a partial node picks the partial
// node before it and its term's symbol node, pushed so that the earlier
// terms are walked first and the derivation comes out in preorder. A
// rule's start, the partial node of no term, has nothing to pick: it is not
// pushed, though the steps it would take are spent where it would be.
//
// The goals waiting form a stack kept as linked cells in one array, each
// cell naming the one below it, so that a popped goal stays where it was:
// a choice point then only remembers the top cell, how many cells and
// derivation nodes there were, and the next hyperedge to try, and going
// back to it is two resizes and an assignment. Only a goal with more than
// one hyperedge leaves a choice point, and taking its last one removes it;
// while no choice point holds a cell, popping the newest cell frees it. A
// long deterministic derivation (a chain of unit rules) thus walks with a
// stack as deep as the goals pending, and allocates nothing per node beyond
// the derivation itself. Every tree the tables hold is a tree whose DCG
// arguments unify, so DCG refuses nothing here.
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

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <queue>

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
// below it (-1 at the bottom).
class Pilha {
 public:
  struct Celula {
    Objetivo objetivo;
    int abaixo;
  };
  bool vazia() const { return topo_ < 0; }
  int topo() const { return topo_; }
  size_t celulas() const { return celulas_.size(); }
  void empilhar(const Objetivo& o) {
    celulas_.push_back({o, topo_});
    topo_ = static_cast<int>(celulas_.size()) - 1;
  }
  // Pops the top goal; its cell is freed when it is the newest and no
  // choice point (none holds a cell from `protegidas` on) can come back to it.
  Objetivo desempilhar(size_t protegidas) {
    const Celula c = celulas_[static_cast<size_t>(topo_)];
    if (static_cast<size_t>(topo_) + 1 == celulas_.size() && static_cast<size_t>(topo_) >= protegidas)
      celulas_.pop_back();
    topo_ = c.abaixo;
    return c.objetivo;
  }
  // Back to a state of the past: its top and how many cells it had.
  void voltar(int topo, size_t celulas) {
    celulas_.resize(celulas);
    topo_ = topo;
  }
  // The goals waiting, the top last.
  std::vector<Objetivo> pendentes() const {
    std::vector<Objetivo> v;
    for (int c = topo_; c >= 0; c = celulas_[static_cast<size_t>(c)].abaixo)
      v.push_back(celulas_[static_cast<size_t>(c)].objetivo);
    std::reverse(v.begin(), v.end());
    return v;
  }

 private:
  std::vector<Celula> celulas_;
  int topo_ = -1;
};

// Whether node v is a rule's start, made only by the hyperedge with no
// input: as a goal it would be popped and taken with nothing to do.
bool inicio_de_regra(const Tabelas& t, int v) {
  if (t.no(v).simbolo || t.no(v).t != 0) return false;
  const auto arestas = t.arestas_de(v);
  return arestas.size() == 1 && t.aresta(arestas[0]).a < 0;
}

// Takes goal o by hyperedge a: a symbol goal adds its derivation node (and
// the goal of its rule's last partial node), a partial goal pushes its
// term's symbol goal and then, on top, the partial goal before it, unless
// that is its rule's start (`saltado` then tells so); a symbol made by a
// rule of one term pushes the term's goal itself (`unitaria` tells so).
// Returns whether a derivation node was added.
template <class Empilhar>
bool expandir(const Tabelas& t, const Objetivo& o, const ArestaTabela& a, std::vector<NoDerivacao>& derivacao,
              Empilhar&& empilhar, bool* saltado = nullptr, bool* unitaria = nullptr) {
  const NoTabela& no = t.no(o.no);
  if (no.simbolo) {
    NoDerivacao d;
    d.simbolo = no.s;
    d.i = no.i;
    d.j = no.j;
    d.pai = o.pai;
    d.slot = o.slot;
    d.entrada = a.entrada;
    if (a.a >= 0) d.regra = t.no(a.a).s;
    if (a.regra >= 0) d.regra = a.regra;
    derivacao.push_back(d);
    const int k = static_cast<int>(derivacao.size()) - 1;
    if (a.a >= 0) empilhar(Objetivo{a.a, k, 0, o.profundidade});
    if (a.regra >= 0) {
      // A rule of one term has no partial node: its term is pushed as
      // that node would have pushed it.
      empilhar(Objetivo{a.b, k, 1, o.profundidade + 1});
      if (unitaria) *unitaria = true;
    }
    return true;
  }
  if (a.b >= 0) {
    empilhar(Objetivo{a.b, o.pai, no.t, o.profundidade + 1});
    // A rule's start has nothing to walk; without arguments it has no
    // node at all (a.a is -1).
    if (a.a >= 0 && !(saltado && inicio_de_regra(t, a.a))) empilhar(Objetivo{a.a, o.pai, 0, o.profundidade});
    else if (saltado) *saltado = true;
  }
  return false;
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

// One depth-first walk; trees deeper than `limite` (-1: none) are cut, and
// with `so_exata` only those whose depth is exactly `limite` are visited.
// Returns 1 when visitar stopped it, 0 at the end, -1 when over budget;
// `cortou` tells whether some tree was cut. With restricoes, a choice they
// refuse is not taken, and what they were told is taken back with the
// choice; `rasas` is made the first time a refused tree is to be finished.
int caminhar(const Tabelas& t, int raiz, int limite, Orcamento& orcamento, const Visitar& visitar, bool& cortou,
             Restricoes* restricoes, std::unique_ptr<Rasas>& rasas) {
  Pilha objetivos;
  objetivos.empilhar({raiz, -1, 0, 1});
  std::vector<Escolha> escolhas;
  std::vector<NoDerivacao> derivacao;
  int maxima = 0;  // the depth of the deepest node of the derivation
  bool sem_orcamento = false;
  auto empilhar = [&](const Objetivo& o) { objetivos.empilhar(o); };

  // The refused tree finished the shallowest way, made only when asked for;
  // handed over by reference, so a refusal allocates nothing.
  auto completar = [&] {
    if (!rasas) rasas = std::make_unique<Rasas>(t);
    std::vector<NoDerivacao> d = derivacao;
    std::vector<Objetivo> pendentes = objetivos.pendentes();
    while (!pendentes.empty()) {
      const Objetivo o = pendentes.back();
      pendentes.pop_back();
      expandir(t, o, rasas->aresta(o.no), d, [&](const Objetivo& x) { pendentes.push_back(x); });
    }
    return d;
  };
  auto recusar = [&](size_t avanco) { restricoes->recusada(avanco, std::ref(completar)); };

  // Takes hyperedge a for goal o: 1 taken, 0 refused by the constraints,
  // -1 over budget. A rule's start is not pushed as a goal, but its steps
  // are spent as if it had been popped and taken next, so that a budget
  // stops the walk at the same tree either way.
  auto tomar = [&](const Objetivo& o, const ArestaTabela& a) -> int {
    bool saltado = false, unitaria = false;
    if (expandir(t, o, a, derivacao, empilhar, &saltado, &unitaria)) maxima = std::max(maxima, o.profundidade);
    auto inicio = [&] { return !saltado || orcamento.gastar(restricoes ? 2 : 1) ? 1 : -1; };
    // The partial node of a rule of one term, not made, would have been
    // popped and taken, and its start skipped.
    auto sem_parcial = [&] { return !unitaria || orcamento.gastar(restricoes ? 4 : 2) ? 1 : -1; };
    if (!restricoes) return saltado ? inicio() : sem_parcial();
    if (!orcamento.gastar()) return -1;
    const NoTabela& no = t.no(o.no);
    if (no.simbolo) {
      const int k = static_cast<int>(derivacao.size()) - 1;
      if (restricoes->entrar(derivacao, k)) return sem_parcial();
      recusar(static_cast<size_t>(k));
      return 0;
    }
    // The first term has no earlier terms to walk before it is entered:
    // asking ahead would only do the same work twice.
    if (a.a < 0 || no.t == 1 || restricoes->admite(t, a.b, derivacao, o.pai, no.t)) return inicio();
    recusar(derivacao.size());
    return 0;
  };

  // Goes back to the latest choice point and takes its next hyperedge that
  // the constraints do not refuse; false when none is left (or the budget
  // ran out: sem_orcamento).
  auto avancar = [&]() -> bool {
    while (!escolhas.empty()) {
      Escolha& e = escolhas.back();
      objetivos.voltar(e.topo, e.celulas);
      derivacao.resize(e.derivacao);
      maxima = e.maxima;
      if (restricoes) restricoes->desfazer(e.marca);
      const auto arestas = t.arestas_de(e.objetivo.no);
      const Objetivo o = e.objetivo;
      const ArestaTabela a = t.aresta(arestas[e.proxima++]);
      if (e.proxima == arestas.size()) escolhas.pop_back();
      const int r = tomar(o, a);
      if (r > 0) return true;
      if (r < 0) {
        sem_orcamento = true;
        return false;
      }
    }
    return false;
  };

  while (true) {
    if (!orcamento.gastar()) return -1;
    if (objetivos.vazia()) {
      if (limite < 0 || maxima == limite) {
        if (visitar(derivacao)) return 1;
      }
      if (!avancar()) return sem_orcamento ? -1 : 0;
      continue;
    }
    const Objetivo o = objetivos.desempilhar(escolhas.empty() ? 0 : escolhas.back().celulas);
    if (limite >= 0 && o.profundidade > limite) {
      cortou = true;
      if (!avancar()) return sem_orcamento ? -1 : 0;
      continue;
    }
    const auto arestas = t.arestas_de(o.no);
    if (arestas.empty()) {
      if (!avancar()) return sem_orcamento ? -1 : 0;
      continue;
    }
    if (arestas.size() > 1)
      escolhas.push_back({o, objetivos.topo(), objetivos.celulas(), derivacao.size(), 1, maxima,
                          restricoes ? restricoes->marca() : Restricoes::Marca{}});
    const int r = tomar(o, t.aresta(arestas[0]));
    if (r < 0) return -1;
    if (r == 0 && !avancar()) return sem_orcamento ? -1 : 0;
  }
}

}  // namespace

bool enumerar(const Tabelas& t, bool ciclica, Orcamento& orcamento, const Visitar& visitar, Restricoes* restricoes) {
  std::unique_ptr<Rasas> rasas;
  for (int raiz : t.raizes()) {
    if (!ciclica) {
      bool cortou = false;
      int r = caminhar(t, raiz, -1, orcamento, visitar, cortou, restricoes, rasas);
      if (r < 0) return false;
      if (r > 0) return true;
    }
  }
  if (!ciclica) return true;
  // By increasing depth, every root at each depth: the walk of depth d
  // visits only the trees of depth d, the shallower ones being already seen.
  for (int limite = 1;; ++limite) {
    bool cortou = false;
    for (int raiz : t.raizes()) {
      int r = caminhar(t, raiz, limite, orcamento, visitar, cortou, restricoes, rasas);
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

// Appends "_A", "_B", ... "_Z", "_A1", ...
void nome_variavel(size_t k, std::string& s) {
  s += '_';
  s += static_cast<char>('A' + k % 26);
  if (k >= 26) s += std::to_string(k / 26);
}

}  // namespace

Instancia instanciar(const Gramatica& g, const std::vector<NoDerivacao>& d) {
  Instancia r;
  Termos termos(g);
  // The cells each node is called with, node k's from inicio[k] on.
  std::vector<int> args;
  std::vector<size_t> inicio(d.size() + 1, 0);
  std::vector<int> base(d.size(), -1);
  auto celula = [&](const ArgumentoDCG& a, int b) { return a.variavel >= 0 ? b + a.variavel : a.atomo; };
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
      if (!termos.unificar(a, c)) {
        r.conflito = "conflito em " + g.nomes[no.simbolo] + ": " + g.atomos[termos.atomo_de(termos.deref(a))] + " e " +
                     g.atomos[termos.atomo_de(termos.deref(c))];
        return r;
      }
    }
  }
  inicio[d.size()] = args.size();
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
        nome_variavel(static_cast<size_t>(nome[c]), s);
      } else {
        s += g.atomos[termos.atomo_de(c)];
      }
    }
  }
  return r;
}

}  // namespace velcora::analise_interna
