// Drawing an attribute-value matrix. A matrix is a column of attributes, a
// gap and a column of values; a value that is itself an f-structure is a
// matrix placed in the value column, so a line is as tall as its value. The
// brackets run the whole height of their matrix, with short ticks at both
// ends; the index stands at the top left, outside the bracket, in the gap,
// which is made as wide as the widest index of the column needs.
#include "app/matriz_desenho.h"

#include "app/documento_svg.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velcora {

namespace {

constexpr qreal kMargem = 8;
constexpr qreal kBorda = 6;          // between a bracket and the matrix's texts
constexpr qreal kPerna = 4;          // the bracket's ticks
constexpr qreal kEntreColunas = 12;  // between an attribute and its value
constexpr qreal kAntesDoIndice = 4;  // between an attribute and a nested matrix's index
constexpr qreal kEntreLinhas = 2;

QFont fonte_de(const QFont& fonte, DesenhoMatriz::Tipo tipo) {
  QFont f = fonte;
  if (tipo == DesenhoMatriz::Tipo::indice) {
    f.setPointSizeF(fonte.pointSizeF() * 0.75);
    f.setBold(true);
  }
  return f;
}

class Disposicao {
 public:
  Disposicao(const QFont& fonte, QPaintDevice* dispositivo)
      : texto_(fonte_de(fonte, DesenhoMatriz::Tipo::valor), dispositivo),
        indice_(fonte_de(fonte, DesenhoMatriz::Tipo::indice), dispositivo) {}

  DesenhoMatriz dispor(const MatrizAV& m) {
    const QSizeF t = tamanho(m);
    colocar(m, kMargem, kMargem);
    desenho_.tamanho = QSizeF(t.width() + 2 * kMargem, t.height() + 2 * kMargem);
    return std::move(desenho_);
  }

 private:
  qreal largura_indice(const MatrizAV& m) const {
    return m.indice ? indice_.horizontalAdvance(QString::number(m.indice)) + 3 : 0;
  }

  qreal largura_atributos(const MatrizAV& m) const {
    qreal w = 0;
    for (const MatrizAV::Linha& l : m.linhas) w = std::max(w, texto_.horizontalAdvance(l.atributo));
    return w;
  }

  // From the end of the attributes to the value column: the widest index
  // of a nested matrix stands in it, clear of the attributes.
  qreal entre_colunas(const MatrizAV& m) const {
    qreal indice = 0;
    for (const MatrizAV::Linha& l : m.linhas)
      if (!l.sub.empty()) indice = std::max(indice, largura_indice(l.sub.front()));
    return std::max(kEntreColunas, indice > 0 ? indice + kAntesDoIndice : 0);
  }

  // The value's size from the value column on (a nested matrix's index
  // stands before it).
  QSizeF valor(const MatrizAV::Linha& l) const {
    if (!l.sub.empty()) return tamanho(l.sub.front()) - QSizeF(largura_indice(l.sub.front()), 0);
    return QSizeF(texto_.horizontalAdvance(l.valor), texto_.height());
  }

  QSizeF tamanho(const MatrizAV& m) const {
    qreal valores = 0, altura = 0;
    for (const MatrizAV::Linha& l : m.linhas) {
      const QSizeF v = valor(l);
      valores = std::max(valores, v.width());
      altura += std::max(texto_.height(), v.height()) + kEntreLinhas;
    }
    if (m.linhas.empty()) altura = texto_.height();
    const qreal conteudo = m.linhas.empty() ? kPerna : largura_atributos(m) + entre_colunas(m) + valores;
    return QSizeF(largura_indice(m) + 2 * kBorda + conteudo, altura + 2);
  }

  void texto(const QString& t, DesenhoMatriz::Tipo tipo, qreal x, qreal y, bool destacado) {
    const QFontMetricsF& m = tipo == DesenhoMatriz::Tipo::indice ? indice_ : texto_;
    desenho_.textos.push_back({QRectF(x, y, m.horizontalAdvance(t), m.height()), t, tipo, destacado});
  }

  void colocar(const MatrizAV& m, qreal x, qreal y) {
    const QSizeF t = tamanho(m);
    if (m.indice) texto(QString::number(m.indice), DesenhoMatriz::Tipo::indice, x, y, false);
    const qreal esquerda = x + largura_indice(m), direita = x + t.width(), fundo = y + t.height();
    desenho_.caixas.push_back({QRectF(esquerda, y, direita - esquerda, t.height()), m.indice});
    desenho_.colchetes.emplace_back(esquerda, y, esquerda, fundo);
    desenho_.colchetes.emplace_back(esquerda, y, esquerda + kPerna, y);
    desenho_.colchetes.emplace_back(esquerda, fundo, esquerda + kPerna, fundo);
    desenho_.colchetes.emplace_back(direita, y, direita, fundo);
    desenho_.colchetes.emplace_back(direita - kPerna, y, direita, y);
    desenho_.colchetes.emplace_back(direita - kPerna, fundo, direita, fundo);
    const qreal xa = esquerda + kBorda, xv = xa + largura_atributos(m) + entre_colunas(m);
    qreal yl = y + 1;
    for (const MatrizAV::Linha& l : m.linhas) {
      texto(l.atributo, DesenhoMatriz::Tipo::atributo, xa, yl, l.destacada);
      if (!l.sub.empty())
        colocar(l.sub.front(), xv - largura_indice(l.sub.front()), yl);
      else
        texto(l.valor, DesenhoMatriz::Tipo::valor, xv, yl, l.destacada);
      yl += std::max(texto_.height(), valor(l).height()) + kEntreLinhas;
    }
  }

  QFontMetricsF texto_, indice_;
  DesenhoMatriz desenho_;
};

}  // namespace

DesenhoMatriz dispor_matriz(const MatrizAV& matriz, const QFont& fonte, QPaintDevice* dispositivo) {
  return Disposicao(fonte, dispositivo).dispor(matriz);
}

namespace {

// How a laid-out text is drawn, on screen and in an SVG alike.
QFont fonte_do_texto(const DesenhoMatriz::Texto& t, const QFont& fonte) {
  QFont f = fonte_de(fonte, t.tipo);
  if (t.destacado) f.setBold(true);
  return f;
}

QColor cor_do_texto(const DesenhoMatriz::Texto& t) {
  return t.destacado ? QColor(190, 0, 0) : t.tipo == DesenhoMatriz::Tipo::indice ? QColor(0, 70, 160) : QColor(Qt::black);
}

}  // namespace

void pintar_matriz(QPainter& pintor, const DesenhoMatriz& desenho, const QFont& fonte, int realce) {
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  if (realce)
    for (const DesenhoMatriz::Caixa& c : desenho.caixas)
      if (c.indice == realce) pintor.fillRect(c.area, QColor(255, 236, 160));
  pintor.setPen(QPen(Qt::black, 1));
  for (const QLineF& l : desenho.colchetes) pintor.drawLine(l);
  for (const DesenhoMatriz::Texto& t : desenho.textos) {
    pintor.setFont(fonte_do_texto(t, fonte));
    pintor.setPen(cor_do_texto(t));
    pintor.drawText(t.caixa, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t.texto);
  }
  pintor.restore();
}

void escrever_matriz(DocumentoSvg& svg, const DesenhoMatriz& desenho, const QFont& fonte) {
  for (const QLineF& l : desenho.colchetes) svg.linha(l);
  for (const DesenhoMatriz::Texto& t : desenho.textos)
    svg.texto(t.caixa, t.texto, fonte_do_texto(t, fonte), cor_do_texto(t), false);
}

int matriz_em(const DesenhoMatriz& desenho, QPointF ponto) {
  int achada = 0;
  for (const DesenhoMatriz::Caixa& c : desenho.caixas)  // inner ones come later
    if (c.area.contains(ponto) && c.indice) achada = c.indice;
  return achada;
}

MatrizWidget::MatrizWidget(QWidget* pai) : QWidget(pai) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setMouseTracking(true);
}

void MatrizWidget::mostrar(std::optional<MatrizAV> matriz) {
  matriz_ = std::move(matriz);
  desenho_ = matriz_ ? dispor_matriz(*matriz_, font(), this) : DesenhoMatriz{};
  realce_ = 0;
  setMinimumSize(sizeHint());
  updateGeometry();
  update();
}

void MatrizWidget::definir_escala(qreal escala) {
  escala_ = escala;
  setMinimumSize(sizeHint());
  updateGeometry();
  update();
}

void MatrizWidget::realcar(int indice) {
  if (indice == realce_) return;
  realce_ = indice;
  update();
}

QSize MatrizWidget::sizeHint() const {
  if (!matriz_) return QSize(0, 0);
  return QSize(static_cast<int>(std::ceil(desenho_.tamanho.width() * escala_)),
               static_cast<int>(std::ceil(desenho_.tamanho.height() * escala_)));
}

void MatrizWidget::paintEvent(QPaintEvent*) {
  if (!matriz_) return;
  QPainter pintor(this);
  pintor.fillRect(rect(), Qt::white);
  pintor.scale(escala_, escala_);
  pintar_matriz(pintor, desenho_, font(), realce_);
}

void MatrizWidget::mouseMoveEvent(QMouseEvent* evento) {
  const int indice = matriz_ ? matriz_em(desenho_, evento->position() / escala_) : 0;
  if (indice != realce_) {
    realcar(indice);
    emit apontada(indice);
  }
}

void MatrizWidget::leaveEvent(QEvent*) {
  if (realce_) {
    realcar(0);
    emit apontada(0);
  }
}

}  // namespace velcora
