// Reading Prolog's number syntax into one canonical text per value.
//
// The text is read in one pass by its shape: an optional "-", then a special
// form chosen by its first characters (0', 0x/0o/0b, R'), or decimal digits
// followed by nothing (an integer), "r" (a rational), or "." / "e" (a float,
// with the Inf and NaN suffixes). Integers of any size are converted with
// base-10^9 limbs; floats are read by strtod_l in the C locale, which rounds
// correctly, and printed back in the shortest digits (to_chars).
#include "analise/numeros_prolog.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>
#include <locale.h>
#include <vector>

namespace velcora {

namespace {

// A non-negative integer of any size, as base-10^9 limbs, least significant first.
struct Inteiro {
  std::vector<uint32_t> limbs{0};

  void multiplicar_somar(uint32_t fator, uint32_t parcela) {
    uint64_t vai = parcela;
    for (uint32_t& l : limbs) {
      const uint64_t v = static_cast<uint64_t>(l) * fator + vai;
      l = static_cast<uint32_t>(v % 1000000000u);
      vai = v / 1000000000u;
    }
    while (vai) {
      limbs.push_back(static_cast<uint32_t>(vai % 1000000000u));
      vai /= 1000000000u;
    }
  }

  bool zero() const { return limbs.size() == 1 && limbs[0] == 0; }

  std::string decimal() const {
    std::string s = std::to_string(limbs.back());
    for (size_t i = limbs.size() - 1; i-- > 0;) {
      const std::string parte = std::to_string(limbs[i]);
      s += std::string(9 - parte.size(), '0') + parte;
    }
    return s;
  }

  // The value when it fits in 128 bits.
  std::optional<unsigned __int128> pequeno() const {
    unsigned __int128 v = 0;
    for (size_t i = limbs.size(); i-- > 0;) {
      const unsigned __int128 antes = v;
      v = v * 1000000000u + limbs[i];
      if ((v - limbs[i]) / 1000000000u != antes) return std::nullopt;
    }
    return v;
  }
};

int valor_digito(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

// Digits of `base` at `pos`, single "_" allowed between two digits, into
// `valor`; at least one digit. Leaves `pos` after the last digit.
bool ler_digitos(std::string_view t, size_t& pos, int base, Inteiro& valor) {
  size_t n = 0;
  while (pos < t.size()) {
    const char c = t[pos];
    if (c == '_' && n > 0 && pos + 1 < t.size() && valor_digito(t[pos + 1]) < base) {
      ++pos;
      continue;
    }
    const int d = valor_digito(c);
    if (d >= base) break;
    valor.multiplicar_somar(static_cast<uint32_t>(base), static_cast<uint32_t>(d));
    ++pos;
    ++n;
  }
  return n > 0;
}

bool eh_digito(char c) { return c >= '0' && c <= '9'; }

// Decimal digits without groups at `pos`; at least one.
size_t pular_digitos(std::string_view t, size_t pos) {
  while (pos < t.size() && eh_digito(t[pos])) ++pos;
  return pos;
}

std::string decimal_128(unsigned __int128 v) {
  if (v == 0) return "0";
  std::string s;
  while (v) {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  }
  return s;
}

std::string inteiro(bool negativo, const Inteiro& v) { return (negativo && !v.zero() ? "-" : "") + v.decimal(); }

// The shortest scientific form of `v` that reads back as `v`. A standard
// library without to_chars for floats (the browser build's) tries each
// precision in turn, in the classic locale whatever the program's.
std::string cientifico_mais_curto(double v) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  char buf[64];
  auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  (void)erro;
  return std::string(buf, fim);
#else
  std::string texto;
  for (int precisao = 0; precisao <= 17; ++precisao) {
    std::ostringstream escrito;
    escrito.imbue(std::locale::classic());
    escrito << std::scientific << std::setprecision(precisao) << v;
    texto = escrito.str();
    std::istringstream lido(texto);
    lido.imbue(std::locale::classic());
    double de_volta = 0;
    if (lido >> de_volta && de_volta == v) break;
  }
  return texto;
#endif
}

// The float as the system prints it: the shortest digits that read back, in
// fixed notation for exponents from -4 to 14, otherwise d.ddde+X; always with
// a ".".
std::string texto_float(double v) {
  if (std::isnan(v)) return "1.5NaN";
  if (std::isinf(v)) return v < 0 ? "-1.0Inf" : "1.0Inf";
  std::string cientifico = cientifico_mais_curto(v);  // "-1.2345e+20"
  const bool negativo = cientifico[0] == '-';
  if (negativo) cientifico.erase(0, 1);
  const size_t e = cientifico.find('e');
  std::string digitos = cientifico.substr(0, e);
  if (digitos.size() > 1) digitos.erase(1, 1);  // drop the "."
  const int expoente = std::stoi(cientifico.substr(e + 1));
  std::string s;
  if (expoente >= -4 && expoente < 15) {
    if (expoente < 0) {
      s = "0." + std::string(static_cast<size_t>(-expoente - 1), '0') + digitos;
    } else {
      const size_t inteiros = static_cast<size_t>(expoente) + 1;
      if (digitos.size() <= inteiros) s = digitos + std::string(inteiros - digitos.size(), '0') + ".0";
      else s = digitos.substr(0, inteiros) + "." + digitos.substr(inteiros);
    }
  } else {
    s = digitos.substr(0, 1) + "." + (digitos.size() > 1 ? digitos.substr(1) : "0") + "e" +
        (expoente < 0 ? "-" : "+") + std::to_string(std::abs(expoente));
  }
  return (negativo ? "-" : "") + s;
}

// A decimal float read in the C locale whatever the process's locale is (a
// window's locale may write the decimal point as ","). A result too small
// reads as the nearest subnormal or zero, as in Prolog; one too large is no
// number.
std::optional<double> ler_double(const std::string& t) {
  char* fim = nullptr;
#ifdef _WIN32
  static const _locale_t c = _create_locale(LC_ALL, "C");
  const double v = _strtod_l(t.c_str(), &fim, c);
#else
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  const double v = strtod_l(t.c_str(), &fim, c);
#endif
  if (fim != t.c_str() + t.size() || std::isinf(v)) return std::nullopt;
  return v;
}

std::optional<std::string> sem_sinal(std::string_view t, bool negativo) {
  if (t.empty() || !eh_digito(t[0])) return std::nullopt;
  // 0'c: a character code.
  if (t.size() >= 3 && t[0] == '0' && t[1] == '\'') {
    std::string_view c = t.substr(2);
    int codigo = -1;
    if (c == "'" || c == "''") codigo = '\'';
    else if (c.size() == 1 && c[0] != '\\' && static_cast<unsigned char>(c[0]) >= 0x20 && c[0] != 0x7f &&
             static_cast<unsigned char>(c[0]) < 0x80)
      codigo = c[0];
    if (codigo < 0) return std::nullopt;
    return (negativo ? "-" : "") + std::to_string(codigo);
  }
  // 0x, 0o, 0b.
  if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'o' || t[1] == 'b')) {
    const int base = t[1] == 'x' ? 16 : t[1] == 'o' ? 8 : 2;
    size_t pos = 2;
    Inteiro v;
    if (!ler_digitos(t, pos, base, v) || pos != t.size()) return std::nullopt;
    return inteiro(negativo, v);
  }
  size_t pos = 0;
  Inteiro v;
  ler_digitos(t, pos, 10, v);
  if (pos == t.size()) return inteiro(negativo, v);
  const bool agrupado = t.substr(0, pos).find('_') != std::string_view::npos;
  const char c = t[pos];
  // R'digits.
  if (c == '\'') {
    const std::optional<unsigned __int128> base = v.pequeno();
    if (agrupado || !base || *base < 2 || *base > 36) return std::nullopt;
    ++pos;
    Inteiro r;
    if (!ler_digitos(t, pos, static_cast<int>(*base), r) || pos != t.size()) return std::nullopt;
    return inteiro(negativo, r);
  }
  // NrD.
  if (c == 'r') {
    ++pos;
    if (pos >= t.size() || !eh_digito(t[pos])) return std::nullopt;
    Inteiro d;
    if (!ler_digitos(t, pos, 10, d) || pos != t.size() || d.zero()) return std::nullopt;
    const std::optional<unsigned __int128> n128 = v.pequeno(), d128 = d.pequeno();
    if (!n128 || !d128) return std::string(negativo ? "-" : "") + std::string(t);
    unsigned __int128 a = *n128, b = *d128;
    while (b) {
      const unsigned __int128 r = a % b;
      a = b;
      b = r;
    }
    const unsigned __int128 num = *n128 / a, den = *d128 / a;
    const std::string sinal = negativo && num != 0 ? "-" : "";
    if (den == 1) return sinal + decimal_128(num);
    return sinal + decimal_128(num) + "r" + decimal_128(den);
  }
  // Floats: no digit groups anywhere.
  if (agrupado || (c != '.' && c != 'e' && c != 'E')) return std::nullopt;
  size_t fim = pos;
  if (c == '.') {
    fim = pular_digitos(t, pos + 1);
    if (fim == pos + 1) return std::nullopt;
    const std::string_view resto = t.substr(fim);
    if (resto == "Inf") return negativo ? "-1.0Inf" : "1.0Inf";
    if (resto == "NaN") {
      const std::optional<double> m = ler_double(std::string(t.substr(0, fim)));
      if (!m || !(*m > 1.0 && *m < 2.0)) return std::nullopt;
      return "1.5NaN";
    }
  }
  if (fim < t.size()) {
    if (t[fim] != 'e' && t[fim] != 'E') return std::nullopt;
    size_t p = fim + 1;
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
    const size_t digitos = pular_digitos(t, p);
    if (digitos == p || digitos != t.size()) return std::nullopt;
  }
  const std::optional<double> d = ler_double(std::string(t));
  if (!d) return std::nullopt;
  return texto_float(negativo ? -*d : *d);
}

}  // namespace

std::optional<std::string> numero_prolog(std::string_view texto) {
  const bool negativo = !texto.empty() && texto[0] == '-';
  return sem_sinal(negativo ? texto.substr(1) : texto, negativo);
}

}  // namespace velcora
