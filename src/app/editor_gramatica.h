// The main window's grammar editor: a monospaced font, the line numbers in a
// margin, the syntax of the grammar's formalism highlighted, and the lines a
// reduction's reader left out marked, with the reason shown on hover.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QRegularExpression>
#include <map>
#include <optional>
#include <vector>

#include "app/memo.h"
#include "reducao/despacho.h"

namespace velcora {

// Colours the parts of a grammar line by formalism: the arrow, category
// names, terminals in brackets, LFG schemas, GPSG feature bundles and heads.
class RealceGramatica : public QSyntaxHighlighter {
 public:
  explicit RealceGramatica(QTextDocument* documento);
  // The formalism whose syntax is highlighted; none highlights nothing.
  void usar(std::optional<Formalismo> formalismo);
  std::optional<Formalismo> formalismo() const { return formalismo_; }

 protected:
  void highlightBlock(const QString& linha) override;

 private:
  struct Regra {
    QRegularExpression padrao;
    QTextCharFormat formato;
  };
  std::optional<Formalismo> formalismo_;
  std::vector<Regra> regras_;
};

class EditorGramatica : public Memo {
 public:
  explicit EditorGramatica(QWidget* pai = nullptr);

  void usar_formalismo(std::optional<Formalismo> formalismo) {
    realce_->usar(formalismo);
    atualizar_dicas();
  }
  std::optional<Formalismo> formalismo_realcado() const;
  // Marks what the reader left out, whole lines or the part of a line a
  // mark names (its byte columns read in the code page the text came in),
  // with the reason shown on hover; an empty list clears the marks. Any
  // edit of the text clears them too.
  void marcar(const std::vector<MarcaDeLinha>& marcas);
  // The marked lines, numbered from 1, each with its reasons one under the other.
  const std::map<int, QString>& linhas_marcadas() const { return marcadas_; }
  // One mark as the editor shows it: the columns de..ate-1 of the line (from
  // 0), or the whole line when ate is -1.
  struct TrechoMarcado {
    int linha;
    int de;
    int ate;
    QString motivo;
    bool operator==(const TrechoMarcado&) const = default;
  };
  const std::vector<TrechoMarcado>& trechos_marcados() const { return trechos_; }
  // The lines whose reading may surprise (dicas_de_leitura), underlined with
  // the reading on hover; kept up to date with the text.
  const std::map<int, QString>& dicas() const { return dicas_; }
  // The width of the line-number margin, in pixels: room for the largest
  // line number.
  int largura_margem() const;
  const QWidget* margem() const { return margem_; }

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  // Tab inserts blanks (every reader drops a tab and joins the names on
  // either side); Ctrl+Tab and Ctrl+Shift+Tab leave the editor.
  void keyPressEvent(QKeyEvent* evento) override;
  bool viewportEvent(QEvent* evento) override;

 private:
  friend class MargemNumeros;
  void pintar_margem(QPaintEvent* evento);
  void ajustar_margem();
  void atualizar_marcas();
  void atualizar_dicas();

  QWidget* margem_;
  RealceGramatica* realce_;
  std::map<int, QString> marcadas_;
  std::vector<TrechoMarcado> trechos_;
  std::map<int, QString> dicas_;
};

}  // namespace velcora
