// DCG by tables. For every (symbol, span) the chart completed, the set of
// argument tuples the symbol derives there is computed bottom-up, span
// after span, each after every span inside it (by end, and at each end from
// the shortest); within one span a symbol may feed itself (unit rules,
// or other terms spanning nothing), so each span is closed under its rules
// with a worklist until no new tuple appears: each pair of a rule's partial
// node and a term's symbol node is combined exactly once, when the later of
// the two is taken from the worklist. Tuples are kept up to variants, as
// tabling keeps answers; since the atoms of a grammar are finite, so are the
// tuples, and the fixpoint is reached whatever the cycles.
//
// Without arguments a rule's start, the partial node of no term, would be
// one node per rule predicted at each position with nothing in it but the
// prediction, which the chart already holds: it is left out, and a first
// term's edge extends nothing. An empty rule, finished at its start, keeps
// its node. A rule of one term (a chain of categories is made of them)
// likewise has no partial node: its head's edge names the rule and the
// term's node, and is added where the partial node would have been taken
// from the worklist, so every node's edges keep their order.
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
// start), and over i..k only the partial nodes that want one are read. The
// span being filled finds its nodes through an array indexed by key (every
// symbol, every rule after t terms); a finished span keeps its keys sorted
// in one shared array, searched by halving (without arguments only the
// spans looked up later keep them: the empty ones, where nullable terms
// lie, and the whole sentence), and the symbols of the spans
// that end where the one being filled ends are also in rows by start, so a
// split's term is one load. Groups of up to a few tuples are searched in
// place rather than indexed; without arguments there are no groups at all,
// a key having one node, the empty tuple's. Each span's edges are put in
// order by node when the span is finished, so a node's edges are a range.
//
// Every way a node is made is kept as a hyperedge; the trees of a node are
// counted on them (contar) with an iterative Tarjan walk: a node on a cycle
// has infinitely many trees (every node of the tables has at least one), and
// the others sum, over their hyperedges, the product of their inputs' counts.
// When every edge's inputs were made before its node (no unit cycle, no
// later node feeding an earlier one), the order of the nodes is already
// bottom-up and one pass over them does the same sums; when asked, that
// pass is made span by span as the tables are filled, while each span's
// edges are still in the cache, and only the roots' total is kept.
// With `argumentos` false every tuple is empty and the same walk is the
// context-free forest of the skeleton.
#include "analise/tabelas.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <new>
#include <string>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace velcora::analise_interna {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

// Whether the system backs memory advised for huge pages with them. Where
// it does not, regions are not used: a fresh mapping of small pages costs
// more faults than blocks the allocator can hand out again.
bool ha_paginas_enormes() {
  std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modo;
  std::getline(f, modo);
  return modo.find("[always]") != std::string::npos || modo.find("[madvise]") != std::string::npos;
}

// A fresh mapping of `tamanho` bytes aligned to `tamanho` (a power of two),
// advised for huge pages: mapped straight from the system, so that every
// analysis gets huge pages whatever the allocator's heap holds.
void* mapear_regiao(std::size_t tamanho) {
  void* p = mmap(nullptr, 2 * tamanho, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const auto inicio = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t alinhado = (inicio + tamanho - 1) & ~(std::uintptr_t{tamanho} - 1);
  if (alinhado > inicio) munmap(p, alinhado - inicio);
  const std::uintptr_t fim = inicio + 2 * tamanho;
  if (fim > alinhado + tamanho) munmap(reinterpret_cast<void*>(alinhado + tamanho), fim - alinhado - tamanho);
  madvise(reinterpret_cast<void*>(alinhado), tamanho, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(alinhado);
}

void devolver_regiao(void* p, std::size_t tamanho) { munmap(p, tamanho); }

#else

// No huge pages to ask for: the edges stay in blocks, and no region is made.
bool ha_paginas_enormes() { return false; }
void* mapear_regiao(std::size_t) { throw std::bad_alloc(); }
void devolver_regiao(void*, std::size_t) {}

#endif

}  // namespace

void Tabelas::Arestas::LivrarRegiao::operator()(Ligacao* p) const { devolver_regiao(p, kRegiao); }

void Tabelas::Arestas::abrir_bloco() {
  const std::size_t n = blocos_.size();
  if (n == kBlocosAvulsos) em_regioes_ = ha_paginas_enormes();
  if (n < kBlocosAvulsos || !em_regioes_) {
    avulsos_.emplace_back(new Ligacao[kBloco]);
    blocos_.push_back(avulsos_.back().get());
  } else {
    const std::size_t k = (n - kBlocosAvulsos) % kBlocosPorRegiao;
    if (k == 0) regioes_.emplace_back(static_cast<Ligacao*>(mapear_regiao(kRegiao)));
    blocos_.push_back(regioes_.back().get() + k * kBloco);
  }
  atual_ = blocos_.back();
}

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

// A hint to the cache, where the compiler has one.
inline void prefetch(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

}  // namespace

Tabelas::Tabelas(const Gramatica& g, const Carta& c, const std::vector<int>& palavras, bool argumentos,
                 Orcamento& orcamento, bool so_contar)
    : g_(g), c_(c), w_(palavras), argumentos_(argumentos), orcamento_(orcamento) {
  usos_.resize(g.simbolos());
  vivas_.resize(g.regras.size());
  int chaves = g.simbolos();
  for (size_t r = 0; r < g.regras.size(); ++r) {
    const Regra& regra = g.regras[r];
    const int m = static_cast<int>(regra.corpo.size());
    for (int t = 1; t <= m; ++t) usos_[regra.corpo[t - 1]].push_back({static_cast<int>(r), t});
    base_.push_back(chaves - g.simbolos());
    chaves += m + 1;
  }
  aberto_.assign(static_cast<size_t>(chaves), -1);
  regra_da_chave_.assign(static_cast<size_t>(g.simbolos()), -1);
  for (size_t r = 0; r < g.regras.size(); ++r)
    regra_da_chave_.insert(regra_da_chave_.end(), g.regras[r].corpo.size() + 1, static_cast<int>(r));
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

std::vector<int> Tabelas::raizes() const {
  if (vaos_.empty()) return {};
  const int h = achar(0, c_.n(), true, g_.inicio, 0);
  if (h < 0) return {};
  return argumentos_ ? grupos_[h].ids : std::vector<int>{h};
}

int Tabelas::achar(int i, int j, bool simbolo, int s, int t) const {
  if (i == atual_i_ && j == atual_j_) return aberto_[densa(simbolo, s, t)];
  if (simbolo && j == atual_j_ && linha_[s] >= 0) return fim_atual_[static_cast<size_t>(linha_[s] + i)];
  const Vao& v = vaos_[indice_vao(i, j)];
  const auto fim = chaves_.begin() + v.fim_chaves;
  const int k = densa(simbolo, s, t);
  auto it = std::lower_bound(chaves_.begin() + v.chaves, fim, std::pair<int, int>{k, -1});
  return it != fim && it->first == k ? it->second : -1;
}

template <class F>
bool Tabelas::cada(int h, size_t quantos, F&& f) const {
  if (!argumentos_) return quantos == 0 || f(h);
  // Nothing f adds goes to group h itself, so its nodes stay where they are.
  const std::vector<int>& ids = grupos_[h].ids;
  for (size_t q = 0; q < quantos; ++q)
    if (!f(ids[q])) return false;
  return true;
}

bool Tabelas::ligar(int k, bool simbolo, int s, int t, Ligacao aresta) {
  if (!orcamento_.gastar() || !orcamento_.guardar()) return false;
  int& h = aberto_[k];
  if (h < 0) {
    if (!orcamento_.guardar(1)) return false;
    tocadas_.push_back(k);
    h = static_cast<int>(nos_.size());
    nos_.push_back(no(simbolo, s, t));
    novos_.push_back(h);
  }
  if (aresta.a >= h || aresta.b >= h) crescente_ = false;
  apontar(h);
  arestas_.push_back(aresta);
  return true;
}

bool Tabelas::adicionar(bool simbolo, int s, int t, Tupla&& tupla, Ligacao aresta) {
  if (!argumentos_) return ligar(densa(simbolo, s, t), simbolo, s, t, aresta);
  if (!orcamento_.gastar() || !orcamento_.guardar()) return false;
  const int k = densa(simbolo, s, t);
  int& h = aberto_[k];
  int id = -1;
  {
    if (h < 0) {
      tocadas_.push_back(k);
      h = static_cast<int>(grupos_.size());
      grupos_.emplace_back();
    }
    Grupo& gr = grupos_[h];
    if (gr.indice.empty()) {
      for (int x : gr.ids)
        if (tuplas_[x] == tupla) id = x;
    } else {
      auto it = gr.indice.find(tupla);
      if (it != gr.indice.end()) id = it->second;
    }
    if (id < 0) {
      if (!orcamento_.guardar(1 + tupla.size() / 4)) return false;
      id = static_cast<int>(nos_.size());
      gr.ids.push_back(id);
      nos_.push_back(no(simbolo, s, t));
      tuplas_.push_back(std::move(tupla));
      if (!gr.indice.empty()) {
        gr.indice.emplace(tuplas_.back(), id);
      } else if (gr.ids.size() > kGrupoPequeno) {
        for (int x : gr.ids) gr.indice.emplace(tuplas_[x], x);
      }
      novos_.push_back(id);
    }
  }
  if (aresta.a >= id || aresta.b >= id) crescente_ = false;
  apontar(id);
  arestas_.push_back(aresta);
  return true;
}

bool Tabelas::combinar(int y, int x) {
  const NoTabela& p = nos_[y];
  const int r = p.s, t = p.t + 1;
  Tupla tupla;
  if (argumentos_) {
    const Regra& regra = g_.regras[r];
    const size_t base = static_cast<size_t>(regra.variaveis);
    const Tupla& ts = tuplas_[x];
    Unificador u(base + ts.size());
    u.carregar(tuplas_[y], vivas_[r][t - 1]);
    std::vector<int> lugares(ts.size());
    for (size_t k = 0; k < lugares.size(); ++k) lugares[k] = static_cast<int>(base + k);
    if (!u.carregar(ts, lugares)) return orcamento_.gastar();
    const std::vector<int> termo = itens(regra.dcg[t]);
    for (size_t k = 0; k < termo.size() && k < lugares.size(); ++k)
      if (!u.unir(termo[k], lugares[k])) {
        if (rejeicoes_) [[unlikely]] rejeitar(y, x);
        return orcamento_.gastar();
      }
    tupla = u.tupla(vivas_[r][t]);
  }
  return adicionar(false, r, t, std::move(tupla), {y, x});
}

// The term as partial node y binds it, for a refusal to show both sides.
void Tabelas::rejeitar(int y, int x) {
  if (maximo_rejeicoes_ > 0 && rejeicoes_->size() >= maximo_rejeicoes_) return;
  const int r = nos_[y].s, t = nos_[y].t + 1;
  const Regra& regra = g_.regras[r];
  Unificador u(static_cast<size_t>(regra.variaveis));
  u.carregar(tuplas_[y], vivas_[r][t - 1]);
  rejeicoes_->push_back({y, x, u.tupla(itens(regra.dcg[t]))});
}

bool Tabelas::vao(int i, int j) {
  std::vector<int>& novos = novos_;  // the worklist: every node made here, in order
  novos.clear();
  unitarias_.clear();
  const int l = j - i;
  if (l == 0) {
    for (size_t r = 0; r < g_.regras.size(); ++r) {
      if (!c_.previsto(static_cast<int>(r), i)) continue;
      // Without arguments a start carries nothing but its prediction,
      // which the chart holds: only an empty rule, finished at once,
      // needs a node here.
      if (!argumentos_ && !g_.regras[r].corpo.empty()) continue;
      Tupla tupla;
      for (size_t k = 0; k < vivas_[r][0].size(); ++k) tupla.push_back(-static_cast<int>(k) - 1);
      if (!adicionar(false, static_cast<int>(r), 0, std::move(tupla), {-1, -1})) return false;
    }
  }
  if (l == 1 && w_[i] != -1) {
    const int entradas = w_[i] >= 0 ? static_cast<int>(g_.entradas_de[w_[i]].size()) : static_cast<int>(g_.entradas.size());
    for (int q = 0; q < entradas; ++q) {
      const int e = w_[i] >= 0 ? g_.entradas_de[w_[i]][q] : q;
      const Entrada& en = g_.entradas[e];
      if (!c_.completo(en.simbolo, i, j)) continue;
      Tupla tupla;
      if (argumentos_) tupla = Unificador(static_cast<size_t>(en.variaveis)).tupla(itens(en.dcg));
      if (!adicionar(true, en.simbolo, 0, std::move(tupla), {-2 - e, -1})) return false;
    }
  }
  // Splits strictly inside the span: both parts are finished. Only the
  // ends k where some partial node still wants a term are tried, and only
  // those nodes.
  const std::vector<Aberta>& abertas = abertas_[i];
  if (!argumentos_) {
    // The hot loop of a long sentence: the budget is spent once for the
    // span, and no edge needs the order check, its inputs lying in
    // finished spans. It makes its nodes as ligar does, written out here
    // because a call per edge costs a tenth of the whole analysis.
    //
    // When the trees are counted as the tables are filled, each edge's
    // product is summed here, while its inputs' places are at hand in the
    // lists, rather than looked up again edge by edge when its node is
    // counted.
    EmOrdem& c = em_ordem_;
    c.ja.clear();
    // Every partial node listed lies in a span finished before this one,
    // so every one of them ends before j.
    const size_t primeira = depois_do_vazio_[i], ate = abertas.size();
    if (primeira < ate) {
      // A lone split is left to the count of its node, with the node's
      // other edges: setting a sum up would cost more than it saves.
      const bool contar = contar_junto_ && crescente_ && ate - primeira > 1;
      const std::size_t largura = 2 * c.largura + 1;
      c.adiantados_de = static_cast<int>(nos_.size());
      c.largura_adiantada = largura;
      const std::uint64_t* const digitos = c.digitos.data();
      const Aberta* const lista = abertas.data();
      const int* const fim_atual = fim_atual_.data();
      const std::pair<std::uint32_t, std::uint32_t>* const fim_digitos = fim_digitos_.data();
      // The node the last edges made, how many in a row, and its sum.
      int corrente = -1, seguidas = 0;
      std::uint64_t* soma = nullptr;
      auto fechar_sequencia = [&] {
        if (seguidas == 0) return;
        apontar(corrente, seguidas);
        if (contar) c.ja[static_cast<size_t>(corrente - c.adiantados_de)] += seguidas;
      };
      size_t feitas = 0;
      for (size_t a = primeira; a < ate; ++a) {
        const Aberta& p = lista[a];
        const size_t q = static_cast<size_t>(p.linha + p.fim);
        const int hs = fim_atual[q];
        if (hs < 0) continue;
        int h = aberto_[p.alvo];
        if (h < 0 || h != corrente) {
          fechar_sequencia();
          if (h < 0) {
            if (!orcamento_.guardar(1)) return false;
            tocadas_.push_back(p.alvo);
            h = aberto_[p.alvo] = static_cast<int>(nos_.size());
            nos_.push_back(no(false, p.regra, p.t + 1));
            novos.push_back(h);
            if (contar) {
              // A span of two words or more makes nothing before its
              // splits: the nodes made here are its first, numbered from
              // adiantados_de.
              c.ja.push_back(0);
              if (c.adiantadas.size() < c.ja.size() * largura) c.adiantadas.resize(c.ja.size() * largura);
              std::fill_n(c.adiantadas.data() + (c.ja.size() - 1) * largura, largura, 0);
            }
          }
          corrente = h;
          seguidas = 0;
          if (contar) soma = c.adiantadas.data() + static_cast<size_t>(h - c.adiantados_de) * largura;
        }
        ++seguidas;
        ++feitas;
        arestas_.push_back({p.grupo, hs});
        if (contar) {
          // The inputs of one split lie far apart: the next ones' digits are
          // asked for a few splits ahead.
          if (a + 4 < ate) prefetch(digitos + lista[a + 4].digitos);
          contagem_interna::somar_produto_em(soma, digitos + p.digitos, p.largura, digitos + fim_digitos[q].first,
                                             fim_digitos[q].second);
        }
      }
      fechar_sequencia();
      if (!orcamento_.gastar(feitas) || !orcamento_.guardar(feitas)) return false;
    }
  }
  for (size_t a = depois_do_vazio_[i]; argumentos_ && a < abertas.size(); ++a) {
    const Aberta& p = abertas[a];
    if (p.fim >= j) break;
    const int hs = fim_atual_[static_cast<size_t>(p.linha + p.fim)];
    if (hs < 0) continue;
    // Both groups are finished, and groups do not move as others are
    // added.
    const bool ok = cada(p.grupo, tamanho(p.grupo), [&](int y) {
      return cada(hs, tamanho(hs), [&](int x) { return combinar(y, x); });
    });
    if (!ok) return false;
  }
  // The span closed under its rules. A node of this span is processed when
  // the worklist has passed it: nodes are made, and taken, in order.
  auto processados = [&](int h, int x) -> size_t {
    if (argumentos_) return grupos_[h].processados;
    return l > 0 || h < x ? 1 : 0;
  };
  for (size_t p = 0; p < novos.size(); ++p) {
    const int x = novos[p];
    if (x < 0) {
      // A rule of one term finished: its head is made here, where the
      // rule's partial node would have been taken from the worklist.
      const auto [r, termo] = unitarias_[static_cast<size_t>(-1 - x)];
      const int cabeca = g_.regras[r].cabeca;
      if (!ligar(densa(true, cabeca, 0), true, cabeca, 0, {-2 - r, termo})) return false;
      continue;
    }
    const bool simbolo = nos_[x].simbolo;
    const int s = nos_[x].s, t = nos_[x].t;
    if (simbolo) {
      for (auto [r, tu] : usos_[s]) {
        if (tu == 1 && !argumentos_) {
          // The first term of a rule predicted at i extends its start; a
          // rule of one term is then finished, and its partial node would
          // only stand between the term and the head: the head is made
          // from the term when the worklist gets there.
          if (!c_.previsto(r, i)) continue;
          if (g_.regras[r].corpo.size() == 1) {
            unitarias_.push_back({r, x});
            novos.push_back(-static_cast<int>(unitarias_.size()));
          } else if (!ligar(densa(false, r, 1), false, r, 1, {-1, x})) {
            return false;
          }
          continue;
        }
        const int hy = achar(i, i, false, r, tu - 1);
        if (hy < 0) continue;
        if (!cada(hy, processados(hy, x), [&](int y) { return combinar(y, x); })) return false;
      }
    } else {
      const Regra& regra = g_.regras[s];
      const int m = static_cast<int>(regra.corpo.size());
      if (t < m) {
        const int hs = achar(j, j, true, regra.corpo[t], 0);
        if (hs >= 0 && !cada(hs, processados(hs, x), [&](int y) { return combinar(x, y); })) return false;
      } else {
        Tupla tupla;
        if (argumentos_) {
          Unificador u(static_cast<size_t>(regra.variaveis));
          u.carregar(tuplas_[x], vivas_[s][m]);
          tupla = u.tupla(itens(regra.dcg[0]));
        }
        if (!adicionar(true, regra.cabeca, 0, std::move(tupla), {x, -1})) return false;
      }
    }
    if (argumentos_) ++grupos_[aberto_[densa(simbolo, s, t)]].processados;
  }
  return true;
}

void Tabelas::fechar_vao(int i, int j, int primeiro_no, size_t primeira_aresta) {
  Vao& v = vaos_[indice_vao(i, j)];
  if (tocadas_.empty()) {
    // Nothing over i..j (most spans): no keys, no edges.
    v.chaves = v.fim_chaves = static_cast<std::uint32_t>(chaves_.size());
    if (i == j) depois_do_vazio_[i] = abertas_[i].size();
    return;
  }
  // What a finished span is read through afterwards: a symbol sits in its
  // row of end j when some body reads it; a partial node that wants
  // another term goes to its start's list, for a split to extend.
  auto arquivar = [&](int k, int h) {
    const int r = regra_da_chave_[static_cast<size_t>(k)];
    if (r < 0) {
      if (linha_[k] < 0) return;
      const size_t q = static_cast<size_t>(linha_[k] + i);
      fim_atual_[q] = h;
      fim_tocado_.push_back(q);
      return;
    }
    const int t = k - g_.simbolos() - base_[r];
    if (t < static_cast<int>(g_.regras[r].corpo.size()))
      abertas_[i].push_back({j, h, r, t, linha_[g_.regras[r].corpo[t]], k + 1});
  };
  v.chaves = static_cast<std::uint32_t>(chaves_.size());
  if (!argumentos_ && i < j && !(i == 0 && j == c_.n())) {
    // Only empty spans and the whole sentence are looked up by key once
    // finished (achar), and without arguments the order a span's nodes are
    // filed in changes nothing but their numbers: filed as made, unsorted.
    v.fim_chaves = v.chaves;
    for (int k : tocadas_) {
      arquivar(k, aberto_[k]);
      aberto_[k] = -1;
    }
    tocadas_.clear();
  } else {
    for (int k : tocadas_) {
      chaves_.push_back({k, aberto_[k]});
      aberto_[k] = -1;
    }
    tocadas_.clear();
    std::sort(chaves_.begin() + v.chaves, chaves_.end());
    v.fim_chaves = static_cast<std::uint32_t>(chaves_.size());
    for (std::uint32_t a = v.chaves; a < v.fim_chaves; ++a) arquivar(chaves_[a].first, chaves_[a].second);
  }
  if (i == j) depois_do_vazio_[i] = abertas_[i].size();

  // The span's edges by node, stable, so each node's edges keep the order
  // they were found in: most spans find them in that order already (a
  // split's edges all make the node its first edge made); the others are
  // put in order by a counting sort.
  const size_t nos = nos_.size() - static_cast<size_t>(primeiro_no);
  proxima_.assign(nos, 0);
  bool em_ordem = true;
  int anterior = -1;
  for (const auto& [h, quantas] : alvo_) {
    proxima_[static_cast<size_t>(h - primeiro_no)] += quantas;
    em_ordem = em_ordem && anterior <= h;
    anterior = h;
  }
  int inicio = static_cast<int>(primeira_aresta);
  inicio_arestas_.pop_back();
  for (size_t q = 0; q < nos; ++q) {
    inicio_arestas_.push_back(inicio);
    const int quantas = proxima_[q];
    proxima_[q] = inicio - static_cast<int>(primeira_aresta);
    inicio += quantas;
  }
  inicio_arestas_.push_back(inicio);
  if (!em_ordem) {
    por_no_.resize(arestas_.size() - primeira_aresta);
    size_t e = primeira_aresta;
    for (const auto& [h, quantas] : alvo_)
      for (int q = 0; q < quantas; ++q)
        por_no_[static_cast<size_t>(proxima_[static_cast<size_t>(h - primeiro_no)]++)] = arestas_[e++];
    for (size_t k = 0; k < por_no_.size(); ++k) arestas_[primeira_aresta + k] = por_no_[k];
  }
  alvo_.clear();
}

bool Tabelas::construir(bool contar_junto) {
  if (g_.inicio < 0) return true;
  const int n = c_.n();
  vaos_.assign(static_cast<size_t>(n + 1) * static_cast<size_t>(n + 1), {});
  abertas_.assign(static_cast<size_t>(n + 1), {});
  depois_do_vazio_.assign(static_cast<size_t>(n + 1), 0);
  linha_.assign(static_cast<size_t>(g_.simbolos()), -1);
  int linhas = 0;
  for (int s = 0; s < g_.simbolos(); ++s)
    if (!usos_[s].empty()) linha_[s] = (linhas++) * (n + 1);
  fim_atual_.assign(static_cast<size_t>(linhas) * static_cast<size_t>(n + 1), -1);
  // Counting as the tables are filled sums the splits' products as they
  // are made: only without arguments, where that loop is the hot one.
  contar_junto_ = contar_junto && !argumentos_;
  if (contar_junto_) fim_digitos_.assign(fim_atual_.size(), {0, 0});
  // Without arguments each node is a completion or an item of the chart:
  // what would grow by doubling is not copied over and over.
  nos_.reserve(c_.tamanho());
  if (!argumentos_) inicio_arestas_.reserve(c_.tamanho() + 1);
  if (contar_junto && !argumentos_) {
    // A count of a digit or more per node. Room for four is asked: pages
    // are touched only as digits are written, so the room costs nothing
    // until used, and counts of several digits (every long span of a very
    // ambiguous sentence) are not copied into a fresh array twice over.
    em_ordem_.digitos.reserve(4 * c_.tamanho());
    em_ordem_.inicio.reserve(c_.tamanho() + 1);
  }
  // By end, and at each end from the shortest span: every span a split
  // reads is finished, those ending at j were made just before, and each
  // start's open partial nodes are appended in order of end.
  for (int j = 0; j <= n; ++j) {
    for (size_t q : fim_tocado_) fim_atual_[q] = -1;
    fim_tocado_.clear();
    for (int i = j; i >= 0; --i) {
      atual_i_ = i;
      atual_j_ = j;
      const int primeiro_no = static_cast<int>(nos_.size());
      const size_t primeira_aresta = arestas_.size();
      const bool ok = vao(i, j);
      atual_i_ = atual_j_ = -1;
      if (!ok) return false;
      const size_t abertas_antes = abertas_[i].size(), tocados_antes = fim_tocado_.size();
      fechar_vao(i, j, primeiro_no, primeira_aresta);
      if (contar_junto && crescente_) {
        contar_em_ordem(em_ordem_, static_cast<int>(nos_.size()));
        if (contar_junto_) {
          // What the splits of later spans read of this one's counts.
          const std::vector<std::uint32_t>& inicio = em_ordem_.inicio;
          for (size_t a = abertas_antes; a < abertas_[i].size(); ++a) {
            Aberta& p = abertas_[i][a];
            p.digitos = inicio[p.grupo];
            p.largura = inicio[p.grupo + 1] - inicio[p.grupo];
          }
          for (size_t k = tocados_antes; k < fim_tocado_.size(); ++k) {
            const size_t q = fim_tocado_[k];
            const int x = fim_atual_[q];
            fim_digitos_[q] = {inicio[x], inicio[x + 1] - inicio[x]};
          }
        }
      }
    }
  }
  if (contar_junto && crescente_) {
    // Only the roots' counts are read from here on.
    Contagem arvores;
    for (int raiz : raizes())
      arvores += Contagem::de_digitos(em_ordem_.digitos.data() + em_ordem_.inicio[raiz],
                                      em_ordem_.inicio[raiz + 1] - em_ordem_.inicio[raiz]);
    total_ = arvores;
  }
  em_ordem_ = EmOrdem{};
  // What only the filling reads is given back before trees are built.
  std::vector<std::vector<Aberta>>().swap(abertas_);
  std::vector<int>().swap(fim_atual_);
  std::vector<std::pair<std::uint32_t, std::uint32_t>>().swap(fim_digitos_);
  std::vector<size_t>().swap(fim_tocado_);
  std::vector<int>().swap(aberto_);
  return true;
}

void Tabelas::contar_em_ordem(EmOrdem& c, int ate) const {
  const std::uint64_t um = 1;
  std::vector<std::uint64_t>& soma = c.soma;
  std::vector<std::uint64_t>& d = c.digitos;
  auto digitos = [&](int x) { return c.inicio[x + 1] - c.inicio[x]; };
  for (int v = static_cast<int>(c.inicio.size()) - 1; v < ate; ++v) {
    int primeira = inicio_arestas_[v];
    const int fim = inicio_arestas_[v + 1];
    const size_t m = static_cast<size_t>(v - c.adiantados_de);
    const bool adiantado = v >= c.adiantados_de && m < c.ja.size();
    const Ligacao unica = fim - primeira == 1 ? arestas_[primeira] : Ligacao{0, 0};
    const int so = unica.a >= 0 ? unica.a : unica.b;  // its one input, when it has no other
    if (!adiantado && fim - primeira == 1 &&
        (unica.a < 0 || unica.b < 0 || (digitos(unica.a) == 1 && digitos(unica.b) == 1))) {
      // Most nodes are made one way, from one input (an entry, a rule's
      // last partial node, a first term) or from two of one digit each.
      if (unica.a < 0 && unica.b < 0) {
        d.push_back(1);
      } else if (unica.a < 0 || unica.b < 0) {
        for (std::uint32_t k = c.inicio[so]; k < c.inicio[so + 1]; ++k) d.push_back(d[k]);
      } else {
        std::uint64_t alto = 0;
        d.push_back(contagem_interna::mac(d[c.inicio[unica.a]], d[c.inicio[unica.b]], 0, alto));
        if (alto) {
          d.push_back(alto);
          c.largura = std::max<std::size_t>(c.largura, 2);
        }
      }
      c.inicio.push_back(static_cast<std::uint32_t>(d.size()));
      continue;
    }
    std::size_t espaco = 2 * c.largura + 1;
    std::uint64_t* s;
    if (adiantado && primeira + c.ja[m] == fim) {
      // Every edge was summed as the splits made it.
      s = c.adiantadas.data() + m * c.largura_adiantada;
      espaco = c.largura_adiantada;
      primeira = fim;
    } else {
      if (soma.size() < espaco) soma.resize(espaco);
      s = soma.data();
      std::fill_n(s, espaco, 0);
      if (adiantado) {
        // Its splits' edges were summed as they were made, when the
        // widest count was at most what it is now.
        std::copy_n(c.adiantadas.data() + m * c.largura_adiantada, c.largura_adiantada, s);
        primeira += c.ja[m];
      }
    }
    const std::uint64_t* base = d.data();
    const std::uint32_t* inicio = c.inicio.data();
    for (int e = primeira; e < fim; ++e) {
      // The inputs of a long sum lie far apart: their digits are asked for
      // a few edges ahead.
      if (e + 4 < fim) {
        const Ligacao& adiante = arestas_[e + 4];
        if (adiante.a >= 0) prefetch(base + inicio[adiante.a]);
        if (adiante.b >= 0) prefetch(base + inicio[adiante.b]);
      }
      const Ligacao& a = arestas_[e];
      if (a.a < 0 && a.b < 0) {
        contagem_interna::somar_em(s, &um, 1);
      } else if (a.a < 0 || a.b < 0) {
        const int x = a.a >= 0 ? a.a : a.b;
        contagem_interna::somar_em(s, base + inicio[x], inicio[x + 1] - inicio[x]);
      } else {
        contagem_interna::somar_produto_em(s, base + inicio[a.a], inicio[a.a + 1] - inicio[a.a], base + inicio[a.b],
                                           inicio[a.b + 1] - inicio[a.b]);
      }
    }
    std::size_t n = espaco;
    while (n > 0 && s[n - 1] == 0) --n;
    for (std::size_t k = 0; k < n; ++k) d.push_back(s[k]);
    c.inicio.push_back(static_cast<std::uint32_t>(d.size()));
    c.largura = std::max(c.largura, n);
  }
}

Contagem Tabelas::contar() const {
  const int total = static_cast<int>(nos_.size());
  if (total_) return *total_;
  if (crescente_) {
    EmOrdem c;
    contar_em_ordem(c, total);
    Contagem arvores;
    for (int raiz : raizes()) arvores += Contagem::de_digitos(c.digitos.data() + c.inicio[raiz], c.inicio[raiz + 1] - c.inicio[raiz]);
    return arvores;
  }
  std::vector<Contagem> contagem(total);
  // The sum over a node's edges of the product of its inputs' counts.
  auto somar = [&](int v) {
    Contagem& soma = contagem[v];
    for (int e : arestas_de(v)) {
      const Ligacao& a = arestas_[e];
      if (a.a < 0 && a.b < 0) soma += Contagem(1);
      else if (a.b < 0) soma += contagem[a.a];
      else if (a.a < 0) soma += contagem[a.b];
      else soma.somar_produto(contagem[a.a], contagem[a.b]);
    }
  };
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
    const Ligacao& a = arestas_[arestas_de(v)[p / 2]];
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
          somar(v);
        }
      }
      quadros.pop_back();
      if (!quadros.empty()) baixo[quadros.back().no] = std::min(baixo[quadros.back().no], baixo[v]);
    }
  }
  Contagem arvores;
  for (int raiz : raizes()) arvores += contagem[raiz];
  return arvores;
}

}  // namespace velcora::analise_interna
