// Fuzz target: the Prolog export of an arbitrary grammar. Any crash or
// sanitizer report is a finding, and so is a text that is not UTF-8, holds a
// NUL byte, or lacks the entry point frase/1 that every export promises.
#include <string>

#include "analise_fuzz_comum.h"

namespace {

bool utf8_valido(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace velcora;
  fuzz::EntradaAnalise e = fuzz::ler_entrada(dados, tamanho);
  for (const Sessao& sessao : e.sessoes) {
    const std::string texto = sessao.prolog();
    fuzz::exigir(utf8_valido(texto), "exportação em UTF-8");
    fuzz::exigir(texto.find('\0') == std::string::npos, "exportação sem byte NUL");
    fuzz::exigir(texto.find("frase(") != std::string::npos, "exportação com frase/1");
  }
  return 0;
}
