// The plain walks of referencia.h: no index, no numbers for names, every
// comparison made on the texts.
#include "testing/referencia.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace velcora::testing {

// Rules and slots count from 1, and the bound is tested before the store is read, so a full store
// is not read past its end.
std::vector<Posicao> slots_de(const Armazem& a, const std::string& categoria) {
  std::vector<Posicao> achados;
  for (int r = 1; r <= MAX_REGRAS && !a.regras(r, 1).categoria.empty(); ++r)
    for (int t = 1; t <= MAX_TERMOS && !a.regras(r, t).categoria.empty(); ++t)
      if (a.regras(r, t).categoria == categoria) achados.push_back({r, t});
  return achados;
}

PrecedenciaDeReferencia precedencias_por_texto(const Armazem& a, int num_regras, size_t limite) {
  PrecedenciaDeReferencia p;
  std::set<std::pair<std::string, std::string>> sem_lugar;
  // Slot 1 is the head, so sisters start at slot 2. The look at slot i + 1 ends the walk when
  // there is no right-hand sister left.
  for (int r = 1; r <= num_regras; ++r)
    for (int i = 2; i < MAX_TERMOS && !a.regras(r, i + 1).categoria.empty(); ++i)
      for (int j = i + 1; j <= MAX_TERMOS && !a.regras(r, j).categoria.empty(); ++j) {
        if (a.regras(r, i).pre_terminal || a.regras(r, j).pre_terminal) continue;
        const std::string& x = a.regras(r, i).categoria;
        const std::string& y = a.regras(r, j).categoria;
        const std::string direta = x + " < " + y, inversa = y + " < " + x;
        bool achou = false;
        // Both orders count as found: with "a < b" stated, meeting b before a marks it "erro" and
        // adds no "b < a".
        for (auto& d : p.declaracoes) {
          if (d.declaracao == direta) achou = true;
          if (d.declaracao == inversa) {
            achou = true;
            d.situacao = "erro";
          }
        }
        if (achou || x == y) continue;
        // Putting the smaller name first makes a, b and b, a one pair in the set, so it is counted
        // once.
        if (p.declaracoes.size() < limite) p.declaracoes.push_back({x + " < " + y, ""});
        else sem_lugar.insert(std::minmax(x, y));
      }
  p.sem_lugar = sem_lugar.size();
  return p;
}

std::vector<std::string> chave_da_regra(const Armazem& a, int r) {
  if (a.regras(r, 1).categoria.empty()) return {};
  std::vector<std::string> corpo;
  for (int t = 2; t <= MAX_TERMOS && !a.regras(r, t).categoria.empty(); ++t) corpo.push_back(a.regras(r, t).categoria);
  // Sorting makes the order of the body irrelevant: "s --> a, b" and "s --> b, a" both give s, b,
  // a.
  std::sort(corpo.begin(), corpo.end(), std::greater<>());
  corpo.insert(corpo.begin(), a.regras(r, 1).categoria);
  return corpo;
}

void remover_duplicatas_uma_a_uma(Armazem& a, int num_regras) {
  // Keys are recomputed for each comparison, so clearing a rule takes effect at once. Two cleared
  // rules have equal empty keys, but the clearing loop then stops at the empty head.
  for (int i = 1; i < num_regras; ++i)
    for (int j = i + 1; j <= num_regras; ++j)
      if (chave_da_regra(a, j) == chave_da_regra(a, i))
        for (int t = 1; t <= MAX_TERMOS && !a.regras(j, t).categoria.empty(); ++t) a.regras(j, t) = meta_regras{};
}

}  // namespace velcora::testing
