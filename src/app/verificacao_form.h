// The verification window: what a reduction kept, as the report that
// compares the sentences of the source grammar and of the generated one, with
// each sentence a link that opens its analysis in the grammar that accepts it.
// The comparison runs off the window's thread.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "app/em_fundo.h"
#include "app/plataforma.h"

class QAction;
class QLabel;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace velcora {

// One line of the report: a text, or a sentence accepted by one grammar
// only (`frase`, with the grammar that accepts it and its analysis there in
// brackets).
struct LinhaRelatorio {
  enum class Gramatica { nenhuma, fonte, resultado };
  LinhaRelatorio() = default;
  LinhaRelatorio(QString t, bool e_titulo = false) : texto(std::move(t)), titulo(e_titulo) {}
  LinhaRelatorio(QString f, Gramatica g, QString a) : frase(std::move(f)), gramatica(g), arvore(std::move(a)) {}

  QString texto;
  QString frase;
  Gramatica gramatica = Gramatica::nenhuma;
  QString arvore;
  bool titulo = false;  // a heading of the report
};

// The report (errors: ErroES), made off the window's thread.
using FuncaoVerificar = std::function<std::vector<LinhaRelatorio>(const std::atomic<bool>& cancelar)>;

class TVerificacaoForm : public JanelaComTrabalho {
  Q_OBJECT

 public:
  using AbrirAnalise = std::function<void(LinhaRelatorio::Gramatica, const QString& frase)>;

  TVerificacaoForm(Plataforma& plataforma, QWidget* pai);

  // Names the comparison in the caption and starts it; `abrir_analise` opens
  // the analysis of a sentence clicked.
  void verificar(const QString& titulo, FuncaoVerificar verificar, AbrirAnalise abrir_analise);
  // Shows a report made beforehand.
  void mostrar(const QString& titulo, std::vector<LinhaRelatorio> linhas, AbrirAnalise abrir_analise);

  QMenuBar* menuBarra;
  QAction* acaoFechar;
  QLabel* rotuloAjuda;
  QTextBrowser* relatorio;

 public slots:
  // A sentence of the report was clicked.
  void abrirFrase(const QUrl& link);
  void fechar();

 protected:
  void interrompida() override;

 private:
  void exibir_linhas();

  std::vector<LinhaRelatorio> linhas_;
  AbrirAnalise abrir_analise_;
};

}  // namespace velcora
