// A syntax tree drawn as linguists draw it: each category over its
// constituents, a line from a node to each child, and every word of the
// sentence on one baseline under the tree. Independent of the parser: it
// draws the small tree below, which the analysis window adapts to.
#pragma once

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <vector>

class QPainter;

namespace velcora {

// One node: a category with its constituents, or a lexical category that
// realises a word (no children). `tracos` is shown under the word (the
// lexical feature bundle of a GPSG entry), empty when there is none.
struct NoDesenho {
  QString rotulo;
  QString palavra;
  QString tracos;
  std::vector<NoDesenho> filhos;
};

// Where every text and line of a tree goes, in a box whose top left corner is
// (0, 0) and whose size is `tamanho`.
struct DesenhoArvore {
  enum class Tipo { categoria, palavra, tracos };
  struct Texto {
    QRectF caixa;
    QString texto;
    Tipo tipo;
  };
  std::vector<Texto> textos;
  std::vector<QLineF> linhas;
  QSizeF tamanho;
  qreal linha_de_base = 0;  // the y of the words' baseline
};

// Lays the tree out with `fonte` for categories and words (words in italics,
// features smaller).
DesenhoArvore dispor_arvore(const NoDesenho& raiz, const QFont& fonte);

// Paints a laid-out tree in black on what `pintor` paints (white is left to
// the caller), its top left corner at the painter's origin.
void pintar_arvore(QPainter& pintor, const DesenhoArvore& desenho, const QFont& fonte);

// The drawing as an SVG document (texts kept as text) or a PNG picture, saved
// to `arquivo` (checked: ErroES names the file and the cause).
void exportar_svg(const NoDesenho& raiz, const QFont& fonte, const std::filesystem::path& arquivo);
void exportar_png(const NoDesenho& raiz, const QFont& fonte, const std::filesystem::path& arquivo);

// The widget that shows one tree, or nothing.
class ArvoreWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ArvoreWidget(QWidget* pai = nullptr);

  void mostrar(std::optional<NoDesenho> arvore);
  const std::optional<NoDesenho>& arvore() const { return arvore_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  std::optional<NoDesenho> arvore_;
  DesenhoArvore desenho_;
};

}  // namespace velcora
