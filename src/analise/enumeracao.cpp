// Enumeration over the tables' hyperedges, depth first with an explicit
// stack of goals and of choice points, so no machine stack grows with the
// sentence. A goal is a node of the tables: a symbol node picks one of the
// hyperedges that make it (a lexical entry, or a rule's last partial node);
// a partial node picks the partial node before it and its term's symbol
// node, pushed so that the earlier terms are walked first and the
// derivation comes out in preorder. A choice point remembers the goal, the
// sizes of the goal stack and of the derivation when it was taken, and the
// next hyperedge to try, so backtracking is a resize. Every tree the tables
// hold is a tree whose DCG arguments unify, so DCG refuses nothing here.
//
// Constraints that are checked during the walk (LFG's) are told each node
// as its hyperedge is picked, and before a partial node's choice fixes the
// symbol node of its next term they are asked whether any way to make that
// node can fit: so a term whose every making clashes is cut before the
// terms left of it are walked, which would otherwise be walked in full for
// each split. The choice point also holds the constraints' mark, and going
// back to it takes back what they were told since. Pruning only skips
// refused trees: the trees visited, and their order, are those of the
// walk without constraints that the constraints accept.
#include "analise/enumeracao.h"

#include <algorithm>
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

struct Escolha {
  Objetivo objetivo;
  size_t objetivos, derivacao;
  size_t proxima = 0;
  Restricoes::Marca marca;
};

// Takes goal o by hyperedge a: a symbol goal adds its derivation node (and
// the goal of its rule's last partial node), a partial goal pushes its
// term's symbol goal and then, on top, the partial goal before it. Returns
// whether a derivation node was added.
bool expandir(const Tabelas& t, const Objetivo& o, const ArestaTabela& a, std::vector<NoDerivacao>& derivacao,
              std::vector<Objetivo>& objetivos) {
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
    derivacao.push_back(std::move(d));
    if (a.a >= 0) objetivos.push_back({a.a, static_cast<int>(derivacao.size()) - 1, 0, o.profundidade});
    return true;
  }
  if (a.a >= 0) {
    objetivos.push_back({a.b, o.pai, no.t, o.profundidade + 1});
    objetivos.push_back({a.a, o.pai, 0, o.profundidade});
  }
  return false;
}

void ligar_filhos(std::vector<NoDerivacao>& derivacao) {
  for (NoDerivacao& no : derivacao) no.filhos.clear();
  for (size_t k = 1; k < derivacao.size(); ++k) derivacao[derivacao[k].pai].filhos.push_back(static_cast<int>(k));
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
      return altura(a.a) == kInfinita ? kInfinita : altura(a.a) + 1;
    }
    return std::max(altura(a.a), altura(a.b));
  }

  const Tabelas& t_;
  std::vector<int> altura_;
};

// One depth-first walk; trees deeper than `limite` (-1: none) are cut, and
// with `so_exata` only those whose depth is exactly `limite` are visited.
// Returns 1 when visitar stopped it, 0 at the end, -1 when over budget;
// `cortou` tells whether some tree was cut. With restricoes, a choice they
// refuse is not taken, and what they were told is taken back with the
// choice; `rasas` is made the first time a refused tree is to be finished.
int caminhar(const Tabelas& t, int raiz, int limite, Orcamento& orcamento, const Visitar& visitar, bool& cortou,
             Restricoes* restricoes, std::unique_ptr<Rasas>& rasas) {
  std::vector<Objetivo> objetivos{{raiz, -1, 0, 1}};
  std::vector<Escolha> escolhas;
  std::vector<NoDerivacao> derivacao;
  std::vector<int> profundidade;
  bool sem_orcamento = false;

  auto recusar = [&](size_t avanco) {
    restricoes->recusada(avanco, [&] {
      if (!rasas) rasas = std::make_unique<Rasas>(t);
      std::vector<NoDerivacao> d = derivacao;
      std::vector<Objetivo> pendentes = objetivos;
      while (!pendentes.empty()) {
        const Objetivo o = pendentes.back();
        pendentes.pop_back();
        expandir(t, o, rasas->aresta(o.no), d, pendentes);
      }
      ligar_filhos(d);
      return d;
    });
  };

  // Takes the next hyperedge of the top choice point that the constraints
  // do not refuse, backtracking over exhausted ones; false when none is
  // left (or the budget ran out: sem_orcamento).
  auto avancar = [&]() -> bool {
    while (!escolhas.empty()) {
      Escolha& e = escolhas.back();
      objetivos.resize(e.objetivos);
      derivacao.resize(e.derivacao);
      profundidade.resize(e.derivacao);
      if (restricoes) restricoes->desfazer(e.marca);
      const auto arestas = t.arestas_de(e.objetivo.no);
      if (e.proxima == arestas.size()) {
        objetivos.push_back(e.objetivo);
        escolhas.pop_back();
        continue;
      }
      const ArestaTabela& a = t.aresta(arestas[e.proxima++]);
      const Objetivo o = e.objetivo;
      if (expandir(t, o, a, derivacao, objetivos)) profundidade.push_back(o.profundidade);
      if (!restricoes) return true;
      if (!orcamento.gastar()) {
        sem_orcamento = true;
        return false;
      }
      const NoTabela& no = t.no(o.no);
      if (no.simbolo) {
        const int k = static_cast<int>(derivacao.size()) - 1;
        if (restricoes->entrar(derivacao, k)) return true;
        recusar(static_cast<size_t>(k));
      } else {
        // The first term has no earlier terms to walk before it is entered:
        // asking ahead would only do the same work twice.
        if (a.a < 0 || no.t == 1 || restricoes->admite(t, a.b, derivacao, o.pai, no.t)) return true;
        recusar(derivacao.size());
      }
    }
    return false;
  };

  while (true) {
    if (!orcamento.gastar()) return -1;
    if (objetivos.empty()) {
      int maxima = 0;
      for (int p : profundidade) maxima = std::max(maxima, p);
      if (limite < 0 || maxima == limite) {
        ligar_filhos(derivacao);
        if (visitar(derivacao)) return 1;
      }
      if (!avancar()) return sem_orcamento ? -1 : 0;
      continue;
    }
    Objetivo o = objetivos.back();
    objetivos.pop_back();
    if (limite >= 0 && o.profundidade > limite) {
      cortou = true;
      objetivos.push_back(o);
      if (!avancar()) return sem_orcamento ? -1 : 0;
      continue;
    }
    escolhas.push_back({o, objetivos.size(), derivacao.size(), 0, restricoes ? restricoes->marca() : Restricoes::Marca{}});
    if (!avancar()) return sem_orcamento ? -1 : 0;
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

// DCG terms: cells that are atoms or variables, bound through links.
class Termos {
 public:
  explicit Termos(const Gramatica& g) {
    for (size_t a = 0; a < g.atomos.size(); ++a) celulas_.push_back({-1, static_cast<int>(a)});
  }
  int variavel() {
    celulas_.push_back({-1, -1});
    return static_cast<int>(celulas_.size()) - 1;
  }
  int deref(int c) const {
    while (celulas_[c].liga >= 0) c = celulas_[c].liga;
    return c;
  }
  bool livre(int c) const { return celulas_[c].atomo < 0; }
  int atomo_de(int c) const { return celulas_[c].atomo; }
  bool unificar(int a, int b) {
    a = deref(a);
    b = deref(b);
    if (a == b) return true;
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

// "_A", "_B", ... "_Z", "_A1", ...
std::string nome_variavel(size_t k) {
  std::string s = "_";
  s += static_cast<char>('A' + k % 26);
  if (k >= 26) s += std::to_string(k / 26);
  return s;
}

}  // namespace

Instancia instanciar(const Gramatica& g, const std::vector<NoDerivacao>& d) {
  Instancia r;
  Termos termos(g);
  std::vector<std::vector<int>> args(d.size());
  std::vector<int> base(d.size(), 0);
  auto celula = [&](const ArgumentoDCG& a, int b) { return a.variavel >= 0 ? b + a.variavel : a.atomo; };
  for (size_t k = 0; k < d.size(); ++k) {
    const NoDerivacao& no = d[k];
    if (no.pai < 0) {
      for (int p = 0; p < g.aridade[no.simbolo]; ++p) args[k].push_back(termos.variavel());
    } else {
      for (const ArgumentoDCG& a : g.regras[d[no.pai].regra].dcg[no.slot]) args[k].push_back(celula(a, base[no.pai]));
    }
    const std::vector<ArgumentoDCG>& cabeca = no.entrada >= 0 ? g.entradas[no.entrada].dcg : g.regras[no.regra].dcg[0];
    const int variaveis = no.entrada >= 0 ? g.entradas[no.entrada].variaveis : g.regras[no.regra].variaveis;
    base[k] = -1;
    for (int v = 0; v < variaveis; ++v) {
      int c = termos.variavel();
      if (v == 0) base[k] = c;
    }
    for (size_t p = 0; p < cabeca.size() && p < args[k].size(); ++p) {
      int c = celula(cabeca[p], base[k]);
      if (!termos.unificar(args[k][p], c)) {
        if (!r.conflito)
          r.conflito = "conflito em " + g.nomes[no.simbolo] + ": " + g.atomos[termos.atomo_de(termos.deref(args[k][p]))] +
                       " e " + g.atomos[termos.atomo_de(termos.deref(c))];
        return r;
      }
    }
  }
  std::vector<int> nomes;
  for (size_t k = 0; k < d.size(); ++k) {
    std::string s;
    for (size_t p = 0; p < args[k].size(); ++p) {
      int c = termos.deref(args[k][p]);
      if (p) s += ",";
      if (termos.livre(c)) {
        auto it = std::find(nomes.begin(), nomes.end(), c);
        if (it == nomes.end()) {
          nomes.push_back(c);
          it = nomes.end() - 1;
        }
        s += nome_variavel(static_cast<size_t>(it - nomes.begin()));
      } else {
        s += g.atomos[termos.atomo_de(c)];
      }
    }
    r.argumentos.push_back(std::move(s));
  }
  return r;
}

}  // namespace velcora::analise_interna
