// The generation window: the sentences of the grammar up to a chosen number
// of words, generated off the window's thread; a sentence opens its analysis.
#pragma once

#include <QDialog>

#include "app/analise_vista.h"
#include "app/em_fundo.h"
#include "app/plataforma.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QProgressBar;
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
  // True while a generation runs.
  bool ocupada() const { return trabalho_.ativo(); }

  QMenuBar* menuBarra;
  QAction* acaoFechar;
  QSpinBox* campoPalavras;
  QPushButton* botaoGerar;
  QPushButton* botaoCancelar;
  QProgressBar* barraProgresso;
  QLabel* rotuloResumo;
  QLabel* rotuloAjuda;
  QListWidget* listaFrases;

 public slots:
  // Lists the sentences of 1 to campoPalavras words.
  void gerar();
  // Stops the generation that runs; it ends as stopped, listing nothing.
  void cancelar();
  // Opens the analysis of the sentence activated (double click or Enter).
  void abrirAnalise(QListWidgetItem* item);
  void fechar();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void ocupar(bool sim);

  Plataforma& plataforma_;
  FuncaoGerar gerar_;
  std::function<void(const QString&)> abrir_analise_;
  TrabalhoEmFundo trabalho_;
};

}  // namespace velcora
