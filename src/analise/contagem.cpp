// Schoolbook arithmetic in base 2^64: the counts reach a few hundred bits at
// most (Catalan(199) has 390, seven digits), so nothing asymptotically
// faster pays; what pays is not allocating. A digit product is one 128-bit
// multiplication where the compiler has the type, four 32-bit ones where it
// does not. Counts below 2^64, most of those a forest holds, are one machine
// word with no digits on the heap.
#include "analise/contagem.h"

#include <algorithm>

namespace velcora {

namespace contagem_interna {

// Builds the product from four 32-bit partial products. With a and b both 2^64 - 1, meio is
// exactly 2^32, which carries 1 into alto: baixo is 1 and alto is 2^64 - 2 before c and d are
// added.
std::uint64_t multiplicar_somar_portatil(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d,
                                         std::uint64_t& alto) {
  constexpr std::uint64_t m = 0xFFFFFFFFu;
  const std::uint64_t a0 = a & m, a1 = a >> 32, b0 = b & m, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t meio = (p00 >> 32) + (p01 & m) + (p10 & m);
  std::uint64_t baixo = (meio << 32) | (p00 & m);
  alto = p11 + (p01 >> 32) + (p10 >> 32) + (meio >> 32);
  // An unsigned sum that wraps ends up smaller than its addend, so each comparison yields the
  // carry.
  baixo += c;
  alto += baixo < c;
  baixo += d;
  alto += baixo < d;
  return baixo;
}

}  // namespace contagem_interna

Contagem Contagem::de_digitos(const std::uint64_t* d, std::size_t n) {
  while (n > 0 && d[n - 1] == 0) --n;
  Contagem c;
  if (n == 1) c.baixo_ = d[0];
  if (n > 1) c.alto_.assign(d, d + n);
  return c;
}

Contagem Contagem::infinita() {
  Contagem c;
  c.infinito_ = true;
  return c;
}

// Infinity also gives n = 0, so callers rule it out first. The pointer is into this object, and
// changing its digits can invalidate it.
const std::uint64_t* Contagem::digitos(std::size_t& n) const {
  if (!alto_.empty()) {
    n = alto_.size();
    return alto_.data();
  }
  n = baixo_ != 0 ? 1 : 0;
  return &baixo_;
}

// Suspends the representation rule (a leading zero digit may remain) until normalizar runs.
void Contagem::abrir(std::size_t largura) {
  if (alto_.empty()) {
    alto_.push_back(baixo_);
    baixo_ = 0;
  }
  alto_.resize(std::max(alto_.size(), largura) + 1, 0);
}

void Contagem::normalizar() {
  while (!alto_.empty() && alto_.back() == 0) alto_.pop_back();
  // Keeps each value in one form, {5, 0} becoming baixo_ = 5; the defaulted == and the length test
  // in <=> depend on it.
  if (alto_.size() <= 1) {
    baixo_ = alto_.empty() ? 0 : alto_[0];
    alto_.clear();
  }
}

std::optional<std::uint64_t> Contagem::em_64_bits() const {
  if (infinito_ || !alto_.empty()) return std::nullopt;
  return baixo_;
}

std::string Contagem::texto() const {
  if (infinito_) return "infinitas";
  std::size_t n;
  const std::uint64_t* d = digitos(n);
  if (n == 0) return "0";
  // Base 2^32 pieces, divided by 10^9 again and again, each remainder
  // nine decimal digits.
  std::vector<std::uint32_t> v;
  for (std::size_t k = 0; k < n; ++k) {
    v.push_back(static_cast<std::uint32_t>(d[k]));
    v.push_back(static_cast<std::uint32_t>(d[k] >> 32));
  }
  while (!v.empty() && v.back() == 0) v.pop_back();
  std::string s;
  while (!v.empty()) {
    std::uint64_t resto = 0;
    for (std::size_t k = v.size(); k-- > 0;) {
      // resto is below 10^9, so the quotient fits in 32 bits.
      std::uint64_t atual = (resto << 32) | v[k];
      v[k] = static_cast<std::uint32_t>(atual / 1'000'000'000u);
      resto = atual % 1'000'000'000u;
    }
    while (!v.empty() && v.back() == 0) v.pop_back();
    // Always nine digits, lowest first, to keep inner zeros: 10^9 + 5 gives "500000000" then
    // "100000000", and trimming and reversing leave "1000000005".
    for (int k = 0; k < 9; ++k) {
      s += static_cast<char>('0' + resto % 10);
      resto /= 10;
    }
  }
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  std::reverse(s.begin(), s.end());
  return s;
}

Contagem& Contagem::operator+=(const Contagem& o) {
  if (infinito_ || o.infinito_) return *this = infinita();
  if (alto_.empty() && o.alto_.empty()) {
    const std::uint64_t s = baixo_ + o.baixo_;
    if (s >= baixo_) {
      baixo_ = s;
    } else {
      // The sum wrapped, so the carry is the second digit: (2^64 - 1) + 1 is {0, 1}.
      alto_ = {s, 1};
      baixo_ = 0;
    }
    return *this;
  }
  // abrir may reallocate the digits that od would point to, so adding a value to itself goes
  // through a copy.
  if (&o == this) return *this += Contagem(o);
  std::size_t on;
  const std::uint64_t* od = o.digitos(on);
  abrir(on);
  contagem_interna::somar_em(alto_.data(), od, on);
  normalizar();
  return *this;
}

Contagem operator*(const Contagem& a, const Contagem& b) {
  Contagem r;
  r.somar_produto(a, b);
  return r;
}

void Contagem::somar_produto(const Contagem& a, const Contagem& b) {
  // Tested before infinity, so zero times infinity adds nothing.
  if (a.zero() || b.zero() || infinito_) return;
  if (a.infinito_ || b.infinito_) {
    *this = infinita();
    return;
  }
  // The factors are copied because abrir would change them while they are being read; the nested
  // call then sees no aliasing.
  if (&a == this || &b == this) {
    const Contagem x = a, y = b;
    somar_produto(x, y);
    return;
  }
  if (alto_.empty() && a.alto_.empty() && b.alto_.empty()) {
    std::uint64_t vai = 0;
    const std::uint64_t baixo = contagem_interna::mac(a.baixo_, b.baixo_, baixo_, vai);
    if (vai == 0) {
      baixo_ = baixo;
    } else {
      alto_ = {baixo, vai};
      baixo_ = 0;
    }
    return;
  }
  std::size_t an, bn;
  const std::uint64_t* ad = a.digitos(an);
  const std::uint64_t* bd = b.digitos(bn);
  // The product has at most an + bn digits; abrir's extra one takes the carry of the sum.
  abrir(an + bn);
  contagem_interna::somar_produto_em(alto_.data(), ad, an, bd, bn);
  normalizar();
}

std::strong_ordering operator<=>(const Contagem& a, const Contagem& b) {
  // Infinity has no digits and would compare as zero below; here false < true puts it above every
  // finite count.
  if (a.infinito_ || b.infinito_) return a.infinito_ <=> b.infinito_;
  std::size_t an, bn;
  const std::uint64_t* ad = a.digitos(an);
  const std::uint64_t* bd = b.digitos(bn);
  // Without leading zeros, more digits means a larger value.
  if (an != bn) return an <=> bn;
  for (std::size_t k = an; k-- > 0;)
    if (ad[k] != bd[k]) return ad[k] <=> bd[k];
  return std::strong_ordering::equal;
}

}  // namespace velcora
