// The analyser. A sentence is parsed by Earley's algorithm over the
// context-free skeleton of the grammar (nullable symbols advanced at
// prediction), which is cubic in the sentence length; its chart is the
// packed forest: a symbol spans i..j when its completion was recorded, and
// the children of a rule over i..j are found by walking its items back from
// j. The trees are counted on the forest (polynomial, saturating; a cycle
// such as a --> a makes them infinite) and enumerated depth first, leftmost
// goal first, as Prolog would run the clauses on the forest: DCG arguments
// are unified on the way with a trail (so a clash prunes every tree that
// shares it), LFG f-structures are solved on each complete tree. A goal that
// repeats an ancestor's symbol, span and arguments is not expanded again,
// so the enumeration ends on cycles. DCG trees that pass their arguments
// are counted on the forest too (ContadorDcg); LFG trees, and DCG trees
// over a forest with a cycle, are counted one by one, exactly unless the
// search runs out of its step budget.
#include "analise/analise.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "analise/gramatica.h"
#include "store/cp1252.h"

namespace velcora {

using namespace analise_interna;

const ValorF* EstruturaF::valor(std::string_view atributo) const {
  for (const TracoF& t : tracos)
    if (t.atributo == atributo) return &t.valor;
  return nullptr;
}

namespace {

constexpr std::uint64_t kInfinito = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kPassosMaximos = 5'000'000;  // goal expansions of one enumeration

std::uint64_t somar(std::uint64_t a, std::uint64_t b) { return a > kInfinito - b ? kInfinito : a + b; }
std::uint64_t multiplicar(std::uint64_t a, std::uint64_t b) {
  if (a == 0 || b == 0) return 0;
  return a > kInfinito / b ? kInfinito : a * b;
}

// The Earley chart of one sentence. Rule index g.regras.size() is the
// virtual start rule whose body is the start symbol.
class Carta {
 public:
  struct Item {
    int regra, ponto, origem;
  };

  Carta(const Gramatica& g, const std::vector<int>& palavras) : g_(g), w_(palavras), n_(static_cast<int>(palavras.size())) {
    itens_.resize(n_ + 1);
    esperando_.resize(n_ + 1);
    predito_.assign(n_ + 1, std::vector<char>(g.simbolos(), 0));
    lexical_.assign(n_, std::vector<char>(g.simbolos(), 0));
    for (int k = 0; k < n_; ++k)
      if (w_[k] >= 0)
        for (int e : g.entradas_de[w_[k]]) lexical_[k][g.entradas[e].simbolo] = 1;
  }

  // Runs the parser; returns the first position whose chart is empty after
  // a scan (the word where no analysis can go on), or -1.
  int analisar() {
    if (g_.inicio < 0) return 0;
    adicionar(0, {virtual_(), 0, 0});
    for (int k = 0; k <= n_; ++k) {
      if (k > 0 && itens_[k].empty()) return k - 1;
      processar(k);
    }
    return -1;
  }

  bool aceita() const { return completo(g_.inicio, 0, n_); }
  int n() const { return n_; }

  bool completo(int s, int i, int j) const { return completos_.count(chave_completo(s, i, j)) > 0; }
  bool tem_item(int r, int ponto, int origem, int k) const { return chaves_.count(chave_item(r, ponto, origem, k)) > 0; }
  bool lexical(int k, int s) const { return lexical_[k][s] != 0; }

  const std::vector<int>& corpo(int r) const { return r == virtual_() ? corpo_virtual_ : g_.regras[r].corpo; }

 private:
  int virtual_() const { return static_cast<int>(g_.regras.size()); }

  static std::uint64_t chave_item(int r, int ponto, int origem, int k) {
    return (std::uint64_t(r) << 48) | (std::uint64_t(ponto) << 32) | (std::uint64_t(origem) << 16) | std::uint64_t(k);
  }
  static std::uint64_t chave_completo(int s, int i, int j) {
    return (std::uint64_t(s) << 32) | (std::uint64_t(i) << 16) | std::uint64_t(j);
  }

  void adicionar(int k, Item it) {
    if (!chaves_.insert(chave_item(it.regra, it.ponto, it.origem, k)).second) return;
    const std::vector<int>& c = corpo(it.regra);
    if (it.ponto < static_cast<int>(c.size())) esperando_[k][c[it.ponto]].push_back(static_cast<int>(itens_[k].size()));
    itens_[k].push_back(it);
  }

  void processar(int k) {
    for (size_t idx = 0; idx < itens_[k].size(); ++idx) {
      Item it = itens_[k][idx];
      const std::vector<int>& c = corpo(it.regra);
      if (it.ponto < static_cast<int>(c.size())) {
        int b = c[it.ponto];
        if (!predito_[k][b]) {
          predito_[k][b] = 1;
          for (int r : g_.regras_de[b]) adicionar(k, {r, 0, k});
        }
        if (g_.anulavel[b]) adicionar(k, {it.regra, it.ponto + 1, it.origem});
        if (k < n_ && lexical_[k][b]) {
          completos_.insert(chave_completo(b, k, k + 1));
          adicionar(k + 1, {it.regra, it.ponto + 1, it.origem});
        }
      } else if (it.regra != virtual_()) {
        int a = g_.regras[it.regra].cabeca;
        if (!completos_.insert(chave_completo(a, it.origem, k)).second) continue;
        auto p = esperando_[it.origem].find(a);
        if (p == esperando_[it.origem].end()) continue;
        std::vector<int> pais = p->second;  // the list may grow while items are added
        for (int pi : pais) {
          Item pai = itens_[it.origem][pi];
          adicionar(k, {pai.regra, pai.ponto + 1, pai.origem});
        }
      }
    }
  }

  const Gramatica& g_;
  std::vector<int> w_;
  int n_;
  std::vector<int> corpo_virtual_ = {g_.inicio};
  std::vector<std::vector<Item>> itens_;
  std::vector<std::unordered_map<int, std::vector<int>>> esperando_;
  std::vector<std::vector<char>> predito_;
  std::vector<std::vector<char>> lexical_;
  std::unordered_set<std::uint64_t> chaves_;
  std::unordered_set<std::uint64_t> completos_;
};

// Calls `f` with the boundaries of every way the body of rule r covers
// i..j (boundaries[t] is where body term t starts, boundaries[m] == j),
// found right to left through the chart; stops when f returns true.
bool divisoes(const Carta& c, int r, int i, int j, const std::function<bool(const std::vector<int>&)>& f) {
  const std::vector<int>& corpo = c.corpo(r);
  const int m = static_cast<int>(corpo.size());
  std::vector<int> fronteiras(m + 1);
  fronteiras[m] = j;
  std::function<bool(int, int)> voltar = [&](int t, int k) -> bool {
    if (t == 0) return k == i && f(fronteiras);
    int b = corpo[t - 1];
    for (int k2 = i; k2 <= k; ++k2) {
      if (!c.tem_item(r, t - 1, i, k2) || !c.completo(b, k2, k)) continue;
      fronteiras[t - 1] = k2;
      if (voltar(t - 1, k2)) return true;
    }
    return false;
  };
  return voltar(m, j);
}

// Counts the trees of symbol s over i..j on the forest.
class Contador {
 public:
  Contador(const Gramatica& g, const Carta& c, const std::vector<int>& palavras) : g_(g), c_(c), w_(palavras) {}

  std::uint64_t simbolo(int s, int i, int j) {
    std::uint64_t chave = (std::uint64_t(s) << 32) | (std::uint64_t(i) << 16) | std::uint64_t(j);
    auto it = memo_.find(chave);
    if (it != memo_.end()) return it->second;
    if (!em_curso_.insert(chave).second) return kInfinito;  // a cycle: infinitely many trees
    std::uint64_t total = 0;
    if (j == i + 1)
      for (int e : g_.entradas_de[w_[i]])
        if (g_.entradas[e].simbolo == s) total = somar(total, 1);
    for (int r : g_.regras_de[s])
      if (c_.tem_item(r, static_cast<int>(g_.regras[r].corpo.size()), i, j)) total = somar(total, item(r, static_cast<int>(g_.regras[r].corpo.size()), i, j));
    em_curso_.erase(chave);
    memo_[chave] = total;
    return total;
  }

 private:
  // Trees of the first t body terms of rule r over i..k.
  std::uint64_t item(int r, int t, int i, int k) {
    if (t == 0) return k == i ? 1 : 0;
    std::uint64_t chave = (std::uint64_t(r) << 48) | (std::uint64_t(t) << 32) | (std::uint64_t(i) << 16) | std::uint64_t(k);
    auto it = memo_item_.find(chave);
    if (it != memo_item_.end()) return it->second;
    int b = g_.regras[r].corpo[t - 1];
    std::uint64_t total = 0;
    for (int k2 = i; k2 <= k; ++k2)
      if (c_.tem_item(r, t - 1, i, k2) && c_.completo(b, k2, k))
        total = somar(total, multiplicar(item(r, t - 1, i, k2), simbolo(b, k2, k)));
    memo_item_[chave] = total;
    return total;
  }

  const Gramatica& g_;
  const Carta& c_;
  const std::vector<int>& w_;
  std::unordered_map<std::uint64_t, std::uint64_t> memo_, memo_item_;
  std::unordered_set<std::uint64_t> em_curso_;
};

// The number of DCG trees whose arguments unify, by dynamic programming on
// the forest: what a subtree gives its mother is only the tuple of the
// arguments its root ends with when called with fresh variables (atoms, and
// variables numbered by first place), so each forest node keeps a count per
// tuple and each rule, term by term, a count per binding of its variables.
// A pure clause program solves a goal with bound arguments exactly when that
// tuple unifies with them, so the counts are those of the trees Prolog
// would find, in time polynomial in the sentence length.
class ContadorDcg {
 public:
  using Tupla = std::vector<int>;  // atom >= 0, variable -(k + 1)
  using Contagens = std::map<Tupla, std::uint64_t>;

  ContadorDcg(const Gramatica& g, const Carta& c, const std::vector<int>& palavras) : g_(g), c_(c), w_(palavras) {}

  // Nothing when the forest has a cycle: a unit cycle may change the
  // arguments (a(x) --> a(y)), which this count does not follow.
  std::optional<std::uint64_t> total() {
    std::uint64_t t = 0;
    for (const auto& [tupla, n] : simbolo(g_.inicio, 0, c_.n())) t = somar(t, n);
    if (ciclo_) return std::nullopt;
    return t;
  }

 private:
  // A small union-find over the clause's variables and one tuple's.
  struct Unificador {
    std::vector<int> pai, atomo;
    explicit Unificador(size_t n) : pai(n), atomo(n, -1) {
      for (size_t k = 0; k < n; ++k) pai[k] = static_cast<int>(k);
    }
    int achar(int a) {
      while (pai[a] != a) a = pai[a] = pai[pai[a]];
      return a;
    }
    // x, y: a node (>= 0) or an atom (-(a + 1)).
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
    // Loads a canonical tuple into nodes base..base+n-1.
    bool carregar(const Tupla& t, int base) {
      std::vector<int> primeira;
      for (size_t k = 0; k < t.size(); ++k) {
        if (t[k] >= 0) {
          if (!unir(base + static_cast<int>(k), -(t[k] + 1))) return false;
          continue;
        }
        size_t classe = static_cast<size_t>(-t[k] - 1);
        if (classe < primeira.size()) {
          if (!unir(base + static_cast<int>(k), primeira[classe])) return false;
        } else {
          primeira.push_back(base + static_cast<int>(k));
        }
      }
      return true;
    }
    // The canonical tuple of the given nodes or atoms.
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

  // Nodes or atoms for a clause's arguments, its variables at nodes 0..
  static std::vector<int> itens(const std::vector<ArgumentoDCG>& args) {
    std::vector<int> r;
    for (const ArgumentoDCG& a : args) r.push_back(a.variavel >= 0 ? a.variavel : -(a.atomo + 1));
    return r;
  }

  static std::vector<int> todas(int n) {
    std::vector<int> r(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) r[k] = k;
    return r;
  }

  const Contagens& simbolo(int s, int i, int j) {
    std::uint64_t chave = (std::uint64_t(s) << 32) | (std::uint64_t(i) << 16) | std::uint64_t(j);
    auto it = memo_.find(chave);
    if (it != memo_.end()) return it->second;
    static const Contagens kVazio;
    if (!em_curso_.insert(chave).second) {
      ciclo_ = true;
      return kVazio;
    }
    Contagens total;
    if (j == i + 1 && i < c_.n())
      for (int e : g_.entradas_de[w_[i]]) {
        const Entrada& en = g_.entradas[e];
        if (en.simbolo != s) continue;
        Unificador u(static_cast<size_t>(en.variaveis));
        Tupla t = u.tupla(itens(en.dcg));
        total[t] = somar(total[t], 1);
      }
    for (int r : g_.regras_de[s]) {
      const Regra& regra = g_.regras[r];
      const int m = static_cast<int>(regra.corpo.size());
      if (!c_.tem_item(r, m, i, j)) continue;
      for (const auto& [estado, n] : item(r, m, i, j)) {
        Unificador u(static_cast<size_t>(regra.variaveis));
        u.carregar(estado, 0);
        Tupla t = u.tupla(itens(regra.dcg[0]));
        total[t] = somar(total[t], n);
      }
    }
    em_curso_.erase(chave);
    return memo_[chave] = std::move(total);
  }

  // The bindings of rule r's variables after its first t body terms over i..k.
  const Contagens& item(int r, int t, int i, int k) {
    std::uint64_t chave = (std::uint64_t(r) << 48) | (std::uint64_t(t) << 32) | (std::uint64_t(i) << 16) | std::uint64_t(k);
    auto it = memo_item_.find(chave);
    if (it != memo_item_.end()) return it->second;
    const Regra& regra = g_.regras[r];
    Contagens total;
    if (t == 0) {
      if (k == i) {
        Unificador u(static_cast<size_t>(regra.variaveis));
        total[u.tupla(todas(regra.variaveis))] = 1;
      }
    } else {
      int b = regra.corpo[t - 1];
      std::vector<int> termo = itens(regra.dcg[t]);
      for (int k2 = i; k2 <= k; ++k2) {
        if (!c_.tem_item(r, t - 1, i, k2) || !c_.completo(b, k2, k)) continue;
        const Contagens& antes = item(r, t - 1, i, k2);
        const Contagens& filho = simbolo(b, k2, k);
        for (const auto& [estado, n1] : antes)
          for (const auto& [tupla, n2] : filho) {
            Unificador u(static_cast<size_t>(regra.variaveis) + tupla.size());
            u.carregar(estado, 0);
            if (!u.carregar(tupla, regra.variaveis)) continue;
            bool ok = true;
            for (size_t p = 0; p < termo.size() && p < tupla.size() && ok; ++p)
              ok = u.unir(termo[p], regra.variaveis + static_cast<int>(p));
            if (!ok) continue;
            Tupla novo = u.tupla(todas(regra.variaveis));
            total[novo] = somar(total[novo], multiplicar(n1, n2));
          }
      }
    }
    return memo_item_[chave] = std::move(total);
  }

  const Gramatica& g_;
  const Carta& c_;
  const std::vector<int>& w_;
  std::unordered_map<std::uint64_t, Contagens> memo_, memo_item_;
  std::unordered_set<std::uint64_t> em_curso_;
  bool ciclo_ = false;
};

// DCG terms: cells that are atoms or variables, bound through a trail.
class Termos {
 public:
  explicit Termos(const Gramatica& g) {
    for (size_t a = 0; a < g.atomos.size(); ++a) celulas_.push_back({-1, static_cast<int>(a)});
    base_ = celulas_.size();
  }
  int variavel() {
    celulas_.push_back({-1, -1});
    return static_cast<int>(celulas_.size()) - 1;
  }
  int atomo(int a) const { return a; }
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
    if (livre(a)) return ligar(a, b);
    if (livre(b)) return ligar(b, a);
    return false;
  }
  struct Marca {
    size_t trilha, celulas;
  };
  Marca marca() const { return {trilha_.size(), celulas_.size()}; }
  void desfazer(Marca m) {
    while (trilha_.size() > m.trilha) {
      celulas_[trilha_.back()].liga = -1;
      trilha_.pop_back();
    }
    celulas_.resize(m.celulas);
  }

 private:
  bool ligar(int var, int alvo) {
    celulas_[var].liga = alvo;
    trilha_.push_back(var);
    return true;
  }
  struct Celula {
    int liga;
    int atomo;
  };
  std::vector<Celula> celulas_;
  std::vector<int> trilha_;
  size_t base_ = 0;
};

// The depth-first enumeration of the trees of one sentence.
class Busca {
 public:
  // `aceitar` sees each complete derivation that passed the DCG arguments;
  // it returns true to stop the search.
  Busca(const Gramatica& g, const Carta& c, const std::vector<int>& palavras,
        std::function<bool(const std::vector<NoDerivacao>&, Termos&)> aceitar)
      : g_(g), c_(c), w_(palavras), termos_(g), aceitar_(std::move(aceitar)) {}

  // Runs the search from the start symbol over the whole sentence.
  void executar() {
    std::vector<int> args;
    for (int k = 0; k < g_.aridade[g_.inicio] && dcg(); ++k) args.push_back(termos_.variavel());
    std::vector<Objetivo> pilha{{g_.inicio, 0, c_.n(), -1, 0, args}};
    resolver(pilha);
  }

  bool esgotada() const { return esgotada_; }
  const std::string& motivo() const { return motivo_; }
  // Ends the search at the first clash of arguments, to name it.
  void parar_no_conflito() { parar_no_conflito_ = true; }

 private:
  struct Objetivo {
    int simbolo, i, j, pai, slot;
    std::vector<int> args;
  };

  bool dcg() const { return g_.formalismo == Formalismo::DCG && !g_.sem_restricoes; }

  // The arguments as a variant: atoms by number, variables by first place.
  std::string assinatura(const std::vector<int>& args) const {
    std::string s;
    std::vector<int> vistas;
    for (int a : args) {
      int d = termos_.deref(a);
      if (termos_.livre(d)) {
        auto p = std::find(vistas.begin(), vistas.end(), d);
        if (p == vistas.end()) {
          vistas.push_back(d);
          p = vistas.end() - 1;
        }
        s += "V" + std::to_string(p - vistas.begin()) + ",";
      } else {
        s += std::to_string(termos_.atomo_de(d)) + ",";
      }
    }
    return s;
  }

  // Unifies the goal's arguments with a clause's; the clause's variables
  // start at cell `base`.
  bool unificar(const Objetivo& o, const std::vector<ArgumentoDCG>& clausula, int base) {
    for (size_t p = 0; p < clausula.size() && p < o.args.size(); ++p) {
      const ArgumentoDCG& a = clausula[p];
      int celula = a.variavel >= 0 ? base + a.variavel : termos_.atomo(a.atomo);
      if (!termos_.unificar(o.args[p], celula)) {
        if (motivo_.empty()) {
          int x = termos_.deref(o.args[p]), y = termos_.deref(celula);
          motivo_ = "conflito em " + g_.nomes[o.simbolo] + ": " + g_.atomos[termos_.atomo_de(x)] + " e " +
                    g_.atomos[termos_.atomo_de(y)];
        }
        return false;
      }
    }
    return true;
  }

  int variaveis(int quantas) {
    int base = -1;
    for (int k = 0; k < quantas; ++k) {
      int v = termos_.variavel();
      if (k == 0) base = v;
    }
    return base;
  }

  bool resolver(std::vector<Objetivo>& pilha) {
    if (parar_no_conflito_ && !motivo_.empty()) return true;
    if (pilha.empty()) {
      completar();
      return aceitar_(derivacao_, termos_);
    }
    if (++passos_ > kPassosMaximos) {
      esgotada_ = true;
      return true;
    }
    Objetivo o = std::move(pilha.back());
    pilha.pop_back();
    std::string sig = dcg() ? assinatura(o.args) : std::string();
    bool parar = false;
    if (!repete(o, sig)) parar = expandir(o, sig, pilha);
    pilha.push_back(std::move(o));
    return parar;
  }

  bool repete(const Objetivo& o, const std::string& sig) const {
    for (int a = o.pai; a >= 0; a = derivacao_[a].pai)
      if (derivacao_[a].simbolo == o.simbolo && derivacao_[a].i == o.i && derivacao_[a].j == o.j && assinaturas_[a] == sig)
        return true;
    return false;
  }

  bool expandir(const Objetivo& o, const std::string& sig, std::vector<Objetivo>& pilha) {
    auto empilhar_no = [&](int regra, int entrada) {
      NoDerivacao no;
      no.simbolo = o.simbolo;
      no.i = o.i;
      no.j = o.j;
      no.regra = regra;
      no.entrada = entrada;
      no.pai = o.pai;
      no.slot = o.slot;
      no.args = o.args;
      derivacao_.push_back(std::move(no));
      assinaturas_.push_back(sig);
    };
    auto desempilhar_no = [&] {
      derivacao_.pop_back();
      assinaturas_.pop_back();
    };
    if (o.j == o.i + 1 && o.i < c_.n() && c_.lexical(o.i, o.simbolo)) {
      for (int e : g_.entradas_de[w_[o.i]]) {
        const Entrada& en = g_.entradas[e];
        if (en.simbolo != o.simbolo) continue;
        Termos::Marca m = termos_.marca();
        empilhar_no(-1, e);
        bool parar = false;
        if (!dcg() || unificar(o, en.dcg, variaveis(en.variaveis))) parar = resolver(pilha);
        desempilhar_no();
        termos_.desfazer(m);
        if (parar) return true;
      }
    }
    for (int r : g_.regras_de[o.simbolo]) {
      const Regra& regra = g_.regras[r];
      if (!c_.tem_item(r, static_cast<int>(regra.corpo.size()), o.i, o.j)) continue;
      bool parar = divisoes(c_, r, o.i, o.j, [&](const std::vector<int>& fr) {
        Termos::Marca m = termos_.marca();
        empilhar_no(r, -1);
        int indice = static_cast<int>(derivacao_.size()) - 1;
        bool parar_aqui = false;
        int base = dcg() ? variaveis(regra.variaveis) : 0;
        if (!dcg() || unificar(o, regra.dcg[0], base)) {
          size_t tamanho = pilha.size();
          for (int t = static_cast<int>(regra.corpo.size()); t >= 1; --t) {
            Objetivo filho{regra.corpo[t - 1], fr[t - 1], fr[t], indice, t, {}};
            if (dcg())
              for (const ArgumentoDCG& a : regra.dcg[t])
                filho.args.push_back(a.variavel >= 0 ? base + a.variavel : termos_.atomo(a.atomo));
            pilha.push_back(std::move(filho));
          }
          parar_aqui = resolver(pilha);
          pilha.resize(tamanho);
        }
        desempilhar_no();
        termos_.desfazer(m);
        return parar_aqui;
      });
      if (parar) return true;
    }
    return false;
  }

  // Links each node of the finished derivation to its children.
  void completar() {
    for (NoDerivacao& no : derivacao_) no.filhos.clear();
    for (size_t k = 1; k < derivacao_.size(); ++k) derivacao_[derivacao_[k].pai].filhos.push_back(static_cast<int>(k));
  }

  const Gramatica& g_;
  const Carta& c_;
  const std::vector<int>& w_;
  Termos termos_;
  std::function<bool(const std::vector<NoDerivacao>&, Termos&)> aceitar_;
  std::vector<NoDerivacao> derivacao_;
  std::vector<std::string> assinaturas_;
  std::uint64_t passos_ = 0;
  bool esgotada_ = false;
  bool parar_no_conflito_ = false;
  std::string motivo_;
};

// "_A", "_B", ... "_Z", "_A1", ...
std::string nome_variavel(size_t k) {
  std::string s = "_";
  s += static_cast<char>('A' + k % 26);
  if (k >= 26) s += std::to_string(k / 26);
  return s;
}

}  // namespace

struct Analisador::Impl {
  Gramatica g;
  OpcoesAnalise opcoes;

  // The words as vocabulary numbers; -1 for a word the grammar lacks.
  std::vector<int> numeros(const std::vector<std::string>& palavras) const {
    std::vector<int> w;
    for (const std::string& p : palavras) {
      auto it = g.palavra_id.find(p);
      w.push_back(it == g.palavra_id.end() ? -1 : it->second);
    }
    return w;
  }

  NoArvore arvore(const std::vector<NoDerivacao>& d, int k, Termos& termos, std::vector<int>& nomes) const {
    const NoDerivacao& no = d[k];
    NoArvore a;
    a.categoria = g.nomes[no.simbolo];
    if (no.entrada >= 0) a.palavra = g.entradas[no.entrada].item;
    if (g.formalismo == Formalismo::DCG) {
      a.argumentos = argumentos(no.args, termos, nomes);
    } else if (no.pai >= 0) {
      const Regra& mae = g.regras[d[no.pai].regra];
      a.argumentos = mae.argumentos[no.slot];
      if (g.formalismo == Formalismo::LFG && a.argumentos.empty()) a.argumentos = "i=!";
    }
    if (g.formalismo == Formalismo::GPSG && no.entrada >= 0) a.argumentos = g.entradas[no.entrada].tracos;
    for (int f : no.filhos) a.filhos.push_back(arvore(d, f, termos, nomes));
    return a;
  }

  std::string argumentos(const std::vector<int>& args, Termos& termos, std::vector<int>& nomes) const {
    std::string s;
    for (size_t p = 0; p < args.size(); ++p) {
      int c = termos.deref(args[p]);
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
    return s;
  }

  // Parses; with `so_aceitar` stops at the first analysis and keeps none.
  ResultadoAnalise analisar(const std::vector<std::string>& palavras, bool so_aceitar) const {
    ResultadoAnalise r;
    r.formalismo = g.formalismo;
    r.sem_restricoes = g.sem_restricoes;
    r.palavras = palavras;
    if (palavras.size() > kMaxPalavras) {
      // The chart's keys and the depth of the search are sized for this.
      r.motivo = cp1252("frase longa demais: mais de " + std::to_string(kMaxPalavras) + " palavras");
      return r;
    }
    std::vector<int> w = numeros(palavras);
    for (size_t k = 0; k < w.size(); ++k)
      if (w[k] < 0) {
        // The chart would stop here at the latest; it may stop earlier.
        std::vector<int> prefixo(w.begin(), w.begin() + static_cast<long>(k));
        Carta c(g, prefixo);
        int falha = c.analisar();
        r.posicao_falha = falha >= 0 ? falha : static_cast<int>(k);
        return r;
      }
    Carta c(g, w);
    int falha = c.analisar();
    if (falha >= 0 || !c.aceita()) {
      r.posicao_falha = falha >= 0 ? falha : static_cast<int>(w.size());
      return r;
    }
    const size_t limite = so_aceitar ? 1 : opcoes.limite == 0 ? std::numeric_limits<size_t>::max() : opcoes.limite;
    // The count, from the forest when it can be had there.
    std::optional<std::uint64_t> contagem;
    if (!g.restricoes) contagem = Contador(g, c, w).simbolo(g.inicio, 0, c.n());
    else if (g.formalismo == Formalismo::DCG) contagem = ContadorDcg(g, c, w).total();
    if (contagem && so_aceitar) {
      r.total = *contagem;
      return r;
    }
    std::uint64_t aceitas = 0;
    std::string motivo;
    Busca busca(g, c, w, [&](const std::vector<NoDerivacao>& d, Termos& termos) {
      Analise a;
      std::vector<int> estrutura_de_no;
      if (g.formalismo == Formalismo::LFG && !g.sem_restricoes) {
        SolucaoLFG s = resolver_lfg(g, d);
        if (!s.aceita) {
          if (motivo.empty()) motivo = s.motivo;
          return false;
        }
        a.estrutura_f = std::move(s.estrutura);
        estrutura_de_no = std::move(s.estrutura_de_no);
      }
      ++aceitas;
      if (r.analises.size() < limite) {
        std::vector<int> nomes;
        a.arvore = arvore(d, 0, termos, nomes);
        if (!estrutura_de_no.empty()) marcar_estruturas_f(a.arvore, estrutura_de_no);
        if (g.formalismo == Formalismo::DCG)
          a.inicio = a.arvore.categoria + (a.arvore.argumentos.empty() && g.aridade[g.inicio] == 0 ? "" : "(" + a.arvore.argumentos + ")");
        r.analises.push_back(std::move(a));
      }
      // With the count known, the search only fills the list.
      return so_aceitar || (contagem && r.analises.size() >= limite);
    });
    if (contagem && *contagem == 0) busca.parar_no_conflito();
    busca.executar();
    if (contagem) {
      r.total = *contagem;
      r.exato = *contagem != kInfinito;
    } else {
      // Counted one by one; a cycle of the forest (a --> a) still gives
      // infinitely many derivations, of which the search walks none twice.
      r.total = aceitas;
      r.exato = !busca.esgotada() && !so_aceitar && Contador(g, c, w).simbolo(g.inicio, 0, c.n()) != kInfinito;
    }
    if (!r.exato && !so_aceitar && r.total > limite) r.total = limite == std::numeric_limits<size_t>::max() ? limite : limite + 1;
    if (r.total == 0) {
      r.exato = true;
      r.posicao_falha = -1;
      r.motivo = g.formalismo == Formalismo::LFG ? motivo : busca.motivo();
      if (r.motivo.empty()) r.motivo = cp1252("nenhuma árvore aceita no limite de passos da busca");
    }
    return r;
  }
};

Analisador::Analisador(const Armazem& armazem, Formalismo formalismo, OpcoesAnalise opcoes)
    : impl_(std::make_unique<Impl>(Impl{compilar(armazem, formalismo, opcoes.sem_restricoes), opcoes})) {}
Analisador::~Analisador() = default;
Analisador::Analisador(Analisador&&) noexcept = default;
Analisador& Analisador::operator=(Analisador&&) noexcept = default;

ResultadoAnalise Analisador::analisar(const std::vector<std::string>& palavras) const {
  return impl_->analisar(palavras, false);
}

ResultadoGeracao Analisador::gerar(int n) const {
  const Gramatica& g = impl_->g;
  n = std::min(n, kMaxPalavrasGeradas);
  std::function<bool(const std::vector<int>&)> aceita;
  if (g.restricoes)
    aceita = [&](const std::vector<int>& frase) {
      std::vector<std::string> palavras;
      for (int w : frase) palavras.push_back(g.palavras[w]);
      return impl_->analisar(palavras, true).total > 0;
    };
  Geradas geradas = gerar_frases(g, n, impl_->opcoes.limite, aceita);
  ResultadoGeracao r;
  r.interrompida = geradas.interrompida;
  for (const auto& frase : geradas.frases) {
    std::vector<std::string> palavras;
    for (int w : frase) palavras.push_back(g.palavras[w]);
    r.frases.push_back(std::move(palavras));
  }
  return r;
}

const OpcoesAnalise& Analisador::opcoes() const { return impl_->opcoes; }
Formalismo Analisador::formalismo() const { return impl_->g.formalismo; }

ResultadoAnalise analisar(const Armazem& armazem, Formalismo formalismo, const std::vector<std::string>& palavras,
                          const OpcoesAnalise& opcoes) {
  return Analisador(armazem, formalismo, opcoes).analisar(palavras);
}

ResultadoGeracao gerar(const Armazem& armazem, Formalismo formalismo, int n, const OpcoesAnalise& opcoes) {
  return Analisador(armazem, formalismo, opcoes).gerar(n);
}

std::vector<std::string> dividir_frase(std::string_view frase_utf8) {
  std::vector<std::string> palavras;
  std::string atual;
  for (char ch : frase_utf8) {
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
      if (!atual.empty()) palavras.push_back(cp1252(atual));
      atual.clear();
    } else {
      atual += ch;
    }
  }
  if (!atual.empty()) palavras.push_back(cp1252(atual));
  return palavras;
}

}  // namespace velcora
