// DCG by tables. For every (symbol, span) the chart completed, the set of
// argument tuples the symbol derives there is computed bottom-up, spans by
// increasing length; within one span a symbol may feed itself (unit rules,
// or other terms spanning nothing), so each span is closed under its rules
// with a worklist until no new tuple appears: each pair of a rule's partial
// node and a term's symbol node is combined exactly once, when the later of
// the two is taken from the worklist. Tuples are kept up to variants, as
// tabling keeps answers; since the atoms of a grammar are finite, so are the
// tuples, and the fixpoint is reached whatever the cycles.
//
// A rule's partial node keeps only the variables that the head or the terms
// still to come use, so what dies with a term costs nothing afterwards.
// When only the trees are wanted and no body calls the start symbol, nothing
// above a start rule reads its head: its partial nodes then keep only what
// the terms to come use. Nodes that differed only in head variables merge,
// and a merged node's trees are the sum of theirs (every hyperedge that used
// one of them now uses the merged one, and what it makes is the merge of
// what they made), so the counts are those of the full tables: s(X1..Xn)
// over n binary choices has n + 1 partial nodes instead of 2^(n+1).
//
// Splits i..k..j are tried only at the ends k where some partial node over
// i..k still wants a term (a chain of unit rules leaves one such end per
// start). Groups of up to a few tuples are searched in place rather than
// indexed, and the edges are kept in one array, put in order by node once
// the tables are finished: most nodes have one tuple and one edge.
//
// Every way a node is made is kept as a hyperedge; the trees of a node are
// counted on them (contar) with an iterative Tarjan walk: a node on a cycle
// has infinitely many trees (every node of the tables has at least one), and
// the others sum, over their hyperedges, the product of their inputs' counts.
// With `argumentos` false every tuple is empty and the same walk is the
// context-free forest of the skeleton.
#include "analise/tabelas.h"

#include <algorithm>

namespace velcora::analise_interna {

namespace {

// A small union-find over a clause's variables and a tuple's places.
struct Unificador {
  std::vector<int> pai, atomo;
  explicit Unificador(size_t n) : pai(n), atomo(n, -1) {
    for (size_t k = 0; k < n; ++k) pai[k] = static_cast<int>(k);
  }
  int achar(int a) {
    while (pai[a] != a) a = pai[a] = pai[pai[a]];
    return a;
  }
  // x, y: a place (>= 0) or an atom (-(a + 1)).
  bool unir(int x, int y) {
    if (x < 0 && y < 0) return x == y;
    if (x < 0) std::swap(x, y);
    x = achar(x);
    if (y < 0) {
      int a = -y - 1;
      if (atomo[x] >= 0) return atomo[x] == a;
      atomo[x] = a;
      return true;
    }
    y = achar(y);
    if (x == y) return true;
    if (atomo[x] >= 0 && atomo[y] >= 0 && atomo[x] != atomo[y]) return false;
    if (atomo[x] < 0) atomo[x] = atomo[y];
    pai[y] = x;
    return true;
  }
  // Binds the places lugares[k] to the tuple's values.
  bool carregar(const Tupla& t, const std::vector<int>& lugares) {
    std::vector<int> primeira;
    for (size_t k = 0; k < t.size(); ++k) {
      if (t[k] >= 0) {
        if (!unir(lugares[k], -(t[k] + 1))) return false;
        continue;
      }
      size_t classe = static_cast<size_t>(-t[k] - 1);
      if (classe < primeira.size()) {
        if (!unir(lugares[k], primeira[classe])) return false;
      } else {
        primeira.push_back(lugares[k]);
      }
    }
    return true;
  }
  // The tuple of the given places or atoms.
  Tupla tupla(const std::vector<int>& itens) {
    Tupla t;
    std::vector<int> raizes;
    for (int x : itens) {
      if (x < 0) {
        t.push_back(-x - 1);
        continue;
      }
      int r = achar(x);
      if (atomo[r] >= 0) {
        t.push_back(atomo[r]);
        continue;
      }
      auto p = std::find(raizes.begin(), raizes.end(), r);
      if (p == raizes.end()) {
        raizes.push_back(r);
        p = raizes.end() - 1;
      }
      t.push_back(-static_cast<int>(p - raizes.begin()) - 1);
    }
    return t;
  }
};

// Places or atoms for a clause's arguments, its variables at places 0..
std::vector<int> itens(const std::vector<ArgumentoDCG>& args) {
  std::vector<int> r;
  for (const ArgumentoDCG& a : args) r.push_back(a.variavel >= 0 ? a.variavel : -(a.atomo + 1));
  return r;
}

}  // namespace

Tabelas::Tabelas(const Gramatica& g, const Carta& c, const std::vector<int>& palavras, bool argumentos,
                 Orcamento& orcamento, bool so_contar)
    : g_(g), c_(c), w_(palavras), argumentos_(argumentos), orcamento_(orcamento) {
  usos_.resize(g.simbolos());
  vivas_.resize(g.regras.size());
  for (size_t r = 0; r < g.regras.size(); ++r) {
    const Regra& regra = g.regras[r];
    const int m = static_cast<int>(regra.corpo.size());
    for (int t = 1; t <= m; ++t) usos_[regra.corpo[t - 1]].push_back({static_cast<int>(r), t});
  }
  projeta_inicio_ = so_contar && argumentos_ && g.inicio >= 0 && usos_[g.inicio].empty();
  for (size_t r = 0; r < g.regras.size(); ++r) {
    const Regra& regra = g.regras[r];
    const int m = static_cast<int>(regra.corpo.size());
    vivas_[r].resize(m + 1);
    if (!argumentos_) continue;
    std::vector<char> usada(regra.variaveis, 0);
    auto marcar = [&](int slot) {
      for (const ArgumentoDCG& a : regra.dcg[slot])
        if (a.variavel >= 0) usada[a.variavel] = 1;
    };
    if (!(projeta_inicio_ && regra.cabeca == g.inicio)) marcar(0);
    for (int t = m; t >= 0; --t) {
      for (int v = 0; v < regra.variaveis; ++v)
        if (usada[v]) vivas_[r][t].push_back(v);
      if (t > 0) marcar(t);
    }
  }
}

int Tabelas::achar(int i, int j, std::int64_t k) const {
  if (i == atual_i_ && j == atual_j_) {
    auto it = abertos_.find(k);
    return it == abertos_.end() ? -1 : it->second;
  }
  const auto& v = vaos_[static_cast<size_t>(i) * static_cast<size_t>(c_.n() + 1) + static_cast<size_t>(j)].grupos;
  auto it = std::lower_bound(v.begin(), v.end(), std::pair<std::int64_t, int>{k, -1});
  return it != v.end() && it->first == k ? it->second : -1;
}

bool Tabelas::adicionar(NoTabela no, ArestaTabela aresta, std::vector<int>& novos) {
  if (!orcamento_.gastar() || !orcamento_.guardar()) return false;
  const std::int64_t k = chave(no.simbolo, no.s, no.t);
  auto [pg, novo_grupo] = abertos_.try_emplace(k, static_cast<int>(grupos_.size()));
  if (novo_grupo) grupos_.emplace_back();
  Grupo& gr = grupos_[pg->second];
  int id = -1;
  if (gr.indice.empty()) {
    for (int x : gr.ids)
      if (nos_[x].tupla == no.tupla) id = x;
  } else {
    auto it = gr.indice.find(no.tupla);
    if (it != gr.indice.end()) id = it->second;
  }
  if (id < 0) {
    if (!orcamento_.guardar(1 + no.tupla.size() / 4)) return false;
    id = static_cast<int>(nos_.size());
    gr.ids.push_back(id);
    if (!gr.indice.empty()) {
      gr.indice.emplace(no.tupla, id);
    } else if (gr.ids.size() > kGrupoPequeno) {
      nos_.push_back(std::move(no));
      for (int x : gr.ids) gr.indice.emplace(nos_[x].tupla, x);
      novos.push_back(id);
      alvo_.push_back(id);
      arestas_.push_back(aresta);
      return true;
    }
    nos_.push_back(std::move(no));
    novos.push_back(id);
  }
  alvo_.push_back(id);
  arestas_.push_back(aresta);
  return true;
}

bool Tabelas::combinar(int y, int x, std::vector<int>& novos) {
  const NoTabela& p = nos_[y];
  const NoTabela& s = nos_[x];
  const int r = p.s, t = p.t + 1;
  NoTabela no{false, r, t, p.i, s.j, {}};
  if (argumentos_) {
    const Regra& regra = g_.regras[r];
    const size_t base = static_cast<size_t>(regra.variaveis);
    Unificador u(base + s.tupla.size());
    u.carregar(p.tupla, vivas_[r][t - 1]);
    std::vector<int> lugares(s.tupla.size());
    for (size_t k = 0; k < lugares.size(); ++k) lugares[k] = static_cast<int>(base + k);
    if (!u.carregar(s.tupla, lugares)) return orcamento_.gastar();
    const std::vector<int> termo = itens(regra.dcg[t]);
    for (size_t k = 0; k < termo.size() && k < lugares.size(); ++k)
      if (!u.unir(termo[k], lugares[k])) return orcamento_.gastar();
    no.tupla = u.tupla(vivas_[r][t]);
  }
  return adicionar(std::move(no), {y, x, -1}, novos);
}

bool Tabelas::vao(int i, int j) {
  std::vector<int> novos;
  const int l = j - i;
  if (l == 0) {
    for (size_t r = 0; r < g_.regras.size(); ++r) {
      if (!c_.tem_item(static_cast<int>(r), 0, i, i)) continue;
      NoTabela no{false, static_cast<int>(r), 0, i, i, {}};
      for (size_t k = 0; k < vivas_[r][0].size(); ++k) no.tupla.push_back(-static_cast<int>(k) - 1);
      if (!adicionar(std::move(no), {}, novos)) return false;
    }
  }
  if (l == 1 && w_[i] != -1) {
    const int entradas = w_[i] >= 0 ? static_cast<int>(g_.entradas_de[w_[i]].size()) : static_cast<int>(g_.entradas.size());
    for (int q = 0; q < entradas; ++q) {
      const int e = w_[i] >= 0 ? g_.entradas_de[w_[i]][q] : q;
      const Entrada& en = g_.entradas[e];
      if (!c_.completo(en.simbolo, i, j)) continue;
      NoTabela no{true, en.simbolo, 0, i, j, {}};
      if (argumentos_) no.tupla = Unificador(static_cast<size_t>(en.variaveis)).tupla(itens(en.dcg));
      if (!adicionar(std::move(no), {-1, -1, e}, novos)) return false;
    }
  }
  // Splits strictly inside the span: both parts are finished. Only the
  // ends k where some partial node still wants a term are tried.
  const size_t largura = static_cast<size_t>(c_.n() + 1);
  for (int k : fins_abertos_[i]) {
    if (k <= i) continue;
    if (k >= j) break;
    for (const auto& [chave_p, gp] : vaos_[static_cast<size_t>(i) * largura + static_cast<size_t>(k)].grupos) {
      if (chave_p >> 62) break;  // the symbols' groups come last
      const int r = static_cast<int>(chave_p >> 16), t = static_cast<int>(chave_p & 0xFFFF);
      const Regra& regra = g_.regras[r];
      if (t >= static_cast<int>(regra.corpo.size())) continue;
      const int gs = achar(k, j, chave(true, regra.corpo[t], 0));
      if (gs < 0) continue;
      // Both groups are finished, and groups do not move as others are
      // added.
      const std::vector<int>& ys = grupos_[gp].ids;
      const std::vector<int>& xs = grupos_[gs].ids;
      for (int y : ys)
        for (int x : xs)
          if (!combinar(y, x, novos)) return false;
    }
  }
  // The span closed under its rules.
  for (size_t p = 0; p < novos.size(); ++p) {
    const int x = novos[p];
    const NoTabela no = nos_[x];
    if (no.simbolo) {
      for (auto [r, t] : usos_[no.s]) {
        const int ig = achar(i, i, chave(false, r, t - 1));
        if (ig < 0) continue;
        const Grupo* gp = &grupos_[ig];
        const std::vector<int> ys(gp->ids.begin(), gp->ids.begin() + static_cast<long>(gp->processados));
        for (int y : ys)
          if (!combinar(y, x, novos)) return false;
      }
    } else {
      const Regra& regra = g_.regras[no.s];
      const int m = static_cast<int>(regra.corpo.size());
      if (no.t < m) {
        const int ig = achar(j, j, chave(true, regra.corpo[no.t], 0));
        if (ig >= 0) {
          const Grupo* gs = &grupos_[ig];
          const std::vector<int> xs(gs->ids.begin(), gs->ids.begin() + static_cast<long>(gs->processados));
          for (int s : xs)
            if (!combinar(x, s, novos)) return false;
        }
      } else {
        NoTabela cabeca{true, regra.cabeca, 0, i, j, {}};
        if (argumentos_) {
          Unificador u(static_cast<size_t>(regra.variaveis));
          u.carregar(no.tupla, vivas_[no.s][m]);
          cabeca.tupla = u.tupla(itens(regra.dcg[0]));
        }
        if (!adicionar(std::move(cabeca), {x, -1, -1}, novos)) return false;
      }
    }
    ++grupos_[abertos_.at(chave(no.simbolo, no.s, no.t))].processados;
  }
  return true;
}

bool Tabelas::construir() {
  if (g_.inicio < 0) {
    agrupar_arestas();
    return true;
  }
  const int n = c_.n();
  vaos_.assign(static_cast<size_t>(n + 1) * static_cast<size_t>(n + 1), {});
  fins_abertos_.assign(static_cast<size_t>(n + 1), {});
  for (int l = 0; l <= n; ++l)
    for (int i = 0; i + l <= n; ++i) {
      const int j = i + l;
      atual_i_ = i;
      atual_j_ = j;
      abertos_.clear();
      bool ok = vao(i, j);
      auto& v = vaos_[static_cast<size_t>(i) * static_cast<size_t>(n + 1) + static_cast<size_t>(j)].grupos;
      v.assign(abertos_.begin(), abertos_.end());
      std::sort(v.begin(), v.end());
      for (const auto& [k, gr] : v) {
        if (k >> 62) break;
        if ((k & 0xFFFF) < static_cast<std::int64_t>(g_.regras[k >> 16].corpo.size())) {
          fins_abertos_[i].push_back(j);
          break;
        }
      }
      atual_i_ = atual_j_ = -1;
      if (!ok) return false;
    }
  agrupar_arestas();
  return true;
}

void Tabelas::agrupar_arestas() {
  // A counting sort of the edges by node, stable, so each node's edges keep
  // the order they were found in.
  inicio_arestas_.assign(nos_.size() + 1, 0);
  for (int v : alvo_) ++inicio_arestas_[static_cast<size_t>(v) + 1];
  for (size_t k = 1; k < inicio_arestas_.size(); ++k) inicio_arestas_[k] += inicio_arestas_[k - 1];
  std::vector<int> proxima(inicio_arestas_.begin(), inicio_arestas_.end() - 1);
  arestas_por_no_.assign(alvo_.size(), 0);
  for (size_t e = 0; e < alvo_.size(); ++e) arestas_por_no_[static_cast<size_t>(proxima[alvo_[e]]++)] = static_cast<int>(e);
  std::vector<int>().swap(alvo_);
}

std::vector<Contagem> Tabelas::contar() const {
  const int total = static_cast<int>(nos_.size());
  std::vector<Contagem> contagem(total);
  std::vector<int> indice(total, -1), baixo(total, 0);
  std::vector<char> na_pilha(total, 0);
  std::vector<int> pilha;
  struct Quadro {
    int no;
    size_t proximo;  // 2 * edge + input
  };
  int proximo_indice = 0;
  // The successor at position p of node v's inputs, or -1.
  auto entrada = [&](int v, size_t p) {
    const ArestaTabela& a = arestas_[arestas_de(v)[p / 2]];
    return p % 2 == 0 ? a.a : a.b;
  };
  for (int raiz : raizes()) {
    if (indice[raiz] >= 0) continue;
    std::vector<Quadro> quadros{{raiz, 0}};
    indice[raiz] = baixo[raiz] = proximo_indice++;
    pilha.push_back(raiz);
    na_pilha[raiz] = 1;
    while (!quadros.empty()) {
      Quadro& q = quadros.back();
      const int v = q.no;
      if (q.proximo < 2 * arestas_de(v).size()) {
        int w = entrada(v, q.proximo++);
        if (w < 0) continue;
        if (indice[w] < 0) {
          indice[w] = baixo[w] = proximo_indice++;
          pilha.push_back(w);
          na_pilha[w] = 1;
          quadros.push_back({w, 0});
        } else if (na_pilha[w]) {
          baixo[v] = std::min(baixo[v], indice[w]);
        }
        continue;
      }
      if (baixo[v] == indice[v]) {
        std::vector<int> componente;
        int w;
        do {
          w = pilha.back();
          pilha.pop_back();
          na_pilha[w] = 0;
          componente.push_back(w);
        } while (w != v);
        bool ciclo = componente.size() > 1;
        for (int e : arestas_de(v)) ciclo = ciclo || arestas_[e].a == v || arestas_[e].b == v;
        if (ciclo) {
          for (int c : componente) contagem[c] = Contagem::infinita();
        } else {
          Contagem soma;
          for (int e : arestas_de(v)) {
            const ArestaTabela& a = arestas_[e];
            if (a.a < 0) soma += Contagem(1);
            else if (a.b < 0) soma += contagem[a.a];
            else soma.somar_produto(contagem[a.a], contagem[a.b]);
          }
          contagem[v] = std::move(soma);
        }
      }
      quadros.pop_back();
      if (!quadros.empty()) baixo[quadros.back().no] = std::min(baixo[quadros.back().no], baixo[v]);
    }
  }
  return contagem;
}

}  // namespace velcora::analise_interna
