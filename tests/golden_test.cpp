// The golden cases (tests/golden/) through the library and through
// velcora-cli: both must write the expected "tutorial" and
// "formalismo_gerado" byte for byte. VELCORA_REGRAVAR_GOLDEN=1 makes the
// library test rewrite the expected files instead, for an intended change.
// The answers of dcg-lfg-exemplo-cancelar end their lines with CR LF, as an
// editor on Windows saves them, and must be read as the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "testing/golden.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

class Golden : public ::testing::TestWithParam<CasoGolden> {};

TEST_P(Golden, Biblioteca) {
  const CasoGolden& caso = GetParam();
  Reducao r = reduzir_gramatica(caso.fonte, caso.alvo, ler(caso.gramatica), caso.respostas);
  if (regravar_golden()) {
    gravar(caso.pasta / "tutorial", r.tutorial);
    gravar(caso.pasta / "formalismo_gerado", r.gerado);
  }
  EXPECT_EQ(r.tutorial, esperado(caso, "tutorial"));
  EXPECT_EQ(r.gerado, esperado(caso, "formalismo_gerado"));
  // An answer never asked for means the script and the case drifted apart.
  EXPECT_GE(r.perguntas.size(), caso.respostas.size());
  EXPECT_TRUE(r.limites_excedidos.empty());
}

TEST_P(Golden, LinhaDeComando) {
  const CasoGolden& caso = GetParam();
  PastaTemporaria pasta;
  const std::string gramatica = caso.gramatica.filename().string();
  fs::copy_file(caso.gramatica, pasta / gramatica);
  // The target goes as the folder's name writes it, in lower case.
  std::vector<std::string> argumentos = {gramatica, caso.alvo_como_escrito};
  if (caso.arquivo_de_respostas) {
    fs::copy_file(*caso.arquivo_de_respostas, pasta / "respostas");
    argumentos.insert(argumentos.begin(), {"--respostas", "respostas"});
  }
  std::string erro;
  ASSERT_EQ(executar_cli(argumentos, pasta.caminho(), &erro), 0) << erro;
  EXPECT_EQ(erro, "");
  EXPECT_EQ(ler(pasta / "tutorial"), esperado(caso, "tutorial"));
  EXPECT_EQ(ler(pasta / "formalismo_gerado"), esperado(caso, "formalismo_gerado"));
}

INSTANTIATE_TEST_SUITE_P(Casos, Golden, ::testing::ValuesIn(casos_golden()),
                         [](const auto& info) { return nome_de_teste(info.param); });

// Every pair has a case; a copy of a shipped example must still be that example.
TEST(GoldenCobertura, SeisParesECopiasIguaisAosExemplos) {
  const std::vector<CasoGolden> casos = casos_golden();
  for (const ParDeReducao& par : pares_de_reducao()) {
    bool coberto = std::any_of(casos.begin(), casos.end(), [&par](const CasoGolden& c) {
      return c.fonte == par.fonte && c.alvo == par.alvo;
    });
    EXPECT_TRUE(coberto) << nome_formalismo(par.fonte) << " -> " << nome_formalismo(par.alvo);
  }
  for (const CasoGolden& caso : casos) {
    const std::string nome = caso.gramatica.filename().string();
    for (const fs::path& origem : {fs::path(VELCORA_EXEMPLOS) / nome, fs::path(VELCORA_FIXTURES) / nome}) {
      if (!fs::exists(origem)) continue;
      EXPECT_EQ(ler(caso.gramatica), ler(origem)) << caso.nome;
    }
  }
}

}  // namespace
}  // namespace velcora::testing
