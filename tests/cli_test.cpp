// velcora-cli as a user runs it: arguments, exit codes, files and messages.
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

TEST(Cli, ReconheceOFormalismoPeloNomeDoArquivo) {
  PastaTemporaria pasta;
  fs::create_directory(pasta / "dados.antigos");
  struct {
    std::string arquivo;
    std::string alvo;
    int saida;
  } casos[] = {
      {"dados.antigos/g.lfg", "DCG", 0},  // dots in folders do not count
      {"g.LFG", "DCG", 0},
      {"g.Lfg", "DCG", 2},
      {"g.lfg.bak", "DCG", 2},
      {"g.gpsg", "DCG", 2},
      {"g", "DCG", 2},
      {"g.lfg", "LFG", 2},    // its own formalism
      {"g.lfg", "HPSG", 2},
  };
  for (const auto& caso : casos) {
    gravar(pasta / caso.arquivo, cr("s --> a\n"));
    std::string erro;
    EXPECT_EQ(executar_cli({caso.arquivo, caso.alvo}, pasta.caminho(), &erro), caso.saida) << caso.arquivo;
    if (caso.saida != 0) {
      EXPECT_NE(erro.find("velcora-cli:"), std::string::npos) << erro;
    }
  }
}

TEST(Cli, FalhaDeArquivoSaiComUm) {
  PastaTemporaria pasta;
  std::string erro;
  EXPECT_EQ(executar_cli({"nao_existe.lfg", "DCG"}, pasta.caminho(), &erro), 1);
  EXPECT_NE(erro.find("nao_existe.lfg"), std::string::npos) << erro;
  // "tutorial" keeps what was written before the failure.
  EXPECT_NE(ler(pasta / "tutorial").find("EXTRA"), std::string::npos);
  EXPECT_FALSE(fs::exists(pasta / "formalismo_gerado"));

  gravar(pasta / "g.lfg", cr("s --> a\n"));
  EXPECT_EQ(executar_cli({"--respostas", "nao_existe.txt", "g.lfg", "DCG"}, pasta.caminho(), &erro), 1);
}

TEST(Cli, UsoAjudaEVersao) {
  PastaTemporaria pasta;
  std::string erro;
  EXPECT_EQ(executar_cli({"--help"}, pasta.caminho()), 0);
  EXPECT_EQ(executar_cli({"--version"}, pasta.caminho()), 0);
  EXPECT_EQ(executar_cli({}, pasta.caminho(), &erro), 2);
  EXPECT_NE(erro.find("Uso:"), std::string::npos);
  EXPECT_EQ(executar_cli({"--xyz", "g.lfg", "DCG"}, pasta.caminho()), 2);
  EXPECT_EQ(executar_cli({"g.lfg"}, pasta.caminho()), 2);
}

TEST(Cli, LimitesExcedidosVaoParaOErroPadrao) {
  PastaTemporaria pasta;
  std::string gramatica;
  for (int j = 1; j <= 103; ++j) gramatica += "w" + std::to_string(j) + ": x\n";
  gravar(pasta / "g.lfg", cr(gramatica));
  std::string erro;
  EXPECT_EQ(executar_cli({"g.lfg", "DCG"}, pasta.caminho(), &erro), 0);
  EXPECT_EQ(erro, "velcora-cli: limite excedido: 3 linha(s) além das 100 primeiras não foram lidas\n");
}

}  // namespace
}  // namespace velcora::testing
