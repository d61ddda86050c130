// Generation against SWI-Prolog: for each DCG grammar, the sentences of 1 to
// 5 words that --gerar gives must be those that phrase/2 accepts on the
// same file (CR LF line ends, which both read), with every nonterminal tabled (so left recursion and cycles
// end) and every nonterminal used but never defined declared dynamic (so
// it fails, as it derives nothing here). A table of grammars with the
// known hard cases, then seeded random grammars within a time budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <sstream>

#include "analise/analise.h"
#include "analise/leitura.h"
#include "testing/dcg_aleatoria.h"
#include "testing/testing.h"

using namespace velcora;
using velcora::testing::PastaTemporaria;

namespace {

constexpr int kPalavras = 5;

struct Termo {
  std::string nome;
  int aridade;
  bool operator<(const Termo& o) const { return std::tie(nome, aridade) < std::tie(o.nome, o.aridade); }
};

// "np(N,G)" -> {np, 2}.
Termo termo(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  size_t p = t.find('(');
  if (p == std::string::npos) return {t, 0};
  return {t.substr(0, p), static_cast<int>(std::count(t.begin(), t.end(), ',')) + 1};
}

std::vector<std::string> termos_do_corpo(const std::string& corpo) {
  std::vector<std::string> r;
  std::string atual;
  int prof = 0;
  for (char c : corpo) {
    if (c == '(') ++prof;
    if (c == ')') --prof;
    if (c == ',' && prof == 0) {
      r.push_back(atual);
      atual.clear();
    } else if (c != '.') {
      atual += c;
    }
  }
  if (!atual.empty()) r.push_back(atual);
  return r;
}

// What phrase/2 accepts, one sentence a line, by length and then bytes.
std::string prolog(const std::string& gramatica, const std::filesystem::path& pasta) {
  std::set<Termo> definidos, usados;
  std::string inicio;
  std::istringstream linhas(gramatica);
  for (std::string linha; std::getline(linhas, linha);) {
    size_t seta = linha.find("-->");
    if (seta == std::string::npos) continue;
    Termo cabeca = termo(linha.substr(0, seta));
    definidos.insert(cabeca);
    std::string corpo = linha.substr(seta + 3);
    if (corpo.find('[') != std::string::npos) continue;
    if (inicio.empty()) {
      inicio = cabeca.nome;
      if (cabeca.aridade > 0) {
        inicio += "(_";
        for (int k = 1; k < cabeca.aridade; ++k) inicio += ",_";
        inicio += ")";
      }
    }
    for (const std::string& t : termos_do_corpo(corpo)) usados.insert(termo(t));
  }
  std::string pl = ":- style_check(-singleton).\n";
  for (const Termo& t : definidos) pl += ":- table " + t.nome + "/" + std::to_string(t.aridade + 2) + ".\n";
  for (const Termo& t : usados)
    if (!definidos.count(t)) pl += ":- dynamic " + t.nome + "/" + std::to_string(t.aridade + 2) + ".\n";
  pl += ":- include('" + (pasta / "g.dcg").string() + "').\n";
  pl += "main :- forall(between(1," + std::to_string(kPalavras) + ",N), (length(L,N), findall(L, phrase(" +
        (inicio.empty() ? "nada" : inicio) +
        ", L), Ls), sort(Ls, S), forall(member(X,S), (atomic_list_concat(X,' ',A), writeln(A))))).\n";
  velcora::testing::gravar(pasta / "g.dcg", velcora::testing::crlf(gramatica));
  velcora::testing::gravar(pasta / "principal.pl", pl);
  std::string comando = "swipl -q -g main -t halt '" + (pasta / "principal.pl").string() + "' > '" +
                        (pasta / "saida").string() + "' 2> '" + (pasta / "erros").string() + "'";
  EXPECT_EQ(std::system(comando.c_str()), 0) << velcora::testing::ler(pasta / "erros");
  std::vector<std::string> frases;
  std::istringstream saida(velcora::testing::ler(pasta / "saida"));
  for (std::string f; std::getline(saida, f);) frases.push_back(f);
  std::sort(frases.begin(), frases.end(), [](const std::string& a, const std::string& b) {
    auto n = [](const std::string& s) { return std::count(s.begin(), s.end(), ' '); };
    return n(a) != n(b) ? n(a) < n(b) : a < b;
  });
  std::string r;
  for (const std::string& f : frases) r += f + "\n";
  return r;
}

std::string velcora_gera(const std::string& gramatica, const std::filesystem::path& pasta) {
  velcora::testing::gravar(pasta / "g.dcg", velcora::testing::crlf(gramatica));
  Armazem a = ler_gramatica_para_analise(pasta / "g.dcg", Formalismo::DCG);
  OpcoesAnalise todas;
  todas.limite = 0;
  return texto_geracao(gerar(a, Formalismo::DCG, kPalavras, todas));
}

struct Caso {
  const char* nome;
  const char* gramatica;
};

const Caso kCasos[] = {
    {"recursao_a_esquerda",
     "s --> np, vp.\nnp --> np, pp.\nnp --> n.\npp --> p, np.\nvp --> v.\nn --> [joao].\nn --> [maria].\n"
     "p --> [de].\nv --> [corre].\n"},
    {"ciclo", "s --> a.\na --> a.\na --> b, b.\nb --> [x].\nb --> [y].\n"},
    {"ambiguidade", "s --> s, s.\ns --> [a].\ns --> [b].\n"},
    {"variaveis_partilhadas",
     "s --> np(N), vp(N).\nnp(N) --> det(N), n(N).\nvp(N) --> v(N).\ndet(sg) --> [o].\ndet(pl) --> [os].\n"
     "det(_) --> [um].\nn(sg) --> [gato].\nn(pl) --> [gatos].\nv(sg) --> [dorme].\nv(pl) --> [dormem].\n"},
    {"constantes_em_conflito", "s --> a(x), b(x).\ns --> a(y), b(Y).\na(x) --> [p].\na(y) --> [q].\nb(y) --> [r].\n"},
    {"linguagem_vazia", "s --> s, a.\na --> [x].\n"},
    {"regras_inalcancaveis", "s --> a.\na --> [x].\nz --> b.\nb --> [y].\n"},
    {"categoria_sem_definicao", "s --> a, c.\ns --> a.\na --> [x].\n"},
    {"variaveis_ligadas_entre_si", "s --> p(X,X).\np(a,Y) --> q(Y).\nq(b) --> [w].\nq(a) --> [v].\n"},
    {"aridades_distintas", "s --> a.\ns --> a(x), a.\na --> [p].\na(x) --> [q].\n"},
    {"variavel_anonima", "s --> a(_, _).\na(x, y) --> [p].\na(z, z) --> [q].\n"},
    {"ciclo_que_muda_argumentos", "s --> a(x).\na(x) --> a(y).\na(y) --> [w].\na(X) --> a(X).\na(z) --> b.\nb --> [v].\n"},
    {"inicio_com_argumentos", "s(N) --> a(N), a(N).\na(x) --> [p].\na(y) --> [q].\n"},
};

}  // namespace

TEST(AnaliseSwipl, TabelaDeGramaticas) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    EXPECT_EQ(velcora_gera(c.gramatica, pasta.caminho()), prolog(c.gramatica, pasta.caminho())) << c.gramatica;
  }
}

TEST(AnaliseSwipl, GramaticasAleatorias) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int feitas = 0;
  for (; feitas < 60 && std::chrono::steady_clock::now() < fim; ++feitas) {
    std::string g = velcora::testing::dcg_aleatoria(1000 + static_cast<unsigned>(feitas)).clausulas;
    SCOPED_TRACE(g);
    PastaTemporaria pasta;
    ASSERT_EQ(velcora_gera(g, pasta.caminho()), prolog(g, pasta.caminho()));
  }
  EXPECT_GE(feitas, 5);
}
