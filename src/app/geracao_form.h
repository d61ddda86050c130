// The generation window: the sentences of the grammar up to a chosen number
// of words; a sentence opens its analysis.
#pragma once

#include <QDialog>

#include "app/analise_vista.h"
#include "app/plataforma.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QPushButton;
class QSpinBox;

namespace velcora {

class TGeracaoForm : public QDialog {
  Q_OBJECT

 public:
  TGeracaoForm(Plataforma& plataforma, QWidget* pai);

  // The grammar to generate from, named in the caption; `abrir_analise`
  // (may be empty) opens the analysis of a sentence of the list.
  void preparar(const QString& gramatica, FuncaoGerar gerar, std::function<void(const QString&)> abrir_analise);

  QMenuBar* MainMenu1;
  QAction* Fechar1;
  QSpinBox* SpinEdit1;
  QPushButton* BitBtn1;
  QLabel* Label2;
  QListWidget* ListBox1;

 public slots:
  // Lists the sentences of 1 to SpinEdit1 words.
  void BitBtn1Click();
  // Opens the analysis of the sentence activated (double click or Enter).
  void ListBox1DblClick(QListWidgetItem* item);
  void Fechar1Click();

 private:
  Plataforma& plataforma_;
  FuncaoGerar gerar_;
  std::function<void(const QString&)> abrir_analise_;
};

}  // namespace velcora
