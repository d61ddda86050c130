// The New dialog, the result and trace windows and the help window, driven
// from the main window as the user meets them.
#include <QApplication>
#include <QKeyEvent>

#include "app/ajuda_form.h"
#include "cenario.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

using JanelasSecundarias = Cenario;

// Presses a key in the window.
void tecla(QWidget* janela, int codigo) {
  // sendEvent delivers at once and doesn't take ownership, so the event can live on the stack. No
  // release follows, as the press alone has to do the work.
  QKeyEvent pressionada(QEvent::KeyPress, codigo, Qt::NoModifier);
  QApplication::sendEvent(janela, &pressionada);
}

TEST_F(JanelasSecundarias, NovoGuardaAEscolhaEDesistirNaoMudaNada) {
  novo(1);
  digitar("s --> a");
  struct Saida {
    const char* como;
    std::function<void(TNovoMain*)> sair;
  };
  // Three ways of giving up that must have the same effect: the button's handler, the key and the
  // window's own close.
  const Saida saidas[] = {
      {"Cancel", [](TNovoMain* d) { d->BitBtn2Click(); }},
      {"Esc", [](TNovoMain* d) { tecla(d, Qt::Key_Escape); }},
      {"caixa de fechar", [](TNovoMain* d) { d->close(); }},
  };
  for (const Saida& saida : saidas) {
    SCOPED_TRACE(saida.como);
    int mostrado = -1;
    plataforma.nas_janelas.push_back([&](QDialog* d) {
      auto* dialogo = static_cast<TNovoMain*>(d);
      mostrado = dialogo->ItemIndex();
      // The choice is changed before leaving, so that an exit which wrongly accepted it would turn
      // the source from LFG into GPSG.
      dialogo->setItemIndex(2);
      saida.sair(dialogo);
    });
    janela.Novo1Click();
    // The dialog remembers the selection even when it is abandoned. The first round shows 1, left
    // by novo(1); the later rounds show 2, set by the round before, while the grammar stays LFG.
    // The std::string makes this a comparison of text and not of pointers.
    EXPECT_EQ(mostrado, saida.como == std::string("Cancel") ? 1 : 2);
    EXPECT_EQ(estado.fonte(), Formalismo::LFG);
    EXPECT_EQ(estado.arquivo(), "novo");
    EXPECT_EQ(janela.Memo1->texto(), "s --> a");
  }
  // Enter presses the default button, OK.
  plataforma.nas_janelas.push_back([](QDialog* d) { tecla(d, Qt::Key_Return); });
  janela.Novo1Click();
  // The dialog still had item 2 selected from the abandoned rounds, so Enter alone creates a GPSG
  // grammar and empties the editor.
  EXPECT_EQ(estado.fonte(), Formalismo::GPSG);
  EXPECT_EQ(janela.Memo1->texto(), "");
}

TEST_F(JanelasSecundarias, JanelaDoResultadoSalvaComONomeDoAlvo) {
  // After a reduction to GPSG, with a short result in its place.
  gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
  abrir(pasta / "g.lfg");
  janela.BitBtn3Click();
  // The file is replaced after the reduction and before the window opens, so what the window shows
  // is read from the disk. The last line has no CR; the editor ends it, which puts "editado" on a
  // line of its own.
  gravar(pasta / "formalismo_gerado", "< o, determinante, {}, o' >\r< ela, pronome, {}, ela' >");
  plataforma.salvar = {qs(pasta / "copia"), qs(pasta / "outra.GPSG")};
  plataforma.nas_janelas.push_back([&](QDialog*) {
    TFormalismoForm* resultado = programa.FormalismoForm;
    resultado->Memo1->moveCursor(QTextCursor::End);
    resultado->Memo1->insertPlainText("editado");
    resultado->Salvar1Click();
    resultado->SalvarComo1Click();
    resultado->SalvarComo1Click();
  });
  janela.BitBtn4Click();
  const std::string salvo = "< o, determinante, {}, o' >\r\n< ela, pronome, {}, ela' >\r\neditado\r\n";
  EXPECT_EQ(plataforma.janelas.back(), "GPSG");
  EXPECT_EQ(estado.nome_gerado, "formalismo_gerado");
  EXPECT_EQ(ler(pasta / "formalismo_gerado.GPSG"), salvo);
  EXPECT_EQ(ler(pasta / "copia.GPSG"), salvo);
  // Here the target's name is added even to a file name that already has it, unlike Save As in the
  // main window.
  EXPECT_EQ(ler(pasta / "outra.GPSG.GPSG"), salvo);
  // The generated file keeps its CR line ends and lacks the edit, because Salvar writes to the
  // name with the extension.
  EXPECT_EQ(ler(pasta / "formalismo_gerado"), "< o, determinante, {}, o' >\r< ela, pronome, {}, ela' >");
  EXPECT_TRUE(plataforma.erros.empty());
}

TEST_F(JanelasSecundarias, JanelaDoTutorialSalvaNoTutorialOuNoNomeEscolhido) {
  gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
  abrir(pasta / "g.lfg");
  janela.BitBtn1Click();
  gravar(pasta / "tutorial", "linha 1\rlinha 2\r");
  plataforma.salvar = {qs(pasta / "meu_tutorial"), qs(pasta / "notas.txt")};
  plataforma.nas_janelas.push_back([&](QDialog*) {
    TTutorialForm* tutorial = programa.TutorialForm;
    tutorial->SalvarComo1Click();
    tutorial->SalvarComo1Click();
    // The text already ends in a line break, so the appended paragraph comes after an empty line.
    // The two copies were saved earlier and must not have the note.
    tutorial->Memo1->appendPlainText("minha nota");
    tutorial->Salvar1Click();
  });
  janela.BitBtn5Click();
  EXPECT_EQ(plataforma.janelas.back(), "LFG-DCG");
  EXPECT_EQ(estado.nome_tutorial, "tutorial");
  EXPECT_EQ(ler(pasta / "meu_tutorial"), "linha 1\r\nlinha 2\r\n");
  EXPECT_EQ(ler(pasta / "notas.txt"), "linha 1\r\nlinha 2\r\n");
  EXPECT_EQ(ler(pasta / "tutorial"), "linha 1\r\nlinha 2\r\n\r\nminha nota\r\n");

  // Shown again without a new reduction: the edited trace.
  janela.BitBtn5Click();
  // The trace is read again from the file that Salvar wrote over, now with CRLF line ends, and
  // must look the same in the editor.
  EXPECT_EQ(programa.TutorialForm->Memo1->texto(), "linha 1\nlinha 2\n\nminha nota\n");
  EXPECT_TRUE(plataforma.erros.empty());
}

TEST_F(JanelasSecundarias, SalvarQueFalhaDeixaAJanelaAbertaComOTexto) {
  gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
  abrir(pasta / "g.lfg");
  janela.BitBtn1Click();
  gravar(pasta / "tutorial", "linha\r");
  // The folder nao_ha doesn't exist, so the file can't be created.
  plataforma.salvar = {qs(pasta / "nao_ha" / "copia")};
  bool aberta = false;
  QString texto;
  plataforma.nas_janelas.push_back([&](QDialog* d) {
    programa.TutorialForm->SalvarComo1Click();
    // Visibility and text are taken inside the callback, while the window is still open; after the
    // click returns they would say nothing about the failed save.
    aberta = d->isVisible();
    texto = programa.TutorialForm->Memo1->texto();
  });
  janela.BitBtn5Click();
  ASSERT_EQ(plataforma.erros.size(), 1u);
  EXPECT_TRUE(plataforma.erros[0].contains("copia")) << plataforma.erros[0].toStdString();
  EXPECT_TRUE(aberta);
  EXPECT_EQ(texto, "linha\n");
}

TEST_F(JanelasSecundarias, AjudaMostraASintaxeSemDeixarEditar) {
  janela.Ajuda1Click();
  EXPECT_EQ(plataforma.janelas.back(), "Ajuda");
  const Memo* ajuda = programa.AjudaForm->Memo1;
  EXPECT_TRUE(ajuda->isReadOnly());
  const QString texto = ajuda->texto();
  EXPECT_TRUE(texto.startsWith("--- Velcora 2.0 ---\n"));
  EXPECT_TRUE(texto.contains("\nverbo(singular) --> [caiu].\n"));
  // Guards the spelling of the example rule checked just above.
  EXPECT_FALSE(texto.contains("singualr"));
  for (const char* titulo : {"* Estrutura da DCG admitida pelo sistema:", "* Estrutura da LFG admitida pelo sistema:",
                             "* Estrutura da GPSG admitida pelo sistema:"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(titulo))) << titulo;
}

}  // namespace
}  // namespace velcora::testing
