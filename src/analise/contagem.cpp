// Schoolbook arithmetic in base 2^32: the counts reach a few hundred digits
// at most (Catalan(199) has 117), so nothing faster pays.
#include "analise/contagem.h"

#include <algorithm>

namespace velcora {

Contagem::Contagem(std::uint64_t n) {
  while (n) {
    d_.push_back(static_cast<std::uint32_t>(n));
    n >>= 32;
  }
}

Contagem Contagem::infinita() {
  Contagem c;
  c.infinito_ = true;
  return c;
}

std::optional<std::uint64_t> Contagem::em_64_bits() const {
  if (infinito_ || d_.size() > 2) return std::nullopt;
  std::uint64_t n = 0;
  for (size_t k = d_.size(); k-- > 0;) n = (n << 32) | d_[k];
  return n;
}

std::string Contagem::texto() const {
  if (infinito_) return "infinitas";
  if (d_.empty()) return "0";
  std::vector<std::uint32_t> v = d_;
  std::string s;
  while (!v.empty()) {
    // Divides by 10^9 and keeps the remainder's nine digits.
    std::uint64_t resto = 0;
    for (size_t k = v.size(); k-- > 0;) {
      std::uint64_t atual = (resto << 32) | v[k];
      v[k] = static_cast<std::uint32_t>(atual / 1'000'000'000u);
      resto = atual % 1'000'000'000u;
    }
    while (!v.empty() && v.back() == 0) v.pop_back();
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
  if (d_.size() < o.d_.size()) d_.resize(o.d_.size(), 0);
  std::uint64_t vai = 0;
  for (size_t k = 0; k < d_.size(); ++k) {
    std::uint64_t s = std::uint64_t(d_[k]) + (k < o.d_.size() ? o.d_[k] : 0) + vai;
    d_[k] = static_cast<std::uint32_t>(s);
    vai = s >> 32;
    if (!vai && k >= o.d_.size()) break;
  }
  if (vai) d_.push_back(static_cast<std::uint32_t>(vai));
  return *this;
}

Contagem operator*(const Contagem& a, const Contagem& b) {
  if (a.zero() || b.zero()) return Contagem();
  if (a.infinito_ || b.infinito_) return Contagem::infinita();
  Contagem r;
  r.d_.assign(a.d_.size() + b.d_.size(), 0);
  for (size_t i = 0; i < a.d_.size(); ++i) {
    std::uint64_t vai = 0;
    for (size_t j = 0; j < b.d_.size(); ++j) {
      std::uint64_t t = std::uint64_t(a.d_[i]) * b.d_[j] + r.d_[i + j] + vai;
      r.d_[i + j] = static_cast<std::uint32_t>(t);
      vai = t >> 32;
    }
    r.d_[i + b.d_.size()] = static_cast<std::uint32_t>(vai);
  }
  while (!r.d_.empty() && r.d_.back() == 0) r.d_.pop_back();
  return r;
}

void Contagem::somar_produto(const Contagem& a, const Contagem& b) {
  if (a.zero() || b.zero() || infinito_) return;
  if (a.infinito_ || b.infinito_) {
    *this = infinita();
    return;
  }
  if (d_.size() < a.d_.size() + b.d_.size() + 1) d_.resize(a.d_.size() + b.d_.size() + 1, 0);
  for (size_t i = 0; i < a.d_.size(); ++i) {
    std::uint64_t vai = 0;
    size_t j = 0;
    for (; j < b.d_.size(); ++j) {
      std::uint64_t t = std::uint64_t(a.d_[i]) * b.d_[j] + d_[i + j] + vai;
      d_[i + j] = static_cast<std::uint32_t>(t);
      vai = t >> 32;
    }
    for (size_t k = i + j; vai; ++k) {
      if (k == d_.size()) d_.push_back(0);
      std::uint64_t t = std::uint64_t(d_[k]) + vai;
      d_[k] = static_cast<std::uint32_t>(t);
      vai = t >> 32;
    }
  }
  while (!d_.empty() && d_.back() == 0) d_.pop_back();
}

std::strong_ordering operator<=>(const Contagem& a, const Contagem& b) {
  if (a.infinito_ || b.infinito_) return a.infinito_ <=> b.infinito_;
  if (a.d_.size() != b.d_.size()) return a.d_.size() <=> b.d_.size();
  for (size_t k = a.d_.size(); k-- > 0;)
    if (a.d_[k] != b.d_[k]) return a.d_[k] <=> b.d_[k];
  return std::strong_ordering::equal;
}

}  // namespace velcora
