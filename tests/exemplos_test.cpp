// The grammars of exemplos/ are the example grammars of the help window, byte
// for byte as the editor saves them (Windows-1252, CR LF), so that what a
// user copies from the help reduces as the shipped files do.
#include <gtest/gtest.h>

#include <string>

#include "app/texto_ajuda.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

// The lines of the help text from the one after `inicio` up to the line
// before `fim` (the end of the text when `fim` is empty).
std::string trecho(const std::string& texto, const std::string& inicio, const std::string& fim) {
  const size_t de = texto.find(inicio);
  if (de == std::string::npos) return "falta na ajuda: " + inicio;
  const size_t comeco = de + inicio.size();
  const size_t ate = fim.empty() ? texto.size() : texto.find(fim, comeco);
  if (ate == std::string::npos) return "falta na ajuda: " + fim;
  return texto.substr(comeco, ate - comeco);
}

TEST(Exemplos, SaoAsGramaticasDaAjuda) {
  const std::string ajuda = kTextoAjuda;
  const struct {
    const char* arquivo;
    std::string exemplo;
  } casos[] = {
      {"exemplo.dcg", trecho(ajuda, "Exemplo:\n\n", "\n* Estrutura da LFG")},
      {"exemplo.lfg",
       trecho(ajuda.substr(ajuda.find("* Estrutura da LFG")), "Exemplo:\n\n", "\n* Estrutura da GPSG")},
      {"exemplo.gps", trecho(ajuda, "entrada para o parser.\n\n", "")},
  };
  for (const auto& caso : casos) EXPECT_EQ(exemplo(caso.arquivo), crlf(caso.exemplo)) << caso.arquivo;
}

}  // namespace
}  // namespace velcora::testing
