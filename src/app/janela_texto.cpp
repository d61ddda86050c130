// The text windows' common frame.
#include "app/janela_texto.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/memo.h"

namespace velcora {

// Builds the frame of the text windows, a menu bar above a memo, and asks about unsaved text when
// one closes. Derived windows supply FormShow and the two saves, which the menu reaches through
// virtual slots. The document's modified flag links the parts: a save must clear it once the text
// is written, or reject takes the save as failed.
JanelaTexto::JanelaTexto(Plataforma& plataforma, EstadoTrabalho& estado, const QString& titulo, QWidget* pai)
    : QDialog(pai, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint),
      plataforma_(plataforma),
      estado_(estado) {
  setWindowTitle(titulo);
  resize(462, 335);

  MainMenu1 = new QMenuBar(this);
  Arquivo1 = MainMenu1->addMenu(QStringLiteral("&Arquivo"));
  Salvar1 = Arquivo1->addAction(QStringLiteral("Salvar"));
  Salvar1->setShortcut(QKeySequence::Save);
  SalvarComo1 = Arquivo1->addAction(QStringLiteral("Salvar Como ..."));
  SalvarComo1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  Fechar1 = MainMenu1->addAction(QStringLiteral("&Fechar"));

  Memo1 = new Memo(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(MainMenu1);
  layout->addWidget(Memo1);

  connect(Salvar1, &QAction::triggered, this, &JanelaTexto::Salvar1Click);
  connect(SalvarComo1, &QAction::triggered, this, &JanelaTexto::SalvarComo1Click);
  connect(Fechar1, &QAction::triggered, this, &JanelaTexto::Fechar1Click);
}

// On a visible dialog close() leads to reject(), so the question about unsaved text is asked here
// too.
void JanelaTexto::Fechar1Click() { close(); }

void JanelaTexto::reject() {
  if (Memo1->document()->isModified()) {
    const Botao resposta = plataforma_.mensagem(QStringLiteral("O texto desta janela foi alterado. Salvar antes de fechar?"),
                                                  TipoMensagem::confirmacao, {Botao::sim, Botao::nao, Botao::cancelar});
    if (resposta == Botao::sim) {
      Salvar1Click();
      // Salvar1Click returns nothing, so the flag is the only sign of whether the save succeeded.
      if (Memo1->document()->isModified()) return;  // not saved: the error was shown, the text stays
    } else if (resposta != Botao::nao) {
      // Cancelar, or any answer other than Sim and Não, keeps the window open with its text.
      return;
    }
  }
  QDialog::reject();
}

void JanelaTexto::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

}  // namespace velcora
