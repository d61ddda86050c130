// Every dialog the program shows is at least as wide as its title needs, so
// that a window manager does not cut the title short.
#include <QApplication>
#include <functional>
#include <memory>

#include "app/ajuda_form.h"
#include "app/analise_form.h"
#include "app/geracao_form.h"
#include "app/largura_titulo.h"
#include "app/plataforma_qt.h"
#include "app/sobre_form.h"
#include "app/verificacao_form.h"
#include "cenario.h"

namespace velcora::testing {
namespace {

using Titulos = Cenario;

// Shows the dialog as the program would and checks its width.
void confere_largura(QDialog& dialogo) {
  SCOPED_TRACE(dialogo.windowTitle().toStdString());
  dialogo.show();
  QApplication::processEvents();
  EXPECT_GE(dialogo.width(), largura_para_titulo(dialogo.windowTitle()));
  // The measure is of the whole title: a longer title needs more.
  EXPECT_GT(largura_para_titulo(dialogo.windowTitle() + QStringLiteral("xxxx")),
            largura_para_titulo(dialogo.windowTitle()));
  dialogo.hide();
}

// The standard dialogs with the program's titles and its shortest texts: a
// short prompt under a long title is what a frame would cut.
TEST(TitulosDosDialogos, CaixasEDialogosDeArquivoCabemNoTitulo) {
  for (const char* titulo : {"Aviso", "Erro", "Informação", "Confirmação", "Velcora 2.0"}) {
    auto caixa = caixa_de_mensagem(nullptr, QString::fromUtf8(titulo), QStringLiteral("Sim?"), QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No);
    confere_largura(*caixa);
  }
  const std::pair<const char*, const char*> entradas[] = {
      {"Reconhecimento das Classes Gramaticais", "Termo utilizado para indicar a classe SUBSTANTIVO"},
      {"Associação de Esquemas", "s --> a"},
  };
  for (const auto& [titulo, prompt] : entradas) {
    auto caixa = caixa_de_entrada(nullptr, QString::fromUtf8(titulo), QString::fromUtf8(prompt), QString());
    confere_largura(*caixa);
  }
  PedidoArquivo exportar;
  exportar.titulo = QStringLiteral("Exportar árvore");
  for (const auto& [pedido, salvar] : {std::pair{PedidoArquivo{}, false}, std::pair{PedidoArquivo{}, true},
                                       std::pair{exportar, true}}) {
    auto dialogo = dialogo_de_arquivo(nullptr, pedido, salvar);
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    confere_largura(*dialogo);
  }
}

// The message box sizes itself when shown: the room for the title must
// survive that, and the dialog keeps the texts and buttons it was given.
TEST(TitulosDosDialogos, CaixaDeMensagemAlargadaGuardaTextoEBotoes) {
  const QString titulo = QStringLiteral("Um título bem mais comprido que o texto da caixa");
  auto caixa = caixa_de_mensagem(nullptr, titulo, QStringLiteral("Sim?"), QMessageBox::Warning,
                                 QMessageBox::Ok | QMessageBox::Cancel);
  confere_largura(*caixa);
  EXPECT_EQ(caixa->text(), QStringLiteral("Sim?"));
  EXPECT_EQ(caixa->windowTitle(), titulo);
  EXPECT_EQ(caixa->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
}

// The program's windows, shown through the same helper: the fixed ones
// (Formalismos, Sobre) keep their size and fit their titles as they are; the
// others widen for a long caption (a long grammar name).
TEST_F(Titulos, JanelasDoProgramaCabemNoTitulo) {
  const QString longo = QStringLiteral(" - gramatica_de_exemplo_com_um_nome_bem_longo.dcg");
  TAnaliseForm analise(plataforma, nullptr);
  TGeracaoForm geracao(plataforma, nullptr);
  TVerificacaoForm verificacao(plataforma, nullptr);
  programa.TutorialForm->setWindowTitle(QStringLiteral("GPSG-LFG"));
  const std::vector<std::pair<QDialog*, QString>> janelas = {
      {programa.NovoMain, QString()},
      {programa.SobreForm, QString()},
      {programa.AjudaForm, QString()},
      {programa.FormalismoForm, QString()},
      {programa.TutorialForm, QString()},
      {&analise, longo},
      {&geracao, longo},
      {&verificacao, longo},
  };
  for (const auto& [janela, acrescimo] : janelas) {
    const QSize antes = janela->size();
    const bool fixa = janela->minimumWidth() == janela->maximumWidth();
    janela->setWindowTitle(janela->windowTitle() + acrescimo);
    caber_titulo(janela);
    confere_largura(*janela);
    if (fixa) {
      EXPECT_EQ(janela->size(), antes) << janela->windowTitle().toStdString();
    }
  }
}

}  // namespace
}  // namespace velcora::testing
