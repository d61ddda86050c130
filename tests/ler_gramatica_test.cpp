// Reading a grammar into a store without a reduction: the store and the trace
// are the reader's part of a reduction, no file is written, and a grammar
// file that cannot be read is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "store/cp1252.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

// The folder a test runs in, given back when it ends.
class NaPasta {
 public:
  explicit NaPasta(const fs::path& pasta) : anterior_(fs::current_path()) { fs::current_path(pasta); }
  ~NaPasta() { fs::current_path(anterior_); }

 private:
  fs::path anterior_;
};

struct Caso {
  Formalismo fonte;
  Formalismo alvo;  // a target whose writer leaves the store as the reader left it
  const char* exemplo;
};

// For each formalism: from bytes and from the file, the store and the trace
// are those of a reduction up to its writer, and the folder stays empty.
TEST(LerGramatica, OLeitorDeUmaReducaoSemArquivos) {
  const Caso casos[] = {{Formalismo::DCG, Formalismo::LFG, "exemplo.dcg"},
                        {Formalismo::LFG, Formalismo::DCG, "exemplo.lfg"},
                        {Formalismo::GPSG, Formalismo::DCG, "exemplo.gps"}};
  const std::string inicio_do_escritor = std::string(44, '-') + CR + cp1252("PROCESSO DE REDUÇÃO");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.exemplo);
    Reducao reducao = reduzir_gramatica(caso.fonte, caso.alvo, exemplo(caso.exemplo), {"nao"});
    size_t fim_do_leitor = reducao.tutorial.find(inicio_do_escritor);
    ASSERT_NE(fim_do_leitor, std::string::npos);

    PastaTemporaria pasta;
    gravar(pasta / "g", exemplo(caso.exemplo));
    NaPasta na_pasta(pasta.caminho());
    for (const FonteGramatica& fonte : {FonteGramatica::bytes(exemplo(caso.exemplo)), FonteGramatica::arquivo("g")}) {
      Armazem armazem;
      armazem.regras(100, 100).categoria = "resto de outra leitura";
      Leitura leitura = ler_gramatica(caso.fonte, fonte, armazem);
      EXPECT_EQ(leitura.tutorial, reducao.tutorial.substr(0, fim_do_leitor));
      EXPECT_TRUE(leitura.limites_excedidos.empty());
      EXPECT_EQ(descrever_regras(armazem), descrever_regras(reducao.armazem));
      EXPECT_EQ(descrever_lexico(armazem), descrever_lexico(reducao.armazem));
      EXPECT_EQ(armazem.regras(100, 100).categoria, "");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 1);
  }
}

// Bytes end at the first byte 26 as a file's do; the limits come back as the
// front ends show them.
TEST(LerGramatica, FimDeArquivoELimites) {
  std::string gramatica;
  for (int r = 1; r <= 101; ++r) gramatica += "r" + std::to_string(r) + " --> a.\r";
  Armazem armazem;
  Leitura leitura = ler_gramatica(Formalismo::DCG, FonteGramatica::bytes(gramatica + "\x1A" + "x --> y.\r"), armazem);
  EXPECT_EQ(armazem.num_regras(), 100);
  EXPECT_EQ(leitura.limites_excedidos,
            std::vector<std::string>{"limite excedido: 1 linha(s) além das 100 primeiras não foram lidas"});
  EXPECT_NE(leitura.tutorial.find(cr("limite excedido: 1 linha(s) além das 100 primeiras não foram lidas\n")),
            std::string::npos);
}

TEST(LerGramatica, ArquivoIlegivel) {
  PastaTemporaria pasta;
  Armazem armazem;
  armazem.regras(1, 1).categoria = "s";
  try {
    ler_gramatica(Formalismo::LFG, FonteGramatica::arquivo(pasta / "falta.lfg"), armazem);
    FAIL() << "sem erro";
  } catch (const ErroES& e) {
    EXPECT_NE(std::string(e.what()).find("falta.lfg"), std::string::npos) << e.what();
  }
  EXPECT_EQ(armazem.num_regras(), 0);
}

}  // namespace
}  // namespace velcora::testing
