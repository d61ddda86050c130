// The exact counts' arithmetic against plain decimal arithmetic on strings:
// random values of one to several 64-bit digits, and the values where a
// carry crosses one or more whole digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "analise/contagem.h"

using velcora::Contagem;

namespace {

// Decimal strings, most significant digit first, no leading zero.
std::string somar(const std::string& a, const std::string& b) {
  std::string r;
  int vai = 0;
  for (size_t k = 0; k < std::max(a.size(), b.size()) || vai; ++k) {
    int s = vai;
    if (k < a.size()) s += a[a.size() - 1 - k] - '0';
    if (k < b.size()) s += b[b.size() - 1 - k] - '0';
    r += static_cast<char>('0' + s % 10);
    vai = s / 10;
  }
  std::reverse(r.begin(), r.end());
  return r;
}

std::string multiplicar(const std::string& a, const std::string& b) {
  if (a == "0" || b == "0") return "0";
  std::vector<int> d(a.size() + b.size(), 0);
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) d[i + j + 1] += (a[i] - '0') * (b[j] - '0');
  for (size_t k = d.size(); k-- > 1;) {
    d[k - 1] += d[k] / 10;
    d[k] %= 10;
  }
  std::string r;
  for (int x : d)
    if (!r.empty() || x) r += static_cast<char>('0' + x);
  return r;
}

int comparar(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

struct Par {
  Contagem c;
  std::string d;
};

Par de(std::uint64_t n) { return {Contagem(n), std::to_string(n)}; }

const std::uint64_t kMax = ~std::uint64_t(0);

}  // namespace

// Sums, products and multiply-accumulates of random values up to some 600
// bits, each checked digit by digit, and their order.
TEST(Contagem, AritmeticaContraDecimaisAleatorios) {
  std::mt19937_64 aleatorio(20261216);
  auto palavra = [&]() -> std::uint64_t {
    switch (aleatorio() % 4) {
      case 0: return aleatorio() % 1000;
      case 1: return kMax - aleatorio() % 3;  // carries on every digit
      default: return aleatorio();
    }
  };
  for (int rodada = 0; rodada < 300; ++rodada) {
    // A value of up to ten random factors and terms.
    auto valor = [&]() {
      Par p = de(palavra());
      for (int k = static_cast<int>(aleatorio() % 10); k > 0; --k) {
        Par x = de(palavra());
        if (aleatorio() % 2) {
          p.c = p.c * x.c;
          p.d = multiplicar(p.d, x.d);
        } else {
          p.c += x.c;
          p.d = somar(p.d, x.d);
        }
      }
      return p;
    };
    Par a = valor(), b = valor(), acc = valor();
    ASSERT_EQ(a.c.texto(), a.d);
    EXPECT_EQ((a.c + b.c).texto(), somar(a.d, b.d));
    EXPECT_EQ((a.c * b.c).texto(), multiplicar(a.d, b.d));
    acc.c.somar_produto(a.c, b.c);
    EXPECT_EQ(acc.c.texto(), somar(acc.d, multiplicar(a.d, b.d)));
    EXPECT_EQ(a.c <=> b.c, comparar(a.d, b.d) <=> 0);
    EXPECT_EQ(a.c == b.c, a.d == b.d);
    const bool cabe = comparar(a.d, std::to_string(kMax)) <= 0;
    EXPECT_EQ(a.c.em_64_bits().has_value(), cabe);
    if (cabe) {
      EXPECT_EQ(std::to_string(*a.c.em_64_bits()), a.d);
    }
  }
}

// Carries that run across whole digits, in both directions of the
// representation (one machine word, several digits), and results that fall
// back to one word compared equal to the word itself.
TEST(Contagem, VaiUmAtravesDeDigitos) {
  const std::string dois_64 = "18446744073709551616";
  const std::string max = std::to_string(kMax);
  struct Caso {
    const char* nome;
    Contagem valor;
    std::string esperado;
  };
  Contagem dois_128 = Contagem(kMax) * Contagem(kMax);  // (2^64 - 1)^2
  dois_128 += Contagem(kMax);
  dois_128 += Contagem(kMax);
  dois_128 += Contagem(1);  // now 2^128
  Contagem acumulado(kMax);
  acumulado.somar_produto(Contagem(kMax), Contagem(kMax));  // 2^128 - 2^64
  const Caso casos[] = {
      {"max + 1", Contagem(kMax) + Contagem(1), dois_64},
      {"1 + max", Contagem(1) + Contagem(kMax), dois_64},
      {"max * max", Contagem(kMax) * Contagem(kMax), multiplicar(max, max)},
      {"2^128", dois_128, multiplicar(dois_64, dois_64)},
      {"max + max * max", acumulado, somar(max, multiplicar(max, max))},
      {"2^128 * 2^128", dois_128 * dois_128, multiplicar(multiplicar(dois_64, dois_64), multiplicar(dois_64, dois_64))},
      {"0 * max", Contagem(0) * Contagem(kMax), "0"},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.valor.texto(), c.esperado) << c.nome;

  Contagem x(kMax);
  x += Contagem(1);
  EXPECT_FALSE(x.em_64_bits());
  EXPECT_GT(x, Contagem(kMax));
  EXPECT_EQ(Contagem(kMax) * Contagem(1), Contagem(kMax));  // back to one word: equal, same order
  EXPECT_EQ(Contagem(1) * Contagem(kMax), kMax);

  // A value added to or multiplied into itself.
  Contagem y = dois_128;
  y += y;
  EXPECT_EQ(y.texto(), somar(dois_128.texto(), dois_128.texto()));
  y = dois_128;
  y.somar_produto(y, y);
  EXPECT_EQ(y.texto(), somar(dois_128.texto(), multiplicar(dois_128.texto(), dois_128.texto())));

  // Infinity absorbs sums and nonzero products; zero times it is zero.
  EXPECT_TRUE((Contagem::infinita() + Contagem(1)).infinito());
  EXPECT_TRUE((dois_128 * Contagem::infinita()).infinito());
  EXPECT_TRUE((Contagem(0) * Contagem::infinita()).zero());
  EXPECT_GT(Contagem::infinita(), dois_128);
  EXPECT_EQ(Contagem::infinita().texto(), "infinitas");
}

// The 32-bit fallback of the digit product, for compilers without a 128-bit
// integer, against the 128-bit product where there is one.
TEST(Contagem, ProdutoPortatilDeDigitos) {
  std::mt19937_64 aleatorio(7);
  for (int k = 0; k < 10000; ++k) {
    std::uint64_t a = aleatorio(), b = aleatorio(), c = aleatorio(), d = aleatorio();
    if (k < 16) a = b = c = d = kMax - static_cast<std::uint64_t>(k % 2);
    std::uint64_t alto = 0;
    const std::uint64_t baixo = velcora::contagem_interna::multiplicar_somar_portatil(a, b, c, d, alto);
    const std::string esperado = somar(somar(multiplicar(std::to_string(a), std::to_string(b)), std::to_string(c)),
                                       std::to_string(d));
    ASSERT_EQ(somar(multiplicar(std::to_string(alto), "18446744073709551616"), std::to_string(baixo)), esperado)
        << a << " " << b << " " << c << " " << d;
  }
}
