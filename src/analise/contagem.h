// Exact counts of trees: a nonnegative integer of any size, or infinity
// (a cycle of the forest that a tree can go round any number of times).
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace velcora {

class Contagem {
 public:
  Contagem(std::uint64_t n = 0) : baixo_(n) {}  // NOLINT: a count is read as a number
  static Contagem infinita();
  // The value of n digits in base 2^64, least significant first.
  static Contagem de_digitos(const std::uint64_t* d, std::size_t n);

  bool infinito() const { return infinito_; }
  bool zero() const { return !infinito_ && alto_.empty() && baixo_ == 0; }
  // The value when it is finite and fits in 64 bits.
  std::optional<std::uint64_t> em_64_bits() const;
  // The decimal digits, or "infinitas".
  std::string texto() const;

  Contagem& operator+=(const Contagem& o);
  friend Contagem operator+(Contagem a, const Contagem& b) { return a += b; }
  friend Contagem operator*(const Contagem& a, const Contagem& b);
  // *this += a * b, in place: no temporary, and no allocation once the
  // digits have room.
  void somar_produto(const Contagem& a, const Contagem& b);

  friend bool operator==(const Contagem& a, const Contagem& b) = default;
  friend std::strong_ordering operator<=>(const Contagem& a, const Contagem& b);
  friend bool operator==(const Contagem& a, std::uint64_t b) { return a == Contagem(b); }
  friend std::strong_ordering operator<=>(const Contagem& a, std::uint64_t b) { return a <=> Contagem(b); }

 private:
  // The digits in base 2^64, least significant first, and how many.
  const std::uint64_t* digitos(std::size_t& n) const;
  // Moves a value held in baixo_ into alto_ with room for adding a term of
  // `largura` digits in place.
  void abrir(std::size_t largura);
  // Drops leading zero digits; a value that fits in 64 bits goes back to
  // baixo_.
  void normalizar();

  // A value below 2^64 is baixo_ with alto_ empty, so most counts never
  // allocate; a larger one is alto_ (base 2^64, least significant first, no
  // leading zero digit, at least two digits) with baixo_ zero. Infinity has
  // both empty.
  std::uint64_t baixo_ = 0;
  std::vector<std::uint64_t> alto_;
  bool infinito_ = false;
};

namespace contagem_interna {

// a * b + c + d as 128 bits: returns the low half, the high half in
// `alto`. By 32-bit pieces, portable: the arithmetic where the compiler has
// no 128-bit integer.
std::uint64_t multiplicar_somar_portatil(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d,
                                         std::uint64_t& alto);

// a * b + c + vai; the high half goes back into vai. Never overflows:
// (2^64 - 1)^2 + 2 (2^64 - 1) = 2^128 - 1.
inline std::uint64_t mac(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t& vai) {
#if defined(__SIZEOF_INT128__)
  __extension__ using u128 = unsigned __int128;
  // The halves added one at a time: the compiler then adds each carry
  // into the high half with one instruction.
  const u128 p = static_cast<u128>(a) * b;
  std::uint64_t baixo = static_cast<std::uint64_t>(p), alto = static_cast<std::uint64_t>(p >> 64);
  baixo += c;
  alto += baixo < c;
  baixo += vai;
  alto += baixo < vai;
  vai = alto;
  return baixo;
#else
  std::uint64_t alto;
  const std::uint64_t baixo = multiplicar_somar_portatil(a, b, c, vai, alto);
  vai = alto;
  return baixo;
#endif
}

// Digits in base 2^64, least significant first, added in place into d,
// which must have room for the result: one digit more than the wider of its
// value and the term is enough for one addition, and for the sum of fewer
// than 2^64 terms each below 2^(64 w), w + 1 digits in all. The loops check
// no bound.
inline void propagar_em(std::uint64_t* d, std::size_t k, std::uint64_t vai) {
  for (; vai; ++k) {
    d[k] += vai;
    vai = d[k] < vai;
  }
}
// d += a
inline void somar_em(std::uint64_t* d, const std::uint64_t* a, std::size_t an) {
  std::uint64_t vai = 0;
  for (std::size_t k = 0; k < an; ++k) {
    const std::uint64_t s = d[k] + a[k];
    const std::uint64_t v = s < a[k];
    d[k] = s + vai;
    vai = v + (d[k] < s);
  }
  propagar_em(d, an, vai);
}
// d += a * b, a row per digit of the shorter factor.
inline void somar_produto_em(std::uint64_t* d, const std::uint64_t* a, std::size_t an, const std::uint64_t* b,
                             std::size_t bn) {
  if (an > bn) {
    std::swap(a, b);
    std::swap(an, bn);
  }
  for (std::size_t i = 0; i < an; ++i) {
    std::uint64_t vai = 0;
    const std::uint64_t ai = a[i];
    std::uint64_t* di = d + i;
    for (std::size_t j = 0; j < bn; ++j) di[j] = mac(ai, b[j], di[j], vai);
    std::uint64_t* p = di + bn;
    *p += vai;
    if (*p < vai)
      while (++*++p == 0) {
      }
  }
}

}  // namespace contagem_interna

}  // namespace velcora
