// The spelling of the names of the kept lines. One walk over each kept line
// as the file holds it: a kept identifier character goes to both the name and
// its spelling, a dropped letter to the spelling only, a dropped visible
// character to the spelling when the name goes on after it ("d'água"), and a
// kept sign or blank ends the name.
#include "readers/grafias_lidas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string_view>

#include "store/caracteres.h"
#include "store/cp1252.h"
#include "store/tutorial.h"

namespace velcora {

namespace {

// A Windows-1252 letter outside ASCII: those with diacritics, the ligatures,
// ß, ª, º and µ; not the signs of the same range (× ÷ ¿ € ...).
bool letra_nao_ascii(unsigned char c) {
  switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
      return true;
    default:
      return c >= 0xC0 && c != 0xD7 && c != 0xF7;
  }
}

// The length of the UTF-8 sequence that begins with `c` (1 for a byte that
// does not begin one).
size_t comprimento_utf8(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

void anotar_grafias(const LinhasLidas& lidas, const ModoDeCorte& modo, Grafias& grafias) {
  const std::string& texto = lidas.texto;
  const bool em_utf8 = eh_utf8_valido(texto);
  // What each byte is, looked up once a byte, as the cut does: bit 0, a
  // kept identifier character; bit 1, a kept byte that ends a name.
  std::array<uint8_t, 256> classe{};
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    if (!mantido(modo, ch)) continue;
    classe[c] = eh_identificador(ch) ? 1 : (ch == ' ' && modo.brancos_juntam ? 0 : 2);
  }
  // Calls ver(nome, grafia) for every name of the kept lines, in file order.
  auto percorrer = [&](auto&& ver) {
    // `pendente`: the visible characters dropped since the name's last kept
    // character or letter, which belong to the spelling only if the name goes on.
    std::string nome, grafia, pendente;
    auto fechar = [&] {
      if (!nome.empty()) ver(std::string_view(nome), std::string_view(grafia));
      nome.clear();
      grafia.clear();
      pendente.clear();
    };
    for (size_t inicio : lidas.inicio_no_texto) {
      for (size_t i = inicio; i < texto.size() && texto[i] != CR;) {
        const char c = texto[i];
        const uint8_t k = classe[static_cast<unsigned char>(c)];
        if (k == 1) {
          nome += c;
          if (!pendente.empty()) grafia += pendente, pendente.clear();
          grafia += c;
          ++i;
          continue;
        }
        if (k == 2) {
          fechar();
          ++i;
          continue;
        }
        size_t n = 1;
        std::string caractere(1, c);
        if (em_utf8) {
          n = std::min(comprimento_utf8(static_cast<unsigned char>(c)), texto.size() - i);
          caractere = cp1252(std::string_view(texto).substr(i, n));
          // A character Windows-1252 lacks is left out, as the reader leaves it.
          if (n > 1 && caractere == "?") caractere.clear();
        }
        i += n;
        if (caractere.size() != 1) continue;
        const auto u = static_cast<unsigned char>(caractere[0]);
        if (letra_nao_ascii(u)) {
          grafia += pendente;
          grafia += caractere;
          pendente.clear();
        } else if (!nome.empty() && u > ' ' && u != 0x7F && u != 0xA0 && u != 0xAD) {
          pendente += caractere;
        }
      }
      fechar();
    }
  };
  // Most grammars write every name as the reader holds it: one walk finds
  // that, and nothing is noted. Otherwise a second walk notes every
  // occurrence of the names written otherwise somewhere, in file order, so
  // that the first spelling is known, and a second one seen.
  std::set<std::string, std::less<>> alteradas;
  percorrer([&](std::string_view nome, std::string_view grafia) {
    if (grafia != nome) alteradas.emplace(nome);
  });
  if (alteradas.empty()) return;
  percorrer([&](std::string_view nome, std::string_view grafia) {
    if (alteradas.find(nome) != alteradas.end()) grafias.anotar(nome, grafia);
  });
}

}  // namespace velcora
