// The generation window: the sentences of the grammar up to a chosen number
// of words, generated off the window's thread; a sentence opens its analysis.
#pragma once

#include <QDialog>
#include <memory>
#include <mutex>
#include <vector>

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

class TGeracaoForm : public JanelaComTrabalho {
  Q_OBJECT

 public:
  TGeracaoForm(Plataforma& plataforma, QWidget* pai);

  // The grammar to generate from, named in the caption; `abrir_analise`
  // (may be empty) opens the analysis of a sentence of the list.
  void preparar(const QString& gramatica, FuncaoGerar gerar, std::function<void(const QString&)> abrir_analise);

  QMenuBar* menuBarra;
  QAction* acaoFechar;
  QSpinBox* campoPalavras;
  QPushButton* botaoGerar;
  QLabel* rotuloResumo;
  QLabel* rotuloAjuda;
  QListWidget* listaFrases;

 public slots:
  // Lists the sentences of 1 to campoPalavras words.
  void gerar();
  // Opens the analysis of the sentence activated (double click or Enter).
  void abrirAnalise(QListWidgetItem* item);
  void fechar();

 protected:
  void habilitar_controles(bool sim) override;
  // A stopped generation lists the sentences it found, marked as incomplete.
  void interrompida() override;

 private:
  // The sentences the running generation found so far, shared with its job.
  struct Achadas {
    std::mutex trava;
    std::vector<QString> frases;
  };
  FuncaoGerar gerar_;
  std::shared_ptr<Achadas> achadas_;
  std::function<void(const QString&)> abrir_analise_;
};

}  // namespace velcora
