// The keyboard and the closing of the windows: distinct access keys in every
// window, the editor's Tab and Ctrl+Tab, undo back to the saved text, the
// line-number margin, and the save question of the result and trace windows.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <map>

#include "app/ajuda_form.h"
#include "app/passo_a_passo_form.h"
#include "app/analise_form.h"
#include "app/dicas_leitura.h"
#include "app/geracao_form.h"
#include "app/sobre_form.h"
#include "app/verificacao_form.h"
#include "cenario.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

// The access key of a text ("Fe&rramentas": 'r'), or 0.
QChar tecla(const QString& texto) {
  for (qsizetype k = 0; k + 1 < texto.size(); ++k) {
    if (texto[k] != QLatin1Char('&')) continue;
    if (texto[k + 1] == QLatin1Char('&')) {
      ++k;
      continue;
    }
    return texto[k + 1].toLower();
  }
  return QChar();
}

// Every clash of access keys in `janela`: among the menu bar's items, the
// buttons and the labels' buddies (one Alt press reaches them all), and
// among the items of each menu. Each clash reads "key: text, text".
std::vector<std::string> conflitos(QWidget* janela) {
  std::vector<std::string> achados;
  auto verificar = [&](const std::vector<QString>& textos, const QString& onde) {
    std::map<QChar, QStringList> por_tecla;
    for (const QString& t : textos)
      if (const QChar c = tecla(t); !c.isNull()) por_tecla[c] << t;
    for (const auto& [c, lista] : por_tecla)
      if (lista.size() > 1) achados.push_back((onde + ": " + QString(c) + ": " + lista.join(", ")).toStdString());
  };
  // The window's own widgets: the secondary windows are its children too.
  auto desta = [janela](QWidget* w) { return w->window() == janela->window(); };
  std::vector<QString> janela_toda;
  for (QMenuBar* barra : janela->findChildren<QMenuBar*>()) {
    if (!desta(barra)) continue;
    for (QAction* a : barra->actions()) {
      janela_toda.push_back(a->text());
      if (a->menu()) {
        std::vector<QString> itens;
        for (QAction* item : a->menu()->actions()) itens.push_back(item->text());
        verificar(itens, a->text());
      }
    }
  }
  for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
    if (desta(b)) janela_toda.push_back(b->text());
  for (QLabel* l : janela->findChildren<QLabel*>())
    if (desta(l) && l->buddy()) janela_toda.push_back(l->text());
  for (QGroupBox* g : janela->findChildren<QGroupBox*>())
    if (desta(g)) janela_toda.push_back(g->title());
  verificar(janela_toda, janela->windowTitle());
  return achados;
}

using Teclado = Cenario;

TEST_F(Teclado, CadaJanelaTemTeclasDeAcessoDistintas) {
  TAnaliseForm analise(plataforma, nullptr);
  TGeracaoForm geracao(plataforma, nullptr);
  TVerificacaoForm verificacao(plataforma, nullptr);
  TPassoAPassoForm passos(plataforma, nullptr);
  const std::vector<QWidget*> janelas = {&janela,  programa.SobreForm, programa.NovoMain, programa.TutorialForm,
                                         programa.FormalismoForm, programa.AjudaForm, &analise, &geracao,
                                         &verificacao, &passos};
  for (QWidget* j : janelas) {
    SCOPED_TRACE(j->windowTitle().toStdString());
    EXPECT_EQ(conflitos(j), std::vector<std::string>{});
  }
  // The check sees a clash where there is one.
  QWidget outra;
  QMenuBar barra(&outra);
  barra.addMenu("&Arquivo");
  QPushButton botao("&Analisar", &outra);
  EXPECT_EQ(conflitos(&outra).size(), 1u);
  // The Ferramentas menu takes a key the main window leaves free.
  EXPECT_EQ(janela.Ferramentas1->title(), "Fe&rramentas");
}

TEST_F(Teclado, TabInsereBrancosECtrlTabSaiDoEditor) {
  novo(0);
  janela.show();
  janela.Memo1->setFocus();
  QApplication::setActiveWindow(&janela);
  digitar("s -->");
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(janela.Memo1, &tab);
  EXPECT_EQ(janela.Memo1->texto(), "s -->   ");  // blanks up to column 8
  EXPECT_FALSE(janela.Memo1->texto().contains('\t'));
  QKeyEvent ctrl_tab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
  QApplication::sendEvent(janela.Memo1, &ctrl_tab);
  EXPECT_EQ(janela.Memo1->texto(), "s -->   ");
  EXPECT_NE(janela.focusWidget(), janela.Memo1);
}

TEST_F(Teclado, DesfazerAteOTextoSalvoTiraOAsteriscoEAMargemCabeLinha100) {
  gravar(pasta / "g.dcg", crlf("s --> a.\n"));
  abrir(pasta / "g.dcg");
  EXPECT_FALSE(janela.windowTitle().endsWith("*"));
  digitar("x");
  EXPECT_TRUE(janela.windowTitle().endsWith("*"));
  janela.Memo1->undo();
  EXPECT_FALSE(janela.windowTitle().endsWith("*")) << janela.windowTitle().toStdString();
  EXPECT_FALSE(estado.modificada());

  // Line 100 gets a third digit, and the margin shows all of it.
  const int duas = janela.Memo1->largura_margem();
  QString linhas;
  for (int k = 0; k < 120; ++k) linhas += "a --> [x].\n";
  digitar(linhas);
  const int tres = janela.Memo1->largura_margem();
  EXPECT_GT(tres, duas);
  EXPECT_GE(tres - 8, janela.Memo1->fontMetrics().horizontalAdvance("120"));
  EXPECT_EQ(janela.Memo1->margem()->width(), tres);
}

TEST(DicasDeLeitura, MarcamAsLinhasQueOLeitorLeDeOutroJeito) {
  struct Caso {
    Formalismo formalismo;
    const char* linha;
    const char* dica;  // a piece of the hint; empty for none
  };
  const Caso casos[] = {
      {Formalismo::DCG, "n --> [o, gato].", "\"[o, gato]\" é uma palavra só para o leitor: \"o,gato\""},
      {Formalismo::DCG, "n --> [é].", "a palavra fica vazia"},
      {Formalismo::DCG, "s --> sn,\tsv.", ""},  // a tab after a comma joins nothing
      {Formalismo::DCG, "s --> sn\tsv.", "Tabulação entre \"sn\" e \"sv\""},
      {Formalismo::DCG, "det --> [o].", ""},
      {Formalismo::LFG, "s --> sn <(i Suj)=!> sv", "Espaço antes de \"<\""},
      {Formalismo::LFG, "s --> sn<(i Suj)=!> sv<i=!>", ""},
      {Formalismo::LFG, "sn --> { det n }", "\"{\" e \"}\" na mesma linha"},
      {Formalismo::LFG, "sn --> { det n", ""},
      {Formalismo::GPSG, "s --> sn <x> sv", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linha);
    const std::map<int, QString> dicas = dicas_de_leitura(QString::fromUtf8("a --> b.\n") + QString::fromUtf8(c.linha), c.formalismo);
    if (*c.dica == 0) {
      EXPECT_TRUE(dicas.empty());
    } else {
      ASSERT_EQ(dicas.size(), 1u);
      EXPECT_EQ(dicas.begin()->first, 2);
      EXPECT_TRUE(dicas.begin()->second.contains(QString::fromUtf8(c.dica))) << dicas.begin()->second.toStdString();
    }
  }
}

TEST_F(Teclado, OEditorMarcaAsDicasSemMudarOTexto) {
  novo(1);
  digitar("s --> sn <(i Suj)=!> sv\n");
  ASSERT_EQ(janela.Memo1->dicas().size(), 1u);
  EXPECT_EQ(janela.Memo1->dicas().begin()->first, 1);
  EXPECT_EQ(janela.Memo1->texto(), "s --> sn <(i Suj)=!> sv\n");
  janela.Memo1->undo();
  EXPECT_TRUE(janela.Memo1->dicas().empty());
}

TEST_F(Teclado, JanelaDoResultadoEditadaPerguntaAntesDeFechar) {
  gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
  abrir(pasta / "g.lfg");
  janela.BitBtn1Click();
  ASSERT_TRUE(plataforma.erros.empty());
  TFormalismoForm* resultado = programa.FormalismoForm;
  const std::string pergunta = "O texto desta janela foi alterado. Salvar antes de fechar?";
  auto editar = [resultado] {
    resultado->Memo1->moveCursor(QTextCursor::End);
    resultado->Memo1->insertPlainText("% nota\n");
  };
  bool aberta_depois_de_cancelar = false;
  plataforma.mensagens.clear();

  // Unedited: Fechar closes at once.
  plataforma.nas_janelas.push_back([&](QDialog*) { resultado->Fechar1Click(); });
  janela.BitBtn4Click();
  EXPECT_TRUE(plataforma.mensagens.empty());
  EXPECT_FALSE(resultado->isVisible());

  // Cancelar keeps it open; Não closes it without writing anything.
  plataforma.nas_janelas.push_back([&](QDialog*) {
    editar();
    plataforma.botoes = {Botao::cancelar, Botao::nao};
    resultado->Fechar1Click();
    aberta_depois_de_cancelar = resultado->isVisible();
    resultado->Fechar1Click();
  });
  janela.BitBtn4Click();
  EXPECT_TRUE(aberta_depois_de_cancelar);
  EXPECT_FALSE(resultado->isVisible());
  ASSERT_EQ(plataforma.mensagens.size(), 2u);
  EXPECT_EQ(plataforma.mensagens[0], pergunta);
  EXPECT_EQ(plataforma.botoes_oferecidos[0], (std::vector<Botao>{Botao::sim, Botao::nao, Botao::cancelar}));
  EXPECT_FALSE(fs::exists(pasta / "formalismo_gerado.DCG"));

  // Sim saves with Salvar, then closes.
  plataforma.nas_janelas.push_back([&](QDialog*) {
    editar();
    plataforma.botoes = {Botao::sim};
    resultado->Fechar1Click();
  });
  janela.BitBtn4Click();
  EXPECT_FALSE(resultado->isVisible());
  ASSERT_TRUE(fs::exists(pasta / "formalismo_gerado.DCG"));
  EXPECT_NE(ler(pasta / "formalismo_gerado.DCG").find("% nota\r\n"), std::string::npos);
  EXPECT_TRUE(plataforma.erros.empty());
}

}  // namespace
}  // namespace velcora::testing
