// The SVG document of a figure, written element by element: lines as they
// are, texts anchored and sized as the layout measured them (the header
// says why).
#include "app/documento_svg.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace velcora {

namespace {

QByteArray numero(qreal v) {
  QByteArray s = QByteArray::number(v, 'f', 2);
  while (s.endsWith('0')) s.chop(1);
  if (s.endsWith('.')) s.chop(1);
  return s == "-0" ? "0" : s;
}

// The font's size in CSS pixels on a device of `dpi` dots an inch.
qreal pixels(const QFont& fonte, int dpi) {
  return fonte.pointSizeF() > 0 ? fonte.pointSizeF() * dpi / 72.0 : fonte.pixelSize();
}

}  // namespace

DocumentoSvg::DocumentoSvg(QSizeF tamanho, const QString& titulo, QPaintDevice* dispositivo)
    : dispositivo_(dispositivo) {
  const QByteArray w = numero(tamanho.width()), h = numero(tamanho.height());
  svg_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " +
         h + "\" font-family=\"sans-serif\">\n<title>" + titulo.toHtmlEscaped().toUtf8() +
         "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
}

void DocumentoSvg::linha(const QLineF& l) {
  const QLineF a = l.translated(origem_);
  svg_ += "<line x1=\"" + numero(a.x1()) + "\" y1=\"" + numero(a.y1()) + "\" x2=\"" + numero(a.x2()) + "\" y2=\"" +
          numero(a.y2()) + "\" stroke=\"black\"/>\n";
}

void DocumentoSvg::texto(const QRectF& caixa, const QString& texto, const QFont& fonte, const QColor& cor,
                         bool centrado) {
  const QRectF c = caixa.translated(origem_);
  const qreal base = c.top() + QFontMetricsF(fonte, dispositivo_).ascent();
  svg_ += "<text x=\"" + numero(centrado ? c.center().x() : c.left()) + "\" y=\"" + numero(base) + "\"";
  if (centrado) svg_ += " text-anchor=\"middle\"";
  svg_ += " font-size=\"" + numero(pixels(fonte, dispositivo_->logicalDpiY())) + "\"";
  if (fonte.italic()) svg_ += " font-style=\"italic\"";
  if (fonte.bold()) svg_ += " font-weight=\"bold\"";
  if (cor != Qt::black) svg_ += " fill=\"" + cor.name().toUtf8() + "\"";
  if (c.width() > 0) svg_ += " textLength=\"" + numero(c.width()) + "\" lengthAdjust=\"spacingAndGlyphs\"";
  svg_ += ">" + texto.toHtmlEscaped().toUtf8() + "</text>\n";
}

QByteArray DocumentoSvg::fim() { return svg_ + "</svg>\n"; }

}  // namespace velcora
