// The analysis step by step in a window: the chart drawn as arcs over the
// sentence's positions, one row per item up to the step shown, the list of
// steps walked with Início, Anterior, Próximo and Fim (or Home, ←, →, End),
// the step's justification with the items it came from marked in the
// drawing, the partial tree of its item, and the DCG tuples, the LFG
// equations with the f-structure after each, or the GPSG categories. The
// core makes every step (passo_a_passo.h); this only shows them. The
// analysis runs off the window's thread and can be cancelled.
#pragma once

#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "analise/passo_a_passo.h"
#include "app/em_fundo.h"
#include "app/plataforma.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace velcora {

// The steps of a sentence typed (UTF-8), the flag watched while they are made.
using FuncaoPassoAPasso = std::function<PassoAPasso(const std::string& frase, const std::atomic<bool>& cancelar)>;

// The chart as arcs: a row per step, from its start to its end position; a
// complete item drawn solid, an active one dashed; the step shown in one
// colour and the steps it came from in another. Only the rows in view are
// painted, so ten thousand steps cost what a screenful does.
class CartaWidget : public QWidget {
 public:
  explicit CartaWidget(QWidget* pai = nullptr);
  // The steps to draw, up to step `atual` (from 1; 0 draws none). Not owned.
  void mostrar(const PassoAPasso* passos, int atual);
  void escalar(qreal escala);
  // The rectangle of step `numero`'s row, to scroll it into view.
  QRect linha(int numero) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  int x(int posicao) const;
  int altura_linha() const;
  const PassoAPasso* passos_ = nullptr;
  int atual_ = 0;
  qreal escala_ = 1;
};

class TPassoAPassoForm : public JanelaComTrabalho {
  Q_OBJECT

 public:
  TPassoAPassoForm(Plataforma& plataforma, QWidget* pai);

  // The grammar, named in the caption; forgets the steps shown.
  void preparar(const QString& gramatica, FuncaoPassoAPasso fazer);
  // Types `frase` and analyses it, as the user would.
  void analisar_frase(const QString& frase);

  QLineEdit* campoFrase;
  QPushButton* botaoAnalisar;
  QLabel* rotuloResumo;
  QPushButton* botaoInicio;
  QPushButton* botaoAnterior;
  QPushButton* botaoProximo;
  QPushButton* botaoFim;
  QListWidget* listaPassos;
  QScrollArea* rolagemCarta;
  CartaWidget* carta;
  QLabel* rotuloJustificativa;
  QLabel* rotuloArvore;
  QTabWidget* abas;
  QListWidget* listaDetalhes;
  QPlainTextEdit* textoDetalhe;
  QPlainTextEdit* textoResultado;

  // The step shown (from 1; 0 when there is none).
  int passo_atual() const { return atual_; }

 public slots:
  void analisar();
  void inicio();
  void anterior();
  void proximo();
  void fim();
  void ampliar();
  void reduzir();

 protected:
  void habilitar_controles(bool sim) override;
  // A stopped analysis shows no step.
  void interrompida() override;

 private:
  void mostrar(std::shared_ptr<const PassoAPasso> passos);
  void ir_para(int numero);
  void mostrar_detalhe(int linha);

  FuncaoPassoAPasso fazer_;
  std::shared_ptr<const PassoAPasso> passos_;
  int atual_ = 0;
  qreal escala_ = 1;
};

}  // namespace velcora
