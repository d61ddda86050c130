// The analysis window: a sentence, its analyses numbered and paged, the
// chosen one's tree drawn (at a scale the user sets) beside what it binds or
// its f-structure, and the drawing exported as SVG or PNG. The parsing runs
// off the window's thread and can be cancelled.
#pragma once

#include <QDialog>
#include <filesystem>
#include <optional>

#include "app/analise_vista.h"
#include "app/em_fundo.h"
#include "app/plataforma.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStatusBar;

namespace velcora {

class TAnaliseForm : public JanelaComTrabalho {
  Q_OBJECT

 public:
  // Analyses listed at a time.
  static constexpr std::size_t kPorPagina = 100;

  TAnaliseForm(Plataforma& plataforma, QWidget* pai);

  // The grammar to analyse with, named in the caption ("exemplo.lfg (LFG)");
  // forgets the analyses shown, keeps the sentence typed.
  // `arquivo`: the grammar's file, which an export must never replace.
  void preparar(const QString& gramatica, FuncaoAnalisar analisar, std::filesystem::path arquivo = {});
  // Types `frase` and analyses it, as the user would.
  void analisar_frase(const QString& frase);

  QMenuBar* menuBarra;
  QMenu* menuArquivo;
  QAction* acaoExportarSVG;
  QAction* acaoExportarPNG;
  QMenu* menuVer;
  QAction* acaoAmpliar;
  QAction* acaoReduzir;
  QAction* acaoTamanhoNormal;
  QAction* acaoAjustar;
  QAction* acaoFechar;
  QLineEdit* campoFrase;
  QPushButton* botaoAnalisar;
  QLabel* rotuloResumo;
  QLabel* rotuloAjuda;
  QListWidget* listaAnalises;
  QPushButton* botaoAnteriores;
  QPushButton* botaoProximas;
  QLabel* rotuloPagina;
  QSpinBox* campoIrPara;
  QScrollArea* rolagemArvore;
  ArvoreWidget* arvore;
  MatrizWidget* matriz;
  QPlainTextEdit* textoLado;
  QStatusBar* barraEstado;

 public slots:
  // Analyses the sentence typed and shows its first analyses.
  void analisar();
  // Shows the tree and the side pane of the analysis chosen in the list.
  void mostrarEscolhida();
  // The previous or next page of analyses, or the page that holds the
  // analysis numbered in campoIrPara.
  void paginaAnterior();
  void proximaPagina();
  void irParaAnalise();
  // The drawing's scale: larger, smaller, the font's size, the window's.
  void ampliar();
  void reduzir();
  void tamanhoNormal();
  void ajustarAJanela();
  // Saves the drawing shown (with its f-structure, for LFG) under a chosen name.
  void exportarSVG();
  void exportarPNG();
  void fechar();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  enum class Escala { automatica, ajustada, escolhida };

  // Fetches the page that starts at analysis `primeira` (0-based).
  void buscar(std::size_t primeira);
  void mostrar_pagina(AnalisesDaFrase pagina, std::optional<AnaliseVista> anterior);
  void aplicar_escala();
  void mudar_escala(qreal fator);
  void exportar(const QString& extensao);
  QString nome_sugerido(const QString& extensao) const;

  void habilitar_controles(bool sim) override;
  // A stopped parse shows nothing but that it stopped.
  void interrompida() override;

 private:
  FuncaoAnalisar analisar_;
  QString gramatica_;
  std::filesystem::path arquivo_gramatica_;
  QString frase_;  // the sentence whose analyses are shown
  AnalisesDaFrase pagina_;
  Escala modo_escala_ = Escala::automatica;
  qreal escala_ = 1;
  int escolher_depois_ = -1;  // the row to choose when the page asked for arrives
};

}  // namespace velcora
