// Drawing a syntax tree. The layout gives every subtree a column as wide as
// the wider of its own label and its children's columns side by side (with a
// gap between siblings); children are centred in their parent's column and a
// parent stands centred over its first and last child. Categories go one
// level per depth; every word goes on one baseline under the deepest lexical
// category, so a word whose category is shallow hangs on a longer line. The
// widths are recomputed per level, which is quadratic only in the depth of
// trees that have tens of nodes.
#include "app/arvore_desenho.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "store/arquivo_texto.h"

namespace velcora {

namespace {

constexpr qreal kMargem = 12;
constexpr qreal kIntervalo = 18;  // between the columns of two siblings
constexpr qreal kFolga = 3;       // between a text and the end of its line

QFont fonte_de(const QFont& fonte, DesenhoArvore::Tipo tipo) {
  QFont f = fonte;
  if (tipo == DesenhoArvore::Tipo::palavra) f.setItalic(true);
  if (tipo == DesenhoArvore::Tipo::tracos) f.setPointSizeF(fonte.pointSizeF() * 0.8);
  return f;
}

class Disposicao {
 public:
  Disposicao(const QFont& fonte, QPaintDevice* dispositivo)
      : categoria_(fonte_de(fonte, DesenhoArvore::Tipo::categoria), dispositivo),
        palavra_(fonte_de(fonte, DesenhoArvore::Tipo::palavra), dispositivo),
        tracos_(fonte_de(fonte, DesenhoArvore::Tipo::tracos), dispositivo),
        nivel_(categoria_.height() * 2.6) {}

  DesenhoArvore dispor(const NoDesenho& raiz) {
    y_palavras_ = kMargem + (profundidade_das_folhas(raiz, 0) + 1) * nivel_;
    posicionar(raiz, kMargem, 0);
    desenho_.linha_de_base = y_palavras_ + palavra_.ascent();
    qreal fundo = y_palavras_ + palavra_.height();
    if (tem_tracos(raiz)) fundo += tracos_.height();
    desenho_.tamanho = QSizeF(largura(raiz) + 2 * kMargem, fundo + kMargem);
    return std::move(desenho_);
  }

 private:
  // The deepest level of a node without children.
  static int profundidade_das_folhas(const NoDesenho& no, int nivel) {
    int maior = nivel;
    for (const NoDesenho& filho : no.filhos) maior = std::max(maior, profundidade_das_folhas(filho, nivel + 1));
    return maior;
  }

  static bool tem_tracos(const NoDesenho& no) {
    if (!no.tracos.isEmpty()) return true;
    for (const NoDesenho& filho : no.filhos)
      if (tem_tracos(filho)) return true;
    return false;
  }

  qreal largura(const NoDesenho& no) const {
    qreal propria = categoria_.horizontalAdvance(no.rotulo);
    if (no.filhos.empty())
      return std::max({propria, palavra_.horizontalAdvance(no.palavra), tracos_.horizontalAdvance(no.tracos)});
    qreal filhos = kIntervalo * static_cast<qreal>(no.filhos.size() - 1);
    for (const NoDesenho& filho : no.filhos) filhos += largura(filho);
    return std::max(propria, filhos);
  }

  // A text centred on x with its top at y.
  void texto(const QString& t, DesenhoArvore::Tipo tipo, const QFontMetricsF& m, qreal x, qreal y) {
    qreal w = m.horizontalAdvance(t);
    desenho_.textos.push_back({QRectF(x - w / 2, y, w, m.height()), t, tipo});
  }

  // Places the subtree in the column that starts at x0; returns its centre.
  qreal posicionar(const NoDesenho& no, qreal x0, int nivel) {
    const qreal w = largura(no);
    const qreal y = kMargem + nivel * nivel_;
    qreal centro;
    if (no.filhos.empty()) {
      centro = x0 + w / 2;
      if (!no.palavra.isEmpty()) {
        desenho_.linhas.emplace_back(centro, y + categoria_.height() + kFolga, centro, y_palavras_ - kFolga);
        texto(no.palavra, DesenhoArvore::Tipo::palavra, palavra_, centro, y_palavras_);
        if (!no.tracos.isEmpty())
          texto(no.tracos, DesenhoArvore::Tipo::tracos, tracos_, centro, y_palavras_ + palavra_.height());
      }
    } else {
      qreal filhos = kIntervalo * static_cast<qreal>(no.filhos.size() - 1);
      for (const NoDesenho& filho : no.filhos) filhos += largura(filho);
      qreal x = x0 + (w - filhos) / 2;
      std::vector<qreal> centros;
      for (const NoDesenho& filho : no.filhos) {
        centros.push_back(posicionar(filho, x, nivel + 1));
        x += largura(filho) + kIntervalo;
      }
      centro = (centros.front() + centros.back()) / 2;
      for (qreal c : centros)
        desenho_.linhas.emplace_back(centro, y + categoria_.height() + kFolga, c, y + nivel_ - kFolga);
    }
    texto(no.rotulo, DesenhoArvore::Tipo::categoria, categoria_, centro, y);
    return centro;
  }

  QFontMetricsF categoria_, palavra_, tracos_;
  qreal nivel_;
  qreal y_palavras_ = 0;
  DesenhoArvore desenho_;
};

DesenhoArvore dispor_em(const NoDesenho& raiz, const QFont& fonte, QPaintDevice* dispositivo) {
  return Disposicao(fonte, dispositivo).dispor(raiz);
}

}  // namespace

DesenhoArvore dispor_arvore(const NoDesenho& raiz, const QFont& fonte) { return dispor_em(raiz, fonte, nullptr); }

void pintar_arvore(QPainter& pintor, const DesenhoArvore& desenho, const QFont& fonte) {
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  pintor.setPen(QPen(Qt::black, 1));
  for (const QLineF& linha : desenho.linhas) pintor.drawLine(linha);
  for (const DesenhoArvore::Texto& t : desenho.textos) {
    pintor.setFont(fonte_de(fonte, t.tipo));
    pintor.drawText(t.caixa, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, t.texto);
  }
  pintor.restore();
}

void exportar_svg(const NoDesenho& raiz, const QFont& fonte, const std::filesystem::path& arquivo) {
  QBuffer bytes;
  QSvgGenerator svg;
  svg.setOutputDevice(&bytes);
  svg.setResolution(96);
  DesenhoArvore desenho = dispor_em(raiz, fonte, &svg);
  const QSize tamanho(static_cast<int>(std::ceil(desenho.tamanho.width())),
                      static_cast<int>(std::ceil(desenho.tamanho.height())));
  svg.setSize(tamanho);
  svg.setViewBox(QRect(QPoint(0, 0), tamanho));
  svg.setTitle(raiz.rotulo);
  {
    QPainter pintor(&svg);
    pintor.fillRect(QRectF(QPointF(0, 0), desenho.tamanho), Qt::white);
    pintar_arvore(pintor, desenho, fonte);
  }
  gravar_arquivo(arquivo, std::string_view(bytes.data().constData(), static_cast<size_t>(bytes.data().size())));
}

void exportar_png(const NoDesenho& raiz, const QFont& fonte, const std::filesystem::path& arquivo) {
  // Twice the screen's density, so that the picture stays sharp in a document.
  constexpr int kEscala = 2;
  QImage base(1, 1, QImage::Format_RGB32);
  DesenhoArvore desenho = dispor_em(raiz, fonte, &base);
  QImage imagem(static_cast<int>(std::ceil(desenho.tamanho.width())) * kEscala,
                static_cast<int>(std::ceil(desenho.tamanho.height())) * kEscala, QImage::Format_RGB32);
  imagem.setDevicePixelRatio(kEscala);
  imagem.fill(Qt::white);
  {
    QPainter pintor(&imagem);
    pintar_arvore(pintor, desenho, fonte);
  }
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  imagem.save(&bytes, "PNG");
  gravar_arquivo(arquivo, std::string_view(bytes.data().constData(), static_cast<size_t>(bytes.data().size())));
}

ArvoreWidget::ArvoreWidget(QWidget* pai) : QWidget(pai) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void ArvoreWidget::mostrar(std::optional<NoDesenho> arvore) {
  arvore_ = std::move(arvore);
  desenho_ = arvore_ ? dispor_em(*arvore_, font(), this) : DesenhoArvore{};
  setMinimumSize(sizeHint());
  updateGeometry();
  update();
}

QSize ArvoreWidget::sizeHint() const {
  if (!arvore_) return QSize(0, 0);
  return QSize(static_cast<int>(std::ceil(desenho_.tamanho.width())),
               static_cast<int>(std::ceil(desenho_.tamanho.height())));
}

void ArvoreWidget::paintEvent(QPaintEvent*) {
  if (!arvore_) return;
  QPainter pintor(this);
  pintor.fillRect(rect(), Qt::white);
  // Centred in a widget wider than the drawing.
  pintor.translate(std::max(0.0, (width() - desenho_.tamanho.width()) / 2), 0);
  pintar_arvore(pintor, desenho_, font());
}

}  // namespace velcora
