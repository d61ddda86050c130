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
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace velcora {

class EditorGramatica;
class JanelasDeAnalise;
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
  EditorGramatica* Memo1;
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
  // Added to the Part's controls: the recent files after Arquivo's items,
  // and the status line (where the last reduction wrote; the line ends).
  QList<QAction*> Recentes;
  QLabel* FinsDeLinha1;
  // "Resultados em" and the folder of the last reduction; menus do not erase it.
  QLabel* Resultados1;
  QMenu* Ferramentas1;
  QAction* AnalisarFrase1;
  QAction* PassoAPasso1;
  QAction* GerarFrases1;
  QAction* VerificarReducao1;

 public slots:
  // Start: no target yet, everything but New, Open and the windows disabled.
  void FormCreate();
  // New: offers to save unsaved text, asks for the formalism; on a choice,
  // an empty grammar named "novo".
  void Novo1Click();
  // Open: offers to save unsaved text, loads the chosen file and recognises
  // its formalism by extension.
  void Abrir1Click();
  // Save: writes the editor to the grammar's file ("novo" gets its extension
  // first, in the working folder).
  void Salvar1Click();
  // Save As: writes the editor to the chosen name with the formalism's
  // extension, asking before replacing a file.
  void SalvarComo1Click();
  // Any change of the editor's text enables Save and Save As.
  void Memo1Change();
  // Reduce the grammar's file to DCG, LFG, GPSG, after offering to save
  // unsaved text (a grammar never saved is given a name first).
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  // Show the generated grammar; show the trace.
  void BitBtn4Click();
  void BitBtn5Click();
  void Sobre1Click();
  void Ajuda1Click();
  // Quit after offering to save unsaved text, and after confirmation.
  void Fechar1Click();
  // Opens the file named when the program was started (`velcora ARQUIVO`,
  // a file manager's Open With) as Open would; a file that cannot be read
  // is reported and leaves the window as it started.
  void abrir_ao_iniciar(const QString& arquivo);
  // The analysis of a sentence and the sentences of the grammar as saved;
  // the comparison of the last reduction's source and result.
  void AnalisarFrase1Click();
  void PassoAPasso1Click();
  void GerarFrases1Click();
  void VerificarReducao1Click();

 protected:
  // Closing through the title bar offers to save unsaved text.
  void closeEvent(QCloseEvent* evento) override;

 private:
  void reduzir_para(Formalismo alvo);
  // Shows the state: the enabled commands, the label, the caption.
  void mostrar_estado();
  // The button that reduces to `alvo`; a formalism without one stops the
  // build here.
  QPushButton* botao_de_reducao(Formalismo alvo) const;
  // Loads `arquivo` as the grammar (Open and the recent files).
  void abrir_arquivo(const QString& arquivo);
  // Writes the editor to `arquivo` and makes it the grammar's file.
  void gravar_gramatica(const std::filesystem::path& arquivo);
  // Save As; false when the user gives up.
  bool salvar_com_nome();
  // Saves to the grammar's file, or asks for a name when it has none;
  // false when the user gives up.
  bool salvar_documento();
  // Unsaved text: asks Sim / Não / Cancelar; false on Cancelar.
  bool salvar_alteracoes();
  // The questions before a reduction; false when the user gives up.
  bool preparar_reducao();
  void mostrar_recentes();

  bool fechamento_confirmado_ = false;

  Plataforma& plataforma_;
  EstadoTrabalho& estado_;
  TSobreForm* SobreForm_ = nullptr;
  TNovoMain* NovoMain_ = nullptr;
  TTutorialForm* TutorialForm_ = nullptr;
  TFormalismoForm* FormalismoForm_ = nullptr;
  TAjudaForm* AjudaForm_ = nullptr;
  JanelasDeAnalise* ferramentas_ = nullptr;
};

}  // namespace velcora
