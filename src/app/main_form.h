// The main window: the grammar's editor, the document commands, the
// reduction commands and the doors to the secondary windows. A view over the
// working state (EstadoTrabalho): each handler asks the user what it must,
// calls one operation of the state and shows the state again.
#pragma once

#include <QMainWindow>

#include "app/estado.h"
#include "app/plataforma.h"
#include "reducao/despacho.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace velcora {

class Memo;
class TAjudaForm;
class TFormalismoForm;
class TNovoMain;
class TSobreForm;
class TTutorialForm;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  TMainForm(Plataforma& plataforma, EstadoTrabalho& estado);

  // The secondary windows, created after this one; called once at start.
  void ligar_janelas(TSobreForm* sobre, TNovoMain* novo, TTutorialForm* tutorial, TFormalismoForm* formalismo,
                     TAjudaForm* ajuda);

  QMenuBar* MainMenu1;
  QMenu* Arquivo1;
  QAction* Sobre1;
  QAction* Fechar1;
  Memo* Memo1;
  QLabel* Label1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* BitBtn3;
  QPushButton* BitBtn4;
  QPushButton* BitBtn5;
  QAction* Abrir1;
  QAction* Salvar1;
  QAction* SalvarComo1;
  QAction* Novo1;
  QAction* Ajuda1;

 public slots:
  // Start: no target yet, everything but New, Open and the windows disabled.
  void FormCreate();
  // New: asks for the formalism; on a choice, an empty grammar named "novo".
  void Novo1Click();
  // Open: loads the chosen file and recognises its formalism by extension.
  void Abrir1Click();
  // Save: writes the editor to the grammar's file ("novo" gets its extension first).
  void Salvar1Click();
  // Save As: writes the editor to the chosen name with the formalism's extension.
  void SalvarComo1Click();
  // Any change of the editor's text enables Save and Save As.
  void Memo1Change();
  // Reduce the grammar's file to DCG, LFG, GPSG.
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  // Show the generated grammar; show the trace.
  void BitBtn4Click();
  void BitBtn5Click();
  void Sobre1Click();
  void Ajuda1Click();
  // Quit after confirmation.
  void Fechar1Click();

 private:
  void reduzir_para(Formalismo alvo);
  // Shows the state: the enabled commands and the label.
  void mostrar_estado();

  Plataforma& plataforma_;
  EstadoTrabalho& estado_;
  TSobreForm* SobreForm_ = nullptr;
  TNovoMain* NovoMain_ = nullptr;
  TTutorialForm* TutorialForm_ = nullptr;
  TFormalismoForm* FormalismoForm_ = nullptr;
  TAjudaForm* AjudaForm_ = nullptr;
};

}  // namespace velcora
