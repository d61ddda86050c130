// Cells of DCG terms. A cell is free, or bound to another cell, or holds a
// functor with its argument cells (an atom is a functor of no arguments).
// Unification binds roots, with an explicit stack of pairs: two compounds
// of one functor are bound first and their arguments pushed, so a cyclic
// pair is met bound and ends. No check is made as a variable is bound: the
// tables ask aciclico() once a step's unifications are done, which fails
// exactly the steps that unification with the occurs check fails. Walks
// that read a term use explicit stacks, so no depth of term reaches the
// machine stack.
#include "analise/termos_dcg.h"

#include <algorithm>

#include "analise/grafia.h"

namespace velcora::analise_interna {

void Celulas::limpar() {
  liga_.clear();
  functor_.clear();
  inicio_.clear();
  filhos_.clear();
}

int Celulas::nova(int functor) {
  liga_.push_back(-1);
  functor_.push_back(functor);
  inicio_.push_back(static_cast<int>(filhos_.size()));
  return static_cast<int>(liga_.size()) - 1;
}

int Celulas::variaveis(int n) {
  const int primeira = tamanho();
  for (int k = 0; k < n; ++k) nova(-1);
  return primeira;
}

int Celulas::deref(int c) const {
  while (liga_[static_cast<size_t>(c)] >= 0) c = liga_[static_cast<size_t>(c)];
  return c;
}

namespace {

// Builds the term at p of a flat form: `folha(x)` gives the cell of a
// variable entry x < 0; p moves past the term.
template <class Nova, class Folha>
int montar(const Gramatica& g, const int*& p, std::vector<int>& filhos, std::vector<int>& inicio, Nova&& nova,
           Folha&& folha) {
  // A compound's argument cells are put in filhos_ together, so they are
  // made first and filled as their terms are read.
  struct Aberto {
    int lugar;  // index in filhos of the next argument to fill
    int resta;
  };
  std::vector<Aberto> pilha;
  int raiz = -1;
  for (;;) {
    const int x = *p++;
    int c;
    int aridade = 0;
    if (x < 0) {
      c = folha(x);
    } else {
      aridade = g.aridade_atomo[static_cast<size_t>(x)];
      c = nova(x);
    }
    if (pilha.empty()) raiz = c;
    else {
      filhos[static_cast<size_t>(pilha.back().lugar++)] = c;
      --pilha.back().resta;
    }
    if (aridade > 0) {
      inicio[static_cast<size_t>(c)] = static_cast<int>(filhos.size());
      const int lugar = static_cast<int>(filhos.size());
      filhos.resize(filhos.size() + static_cast<size_t>(aridade), -1);
      pilha.push_back({lugar, aridade});
    }
    while (!pilha.empty() && pilha.back().resta == 0) pilha.pop_back();
    if (pilha.empty()) return raiz;
  }
}

}  // namespace

int Celulas::construir(const ArgumentoDCG& a, int base) {
  if (a.variavel >= 0) return base + a.variavel;
  if (!a.composto()) return nova(a.atomo);
  const int* p = a.plano.data();
  return montar(g_, p, filhos_, inicio_, [&](int f) { return nova(f); }, [&](int x) { return base + (-x - 1); });
}

int Celulas::carregar(const int*& p, std::vector<int>& classes) {
  return montar(g_, p, filhos_, inicio_, [&](int f) { return nova(f); }, [&](int x) {
    const size_t k = static_cast<size_t>(-x - 1);
    if (k >= classes.size()) classes.resize(k + 1, -1);
    if (classes[k] < 0) classes[k] = nova(-1);
    return classes[k];
  });
}

bool Celulas::unificar(int a, int b) {
  pilha_.clear();
  pilha_.push_back({a, b});
  while (!pilha_.empty()) {
    auto [x, y] = pilha_.back();
    pilha_.pop_back();
    x = deref(x);
    y = deref(y);
    if (x == y) continue;
    const int fx = functor_[static_cast<size_t>(x)], fy = functor_[static_cast<size_t>(y)];
    if (fx < 0 && fy < 0) {
      // The newer is bound to the older, as a clause's fresh variables to
      // what calls it.
      if (x < y) std::swap(x, y);
      liga_[static_cast<size_t>(x)] = y;
      continue;
    }
    if (fx < 0) {
      liga_[static_cast<size_t>(x)] = y;
      continue;
    }
    if (fy < 0) {
      liga_[static_cast<size_t>(y)] = x;
      continue;
    }
    if (fx != fy) return false;
    liga_[static_cast<size_t>(y)] = x;
    const int n = g_.aridade_atomo[static_cast<size_t>(fx)];
    for (int k = 0; k < n; ++k)
      pilha_.push_back({filhos_[static_cast<size_t>(inicio_[static_cast<size_t>(x)] + k)],
                        filhos_[static_cast<size_t>(inicio_[static_cast<size_t>(y)] + k)]});
  }
  return true;
}

bool Celulas::aciclico() {
  // Colours: 0 unseen, 1 on the path, 2 done.
  cor_.assign(liga_.size(), 0);
  std::vector<std::pair<int, int>> caminho;  // (cell, next argument)
  for (int c0 = 0; c0 < tamanho(); ++c0) {
    const int r0 = deref(c0);
    if (cor_[static_cast<size_t>(r0)] != 0) continue;
    caminho.push_back({r0, 0});
    cor_[static_cast<size_t>(r0)] = 1;
    while (!caminho.empty()) {
      auto& [c, k] = caminho.back();
      const int f = functor_[static_cast<size_t>(c)];
      const int n = f < 0 ? 0 : g_.aridade_atomo[static_cast<size_t>(f)];
      if (k >= n) {
        cor_[static_cast<size_t>(c)] = 2;
        caminho.pop_back();
        continue;
      }
      const int filho = deref(filhos_[static_cast<size_t>(inicio_[static_cast<size_t>(c)] + k++)]);
      const char cor = cor_[static_cast<size_t>(filho)];
      if (cor == 1) return false;
      if (cor == 0) {
        cor_[static_cast<size_t>(filho)] = 1;
        caminho.push_back({filho, 0});
      }
    }
  }
  return true;
}

void Celulas::plano(int c, std::vector<int>& tupla, std::vector<int>& vistas) {
  std::vector<int> pilha{c};
  while (!pilha.empty()) {
    const int x = deref(pilha.back());
    pilha.pop_back();
    const int f = functor_[static_cast<size_t>(x)];
    if (f < 0) {
      auto it = std::find(vistas.begin(), vistas.end(), x);
      if (it == vistas.end()) {
        vistas.push_back(x);
        it = vistas.end() - 1;
      }
      tupla.push_back(-static_cast<int>(it - vistas.begin()) - 1);
      continue;
    }
    tupla.push_back(f);
    const int n = g_.aridade_atomo[static_cast<size_t>(f)];
    for (int k = n; k-- > 0;) pilha.push_back(filhos_[static_cast<size_t>(inicio_[static_cast<size_t>(x)] + k)]);
  }
}

std::string nome_de_variavel(int k) {
  std::string s = "_";
  s += static_cast<char>('A' + k % 26);
  if (k >= 26) s += std::to_string(k / 26);
  return s;
}

TermoProlog Celulas::termo(int c, std::vector<int>& nomes, int& proximo) {
  if (nomes.size() < liga_.size()) nomes.resize(liga_.size(), -1);
  // Built in preorder with a stack of the terms being filled; the cells on
  // the path mark a cycle.
  struct Aberto {
    TermoProlog* t;
    int celula;
    int k;
  };
  TermoProlog raiz;
  std::vector<Aberto> pilha;
  std::vector<char> no_caminho(liga_.size(), 0);
  auto preencher = [&](TermoProlog& t, int x) {
    x = deref(x);
    const int f = functor_[static_cast<size_t>(x)];
    if (f < 0) {
      if (nomes[static_cast<size_t>(x)] < 0) nomes[static_cast<size_t>(x)] = proximo++;
      t = {TermoProlog::Tipo::variavel, nome_de_variavel(nomes[static_cast<size_t>(x)]), {}};
      return;
    }
    if (no_caminho[static_cast<size_t>(x)]) {
      t = TermoProlog::atomo("...");
      return;
    }
    t = g_.termo_atomo[static_cast<size_t>(f)];
    const int n = g_.aridade_atomo[static_cast<size_t>(f)];
    if (n == 0) return;
    t.tipo = TermoProlog::Tipo::composto;
    t.args.resize(static_cast<size_t>(n));
    no_caminho[static_cast<size_t>(x)] = 1;
    pilha.push_back({&t, x, 0});
  };
  preencher(raiz, c);
  while (!pilha.empty()) {
    Aberto& a = pilha.back();
    if (a.k == static_cast<int>(a.t->args.size())) {
      no_caminho[static_cast<size_t>(a.celula)] = 0;
      pilha.pop_back();
      continue;
    }
    const int k = a.k++;
    TermoProlog& filho = a.t->args[static_cast<size_t>(k)];
    preencher(filho, filhos_[static_cast<size_t>(inicio_[static_cast<size_t>(a.celula)] + k)]);
  }
  return raiz;
}

std::vector<TermoProlog> termos_da_tupla(const Gramatica& g, const std::vector<int>& tupla) {
  std::vector<TermoProlog> r;
  const int* p = tupla.data();
  const int* fim = p + tupla.size();
  // Each term read with a stack of the compounds being filled.
  while (p < fim) {
    struct Aberto {
      TermoProlog* t;
      size_t k;
    };
    r.emplace_back();
    std::vector<Aberto> pilha;
    TermoProlog* alvo = &r.back();
    for (;;) {
      const int x = *p++;
      if (x < 0) {
        *alvo = {TermoProlog::Tipo::variavel, nome_de_variavel(-x - 1), {}};
      } else {
        *alvo = g.termo_atomo[static_cast<size_t>(x)];
        const int n = g.aridade_atomo[static_cast<size_t>(x)];
        if (n > 0) {
          alvo->tipo = TermoProlog::Tipo::composto;
          alvo->args.resize(static_cast<size_t>(n));
          pilha.push_back({alvo, 0});
        }
      }
      while (!pilha.empty() && pilha.back().k == pilha.back().t->args.size()) pilha.pop_back();
      if (pilha.empty()) break;
      alvo = &pilha.back().t->args[pilha.back().k++];
    }
  }
  return r;
}

std::string simbolo_com_tupla(const Gramatica& g, int simbolo, const std::vector<int>& tupla) {
  std::string s = g.nomes[static_cast<size_t>(simbolo)];
  if (tupla.empty()) return s;
  s += "(";
  if (g.compostos) {
    // Compound arguments are kept flat in the tables: written back as terms.
    bool primeiro = true;
    for (const TermoProlog& x : termos_da_tupla(g, tupla)) {
      if (!primeiro) s += ",";
      primeiro = false;
      s += escrever_termo(x);
    }
    return s + ")";
  }
  for (size_t k = 0; k < tupla.size(); ++k) {
    if (k) s += ",";
    if (tupla[k] >= 0) s += g.atomos[static_cast<size_t>(tupla[k])];
    else anexar_variavel(static_cast<size_t>(-tupla[k] - 1), s);
  }
  return s + ")";
}

}  // namespace velcora::analise_interna
