// The small recurring pieces of the analysis's texts.
#include "analise/grafia.h"

#include "store/cp1252.h"

namespace velcora {

std::string forma_semantica(std::string_view predicado, const std::vector<std::string>& governadas) {
  std::string s(predicado);
  if (governadas.empty()) return s;
  s += '<';
  for (std::size_t k = 0; k < governadas.size(); ++k) {
    if (k) s += ',';
    s += governadas[k];
  }
  return s + '>';
}

void anexar_variavel(std::size_t k, std::string& s) {
  s += '_';
  s += static_cast<char>('A' + k % 26);
  if (k >= 26) s += std::to_string(k / 26);
}

std::string frase_utf8(const std::vector<std::string>& palavras) {
  std::string s;
  for (std::size_t k = 0; k < palavras.size(); ++k) {
    if (k) s += ' ';
    s += utf8(palavras[k]);
  }
  return s;
}

}  // namespace velcora
