// A figure written as an SVG document from its layout. Every text keeps the
// place and the width measured here, whatever font the viewer has: it is
// anchored at its start or its middle (text-anchor) and drawn to its
// measured width (textLength), its baseline where the layout put it. So a
// viewer's wider or narrower sans-serif still leaves each text in its box:
// an index does not run into its category, nor an attribute into its value.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>

namespace velcora {

class DocumentoSvg {
 public:
  // A white page of `tamanho` (in CSS pixels) titled `titulo`, for a figure
  // laid out on `dispositivo`, which must count 96 dots an inch as an SVG
  // viewer does (a QImage's default).
  DocumentoSvg(QSizeF tamanho, const QString& titulo, QPaintDevice* dispositivo);

  // Moves the origin of what is written next by `d`.
  void transladar(QPointF d) { origem_ += d; }
  void linha(const QLineF& linha);
  // `texto` with its top at the top of `caixa`, as wide as `caixa`, centred
  // in it or from its left.
  void texto(const QRectF& caixa, const QString& texto, const QFont& fonte, const QColor& cor, bool centrado);

  // The document, closed.
  QByteArray fim();

 private:
  QPaintDevice* dispositivo_;
  QByteArray svg_;
  QPointF origem_;
};

}  // namespace velcora
