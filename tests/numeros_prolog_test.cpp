// DCG arguments that are numbers compare by value as Prolog reads them. Each
// row of the table is what SWI-Prolog answers for the pair (checked against
// swipl itself when it is installed), and the analysis must answer the same.
#include <gtest/gtest.h>

#include <sstream>

#include "analise/analise.h"
#include "analise/leitura.h"
#include "analise/numeros_prolog.h"
#include "testing/swipl.h"
#include "testing/testing.h"

using namespace velcora;
using velcora::testing::PastaTemporaria;

namespace {

struct Par {
  const char* a;
  const char* b;
  bool unificam;
};

// Pairs of texts that Prolog reads as numbers (or, where noted, as no number
// at all), and whether they unify.
const Par kPares[] = {
    {"1.0", "1.00", true},       {"0x1F", "31", true},        {"-01", "-1", true},
    {"1_000", "1000", true},     {"1_000_000", "1000000", true}, {"0'a", "97", true},
    {"0' ", "32", true},         {"0''", "39", true},         {"0'''", "39", true},
    {"0b101", "5", true},        {"0o17", "15", true},        {"0x1f", "0x1F", true},
    {"0b1_0", "2", true},        {"0x1_F", "31", true},       {"16'1F", "31", true},
    {"36'zz", "1295", true},     {"2'101", "5", true},        {"16'1_F", "31", true},
    {"-0x1F", "-31", true},      {"-0", "0", true},           {"007", "7", true},
    {"1.0e10", "10000000000.0", true}, {"1e10", "1.0e10", true}, {"1E5", "100000.0", true},
    {"1.0E+5", "1.0e5", true},   {"1e-5", "1.0e-5", true},    {"123.456e-7", "1.23456e-5", true},
    {"00.5", "0.5", true},       {"01.0", "1.0", true},       {"1.0e010", "1.0e10", true},
    {"0.1", "0.10000000000000001", true}, {"1.00000000000000000001", "1.0", true},
    {"4.9e-324", "5.0e-324", true}, {"1.0e-400", "0.0", true}, {"0e0", "0.0", true},
    {"1.0Inf", "2.0Inf", true},  {"0.5Inf", "1.0Inf", true},  {"-1.0Inf", "-1.0Inf", true},
    {"1.5NaN", "1.9NaN", true},  {"-1.5NaN", "1.5NaN", true}, {"2r4", "1r2", true},
    {"4r2", "2", true},          {"-6r4", "-3r2", true},      {"-0r5", "0", true},
    {"1r1_0", "1r10", true},
    {"123456789012345678901234567890", "0x18EE90FF6C373E0EE4E3F0AD2", true},
    // Different types or values.
    {"1", "1.0", false},         {"0.0", "-0.0", false},      {"1.0Inf", "-1.0Inf", false},
    {"1r3", "0.3333333333333333", false}, {"10", "0x11", false}, {"1.5", "1.50000001", false},
};

// Texts that are no number: names as they stand (Prolog reads them as
// something else or refuses them).
const char* const kNaoNumeros[] = {"1_", "1__0", "0x", "0xG", "0b2", "0o8", "0X1F", "00x1", "0x_1", "1_000.0",
                                   "1.0_0", "1.e5", "1e", "1.0e", "1.0e+", "1_000e5", "1r0", "1R3", "1Inf",
                                   "1.0NaN", "2.5NaN", "1.0e309", "37'1", "0'ab", "--1", "+1", "a1", "1.0e5x"};

std::string chave(const std::string& texto) { return numero_prolog(texto).value_or(texto); }

}  // namespace

TEST(NumerosProlog, ParesUnificamComoNoProlog) {
  for (const Par& p : kPares) {
    EXPECT_TRUE(numero_prolog(p.a).has_value()) << p.a;
    EXPECT_TRUE(numero_prolog(p.b).has_value()) << p.b;
    EXPECT_EQ(chave(p.a) == chave(p.b), p.unificam) << p.a << " " << p.b << ": " << chave(p.a) << " " << chave(p.b);
  }
  for (const char* t : kNaoNumeros) EXPECT_EQ(numero_prolog(t), std::nullopt) << t;
}

// The table above is SWI-Prolog's own answer; each number is written as the
// system writes it back.
TEST(NumerosProlog, TabelaConfereComOSwipl) {
  if (!velcora::testing::tem_swipl()) GTEST_SKIP() << "swipl não está instalado";
  PastaTemporaria pasta;
  std::string programa = ":- set_prolog_flag(double_quotes, codes).\n";
  auto citar = [](const std::string& s) {
    std::string r = "\"";
    for (char c : s) r += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return r + "\"";
  };
  for (const Par& p : kPares) programa += "par(" + citar(p.a) + ", " + citar(p.b) + ").\n";
  for (const char* t : kNaoNumeros) programa += "nao(" + citar(t) + ").\n";
  programa +=
      "ler(C, T) :- catch(term_string(T, C), _, fail).\n"
      "escrever(T) :- (number(T) -> format('~q', [T]) ; write('-')).\n"
      "verificar :- forall(par(A, B), (ler(A, X), ler(B, Y), (X = Y -> V = 1 ; V = 0),\n"
      "    escrever(X), write(' '), escrever(Y), format(' ~w~n', [V]))),\n"
      "  forall(nao(A), ((ler(A, X), number(X)) -> format('numero ~s~n', [A]) ; true)).\n";
  velcora::testing::gravar(pasta / "pares.pl", programa);
  velcora::testing::SaidaSwipl s = velcora::testing::executar_swipl(pasta / "pares.pl", "verificar");
  ASSERT_EQ(s.codigo, 0) << s.mensagens;
  std::string esperado;
  for (const Par& p : kPares)
    esperado += chave(p.a) + " " + chave(p.b) + " " + (p.unificam ? "1" : "0") + "\n";
  EXPECT_EQ(s.saida, esperado);
}

// In a grammar: arguments written differently unify when Prolog's values do.
TEST(NumerosProlog, AnaliseUnificaPeloValor) {
  struct Caso {
    const char* a;
    const char* b;
    bool aceita;
  } casos[] = {{"1.0", "1.00", true}, {"0x1F", "31", true}, {"-01", "-1", true}, {"1_000", "1000", true},
               {"1", "1.0", false},   {"0.0", "-0.0", false}, {"1.0e10", "10000000000.0", true}};
  for (const Caso& c : casos) {
    PastaTemporaria pasta;
    const std::string gramatica = std::string("s --> a(X), b(X).\na(") + c.a + ") --> [x].\nb(" + c.b + ") --> [y].\n";
    velcora::testing::gravar(pasta / "g.dcg", velcora::testing::crlf(gramatica));
    const Armazem armazem = ler_gramatica_para_analise(pasta / "g.dcg", Formalismo::DCG);
    ResultadoAnalise r = analisar(armazem, Formalismo::DCG, {"x", "y"});
    EXPECT_EQ(r.total, c.aceita ? 1u : 0u) << gramatica;
  }
}
