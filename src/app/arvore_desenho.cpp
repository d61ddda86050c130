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
#include <QMouseEvent>
#include <QPainter>
#include <set>
#include <tuple>
#include <algorithm>
#include <cmath>

#include "app/documento_svg.h"
#include "store/arquivo_texto.h"

namespace velcora {

namespace {

constexpr qreal kMargem = 12;
constexpr qreal kIntervalo = 18;  // between the columns of two siblings
constexpr qreal kFolga = 3;       // between a text and the end of its line

QFont fonte_de(const QFont& fonte, DesenhoArvore::Tipo tipo) {
  QFont f = fonte;
  if (tipo == DesenhoArvore::Tipo::palavra) f.setItalic(true);
  if (tipo == DesenhoArvore::Tipo::tracos || tipo == DesenhoArvore::Tipo::argumentos)
    f.setPointSizeF(fonte.pointSizeF() * 0.8);
  if (tipo == DesenhoArvore::Tipo::indice) {
    f.setPointSizeF(fonte.pointSizeF() * 0.75);
    f.setBold(true);
  }
  return f;
}

// The constituents of a tree as (category, first word, end): what two
// analyses of one sentence are compared by.
using Constituinte = std::tuple<QString, int, int>;

int constituintes(const NoDesenho& no, int inicio, std::set<Constituinte>* saida) {
  int fim = inicio;
  if (no.filhos.empty())
    fim = inicio + (no.palavra.isEmpty() ? 0 : 1);
  else
    for (const NoDesenho& filho : no.filhos) fim = constituintes(filho, fim, saida);
  saida->emplace(no.rotulo + QLatin1Char('\x1f') + no.argumentos, inicio, fim);
  return fim;
}

int marcar(NoDesenho& no, int inicio, const std::set<Constituinte>& anteriores) {
  int fim = inicio;
  if (no.filhos.empty())
    fim = inicio + (no.palavra.isEmpty() ? 0 : 1);
  else
    for (NoDesenho& filho : no.filhos) fim = marcar(filho, fim, anteriores);
  no.destacado = !anteriores.count({no.rotulo + QLatin1Char('\x1f') + no.argumentos, inicio, fim});
  return fim;
}

class Disposicao {
 public:
  Disposicao(const QFont& fonte, QPaintDevice* dispositivo)
      : categoria_(fonte_de(fonte, DesenhoArvore::Tipo::categoria), dispositivo),
        palavra_(fonte_de(fonte, DesenhoArvore::Tipo::palavra), dispositivo),
        tracos_(fonte_de(fonte, DesenhoArvore::Tipo::tracos), dispositivo),
        indice_(fonte_de(fonte, DesenhoArvore::Tipo::indice), dispositivo),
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

  qreal largura_indice(const NoDesenho& no) const {
    return no.indice ? indice_.horizontalAdvance(QString::number(no.indice)) + 2 : 0;
  }

  // The category with its index after it, or its arguments under it.
  qreal largura_rotulo(const NoDesenho& no) const {
    return std::max(categoria_.horizontalAdvance(no.rotulo) + 2 * largura_indice(no),
                    tracos_.horizontalAdvance(no.argumentos));
  }

  // Where the lines under a node's label start.
  qreal abaixo_do_rotulo(const NoDesenho& no, qreal y) const {
    return y + categoria_.height() + (no.argumentos.isEmpty() ? 0 : tracos_.height()) + kFolga;
  }

  qreal largura(const NoDesenho& no) const {
    qreal propria = largura_rotulo(no);
    if (no.filhos.empty())
      return std::max({propria, palavra_.horizontalAdvance(no.palavra), tracos_.horizontalAdvance(no.tracos)});
    qreal filhos = kIntervalo * static_cast<qreal>(no.filhos.size() - 1);
    for (const NoDesenho& filho : no.filhos) filhos += largura(filho);
    return std::max(propria, filhos);
  }

  // A text centred on x with its top at y.
  void texto(const QString& t, DesenhoArvore::Tipo tipo, const QFontMetricsF& m, qreal x, qreal y,
             const NoDesenho& no) {
    qreal w = m.horizontalAdvance(t);
    desenho_.textos.push_back({QRectF(x - w / 2, y, w, m.height()), t, tipo, no.indice, no.destacado});
  }

  // Places the subtree in the column that starts at x0; returns its centre.
  qreal posicionar(const NoDesenho& no, qreal x0, int nivel) {
    const qreal w = largura(no);
    const qreal y = kMargem + nivel * nivel_;
    qreal centro;
    if (no.filhos.empty()) {
      centro = x0 + w / 2;
      if (!no.palavra.isEmpty()) {
        desenho_.linhas.emplace_back(centro, abaixo_do_rotulo(no, y), centro, y_palavras_ - kFolga);
        texto(no.palavra, DesenhoArvore::Tipo::palavra, palavra_, centro, y_palavras_, no);
        if (!no.tracos.isEmpty())
          texto(no.tracos, DesenhoArvore::Tipo::tracos, tracos_, centro, y_palavras_ + palavra_.height(), no);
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
        desenho_.linhas.emplace_back(centro, abaixo_do_rotulo(no, y), c, y + nivel_ - kFolga);
    }
    texto(no.rotulo, DesenhoArvore::Tipo::categoria, categoria_, centro, y, no);
    if (no.indice) {
      const QString n = QString::number(no.indice);
      const qreal x = centro + categoria_.horizontalAdvance(no.rotulo) / 2 + 1 + indice_.horizontalAdvance(n) / 2;
      texto(n, DesenhoArvore::Tipo::indice, indice_, x, y + categoria_.ascent() - indice_.ascent() / 2, no);
    }
    if (!no.argumentos.isEmpty())
      texto(no.argumentos, DesenhoArvore::Tipo::argumentos, tracos_, centro, y + categoria_.height(), no);
    return centro;
  }

  QFontMetricsF categoria_, palavra_, tracos_, indice_;
  qreal nivel_;
  qreal y_palavras_ = 0;
  DesenhoArvore desenho_;
};

DesenhoArvore dispor_em(const NoDesenho& raiz, const QFont& fonte, QPaintDevice* dispositivo) {
  return Disposicao(fonte, dispositivo).dispor(raiz);
}

}  // namespace

void destacar_diferencas(NoDesenho& arvore, const NoDesenho& anterior) {
  std::set<Constituinte> anteriores;
  constituintes(anterior, 0, &anteriores);
  marcar(arvore, 0, anteriores);
}

DesenhoArvore dispor_arvore(const NoDesenho& raiz, const QFont& fonte) { return dispor_em(raiz, fonte, nullptr); }

namespace {

// How a laid-out text is drawn, on screen and in an SVG alike: a marked
// category in bold red.
bool vermelho(const DesenhoArvore::Texto& t) { return t.destacado && t.tipo == DesenhoArvore::Tipo::categoria; }

QFont fonte_do_texto(const DesenhoArvore::Texto& t, const QFont& fonte) {
  QFont f = fonte_de(fonte, t.tipo);
  if (vermelho(t)) f.setBold(true);
  return f;
}

QColor cor_do_texto(const DesenhoArvore::Texto& t) {
  return vermelho(t) ? QColor(190, 0, 0) : t.tipo == DesenhoArvore::Tipo::indice ? QColor(0, 70, 160) : QColor(Qt::black);
}

}  // namespace

void pintar_arvore(QPainter& pintor, const DesenhoArvore& desenho, const QFont& fonte, int realce) {
  pintor.save();
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  if (realce)
    for (const DesenhoArvore::Texto& t : desenho.textos)
      if (t.indice == realce && t.tipo == DesenhoArvore::Tipo::categoria)
        pintor.fillRect(t.caixa.adjusted(-3, -1, 3, 1), QColor(255, 236, 160));
  pintor.setPen(QPen(Qt::black, 1));
  for (const QLineF& linha : desenho.linhas) pintor.drawLine(linha);
  for (const DesenhoArvore::Texto& t : desenho.textos) {
    pintor.setFont(fonte_do_texto(t, fonte));
    pintor.setPen(cor_do_texto(t));
    pintor.drawText(t.caixa, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, t.texto);
  }
  pintor.restore();
}

int no_em(const DesenhoArvore& desenho, QPointF ponto) {
  for (const DesenhoArvore::Texto& t : desenho.textos)
    if (t.indice && (t.tipo == DesenhoArvore::Tipo::categoria || t.tipo == DesenhoArvore::Tipo::indice) &&
        t.caixa.adjusted(-3, -2, 3, 2).contains(ponto))
      return t.indice;
  return 0;
}

namespace {

// Between the tree and its f-structure in an exported picture.
constexpr qreal kEntreFiguras = 24;

// A tree and its f-structure side by side, laid out on one device.
struct Figura {
  DesenhoArvore arvore;
  std::optional<DesenhoMatriz> matriz;
  QSizeF tamanho;

  Figura(const NoDesenho& raiz, const MatrizAV* m, const QFont& fonte, QPaintDevice* dispositivo)
      : arvore(dispor_em(raiz, fonte, dispositivo)), tamanho(arvore.tamanho) {
    if (!m) return;
    matriz = dispor_matriz(*m, fonte, dispositivo);
    tamanho = QSizeF(arvore.tamanho.width() + kEntreFiguras + matriz->tamanho.width(),
                     std::max(arvore.tamanho.height(), matriz->tamanho.height()));
  }

  void pintar(QPainter& pintor, const QFont& fonte) const {
    pintar_arvore(pintor, arvore, fonte);
    if (!matriz) return;
    pintor.save();
    pintor.translate(arvore.tamanho.width() + kEntreFiguras, 0);
    pintar_matriz(pintor, *matriz, fonte);
    pintor.restore();
  }

  // The same figure in `svg`: the tree's texts are centred on their boxes.
  void escrever(DocumentoSvg& svg, const QFont& fonte) const {
    for (const QLineF& linha : arvore.linhas) svg.linha(linha);
    for (const DesenhoArvore::Texto& t : arvore.textos)
      svg.texto(t.caixa, t.texto, fonte_do_texto(t, fonte), cor_do_texto(t), true);
    if (!matriz) return;
    svg.transladar(QPointF(arvore.tamanho.width() + kEntreFiguras, 0));
    escrever_matriz(svg, *matriz, fonte);
  }
};

}  // namespace

void exportar_svg(const NoDesenho& raiz, const MatrizAV* matriz, const QFont& fonte,
                  const std::filesystem::path& arquivo) {
  // The generic family, so that any viewer draws the texts with a font it
  // has, measured at a viewer's 96 dpi; each text keeps the width measured
  // here in whatever font the viewer picks.
  QFont generica = fonte;
  generica.setFamilies({QStringLiteral("sans-serif")});
  QImage base(1, 1, QImage::Format_RGB32);
  const Figura figura(raiz, matriz, generica, &base);
  DocumentoSvg svg(QSizeF(std::ceil(figura.tamanho.width()), std::ceil(figura.tamanho.height())), raiz.rotulo, &base);
  figura.escrever(svg, generica);
  const QByteArray bytes = svg.fim();
  gravar_arquivo(arquivo, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void exportar_png(const NoDesenho& raiz, const MatrizAV* matriz, const QFont& fonte,
                  const std::filesystem::path& arquivo) {
  // Twice the screen's density, so that the picture stays sharp in a document.
  constexpr int kEscala = 2;
  QImage base(1, 1, QImage::Format_RGB32);
  const Figura figura(raiz, matriz, fonte, &base);
  QImage imagem(static_cast<int>(std::ceil(figura.tamanho.width())) * kEscala,
                static_cast<int>(std::ceil(figura.tamanho.height())) * kEscala, QImage::Format_RGB32);
  imagem.setDevicePixelRatio(kEscala);
  imagem.fill(Qt::white);
  {
    QPainter pintor(&imagem);
    figura.pintar(pintor, fonte);
  }
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  imagem.save(&bytes, "PNG");
  gravar_arquivo(arquivo, std::string_view(bytes.data().constData(), static_cast<size_t>(bytes.data().size())));
}

ArvoreWidget::ArvoreWidget(QWidget* pai) : QWidget(pai) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setMouseTracking(true);
}

void ArvoreWidget::mostrar(std::optional<NoDesenho> arvore) {
  arvore_ = std::move(arvore);
  desenho_ = arvore_ ? dispor_em(*arvore_, font(), this) : DesenhoArvore{};
  realce_ = 0;
  setMinimumSize(sizeHint());
  updateGeometry();
  update();
}

void ArvoreWidget::definir_escala(qreal escala) {
  escala_ = escala;
  setMinimumSize(sizeHint());
  updateGeometry();
  update();
}

void ArvoreWidget::realcar(int indice) {
  if (indice == realce_) return;
  realce_ = indice;
  update();
}

QSize ArvoreWidget::sizeHint() const {
  if (!arvore_) return QSize(0, 0);
  return QSize(static_cast<int>(std::ceil(desenho_.tamanho.width() * escala_)),
               static_cast<int>(std::ceil(desenho_.tamanho.height() * escala_)));
}

QPointF ArvoreWidget::origem() const { return QPointF(std::max(0.0, (width() - desenho_.tamanho.width() * escala_) / 2), 0); }

void ArvoreWidget::paintEvent(QPaintEvent*) {
  if (!arvore_) return;
  QPainter pintor(this);
  pintor.fillRect(rect(), Qt::white);
  pintor.translate(origem());
  pintor.scale(escala_, escala_);
  pintar_arvore(pintor, desenho_, font(), realce_);
}

void ArvoreWidget::mouseMoveEvent(QMouseEvent* evento) {
  const int indice = arvore_ ? no_em(desenho_, (evento->position() - origem()) / escala_) : 0;
  if (indice != realce_) {
    realcar(indice);
    emit apontado(indice);
  }
}

void ArvoreWidget::leaveEvent(QEvent*) {
  if (realce_) {
    realcar(0);
    emit apontado(0);
  }
}

}  // namespace velcora
