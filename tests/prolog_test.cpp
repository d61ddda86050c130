// The generated DCG is real Prolog: SWI-Prolog loads "formalismo_gerado" and
// phrase/2 accepts the grammar's sentences and rejects others.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "testing/swipl.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

// Asks SWI-Prolog whether phrase(inicial, frase) holds for each sentence;
// returns the answers, one character each ("s" or "n").
std::string perguntar(const fs::path& pasta, const std::string& inicial, const std::vector<std::string>& frases) {
  std::string objetivo = "consult('formalismo_gerado')";
  for (const auto& frase : frases)
    objetivo += ", (phrase(" + inicial + ", [" + frase + "]) -> write(s) ; write(n))";
  std::string comando = "cd '" + pasta.string() + "' && swipl -q -g \"" + objetivo + "\" -t halt > respostas 2>erros";
  EXPECT_EQ(std::system(comando.c_str()), 0) << ler(pasta / "erros");
  EXPECT_EQ(ler(pasta / "erros"), "");
  return ler(pasta / "respostas");
}

TEST(Prolog, ADcgGeradaReconheceAsFrasesDoExemplo) {
  if (!tem_swipl()) GTEST_SKIP() << "swipl not installed (./test installs swi-prolog-nox)";
  PastaTemporaria pasta;
  Reducao r = reduzir_gramatica(Formalismo::LFG, Formalismo::DCG, exemplo("exemplo.lfg"));
  gravar(pasta / "formalismo_gerado", r.gerado);
  EXPECT_EQ(perguntar(pasta.caminho(), "sentena",
                      {"o, menino, caiu", "ela, caiu", "menino, o, caiu", "o, caiu", "ela, menino, caiu"}),
            "ssnnn");
}

}  // namespace
}  // namespace velcora::testing
