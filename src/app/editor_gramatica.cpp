// The grammar editor. The line-number margin is a child widget painted by
// the editor over the viewport margin it reserves (Qt's usual way); the
// marks are extra selections, spanning the whole width for a line left out
// or covering the part of a line the reader dropped, and a tooltip over one
// of them shows its reason.
#include "app/editor_gramatica.h"

#include "app/dicas_leitura.h"

#include <QKeyEvent>
#include <algorithm>
#include <span>

#include <QFontDatabase>
#include <QHelpEvent>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

namespace velcora {

namespace {

QTextCharFormat formato(const QColor& cor, bool negrito = false, bool italico = false) {
  QTextCharFormat f;
  f.setForeground(cor);
  if (negrito) f.setFontWeight(QFont::Bold);
  f.setFontItalic(italico);
  return f;
}

const QColor kMarca(255, 228, 200);

// The column of `linha` where its byte `byte` lies, the text read from a
// file in `codificacao`; the line's length past its last byte.
int coluna_do_byte(const QString& linha, int byte, Codificacao codificacao) {
  if (codificacao == Codificacao::windows1252) return std::min<int>(byte, static_cast<int>(linha.size()));
  int bytes = 0;
  for (int coluna = 0; coluna < linha.size(); ++coluna) {
    if (bytes >= byte) return coluna;
    const char16_t c = linha[coluna].unicode();
    // A surrogate pair is one four-byte character: four bytes at its first half.
    bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : QChar::isHighSurrogate(c) ? 4 : QChar::isLowSurrogate(c) ? 0 : 3;
  }
  return static_cast<int>(linha.size());
}

}  // namespace

// The margin beside the text, where the line numbers are painted.
class MargemNumeros : public QWidget {
 public:
  explicit MargemNumeros(EditorGramatica* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return QSize(editor_->largura_margem(), 0); }

 protected:
  void paintEvent(QPaintEvent* evento) override { editor_->pintar_margem(evento); }

 private:
  EditorGramatica* editor_;
};

RealceGramatica::RealceGramatica(QTextDocument* documento) : QSyntaxHighlighter(documento) {}

namespace {

// What a pattern paints.
enum class Tinta { argumentos, terminal, esquema, chave, significado, nucleo };

struct PadraoDeRealce {
  const char* padrao;
  Tinta tinta;
};

const PadraoDeRealce kPadroesDcg[] = {
    {R"(\([^()]*\))", Tinta::argumentos},
    {R"(\[[^\]]*\])", Tinta::terminal},
};
const PadraoDeRealce kPadroesLfg[] = {
    {R"(^\s*[^\s:]+(?=:))", Tinta::terminal},                         // the word of an entry
    {R"(<[^>]*>)", Tinta::esquema},                                    // a term's schemas
    {R"(\([i!][^)]*\)\s*=\s*\S+|\b[i!]\s*=\s*[i!])", Tinta::esquema},  // an entry's schemas
    {R"([{}])", Tinta::chave},
};
const PadraoDeRealce kPadroesGpsg[] = {
    {R"((?<=<)\s*[^,\s<>]+)", Tinta::terminal},                  // the word of an entry
    {R"(\[\[.*\]\]|\[[+-]?[A-Z]+(\s+\d+)?\])", Tinta::esquema},  // feature bundles
    {R"(\S+'(?=\s*>))", Tinta::significado},                      // the meaning
    {R"(\bH\[\d+\])", Tinta::nucleo},                             // heads
};

// Each formalism's own patterns, painted in this order over the category
// names; a formalism without its list stops the build here.
std::span<const PadraoDeRealce> padroes_de(Formalismo formalismo) {
  switch (formalismo) {
    case Formalismo::DCG: return kPadroesDcg;
    case Formalismo::LFG: return kPadroesLfg;
    case Formalismo::GPSG: return kPadroesGpsg;
  }
  return {};
}

QTextCharFormat formato_de(Tinta tinta) {
  switch (tinta) {
    case Tinta::argumentos: return formato(QColor(100, 100, 100), false, true);
    case Tinta::terminal: return formato(QColor(0, 120, 0));
    case Tinta::esquema: return formato(QColor(130, 0, 130));
    case Tinta::chave: return formato(QColor(180, 60, 0), true);
    case Tinta::significado: return formato(QColor(100, 100, 100), false, true);
    case Tinta::nucleo: return formato(QColor(160, 0, 0), true);
  }
  return {};
}

}  // namespace

void RealceGramatica::usar(std::optional<Formalismo> formalismo) {
  formalismo_ = formalismo;
  regras_.clear();
  auto regra = [this](const char* padrao, const QTextCharFormat& f) {
    regras_.push_back({QRegularExpression(QString::fromUtf8(padrao)), f});
  };
  if (formalismo) {
    // Later rules paint over earlier ones.
    regra(R"([\p{L}_][\p{L}\p{N}_]*)", formato(QColor(0, 90, 140)));  // category names
    for (const PadraoDeRealce& p : padroes_de(*formalismo)) regra(p.padrao, formato_de(p.tinta));
    regra(R"(-->)", formato(QColor(180, 60, 0), true));
  }
  rehighlight();
}

void RealceGramatica::highlightBlock(const QString& linha) {
  for (const Regra& r : regras_) {
    for (auto it = r.padrao.globalMatch(linha); it.hasNext();) {
      const QRegularExpressionMatch achado = it.next();
      setFormat(static_cast<int>(achado.capturedStart()), static_cast<int>(achado.capturedLength()), r.formato);
    }
  }
}

EditorGramatica::EditorGramatica(QWidget* pai) : Memo(pai) {
  QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fonte.setStyleHint(QFont::Monospace);
  fonte.setFixedPitch(true);
  setFont(fonte);
  margem_ = new MargemNumeros(this);
  realce_ = new RealceGramatica(document());
  connect(this, &QPlainTextEdit::blockCountChanged, this, &EditorGramatica::ajustar_margem);
  connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& area, int dy) {
    if (dy != 0)
      margem_->scroll(0, dy);
    else
      margem_->update(0, area.y(), margem_->width(), area.height());
  });
  // An edit moves lines: the marks of the last reduction no longer hold.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!trechos_.empty()) marcar({});
    atualizar_dicas();
  });
  ajustar_margem();
}

// The margin widens with the line count (line 100 needs a third digit).
void EditorGramatica::ajustar_margem() {
  setViewportMargins(largura_margem(), 0, 0, 0);
  const QRect area = contentsRect();
  margem_->setGeometry(QRect(area.left(), area.top(), largura_margem(), viewport()->height()));
}

void EditorGramatica::keyPressEvent(QKeyEvent* evento) {
  const bool tab = evento->key() == Qt::Key_Tab || evento->key() == Qt::Key_Backtab;
  if (tab && (evento->modifiers() & Qt::ControlModifier)) {
    // The text editor's own version keeps the focus while it is editable.
    QWidget::focusNextPrevChild(evento->key() == Qt::Key_Tab && !(evento->modifiers() & Qt::ShiftModifier));
    return;
  }
  if (evento->key() == Qt::Key_Tab && evento->modifiers() == Qt::NoModifier && !isReadOnly()) {
    // Blanks up to the next column that is a multiple of 4.
    const int coluna = textCursor().positionInBlock();
    insertPlainText(QString(4 - coluna % 4, QLatin1Char(' ')));
    return;
  }
  Memo::keyPressEvent(evento);
}

std::optional<Formalismo> EditorGramatica::formalismo_realcado() const { return realce_->formalismo(); }

int EditorGramatica::largura_margem() const {
  int digitos = 1;
  for (int n = std::max(1, blockCount()); n >= 10; n /= 10) ++digitos;
  return 12 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digitos, 2);
}

void EditorGramatica::resizeEvent(QResizeEvent* evento) {
  Memo::resizeEvent(evento);
  ajustar_margem();
}

void EditorGramatica::pintar_margem(QPaintEvent* evento) {
  QPainter pintor(margem_);
  pintor.fillRect(evento->rect(), palette().color(QPalette::AlternateBase));
  QTextBlock bloco = firstVisibleBlock();
  int numero = bloco.blockNumber() + 1;
  int topo = qRound(blockBoundingGeometry(bloco).translated(contentOffset()).top());
  while (bloco.isValid() && topo <= evento->rect().bottom()) {
    const int base = topo + qRound(blockBoundingRect(bloco).height());
    if (bloco.isVisible() && base >= evento->rect().top()) {
      if (marcadas_.count(numero)) pintor.fillRect(0, topo, margem_->width(), base - topo, kMarca.darker(115));
      if (dicas_.count(numero)) {  // a hint: a dot before the number
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(0, 90, 200));
        pintor.drawEllipse(QPointF(3.5, topo + fontMetrics().height() / 2.0), 2.5, 2.5);
      }
      pintor.setPen(isEnabled() ? palette().color(QPalette::PlaceholderText) : palette().color(QPalette::Disabled, QPalette::Text));
      pintor.drawText(0, topo, margem_->width() - 4, fontMetrics().height(), Qt::AlignRight, QString::number(numero));
    }
    bloco = bloco.next();
    topo = base;
    ++numero;
  }
}

void EditorGramatica::marcar(const std::vector<MarcaDeLinha>& marcas) {
  trechos_.clear();
  marcadas_.clear();
  for (const MarcaDeLinha& marca : marcas) {
    TrechoMarcado trecho{marca.linha, 0, -1, QString::fromStdString(marca.motivo)};
    if (marca.ate > 0) {
      const QString linha = document()->findBlockByNumber(marca.linha - 1).text();
      trecho.de = coluna_do_byte(linha, marca.de, codificacao());
      trecho.ate = coluna_do_byte(linha, marca.ate, codificacao());
    }
    // A reader may name the same part twice (one term's arguments, met for
    // each entry of its category).
    if (std::find(trechos_.begin(), trechos_.end(), trecho) != trechos_.end()) continue;
    trechos_.push_back(trecho);
    QString& motivos = marcadas_[marca.linha];
    if (motivos.split(QLatin1Char('\n')).contains(trecho.motivo)) continue;
    motivos += (motivos.isEmpty() ? QString() : QStringLiteral("\n")) + trecho.motivo;
  }
  atualizar_marcas();
}

void EditorGramatica::atualizar_dicas() {
  std::map<int, QString> novas;
  if (realce_->formalismo()) novas = dicas_de_leitura(toPlainText(), *realce_->formalismo());
  if (novas == dicas_) return;
  dicas_ = std::move(novas);
  atualizar_marcas();
}

void EditorGramatica::atualizar_marcas() {
  QList<QTextEdit::ExtraSelection> selecoes;
  // A hint: the line's text underlined with a dotted line.
  for (const auto& [linha, dica] : dicas_) {
    QTextBlock bloco = document()->findBlockByNumber(linha - 1);
    if (!bloco.isValid()) continue;
    QTextEdit::ExtraSelection selecao;
    selecao.format.setUnderlineStyle(QTextCharFormat::DotLine);
    selecao.format.setUnderlineColor(QColor(0, 90, 200));
    selecao.cursor = QTextCursor(bloco);
    selecao.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    selecoes.append(selecao);
  }
  for (const TrechoMarcado& trecho : trechos_) {
    QTextBlock bloco = document()->findBlockByNumber(trecho.linha - 1);
    if (!bloco.isValid()) continue;
    QTextEdit::ExtraSelection selecao;
    selecao.cursor = QTextCursor(bloco);
    if (trecho.ate < 0) {
      selecao.format.setBackground(kMarca);
      selecao.format.setProperty(QTextFormat::FullWidthSelection, true);
    } else {
      // Darker than a whole line's, so that it shows on one too.
      selecao.format.setBackground(kMarca.darker(125));
      selecao.cursor.setPosition(bloco.position() + trecho.de);
      selecao.cursor.setPosition(bloco.position() + trecho.ate, QTextCursor::KeepAnchor);
    }
    selecoes.append(selecao);
  }
  setExtraSelections(selecoes);
  margem_->update();
}

bool EditorGramatica::viewportEvent(QEvent* evento) {
  if (evento->type() == QEvent::ToolTip) {
    auto* ajuda = static_cast<QHelpEvent*>(evento);
    const QTextCursor cursor = cursorForPosition(ajuda->pos());
    const int linha = cursor.blockNumber() + 1;
    const int coluna = cursor.positionInBlock();
    // The reasons of the marks under the pointer: a whole line's anywhere on
    // it, a part's over that part.
    QStringList motivos;
    for (const TrechoMarcado& t : trechos_) {
      const bool sob = t.linha == linha && (t.ate < 0 || (coluna >= t.de && coluna <= t.ate));
      if (sob && !motivos.contains(t.motivo)) motivos.append(t.motivo);
    }
    QString texto = motivos.join(QLatin1Char('\n'));
    if (const auto dica = dicas_.find(linha); dica != dicas_.end())
      texto += (texto.isEmpty() ? QString() : QStringLiteral("\n")) + dica->second;
    if (!texto.isEmpty())
      QToolTip::showText(ajuda->globalPos(), texto, viewport());
    else
      QToolTip::hideText();
    return true;
  }
  return Memo::viewportEvent(evento);
}

}  // namespace velcora
