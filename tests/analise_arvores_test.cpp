// The trees an analysis hands out: deep ones made, copied, written and
// destroyed on a small stack; the JSON written as the library's dump would
// write it; the DCG arguments of each node named as Prolog binds them.
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analise/analise.h"
#include "analise/leitura.h"
#include "store/cp1252.h"
#include "testing/testing.h"

using namespace velcora;

namespace {

Armazem ler(Formalismo f, const std::string& texto) { return velcora::testing::armazem_para_analise(f, texto); }

// Runs f on a thread whose stack holds `bytes`: what recursed once per
// level of a tree overflows it long before the tree ends.
void numa_pilha_pequena(size_t bytes, std::function<void()> f) {
  pthread_attr_t atributos;
  pthread_attr_init(&atributos);
  ASSERT_EQ(pthread_attr_setstacksize(&atributos, bytes), 0);
  pthread_t fio;
  auto correr = [](void* g) -> void* {
    (*static_cast<std::function<void()>*>(g))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&fio, &atributos, correr, &f), 0);
  pthread_join(fio, nullptr);
  pthread_attr_destroy(&atributos);
}

// A path of `n` nodes under `categoria`, a word at its end.
NoArvore caminho(size_t n) {
  NoArvore raiz;
  NoArvore* no = &raiz;
  for (size_t k = 1; k < n; ++k) {
    no->categoria = "x";
    no->filhos.resize(1);
    no = &no->filhos[0];
  }
  no->categoria = "x";
  no->palavra = "a";
  no->argumentos = "+PLU";
  return raiz;
}

size_t profundidade(const NoArvore& a) {
  size_t n = 1;
  for (const NoArvore* no = &a; !no->filhos.empty(); no = &no->filhos.back()) ++n;
  return n;
}

// The tree as a JSON value, made the plain recursive way.
nlohmann::json json_de(const NoArvore& a) {
  nlohmann::json o;
  o["categoria"] = utf8(a.categoria);
  if (!a.palavra.empty()) o["palavra"] = utf8(a.palavra);
  if (!a.argumentos.empty()) o["argumentos"] = utf8(a.argumentos);
  o["filhos"] = nlohmann::json::array();
  for (const NoArvore& f : a.filhos) o["filhos"].push_back(json_de(f));
  return o;
}

// The DCG arguments of each node of the first analysis, in preorder.
std::vector<std::string> argumentos(const NoArvore& raiz) {
  std::vector<std::string> v;
  std::vector<const NoArvore*> pilha{&raiz};
  while (!pilha.empty()) {
    const NoArvore* no = pilha.back();
    pilha.pop_back();
    v.push_back(no->argumentos);
    for (auto f = no->filhos.rbegin(); f != no->filhos.rend(); ++f) pilha.push_back(&*f);
  }
  return v;
}

}  // namespace

// The 97-rule chain under 120 words, a tree of 11,760 nodes: analysed,
// copied, written as text and JSON and destroyed on a 256 KiB stack. Trees
// and f-structures made by hand, up to 200,000 levels deep, in every
// formalism's text and in JSON.
TEST(ArvoresProfundas, NadaRecursaPelaProfundidade) {
  std::string cadeia = "s --> x1, s.\ns --> x1.\n";
  for (int k = 1; k < 97; ++k) cadeia += "x" + std::to_string(k) + " --> x" + std::to_string(k + 1) + ".\n";
  cadeia += "x97 --> [a].\n";
  const Armazem armazem = ler(Formalismo::DCG, cadeia);
  numa_pilha_pequena(256 * 1024, [&] {
    ResultadoAnalise r = Analisador(armazem, Formalismo::DCG).analisar(std::vector<std::string>(120, "a"));
    ASSERT_EQ(r.desfecho, Desfecho::analises);
    ASSERT_EQ(r.analises.size(), 1u);
    EXPECT_EQ(profundidade(r.analises[0].arvore), 120u + 97);
    const ResultadoAnalise copia = r;
    EXPECT_EQ(texto_analise(copia), texto_analise(r));
    EXPECT_NE(json_analise(r).find("\"x97\""), std::string::npos);
  });

  // The JSON is checked afterwards, on the main stack: the library's own
  // comparisons recurse.
  NoArvore rasa = caminho(1'000);
  std::string json_arvore, json_estrutura;
  numa_pilha_pequena(128 * 1024, [&] {
    ResultadoAnalise r;
    r.formalismo = Formalismo::GPSG;
    r.desfecho = Desfecho::analises;
    r.total = 1;
    r.analises.resize(1);
    r.analises[0].arvore = caminho(200'000);
    NoArvore copia = r.analises[0].arvore;
    EXPECT_EQ(profundidade(copia), 200'000u);
    copia = std::move(r.analises[0].arvore);
    r.analises[0].arvore = copia;
    EXPECT_NE(texto_analise(r).find("  a (x): +PLU\n"), std::string::npos);
    // Past the indented levels a tree is written on one line: the JSON of
    // 200,000 levels grows with the nodes (some 30 bytes each), not with
    // the square of the depth.
    const std::string profundo = json_analise(r);
    EXPECT_LT(profundo.size(), 200'000u * 40);
    EXPECT_NE(profundo.find("{\"argumentos\":\"+PLU\",\"categoria\":\"x\",\"filhos\":[],\"palavra\":\"a\"}"),
              std::string::npos);
    r.analises[0].arvore = rasa;
    json_arvore = json_analise(r);

    // f-structures nested 1,000 deep, each the value of the one above.
    r.formalismo = Formalismo::LFG;
    EstruturasF& e = r.analises[0].estrutura_f;
    for (int k = 0; k < 1'000; ++k) e.estruturas.push_back({{{"A", ValorF{ValorF::Tipo::estrutura, "", {}, k + 1}}}});
    e.estruturas.push_back({{{"B", ValorF{ValorF::Tipo::atomo, "b", {}, -1}}}});
    EXPECT_NE(texto_analise(r).find("[ B b ]"), std::string::npos);
    json_estrutura = json_analise(r);
  });
  const nlohmann::json lido = nlohmann::json::parse(json_arvore);
  EXPECT_EQ(lido["analises"][0]["arvore"], json_de(rasa));
  // The shallow levels are laid out as the library lays them out, the deep
  // ones as its compact form writes them.
  const nlohmann::json* fundo = &lido["analises"][0]["arvore"];
  for (int k = 0; k < 20; ++k) fundo = &(*fundo)["filhos"][0];
  EXPECT_NE(json_arvore.find("\n                                    \"filhos\": ["), std::string::npos);
  EXPECT_NE(json_arvore.find(fundo->dump()), std::string::npos);
  const nlohmann::json j = nlohmann::json::parse(json_estrutura);
  const nlohmann::json* f = &j["analises"][0]["estrutura_f"];
  for (int k = 0; k < 1'000; ++k) f = &(*f)["A"];
  EXPECT_EQ(*f, nlohmann::json({{"B", "b"}}));
}

// Quotes, backslashes, control characters, Windows-1252 letters and empty
// fields: the document reads back as the same tree, and the library writes
// what it reads back byte for byte as it was written.
TEST(ArvoresJson, ComoABibliotecaEscreve) {
  ResultadoAnalise r;
  r.formalismo = Formalismo::DCG;
  r.desfecho = Desfecho::analises;
  r.total = 2;
  r.palavras = {"a\"b", "c\\d"};
  const std::string estranhos[] = {"a\"b", "c\\d", "\x01\x1f\x7f", "\b\f\n\r\t", "\xe9\x80\x81\xff", "", "x y"};
  for (int a = 0; a < 2; ++a) {
    Analise x;
    x.arvore.categoria = estranhos[a];
    x.inicio = estranhos[4];
    for (size_t k = 0; k < std::size(estranhos); ++k) {
      NoArvore f;
      f.categoria = estranhos[(k + 1) % std::size(estranhos)];
      f.palavra = estranhos[k];
      f.argumentos = estranhos[(k + 2 + a) % std::size(estranhos)];
      if (k % 3 == 0) f.filhos.push_back(f);
      x.arvore.filhos.push_back(f);
    }
    r.analises.push_back(x);
  }
  const std::string documento = json_analise(r);
  const nlohmann::json lido = nlohmann::json::parse(documento);
  EXPECT_EQ(lido.dump(2) + "\n", documento);
  for (size_t a = 0; a < r.analises.size(); ++a)
    EXPECT_EQ(lido["analises"][a]["arvore"], json_de(r.analises[a].arvore));

  // The generation's document has "frases" first, as it is written while
  // they come, then the other members in byte order, laid out alike.
  ResultadoGeracao g;
  g.frases = {{"a\"b", "\xe9"}, {"\x01"}};
  for (const std::vector<int>& incompletos : {std::vector<int>{}, std::vector<int>{3, 4}}) {
    g.comprimentos_incompletos = incompletos;
    g.parada = incompletos.empty() ? Parada::nenhuma : Parada::tempo;
    const std::string geracao = json_geracao(g);
    EXPECT_EQ(nlohmann::ordered_json::parse(geracao).dump(2) + "\n", geracao);
    const nlohmann::ordered_json lido = nlohmann::ordered_json::parse(geracao);
    EXPECT_EQ(lido.begin().key(), "frases");
    EXPECT_EQ(lido["frases"], nlohmann::ordered_json({"a\"b \u00e9", "\u0001"}));
    EXPECT_EQ(lido["comprimentos_incompletos"], nlohmann::ordered_json(incompletos));
    EXPECT_EQ(lido.size(), incompletos.empty() ? 5u : 7u);
  }
  g.frases.clear();
  EXPECT_EQ(json_geracao(g), "{\n  \"frases\": [],\n  \"aviso\": \"" + texto_incompletos(g) +
                                 "\",\n  \"avisos\": [],\n  \"comprimentos_incompletos\": [\n    3,\n    4\n  ],\n"
                                 "  \"gramatica_cortada\": false,\n  \"interrompida\": false,\n  \"parada\": \"tempo\"\n}\n");
}

// Each node's arguments as the clauses bind them, unbound variables named
// by first place in preorder across the tree; down a long chain that passes
// a variable on, the names go past _Z.
TEST(ArvoresDcg, ArgumentosDeCadaNo) {
  const Armazem vars = ler(Formalismo::DCG,
                           "s(X) --> a(X, Y), b(Y, Z), c(Z, Q), d(Q, R).\na(p, W) --> [w].\nb(V, V) --> [v].\n"
                           "c(_, T) --> [u].\nd(K, K) --> [d].\nd(q, _) --> [d].\n");
  ResultadoAnalise r = analisar(vars, Formalismo::DCG, dividir_frase("w v u d"));
  ASSERT_EQ(r.analises.size(), 2u);
  EXPECT_EQ(argumentos(r.analises[0].arvore), (std::vector<std::string>{"p", "p,_A", "_A,_A", "_A,_B", "_B,_B"}));
  EXPECT_EQ(argumentos(r.analises[1].arvore), (std::vector<std::string>{"p", "p,_A", "_A,_A", "_A,q", "q,_B"}));
  EXPECT_EQ(r.analises[0].inicio, "s(p)");

  const Armazem cadeia = ler(Formalismo::DCG, "s(X) --> x(X, Y), s(Y).\ns(f) --> x(f, _).\nx(A, B) --> [a].\n");
  r = analisar(cadeia, Formalismo::DCG, std::vector<std::string>(60, "a"));
  ASSERT_EQ(r.analises.size(), 1u);
  const std::vector<std::string> v = argumentos(r.analises[0].arvore);
  ASSERT_EQ(v.size(), 120u);
  // Preorder: s, x, s, x, ...: the k-th s holds the k-th variable.
  const std::pair<size_t, const char*> esperados[] = {
      {0, "_A"}, {1, "_A,_B"}, {50, "_Z"}, {51, "_Z,_A1"}, {104, "_A2"}, {116, "_G2"}, {117, "_G2,f"}, {118, "f"},
      {119, "f,_H2"}};
  for (const auto& [k, texto] : esperados) EXPECT_EQ(v[k], texto) << k;
  EXPECT_EQ(r.analises[0].inicio, "s(_A)");
}
