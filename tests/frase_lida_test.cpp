// The typed sentence read as the grammar was: each word through the
// character filter of the formalism's reader, and a notice for every word it
// changed, in the text, the JSON and the analysis itself.
#include <gtest/gtest.h>

#include "analise/analise.h"
#include "analise/frase.h"
#include "analise/leitura.h"
#include "store/cp1252.h"
#include "testing/testing.h"

using namespace velcora;
using velcora::testing::PastaTemporaria;

TEST(FraseLida, CadaPalavraPeloFiltroDoLeitorDoFormalismo) {
  struct Caso {
    Formalismo f;
    const char* frase;
    std::vector<std::string> palavras;  // UTF-8
    std::vector<std::string> avisos;
  } casos[] = {
      {Formalismo::DCG, "ela está", {"ela", "est"}, {"\"está\" lida como \"est\", como na gramática"}},
      {Formalismo::LFG, "ação  já", {"ao", "j"},
       {"\"ação\" lida como \"ao\", como na gramática", "\"já\" lida como \"j\", como na gramática"}},
      {Formalismo::GPSG, "o menino'", {"o", "menino"}, {"\"menino'\" lida como \"menino\", como na gramática"}},
      // Signs a reader keeps stay: the DCG keeps "." and ",", the GPSG "+".
      {Formalismo::DCG, "a.b c,d", {"a.b", "c,d"}, {}},
      {Formalismo::GPSG, "a+b", {"a+b"}, {}},
      {Formalismo::DCG, "a+b", {"ab"}, {"\"a+b\" lida como \"ab\", como na gramática"}},
      // Nothing kept: the word stays as typed, for no word of the grammar can be it.
      {Formalismo::DCG, "ela é", {"ela", "é"},
       {"\"é\" não pode ser palavra da gramática: o leitor não lê nenhum de seus caracteres"}},
  };
  for (const Caso& c : casos) {
    FraseLida lida = ler_frase(c.frase, c.f);
    std::vector<std::string> palavras;
    for (const std::string& p : lida.palavras) palavras.push_back(utf8(p));
    EXPECT_EQ(palavras, c.palavras) << c.frase;
    EXPECT_EQ(lida.avisos, c.avisos) << c.frase;
  }
}

TEST(FraseLida, PalavraComAcentoAnalisadaComoNaGramaticaEAvisada) {
  PastaTemporaria pasta;
  velcora::testing::gravar(pasta / "g.dcg", velcora::testing::crlf("s --> sn, sv.\nsn --> [ela].\nsv --> [está].\n"));
  std::string saida;
  // Typed as the grammar writes it, the word needs no notice and is shown so.
  EXPECT_EQ(velcora::testing::executar_cli_saida("--analisar 'ela está' g.dcg", pasta.caminho(), saida), 0);
  EXPECT_EQ(saida.rfind("1 análise\n", 0), 0u) << saida;
  EXPECT_NE(saida.find("(sv está)"), std::string::npos) << saida;
  // Typed otherwise, it is read through the filter as before, and said.
  EXPECT_EQ(velcora::testing::executar_cli_saida("--analisar 'ela estâ' --json g.dcg", pasta.caminho(), saida), 0);
  EXPECT_NE(saida.find("\"avisos\": [\n    \"\\\"estâ\\\" lida como \\\"está\\\", como na gramática\"\n  ]"),
            std::string::npos)
      << saida;
  // A word the reader empties can match nothing, and the failure names it.
  EXPECT_EQ(velcora::testing::executar_cli_saida("--analisar 'ela é' g.dcg", pasta.caminho(), saida), 3);
  EXPECT_NE(saida.find("na palavra 2, \"é\""), std::string::npos) << saida;
}
