// Windows-1252 <-> UTF-8. Written by hand because the common converters reject
// the five undefined bytes, and a user's file must survive an open and a save.
#include "store/cp1252.h"

#include <algorithm>

#include <cstdint>

namespace velcora {

namespace {

// Code points of bytes 0x80..0x9F; undefined bytes map to the C1 control of
// the same value.
constexpr char32_t kAlto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char byte_de(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kAlto[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

void acrescentar_utf8(std::string& saida, char32_t c) {
  if (c < 0x80) {
    saida += static_cast<char>(c);
  } else if (c < 0x800) {
    saida += static_cast<char>(0xC0 | (c >> 6));
    saida += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    saida += static_cast<char>(0xE0 | (c >> 12));
    saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `i`, advancing it; returns -1 when malformed
// (then `i` has moved past one byte).
long decodificar(std::string_view s, size_t& i) {
  auto b = static_cast<uint8_t>(s[i++]);
  if (b < 0x80) return b;
  int resto;
  long c;
  if (b >= 0xC2 && b <= 0xDF) { resto = 1; c = b & 0x1F; }
  else if (b >= 0xE0 && b <= 0xEF) { resto = 2; c = b & 0x0F; }
  else if (b >= 0xF0 && b <= 0xF4) { resto = 3; c = b & 0x07; }
  else return -1;
  size_t j = i;
  for (int k = 0; k < resto; ++k, ++j) {
    if (j >= s.size() || (static_cast<uint8_t>(s[j]) & 0xC0) != 0x80) return -1;
    c = (c << 6) | (static_cast<uint8_t>(s[j]) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  static constexpr long kMinimo[4] = {0, 0x80, 0x800, 0x10000};
  if (c < kMinimo[resto] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return -1;
  i = j;
  return c;
}

}  // namespace

std::string cp1252(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  size_t i = 0;
  while (i < texto.size()) {
    // ASCII is the same in both; its runs are copied whole, as traces are mostly ASCII.
    size_t fim = i;
    while (fim < texto.size() && static_cast<uint8_t>(texto[fim]) < 0x80) ++fim;
    saida.append(texto, i, fim - i);
    if (fim == texto.size()) break;
    i = fim;
    long c = decodificar(texto, i);
    saida += c < 0 ? '?' : byte_de(static_cast<char32_t>(c));
  }
  return saida;
}

std::string utf8(std::string_view bytes) {
  std::string saida;
  saida.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    auto b = static_cast<uint8_t>(ch);
    acrescentar_utf8(saida, b >= 0x80 && b < 0xA0 ? kAlto[b - 0x80] : b);
  }
  return saida;
}

bool eh_utf8_valido(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size())
    if (decodificar(bytes, i) < 0) return false;
  return true;
}

std::string texto_em_cp1252(std::string_view bytes) {
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return !ascii && eh_utf8_valido(bytes) ? cp1252(bytes) : std::string(bytes);
}

}  // namespace velcora
