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

#include "app/matriz_desenho.h"

class QPainter;

namespace velcora {

// One node: a category with its constituents, or a lexical category that
// realises a word (no children). `tracos` is shown under the word (the
// lexical feature bundle of a GPSG entry), `argumentos` in small type under
// the category (a DCG term's arguments as bound); either empty when there is
// none. `indice` (0: none) is the number of the f-structure the node maps
// to, shown after the category; `destacado` marks a node that the analysis
// shown has and the previous one has not.
struct NoDesenho {
  QString rotulo;
  QString palavra;
  QString tracos;
  std::vector<NoDesenho> filhos;
  QString argumentos{};
  int indice = 0;
  bool destacado = false;
};

// Marks in `arvore` every node that `anterior` has not: the same category
// over the same words (the same span of the sentence) counts as the same.
void destacar_diferencas(NoDesenho& arvore, const NoDesenho& anterior);

// Where every text and line of a tree goes, in a box whose top left corner is
// (0, 0) and whose size is `tamanho`.
struct DesenhoArvore {
  enum class Tipo { categoria, palavra, tracos, argumentos, indice };
  struct Texto {
    QRectF caixa;
    QString texto;
    Tipo tipo;
    int indice = 0;  // the node's f-structure number
    bool destacado = false;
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
// the caller), its top left corner at the painter's origin; marked nodes in
// red, the nodes of f-structure `realce` (0: none) on a tinted ground.
void pintar_arvore(QPainter& pintor, const DesenhoArvore& desenho, const QFont& fonte, int realce = 0);

// The node's f-structure number under `ponto`, 0 when none.
int no_em(const DesenhoArvore& desenho, QPointF ponto);

// The drawing, with the f-structure `matriz` to the right of the tree when
// given, as an SVG document (texts kept as text, in the generic sans-serif
// family, each anchored and held to the width measured here, so that any
// viewer's font keeps them apart) or a PNG picture, saved to `arquivo`
// (checked: ErroES names the file and the cause).
void exportar_svg(const NoDesenho& raiz, const MatrizAV* matriz, const QFont& fonte,
                  const std::filesystem::path& arquivo);
void exportar_png(const NoDesenho& raiz, const MatrizAV* matriz, const QFont& fonte,
                  const std::filesystem::path& arquivo);

// The widget that shows one tree, or nothing, at a scale; pointing at a node
// tells its f-structure number.
class ArvoreWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ArvoreWidget(QWidget* pai = nullptr);

  void mostrar(std::optional<NoDesenho> arvore);
  const std::optional<NoDesenho>& arvore() const { return arvore_; }
  const DesenhoArvore& desenho() const { return desenho_; }
  // 1 draws at the font's size.
  void definir_escala(qreal escala);
  qreal escala() const { return escala_; }
  // The drawing's size at scale 1.
  QSizeF tamanho_natural() const { return desenho_.tamanho; }
  // Tints the nodes of f-structure `indice` (0: none).
  void realcar(int indice);
  int realce() const { return realce_; }
  QSize sizeHint() const override;

 signals:
  // The pointer went to a node of f-structure `indice` (0: to none).
  void apontado(int indice);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void leaveEvent(QEvent* evento) override;

 private:
  // Where the drawing's origin is in the widget (centred when it is wider).
  QPointF origem() const;

  std::optional<NoDesenho> arvore_;
  DesenhoArvore desenho_;
  qreal escala_ = 1;
  int realce_ = 0;
};

}  // namespace velcora
