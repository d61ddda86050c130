// The stages that look things up by key instead of walking the tables give
// what the plain walks of testing/referencia.h give, on random stores: the
// readers' slot index, the linear precedence of the writer to GPSG and its
// duplicate removal. The names are drawn from few letters, with "<", " " and
// "-", so that texts made of different names meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "readers/indice_termos.h"
#include "store/saida.h"
#include "testing/referencia.h"
#include "writers/gpsg_estagios.h"

namespace velcora {
namespace {

using testing::Posicao;

struct Sorteio {
  std::mt19937 gerador;
  int ate(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gerador); }
  bool chance(int em) { return ate(em) == 0; }
};

// A name of one to four characters; one in `com_sinais` may hold "<", " " and "-".
std::string nome(Sorteio& s, int letras, int com_sinais) {
  static const std::string kLetras = "abcdefghij";
  static const std::string kSinais = "<- ";
  std::string n;
  const int tamanho = 1 + s.ate(s.chance(3) ? 4 : 2);
  const bool sinais = com_sinais > 0 && s.chance(com_sinais);
  for (int i = 0; i < tamanho; ++i)
    n += sinais && s.chance(2) ? kSinais[s.ate(3)] : kLetras[s.ate(letras)];
  return n;
}

// A store of rules only: up to `max_regras` rules of up to `max_corpo` body
// terms, about one in four pre-terminal, drawn from a vocabulary so small
// that bodies share categories and pairs.
Armazem armazem_aleatorio(Sorteio& s, int max_regras, int max_corpo, int com_sinais, int max_vocabulario = 40) {
  std::vector<std::string> vocabulario;
  const int tamanho = 2 + s.ate(max_vocabulario);
  for (int i = 0; i < tamanho; ++i) vocabulario.push_back(nome(s, 2 + s.ate(8), com_sinais));
  Armazem a;
  const int regras = 1 + s.ate(max_regras);
  for (int r = 1; r <= regras; ++r) {
    const int termos = 1 + s.ate(max_corpo + 1);
    for (int t = 1; t <= termos && t <= MAX_TERMOS; ++t) {
      a.regras(r, t).categoria = vocabulario[s.ate(static_cast<int>(vocabulario.size()))];
      a.regras(r, t).pre_terminal = t > 1 && s.chance(4);
    }
  }
  return a;
}

TEST(IndicesComoAsBuscas, SlotsDeUmaCategoria) {
  for (unsigned semente = 1; semente <= 200; ++semente) {
    SCOPED_TRACE(semente);
    Sorteio s{std::mt19937(semente)};
    Armazem a = armazem_aleatorio(s, MAX_REGRAS, 30, 4);
    std::set<std::string> categorias = {"ausente"};
    for (int r = 1; r <= a.num_regras(); ++r)
      for (int t = 1; t <= a.num_termos(r); ++t) categorias.insert(a.regras(r, t).categoria);
    // The index is asked for about half of them, as a reader asks for the
    // lexicon's categories only; the others must come back empty.
    std::vector<std::string> pedidas;
    for (const auto& categoria : categorias)
      if (s.chance(2)) pedidas.push_back(categoria);
    IndiceDeTermos indice(a, pedidas);
    for (const auto& categoria : categorias) {
      std::vector<Posicao> pelo_indice;
      for (const auto& o : indice.de(categoria)) {
        EXPECT_EQ(o.slot, &a.regras(o.regra, o.termo));
        pelo_indice.push_back({o.regra, o.termo});
      }
      const bool pedida = std::find(pedidas.begin(), pedidas.end(), categoria) != pedidas.end();
      EXPECT_EQ(pelo_indice, pedida ? testing::slots_de(a, categoria) : std::vector<Posicao>{}) << categoria;
    }
  }
}

// Small bodies keep the table from filling; bodies of many sisters fill it
// and leave pairs out; names with "<" make texts of different pairs equal.
TEST(IndicesComoAsBuscas, PrecedenciaLinear) {
  struct Forma {
    const char* nome;
    int max_regras, max_corpo, com_sinais;
  } formas[] = {
      {"corpos curtos", 30, 5, 0},
      {"tabela cheia", MAX_REGRAS, 40, 0},
      {"nomes com <", 40, 8, 2},
      {"cheia e com <", MAX_REGRAS, 60, 3},
  };
  for (const auto& forma : formas)
    for (unsigned semente = 1; semente <= 60; ++semente) {
      SCOPED_TRACE(std::string(forma.nome) + " " + std::to_string(semente));
      Sorteio s{std::mt19937(semente)};
      const Armazem a = armazem_aleatorio(s, forma.max_regras, forma.max_corpo, forma.com_sinais);
      TabelasGpsg g;
      g.num_regras = a.num_regras();
      SaidaMemoria trace;
      recuperar_precedencias(a, trace, g);
      const auto esperado = testing::precedencias_por_texto(a, g.num_regras, MAX_PRECEDENCIAS);
      std::vector<testing::DeclaracaoDeReferencia> obtido;
      for (const auto& p : g.precedencias) obtido.push_back({p.declaracao, p.situacao});
      ASSERT_EQ(obtido, esperado.declaracoes);
      EXPECT_EQ(g.precedencias_sem_lugar, esperado.sem_lugar);
    }
}

TEST(IndicesComoAsBuscas, RemocaoDeDuplicatas) {
  for (unsigned semente = 1; semente <= 300; ++semente) {
    SCOPED_TRACE(semente);
    Sorteio s{std::mt19937(semente)};
    // Few names and short bodies: many rules equal up to order.
    Armazem a = armazem_aleatorio(s, MAX_REGRAS, 3, s.chance(2) ? 3 : 0, 4);
    TabelasGpsg g;
    g.num_regras = a.num_regras();
    Armazem esperado = a;
    testing::remover_duplicatas_uma_a_uma(esperado, g.num_regras);
    remover_duplicatas(a, g);
    for (int r = 1; r <= g.num_regras; ++r)
      EXPECT_EQ(testing::chave_da_regra(a, r), testing::chave_da_regra(esperado, r)) << "regra " << r;
  }
}

// Texts that random names seldom make: "w < w < w" is both orders of the
// pair ("w", "w < w"), "x < y < x < y" both orders of ("x < y", "x < y") and
// one order of ("x < y < x", "y"); "b-a" joined with "-" would read as "a", "b".
TEST(IndicesComoAsBuscas, TextosQueSeConfundem) {
  auto armazem = [](std::vector<std::vector<std::string>> regras) {
    Armazem a;
    for (size_t r = 0; r < regras.size(); ++r)
      for (size_t t = 0; t < regras[r].size(); ++t) a.regras(r + 1, t + 1).categoria = regras[r][t];
    return a;
  };
  const Armazem precedencia = armazem({{"s", "w", "w < w"}, {"s", "x < y < x", "y", "x < y", "x < y"}});
  TabelasGpsg g;
  g.num_regras = precedencia.num_regras();
  SaidaMemoria trace;
  recuperar_precedencias(precedencia, trace, g);
  std::vector<testing::DeclaracaoDeReferencia> obtido;
  for (const auto& p : g.precedencias) obtido.push_back({p.declaracao, p.situacao});
  EXPECT_EQ(obtido, testing::precedencias_por_texto(precedencia, g.num_regras, MAX_PRECEDENCIAS).declaracoes);

  Armazem duplicatas = armazem({{"s", "b-a"}, {"s", "a", "b"}, {"s-b", "a"}, {"s", "b", "a"}});
  Armazem esperado = duplicatas;
  testing::remover_duplicatas_uma_a_uma(esperado, 4);
  TabelasGpsg h;
  h.num_regras = 4;
  remover_duplicatas(duplicatas, h);
  for (int r = 1; r <= 4; ++r)
    EXPECT_EQ(testing::chave_da_regra(duplicatas, r), testing::chave_da_regra(esperado, r)) << "regra " << r;
}

}  // namespace
}  // namespace velcora
