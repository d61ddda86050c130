// Linear precedence in the reduction to GPSG: the left-to-right order of the
// sisters that are not pre-terminal becomes statements "A < B".
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "store/tutorial.h"
#include "writers/gpsg_estagios.h"

namespace velcora {

namespace {

// Numbers for texts, in order of first appearance.
class Numeracao {
 public:
  // The text's number, a new one for a text not seen before.
  int numero(const std::string& texto) {
    auto [posicao, nova] = numeros_.try_emplace(texto, static_cast<int>(textos_.size()));
    if (nova) textos_.push_back(texto);
    return posicao->second;
  }
  const std::string& texto(int numero) const { return textos_[numero]; }
  int quantos() const { return static_cast<int>(textos_.size()); }

 private:
  std::unordered_map<std::string, int> numeros_;
  std::vector<std::string> textos_;
};

uint64_t par(int a, int b) { return static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b); }

// The statements found so far. Every pair of sisters of every body is looked
// up, so categories and statements go by number: a category's number stands
// for its text, and a statement's for its text "A < B", made once per ordered
// pair of categories. Two pairs that write the same text are thus one
// statement, as a search of `precedencias` by text would find.
class Registro {
 public:
  explicit Registro(TabelasGpsg& g) : g_(g) {}

  int categoria(const std::string& nome) { return categorias_.numero(nome); }

  // Records that category a came before category b in some body. A pair
  // already stated in the other order is marked "erro" for good and never
  // stated again; a category beside itself states nothing.
  void registrar(int a, int b) {
    const auto [direta, inversa] = declaracoes_do_par(a, b);
    bool ja_declarado = posicao_[direta] >= 0;
    if (inversa != direta && posicao_[inversa] >= 0) {
      ja_declarado = true;
      g_.precedencias[posicao_[inversa]].situacao = "erro";
    }
    if (ja_declarado || a == b) return;
    if (static_cast<int>(g_.precedencias.size()) == MAX_PRECEDENCIAS) {
      if (sem_lugar_.insert(par(std::min(a, b), std::max(a, b))).second)
        g_.precedencias_sem_lugar.insert(std::minmax(categorias_.texto(a), categorias_.texto(b)));
      return;
    }
    posicao_[direta] = static_cast<int>(g_.precedencias.size());
    g_.precedencias.push_back({declaracoes_.texto(direta), ""});
  }

 private:
  // The numbers of the texts "A < B" and "B < A".
  std::pair<int, int> declaracoes_do_par(int a, int b) {
    auto [posicao, nova] = declaracoes_do_par_.try_emplace(par(a, b));
    if (nova) {
      const std::string& nome_a = categorias_.texto(a);
      const std::string& nome_b = categorias_.texto(b);
      posicao->second = {declaracoes_.numero(nome_a + " < " + nome_b), declaracoes_.numero(nome_b + " < " + nome_a)};
      posicao_.resize(declaracoes_.quantos(), -1);
    }
    return posicao->second;
  }

  TabelasGpsg& g_;
  Numeracao categorias_;
  Numeracao declaracoes_;
  std::unordered_map<uint64_t, std::pair<int, int>> declaracoes_do_par_;
  std::vector<int> posicao_;  // by statement number: its place in `precedencias`, or -1
  std::unordered_set<uint64_t> sem_lugar_;  // pairs (lower, higher number) left out
};

}  // namespace

void recuperar_precedencias(const Armazem& arm, Saida& tutorial, TabelasGpsg& g) {
  Registro registro(g);  // `precedencias` starts empty: this stage alone fills it
  std::vector<int> irmas;  // the numbers of the body's terms that are not pre-terminal, in order
  for (int r = 1; r <= g.num_regras; ++r) {
    irmas.clear();
    for (int t = 2; t <= MAX_TERMOS && !arm.regras(r, t).categoria.empty(); ++t)
      if (!arm.regras(r, t).pre_terminal) irmas.push_back(registro.categoria(arm.regras(r, t).categoria));
    for (size_t a = 0; a < irmas.size(); ++a)
      for (size_t b = a + 1; b < irmas.size(); ++b) registro.registrar(irmas[a], irmas[b]);
  }
  secao(tutorial, "Recuperação das regras de precedência linear");
}

}  // namespace velcora
