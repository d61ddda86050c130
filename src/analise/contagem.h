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
  Contagem(std::uint64_t n = 0);  // NOLINT: a count is read as a number
  static Contagem infinita();

  bool infinito() const { return infinito_; }
  bool zero() const { return !infinito_ && d_.empty(); }
  // The value when it is finite and fits in 64 bits.
  std::optional<std::uint64_t> em_64_bits() const;
  // The decimal digits, or "infinitas".
  std::string texto() const;

  Contagem& operator+=(const Contagem& o);
  friend Contagem operator+(Contagem a, const Contagem& b) { return a += b; }
  friend Contagem operator*(const Contagem& a, const Contagem& b);
  // *this += a * b, without a temporary.
  void somar_produto(const Contagem& a, const Contagem& b);

  friend bool operator==(const Contagem& a, const Contagem& b) = default;
  friend std::strong_ordering operator<=>(const Contagem& a, const Contagem& b);
  friend bool operator==(const Contagem& a, std::uint64_t b) { return a == Contagem(b); }
  friend std::strong_ordering operator<=>(const Contagem& a, std::uint64_t b) { return a <=> Contagem(b); }

 private:
  std::vector<std::uint32_t> d_;  // base 2^32, least significant first, no leading zero
  bool infinito_ = false;
};

}  // namespace velcora
