// The verification window: what a reduction kept, as the report that
// compares the sentences of the source grammar and of the generated one, with
// each sentence a link that opens its analysis in the grammar that accepts it.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "app/plataforma.h"

class QAction;
class QMenuBar;
class QTextBrowser;
class QUrl;

namespace velcora {

// One line of the report. A line that names a sentence holds it in `frase`
// (found in `texto`, where it becomes the link) with the grammar that
// accepts it.
struct LinhaRelatorio {
  enum class Gramatica { nenhuma, fonte, resultado };
  QString texto;
  QString frase;
  Gramatica gramatica = Gramatica::nenhuma;
};

class TVerificacaoForm : public QDialog {
  Q_OBJECT

 public:
  using AbrirAnalise = std::function<void(LinhaRelatorio::Gramatica, const QString& frase)>;

  TVerificacaoForm(Plataforma& plataforma, QWidget* pai);

  // The report to show, named in the caption; `abrir_analise` opens the
  // analysis of a sentence clicked.
  void mostrar(const QString& titulo, std::vector<LinhaRelatorio> linhas, AbrirAnalise abrir_analise);

  QMenuBar* MainMenu1;
  QAction* Fechar1;
  QTextBrowser* Memo1;

 public slots:
  // A sentence of the report was clicked.
  void Memo1AnchorClick(const QUrl& link);
  void Fechar1Click();

 private:
  Plataforma& plataforma_;
  std::vector<LinhaRelatorio> linhas_;
  AbrirAnalise abrir_analise_;
};

}  // namespace velcora
