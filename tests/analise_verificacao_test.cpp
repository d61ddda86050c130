// velcora-cli --verificar: the six reductions of the help grammars keep
// their two sentences; a reduction to GPSG loses DCG agreement, which shows
// under the constraints and not on the skeletons.
#include <gtest/gtest.h>

#include <cstdio>

#include "testing/testing.h"

using velcora::testing::PastaTemporaria;
using velcora::testing::executar_cli_saida;

namespace {

}  // namespace

TEST(AnaliseVerificacao, AsSeisReducoesDaAjudaMantemALinguagem) {
  PastaTemporaria pasta;
  // The command line names its files relative to the folder it is given, so the grammars and the
  // answers files are all written into that one folder.
  for (const char* nome : {"exemplo.dcg", "exemplo.lfg", "exemplo.gps"})
    velcora::testing::gravar(pasta / nome, velcora::testing::exemplo(nome));
  // Each suffix must match a value of alvo below, because the loop builds the name of the answers
  // file as "r_" plus the target.
  velcora::testing::gravar(pasta / "r_DCG", "");
  velcora::testing::gravar(pasta / "r_LFG", "sim\n");
  velcora::testing::gravar(pasta / "r_GPSG", "sim\nsubstantivo\nverbo\n<cancelar>\n<cancelar>\n");
  // Three formalisms give 3 x 2 = 6 ordered pairs. titulo is the wording the report prints, kept
  // apart because the file extension (gps) differs from the name (GPSG).
  struct Par {
    const char *fonte, *alvo, *titulo;
  } pares[] = {{"exemplo.dcg", "LFG", "DCG a LFG"},  {"exemplo.dcg", "GPSG", "DCG a GPSG"},
               {"exemplo.lfg", "DCG", "LFG a DCG"},  {"exemplo.lfg", "GPSG", "LFG a GPSG"},
               {"exemplo.gps", "DCG", "GPSG a DCG"}, {"exemplo.gps", "LFG", "GPSG a LFG"}};
  for (const Par& p : pares) {
    SCOPED_TRACE(p.titulo);
    std::string saida;
    // A plain run first, as the reference. It must succeed before anything is read: the folder is
    // shared by all pairs, so a failed run could leave the previous pair's files to be compared.
    ASSERT_EQ(executar_cli_saida(std::string("--respostas r_") + p.alvo + " " + p.fonte + " " + p.alvo, pasta.caminho(), saida), 0);
    // Read before the second run, which uses the same paths; read later, the files would be
    // compared with themselves.
    std::string tutorial = velcora::testing::ler(pasta / "tutorial");
    std::string gerado = velcora::testing::ler(pasta / "formalismo_gerado");
    EXPECT_EQ(executar_cli_saida(std::string("--respostas r_") + p.alvo + " --verificar 6 " + p.fonte + " " + p.alvo, pasta.caminho(), saida), 0);
    EXPECT_EQ(saida, std::string("Verificação da redução de ") + p.titulo +
                         "\n\nCom as restrições de cada formalismo: mesma linguagem até 6 palavras (2 frases)\n\n"
                         "Esqueletos livres de contexto (restrições postas de lado): mesma linguagem até 6 palavras "
                         "(2 frases)\n");
    // The reduction itself is the same, byte for byte.
    EXPECT_EQ(velcora::testing::ler(pasta / "tutorial"), tutorial);
    EXPECT_EQ(velcora::testing::ler(pasta / "formalismo_gerado"), gerado);
  }
}

TEST(AnaliseVerificacao, ConcordanciaPerdidaNaReducaoAGpsg) {
  PastaTemporaria pasta;
  // N ties determiner, noun and verb, so of the 2 x 2 x 2 = 8 word combinations only "o gato
  // dorme" and "os gatos dormem" agree.
  velcora::testing::gravar(pasta / "g.dcg",
                           velcora::testing::crlf("s --> np(N), vp(N).\nnp(N) --> det(N), n(N).\nvp(N) --> v(N).\n"
                                                  "det(sg) --> [o].\ndet(pl) --> [os].\nn(sg) --> [gato].\n"
                                                  "n(pl) --> [gatos].\nv(sg) --> [dorme].\nv(pl) --> [dormem].\n"));
  velcora::testing::gravar(pasta / "r", "sim\nsubstantivo\nverbo\n<cancelar>\n<cancelar>\n");
  std::string saida;
  // Status 3 reports that the languages differ, where the equal pairs above give 0. Three words
  // suffice, since every sentence here is det, n, v.
  EXPECT_EQ(executar_cli_saida("--respostas r --verificar 3 g.dcg GPSG", pasta.caminho(), saida), 3);
  // The result accepts all 8 combinations, so 8 - 2 = 6 are listed, each over its tree in the
  // generated grammar, hence n_TI1. With N set aside the source also yields 8, and the skeletons
  // match.
  EXPECT_EQ(saida,
            "Verificação da redução de DCG a GPSG\n\n"
            "Com as restrições de cada formalismo: linguagens diferentes até 3 palavras: a fonte aceita 2 frases, o "
            "resultado 8 frases\n"
            "aceitas só pelo resultado (6):\n"
            "  o gato dormem\n    (s (np (det o) (n_TI1 (n gato))) (vp (v dormem)))\n"
            "  o gatos dorme\n    (s (np (det o) (n_TI1 (n gatos))) (vp (v dorme)))\n"
            "  o gatos dormem\n    (s (np (det o) (n_TI1 (n gatos))) (vp (v dormem)))\n"
            "  os gato dorme\n    (s (np (det os) (n_TI1 (n gato))) (vp (v dorme)))\n"
            "  os gato dormem\n    (s (np (det os) (n_TI1 (n gato))) (vp (v dormem)))\n"
            "  os gatos dorme\n    (s (np (det os) (n_TI1 (n gatos))) (vp (v dorme)))\n\n"
            "Esqueletos livres de contexto (restrições postas de lado): mesma linguagem até 3 palavras (8 frases)\n");
  // A limit of zero words ends with status 2, distinct from the 3 of a real difference.
  EXPECT_EQ(executar_cli_saida("--verificar 0 g.dcg GPSG", pasta.caminho(), saida), 2);
}
