// "Exportar para Prolog..." in the result window: the generated grammar, read
// as a grammar of the last target, written as a Prolog file.
#include <QMenu>

#include "cenario.h"
#include "testing/swipl.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

using ExportarProlog = Cenario;

TEST_F(ExportarProlog, ExportaAGramaticaGeradaNoNomeEscolhido) {
  if (!tem_swipl()) GTEST_SKIP() << "swipl not installed (./test installs swi-prolog-nox)";
  gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
  fs::create_directory(pasta / "outra");
  abrir(pasta / "g.lfg");
  janela.BitBtn1Click();  // Reduzir a DCG
  ASSERT_EQ(nome(estado.alvo()), "DCG");
  // The second export goes to a folder of its own: the dialog moves the working
  // folder, and the generated grammar is still found.
  plataforma.salvar = {qs(pasta / "gramatica"), "", qs(pasta / "outra" / "copia.pl")};
  QStringList itens;
  plataforma.nas_janelas.push_back([&](QDialog*) {
    TFormalismoForm* resultado = programa.FormalismoForm;
    for (QAction* a : resultado->Arquivo1->actions()) itens << a->text();
    resultado->ExportarProlog1->trigger();
    resultado->ExportarProlog1Click();  // Cancel
    resultado->ExportarProlog1Click();
  });
  janela.BitBtn4Click();
  EXPECT_EQ(itens.join('|'), "Salvar|Salvar Como ...|Exportar para Prolog...");
  EXPECT_TRUE(plataforma.erros.empty());
  std::string mensagens;
  const std::vector<std::string> frases = {"ela caiu", "o menino caiu"};
  EXPECT_EQ(frases_swipl(pasta / "gramatica.pl", "frase(L)", 5, &mensagens), frases);
  EXPECT_EQ(mensagens, "");
  EXPECT_EQ(frases_swipl(pasta / "outra" / "copia.pl", "frase(L)", 5), frases);
  EXPECT_FALSE(fs::exists(pasta / "outra" / "copia.pl.pl"));
}

TEST_F(ExportarProlog, FalhaAoGravarMostraOErro) {
  gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
  abrir(pasta / "g.lfg");
  janela.BitBtn1Click();
  plataforma.salvar = {qs(pasta / "nao" / "existe")};
  plataforma.nas_janelas.push_back([&](QDialog*) { programa.FormalismoForm->ExportarProlog1Click(); });
  janela.BitBtn4Click();
  ASSERT_EQ(plataforma.erros.size(), 1u);
  EXPECT_TRUE(plataforma.erros[0].contains("existe.pl")) << plataforma.erros[0].toStdString();
}

}  // namespace
}  // namespace velcora::testing
