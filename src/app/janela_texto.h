// What the result window and the trace window share: an editable text that
// fills the window and the menus Salvar, Salvar Como ... and Fechar.
#pragma once

#include <QDialog>

#include "app/estado.h"
#include "app/plataforma.h"

class QAction;
class QMenu;
class QMenuBar;

namespace velcora {

class Memo;

class JanelaTexto : public QDialog {
  Q_OBJECT

 public:
  JanelaTexto(Plataforma& plataforma, EstadoTrabalho& estado, const QString& titulo, QWidget* pai);

  QMenuBar* MainMenu1;
  QMenu* Arquivo1;
  QAction* Salvar1;
  QAction* SalvarComo1;
  QAction* Fechar1;
  Memo* Memo1;

 public slots:
  // Each showing.
  virtual void FormShow() = 0;
  // Save to the window's fixed name; Save As to a chosen one.
  virtual void Salvar1Click() = 0;
  virtual void SalvarComo1Click() = 0;
  // Closes the window; when its text was edited and not saved, asks first
  // whether to save it (Sim saves with Salvar, Não closes, Cancelar stays).
  void Fechar1Click();

 protected:
  // Every way of closing (Fechar, Esc, the close box) goes through here.
  void reject() override;
  void showEvent(QShowEvent* evento) override;

  Plataforma& plataforma_;
  EstadoTrabalho& estado_;
};

}  // namespace velcora
