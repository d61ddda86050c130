// Linear precedence in the reduction to GPSG: the left-to-right order of the
// sisters that are not pre-terminal becomes statements "A < B".
//
// A body has up to 4851 pairs of sisters and 100 bodies up to 485,100, but
// at most 100 statements are kept, so nothing is built per pair: a
// category goes by its number, and a statement's text is made only when it
// is kept. Once the table is full, only the pairs of sisters that are both
// in statements are looked at, the others finding and making none.
//
// A statement belongs to a pair when its text is "A < B" or "B < A". For
// names without "<" that text has a single "<", so it splits back into A and
// B in one way only: such a pair's statements are found by its two numbers.
// A name holding "<" could make the text of one pair equal to that of
// another, so those pairs are looked up by text, among the statements made
// from such names (a text of one "<" never equals one of two).
//
// The table's limit: once it is full, a pair that finds no statement is left
// out. Every pair met after that either finds one or is left out, and every
// pair met before found or made one, so the pairs left out are the different
// pairs of different sisters of all the bodies less those that found a
// statement. The first count comes from which rules each category is a
// sister in: a pair is new in rule r when no earlier rule has both, so only
// pairs of categories both seen before rule r need a look.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "store/arena.h"
#include "store/tutorial.h"
#include "writers/gpsg_estagios.h"

namespace velcora {

namespace {

// Two category numbers in one key; a body holds at most MAX_TERMOS - 1 of
// the MAX_REGRAS rules' categories, so every number fits in 16 bits.
static_assert(MAX_REGRAS * MAX_TERMOS <= 0x10000);
uint32_t par(int a, int b) { return static_cast<uint32_t>(a) << 16 | static_cast<uint32_t>(b); }
uint32_t par_sem_ordem(int a, int b) { return par(std::min(a, b), std::max(a, b)); }

// Whether the first nx elements of x and the first ny of y, both ascending,
// share one.
bool tem_comum(const int* x, int nx, const int* y, int ny) {
  int i = 0, j = 0;
  while (i < nx && j < ny) {
    if (x[i] == y[j]) return true;
    x[i] < y[j] ? ++i : ++j;
  }
  return false;
}

class Registro {
 public:
  // `irmas`: how many sisters there are at most, so that numbering them
  // never grows the tables.
  Registro(TabelasGpsg& g, size_t irmas) : g_(g) {
    numeros_.reserve(irmas);
    nomes_.reserve(irmas);
    com_menor_.reserve(irmas);
    em_declaracao_.reserve(irmas);
  }

  // The category's number, a new one for a name not seen before. The name
  // is the store's own, unchanged during this stage.
  int categoria(std::string_view nome) {
    auto [posicao, nova] = numeros_.try_emplace(nome, static_cast<int>(nomes_.size()));
    if (nova) {
      nomes_.push_back(nome);
      com_menor_.push_back(nome.find('<') != std::string_view::npos);
      em_declaracao_.push_back(false);
    }
    return posicao->second;
  }

  // Records that category a came before category b in some body. A pair
  // already stated in the other order is marked "erro" for good and never
  // stated again; a category beside itself states nothing.
  void registrar(int a, int b) {
    if (com_menor_[a] || com_menor_[b]) return registrar_por_texto(a, b);
    if (em_declaracao_[a] && em_declaracao_[b]) {
      auto direta = por_par_.find(par(a, b));
      auto inversa = a == b ? por_par_.end() : por_par_.find(par(b, a));
      if (inversa != por_par_.end()) g_.precedencias[inversa->second].situacao = "erro";
      if (direta != por_par_.end() || inversa != por_par_.end()) return;
    }
    if (a == b || cheio()) return;
    por_par_[par(a, b)] = declarar(a, b);
  }

  // The sisters whose pairs can still change the table, in body order: all
  // of them while it has room or when a name holds "<"; once it is full,
  // only those in some statement's pair, since a pair of names without "<"
  // that are not both in statements finds none and makes none. `ativas` is
  // the room for the subset; the result is either it or `irmas`.
  const std::vector<int>& irmas_que_contam(const std::vector<int>& irmas, std::vector<int>& ativas) const {
    if (!cheio()) return irmas;
    ativas.clear();
    for (int c : irmas) {
      if (com_menor_[c]) return irmas;
      if (em_declaracao_[c]) ativas.push_back(c);
    }
    return ativas;
  }

  // How many different pairs were left out for want of room, given every
  // body's sisters in rule order.
  size_t sem_lugar(const std::vector<std::vector<int>>& corpos) const {
    if (!cheio()) return 0;
    // The rules of each category, ascending, one flat array: category c's
    // are lista[inicio[c]] onwards, and feitas[c] of them come before the
    // rule being looked at. A category counts once per rule.
    const size_t categorias = nomes_.size();
    std::vector<int> ultima(categorias, -1), inicio(categorias + 1, 0), feitas(categorias, 0);
    for (size_t r = 0; r < corpos.size(); ++r)
      for (int c : corpos[r])
        if (ultima[c] != static_cast<int>(r)) ultima[c] = static_cast<int>(r), ++inicio[c + 1];
    for (size_t c = 0; c < categorias; ++c) inicio[c + 1] += inicio[c];
    std::vector<int> lista(inicio[categorias]);
    std::fill(ultima.begin(), ultima.end(), -1);
    std::vector<int> unicas;
    std::vector<int> vistas;  // those of unicas in an earlier rule too
    size_t pares = 0;
    for (size_t r = 0; r < corpos.size(); ++r) {
      unicas.clear();
      for (int c : corpos[r])
        if (ultima[c] != static_cast<int>(r)) {
          ultima[c] = static_cast<int>(r);
          unicas.push_back(c);
        }
      // A pair is new unless an earlier rule has both, which needs both to
      // have been in an earlier rule: every pair with a category new in this
      // rule is new without a look.
      vistas.clear();
      for (int c : unicas)
        if (feitas[c] > 0) vistas.push_back(c);
      const size_t n = unicas.size(), m = vistas.size();
      pares += n * (n - 1) / 2 - m * (m - 1) / 2;
      for (size_t i = 0; i < m; ++i)
        for (size_t j = i + 1; j < m; ++j) {
          const int x = vistas[i], y = vistas[j];
          if (!tem_comum(&lista[inicio[x]], feitas[x], &lista[inicio[y]], feitas[y])) ++pares;
        }
      for (int c : unicas) lista[inicio[c] + feitas[c]++] = static_cast<int>(r);
    }
    return pares - com_declaracao_.size();
  }

 private:
  bool cheio() const { return static_cast<int>(g_.precedencias.size()) == MAX_PRECEDENCIAS; }

  std::string texto(int a, int b) const {
    std::string t;
    t.reserve(nomes_[a].size() + nomes_[b].size() + 3);
    return t.append(nomes_[a]).append(" < ").append(nomes_[b]);
  }

  // Appends "A < B"; returns its place.
  int declarar(int a, int b) {
    em_declaracao_[a] = em_declaracao_[b] = true;
    com_declaracao_.insert(par_sem_ordem(a, b));
    g_.precedencias.push_back({texto(a, b), ""});
    return static_cast<int>(g_.precedencias.size()) - 1;
  }

  // The same steps for a pair with a name holding "<", by text.
  void registrar_por_texto(int a, int b) {
    const std::string direta = texto(a, b);
    const std::string inversa = texto(b, a);
    // When both orders read the same, the pair's own statement is found in
    // the other order too and marked "erro", as a walk over the texts does.
    auto d = por_texto_.find(direta);
    auto i = por_texto_.find(inversa);
    if (i != por_texto_.end()) g_.precedencias[i->second].situacao = "erro";
    if (d != por_texto_.end() || i != por_texto_.end()) {
      if (a != b) com_declaracao_.insert(par_sem_ordem(a, b));
      return;
    }
    if (a == b || cheio()) return;
    por_texto_[direta] = declarar(a, b);
  }

  TabelasGpsg& g_;
  // The numbers of up to 9900 names, one node each: taken from one arena
  // and given back at once, instead of one allocation apiece.
  Arena arena_;
  std::unordered_map<std::string_view, int, std::hash<std::string_view>, std::equal_to<std::string_view>,
                     AlocadorDeArena<std::pair<const std::string_view, int>>>
      numeros_{0, std::hash<std::string_view>(), std::equal_to<std::string_view>(),
               AlocadorDeArena<std::pair<const std::string_view, int>>(arena_)};
  std::vector<std::string_view> nomes_;  // by number
  std::vector<char> com_menor_;           // by number: the name holds "<"
  std::vector<char> em_declaracao_;       // by number: in some statement's pair
  std::unordered_map<uint32_t, int> por_par_;        // (a, b) of names without "<" -> place
  std::unordered_map<std::string, int> por_texto_;   // text of the others -> place
  std::unordered_set<uint32_t> com_declaracao_;      // pairs, unordered, that found or made a statement
};

}  // namespace

void recuperar_precedencias(const Armazem& arm, Saida& tutorial, TabelasGpsg& g) {
  size_t irmas_ao_todo = 0;
  for (int r = 1; r <= g.num_regras; ++r)
    for (int t = 2; t <= MAX_TERMOS && !arm.regras(r, t).categoria.empty(); ++t) ++irmas_ao_todo;
  Registro registro(g, irmas_ao_todo);  // `precedencias` starts empty: this stage alone fills it
  std::vector<std::vector<int>> corpos;  // each rule's non-pre-terminal sisters, by number, in order
  std::vector<int> ativas;
  corpos.reserve(g.num_regras);
  for (int r = 1; r <= g.num_regras; ++r) {
    std::vector<int>& irmas = corpos.emplace_back();
    for (int t = 2; t <= MAX_TERMOS && !arm.regras(r, t).categoria.empty(); ++t)
      if (!arm.regras(r, t).pre_terminal) irmas.push_back(registro.categoria(arm.regras(r, t).categoria));
    const std::vector<int>& pares_de = registro.irmas_que_contam(irmas, ativas);
    for (size_t a = 0; a < pares_de.size(); ++a)
      for (size_t b = a + 1; b < pares_de.size(); ++b) registro.registrar(pares_de[a], pares_de[b]);
  }
  g.precedencias_sem_lugar = registro.sem_lugar(corpos);
  secao(tutorial, "Recuperação das regras de precedência linear");
}

}  // namespace velcora
