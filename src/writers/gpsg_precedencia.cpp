// Linear precedence in the reduction to GPSG: the left-to-right order of the
// sisters that are not pre-terminal becomes statements "A < B".
//
// Every pair of sisters of every body is looked at (up to 100 × 4851 pairs),
// but at most 100 statements are kept, so nothing is built per pair: a
// category goes by its number, and a statement's text is made only when it
// is kept. A statement belongs to a pair when its text is "A < B" or
// "B < A". For names without "<" that text has a single "<", so it splits
// back into A and B in one way only: such a pair's statements are found by
// its two numbers. A name holding "<" could make the text of one pair equal
// to that of another, so those pairs are looked up by text, among the
// statements made from such names (a text of one "<" never equals one of two).
//
// The table's limit: once it is full, a pair that finds no statement is left
// out. Every pair met after that either finds one or is left out, and every
// pair met before found or made one, so the pairs left out are the different
// pairs of different sisters of all the bodies less those that found a
// statement. The first count comes from which rules each category is a
// sister in: a pair is new in rule r when no earlier rule has both.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
bool tem_comum(const std::vector<int>& x, size_t nx, const std::vector<int>& y, size_t ny) {
  size_t i = 0, j = 0;
  while (i < nx && j < ny) {
    if (x[i] == y[j]) return true;
    x[i] < y[j] ? ++i : ++j;
  }
  return false;
}

class Registro {
 public:
  explicit Registro(TabelasGpsg& g) : g_(g) {}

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

  // How many different pairs were left out for want of room, given every
  // body's sisters in rule order.
  size_t sem_lugar(const std::vector<std::vector<int>>& corpos) const {
    if (!cheio()) return 0;
    std::vector<std::vector<int>> regras_de(nomes_.size());  // ascending rule indexes
    std::vector<int> unicas;
    size_t pares = 0;
    for (size_t r = 0; r < corpos.size(); ++r) {
      unicas.clear();
      for (int c : corpos[r])
        if (regras_de[c].empty() || regras_de[c].back() != static_cast<int>(r)) {
          regras_de[c].push_back(static_cast<int>(r));
          unicas.push_back(c);
        }
      // The rule is in each list now; a pair is new unless an earlier one shares it.
      for (size_t i = 0; i < unicas.size(); ++i)
        for (size_t j = i + 1; j < unicas.size(); ++j) {
          const std::vector<int>& x = regras_de[unicas[i]];
          const std::vector<int>& y = regras_de[unicas[j]];
          if (!tem_comum(x, x.size() - 1, y, y.size() - 1)) ++pares;
        }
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
    auto d = por_texto_.find(direta);
    auto i = inversa == direta ? por_texto_.end() : por_texto_.find(inversa);
    if (i != por_texto_.end()) g_.precedencias[i->second].situacao = "erro";
    if (d != por_texto_.end() || i != por_texto_.end()) {
      if (a != b) com_declaracao_.insert(par_sem_ordem(a, b));
      return;
    }
    if (a == b || cheio()) return;
    por_texto_[direta] = declarar(a, b);
  }

  TabelasGpsg& g_;
  std::unordered_map<std::string_view, int> numeros_;
  std::vector<std::string_view> nomes_;  // by number
  std::vector<char> com_menor_;           // by number: the name holds "<"
  std::vector<char> em_declaracao_;       // by number: in some statement's pair
  std::unordered_map<uint32_t, int> por_par_;        // (a, b) of names without "<" -> place
  std::unordered_map<std::string, int> por_texto_;   // text of the others -> place
  std::unordered_set<uint32_t> com_declaracao_;      // pairs, unordered, that found or made a statement
};

}  // namespace

void recuperar_precedencias(const Armazem& arm, Saida& tutorial, TabelasGpsg& g) {
  Registro registro(g);  // `precedencias` starts empty: this stage alone fills it
  std::vector<std::vector<int>> corpos;  // each rule's non-pre-terminal sisters, by number, in order
  corpos.reserve(g.num_regras);
  for (int r = 1; r <= g.num_regras; ++r) {
    std::vector<int>& irmas = corpos.emplace_back();
    for (int t = 2; t <= MAX_TERMOS && !arm.regras(r, t).categoria.empty(); ++t)
      if (!arm.regras(r, t).pre_terminal) irmas.push_back(registro.categoria(arm.regras(r, t).categoria));
    for (size_t a = 0; a < irmas.size(); ++a)
      for (size_t b = a + 1; b < irmas.size(); ++b) registro.registrar(irmas[a], irmas[b]);
  }
  g.precedencias_sem_lugar = registro.sem_lugar(corpos);
  secao(tutorial, "Recuperação das regras de precedência linear");
}

}  // namespace velcora
