// An f-structure drawn as textbooks draw it: an attribute-value matrix
// between tall brackets, a nested f-structure as a matrix of its own, each
// matrix tagged with the index that the tree's nodes mapped to it show.
#pragma once

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;

namespace velcora {

class DocumentoSvg;

// One matrix: its attributes in order, each with an atom or a semantic form
// as written, or a matrix.
struct MatrizAV {
  struct Linha {
    QString atributo;
    QString valor;              // empty when `sub` holds the value
    std::vector<MatrizAV> sub;  // the f-structure value (one), or none
    bool destacada = false;     // the attribute a refusal names
  };
  int indice = 0;  // shown at the matrix's top left; 0 for none
  std::vector<Linha> linhas;
};

// Where every text and bracket of a matrix goes, in a box whose top left
// corner is (0, 0).
struct DesenhoMatriz {
  enum class Tipo { atributo, valor, indice };
  struct Texto {
    QRectF caixa;
    QString texto;
    Tipo tipo;
    bool destacado;
  };
  struct Caixa {
    QRectF area;  // between the brackets
    int indice;
  };
  std::vector<Texto> textos;
  std::vector<QLineF> colchetes;
  std::vector<Caixa> caixas;  // outer matrices first
  QSizeF tamanho;
};

DesenhoMatriz dispor_matriz(const MatrizAV& matriz, const QFont& fonte, QPaintDevice* dispositivo = nullptr);

// Paints a laid-out matrix, the matrix numbered `realce` (0: none) on a
// tinted ground, its top left corner at the painter's origin.
void pintar_matriz(QPainter& pintor, const DesenhoMatriz& desenho, const QFont& fonte, int realce = 0);

// Writes a laid-out matrix into `svg` as pintar_matriz paints it (no tint),
// its top left corner at the document's origin.
void escrever_matriz(DocumentoSvg& svg, const DesenhoMatriz& desenho, const QFont& fonte);

// The innermost matrix under `ponto` (in the drawing's coordinates), 0 when
// none has an index there.
int matriz_em(const DesenhoMatriz& desenho, QPointF ponto);

// The widget that shows one matrix, or nothing, at a scale; pointing at a
// matrix tells its index.
class MatrizWidget : public QWidget {
  Q_OBJECT

 public:
  explicit MatrizWidget(QWidget* pai = nullptr);

  void mostrar(std::optional<MatrizAV> matriz);
  const std::optional<MatrizAV>& matriz() const { return matriz_; }
  void definir_escala(qreal escala);
  // Tints the matrix numbered `indice` (0: none).
  void realcar(int indice);
  int realce() const { return realce_; }
  QSize sizeHint() const override;

 signals:
  // The pointer went to the matrix numbered `indice` (0: to none).
  void apontada(int indice);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void leaveEvent(QEvent* evento) override;

 private:
  std::optional<MatrizAV> matriz_;
  DesenhoMatriz desenho_;
  qreal escala_ = 1;
  int realce_ = 0;
};

}  // namespace velcora
