// Exact counts of trees: a nonnegative integer of any size, or infinity
// (a cycle of the forest that a tree can go round any number of times).
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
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
  // Moves a value held in baixo_ into alto_, so the digits can grow.
  void abrir();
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

// Arithmetic on digits in base 2^64 (least significant first) that the
// caller keeps, for sums over many counts held in one array. `soma` grows as
// needed and may keep leading zero digits.
// soma += a
void somar_digitos(std::vector<std::uint64_t>& soma, const std::uint64_t* a, std::size_t an);
// soma += a * b
void somar_produto_digitos(std::vector<std::uint64_t>& soma, const std::uint64_t* a, std::size_t an,
                           const std::uint64_t* b, std::size_t bn);

}  // namespace contagem_interna

}  // namespace velcora
