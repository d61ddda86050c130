// The analysis window: a sentence, its analyses, the chosen one's tree drawn
// beside its attribute-value matrix, and the drawing exported as SVG or PNG.
#pragma once

#include <QDialog>

#include "app/analise_vista.h"
#include "app/plataforma.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace velcora {

class TAnaliseForm : public QDialog {
  Q_OBJECT

 public:
  TAnaliseForm(Plataforma& plataforma, QWidget* pai);

  // The grammar to analyse with, named in the caption; forgets the analyses
  // shown, keeps the sentence typed.
  void preparar(const QString& gramatica, FuncaoAnalisar analisar);
  // Types `frase` and analyses it, as the user would.
  void analisar_frase(const QString& frase);

  QMenuBar* MainMenu1;
  QMenu* Arquivo1;
  QAction* ExportarSVG1;
  QAction* ExportarPNG1;
  QAction* Fechar1;
  QLineEdit* Edit1;
  QPushButton* BitBtn1;
  QLabel* Label2;
  QListWidget* ListBox1;
  ArvoreWidget* Arvore1;
  QPlainTextEdit* Memo1;

 public slots:
  // Analyses the sentence typed and shows the first analysis.
  void BitBtn1Click();
  // Shows the tree and the matrix of the analysis chosen in the list.
  void ListBox1Change();
  // Saves the drawing shown, under a chosen name ending in .svg or .png.
  void ExportarSVG1Click();
  void ExportarPNG1Click();
  void Fechar1Click();

 private:
  void exportar(const QString& extensao);

  Plataforma& plataforma_;
  FuncaoAnalisar analisar_;
  std::vector<AnaliseVista> analises_;
};

}  // namespace velcora
