// The step-by-step window. The drawing paints only the rows the scroll area
// shows; a step change repaints and scrolls, so walking ten thousand steps
// costs a screenful each.
#include "app/passo_a_passo_form.h"

#include <algorithm>

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velcora {

namespace {

// Sizes in pixels at scale 1. CartaWidget multiplies them by its scale instead of scaling the
// painter, so the geometry methods and the painting must use the same products.
constexpr int kMargem = 12;
constexpr int kLarguraPosicao = 90;
constexpr int kAlturaLinha = 18;
constexpr int kCabecalho = 36;  // the positions and the words
constexpr qreal kPassoEscala = 1.25;

QString q(const std::string& s) { return QString::fromStdString(s); }

// The loop runs one past the last symbol so that the dot can also stand at the end. With head S,
// body NP VP and `ponto` 1 the result is "S → NP • VP"; with `ponto` 2 it is "S → NP VP •".
QString regra_pontuada(const PassoDaCarta& p) {
  QString s = q(p.cabeca) + QStringLiteral(" →");
  for (size_t t = 0; t <= p.corpo.size(); ++t) {
    if (static_cast<int>(t) == p.ponto) s += QStringLiteral(" •");
    if (t < p.corpo.size()) s += QStringLiteral(" ") + q(p.corpo[t]);
  }
  return s;
}

QString tipo(const PassoDaCarta& p) {
  switch (p.tipo) {
    case PassoDaCarta::Tipo::previsao: return QStringLiteral("previsão");
    case PassoDaCarta::Tipo::leitura: return QStringLiteral("leitura");
    case PassoDaCarta::Tipo::conclusao: return QStringLiteral("conclusão");
  }
  return {};
}

}  // namespace

CartaWidget::CartaWidget(QWidget* pai) : QWidget(pai) {
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

// The scaled height is cut to a whole number once, and the rows are laid out in multiples of it:
// at scale 1.25, 22.5 becomes 22. Multiplying the unrounded height elsewhere would drift away from
// the rows as their number grows.
int CartaWidget::altura_linha() const { return static_cast<int>(kAlturaLinha * escala_); }
int CartaWidget::x(int posicao) const { return static_cast<int>((kMargem + posicao * kLarguraPosicao) * escala_); }

// Keeps a bare pointer: the caller owns the chart and must keep it alive until another one, or
// null, is shown. Charts are told apart by address alone, and a new one could be allocated where
// an old one was; the form passes null between two analyses, so the size is still recomputed.
void CartaWidget::mostrar(const PassoAPasso* passos, int atual) {
  // A new chart changes the size; a step only what is painted.
  if (passos != passos_) {
    // Stored before the resize, because sizeHint() counts the words and rows of passos_.
    passos_ = passos;
    resize(sizeHint());
  }
  atual_ = atual;
  update();
}

void CartaWidget::escalar(qreal escala) {
  escala_ = escala;
  resize(sizeHint());
  update();
}

// Steps are numbered from 1, so step 1 lies right under the header. At scale 1, step 3 starts at
// 36 + 2 * 18 = 72.
QRect CartaWidget::linha(int numero) const {
  const int y = static_cast<int>(kCabecalho * escala_) + (numero - 1) * altura_linha();
  return QRect(0, y, width(), altura_linha());
}

// Holds the whole chart, not just the steps up to the current one, so walking never changes the
// scroll range. One spare row is left at the bottom: 2 words and 5 steps at scale 1 give 192 + 320
// = 512 by 36 + 6 * 18 = 144.
QSize CartaWidget::sizeHint() const {
  const int n = passos_ ? static_cast<int>(passos_->palavras.size()) : 0;
  const int linhas = passos_ ? static_cast<int>(passos_->carta.size()) : 0;
  // Room on the right for the dotted rule written after the last arc.
  return QSize(x(n) + static_cast<int>(320 * escala_),
               static_cast<int>(kCabecalho * escala_) + (linhas + 1) * altura_linha());
}

void CartaWidget::paintEvent(QPaintEvent* evento) {
  if (!passos_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QFont fonte = font();
  // Only this copy of the font is scaled; changing the widget's own font would compound the scale
  // at each paint.
  fonte.setPointSizeF(fonte.pointSizeF() * escala_);
  p.setFont(fonte);
  const int n = static_cast<int>(passos_->palavras.size());
  const int h = altura_linha();
  const int topo = static_cast<int>(kCabecalho * escala_);
  // The positions, the words between them, and a guide line down each.
  for (int k = 0; k <= n; ++k) {
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(x(k), topo - 4, x(k), height());
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRect(x(k) - 20, 0, 40, topo / 2), Qt::AlignCenter, QString::number(k));
    if (k < n)
      p.drawText(QRect(x(k), topo / 2, x(k + 1) - x(k), topo / 2), Qt::AlignCenter, q(passos_->palavras[k]));
  }
  // Step numbers count from 1 and the vector from 0. A current step of 0 means that none is chosen
  // yet, and then no row is drawn.
  const PassoDaCarta* atual = atual_ >= 1 ? &passos_->carta[static_cast<size_t>(atual_ - 1)] : nullptr;
  const QRect vista = evento->rect();
  // The inverse of linha(): turns the exposed strip into step numbers. At scale 1, a strip from y
  // 200 to 299 gives 164 / 18 + 1 = 10 and 263 / 18 + 1 = 15. The lower bound of 1 covers a strip
  // that starts in the header, where the quotient can be negative. The upper bound is the current
  // step, not the end of the chart, so later steps stay hidden and the chart grows as the user
  // walks.
  const int primeira = std::max(1, (vista.top() - topo) / h + 1);
  const int ultima = std::min(atual_, (vista.bottom() - topo) / h + 1);
  for (int k = primeira; k <= ultima; ++k) {
    const PassoDaCarta& s = passos_->carta[static_cast<size_t>(k - 1)];
    // The current step takes the highlight colour, and the steps it refers to by number, `pai` and
    // `concluido`, take orange, so that its origin can be seen in the drawing.
    QColor cor = palette().color(QPalette::Text);
    if (k == atual_) cor = palette().color(QPalette::Highlight);
    else if (atual && (k == atual->pai || k == atual->concluido)) cor = QColor(220, 120, 0);
    const int y = topo + (k - 1) * h + h / 2;
    // A complete step is a thick solid line, one still waiting for symbols a thin dashed one.
    QPen caneta(cor, s.completo() ? 3 : 1.5, s.completo() ? Qt::SolidLine : Qt::DashLine);
    p.setPen(caneta);
    // A step that starts and ends at the same position spans no words, and an arc for it would
    // have no width. It is drawn as a small circle instead, filled when the step is complete.
    if (s.inicio == s.fim) {
      p.setBrush(s.completo() ? QBrush(cor) : Qt::NoBrush);
      p.drawEllipse(QPoint(x(s.inicio), y), h / 4, h / 4);
      // The brush is taken away again because drawPath() fills with it, and the next arc would
      // come out as a solid shape.
      p.setBrush(Qt::NoBrush);
    } else {
      // An arc from start to end, its height a part of the row.
      QPainterPath arco;
      arco.moveTo(x(s.inicio), y + h / 4);
      // The ends sit below the middle of the row and both control points above it, and the curve
      // climbs only three quarters of the way to them. With a row of 18 the ends are at y + 4, the
      // controls at y - 6 and the top at about y - 3.5, so the arc stays inside its own row.
      arco.cubicTo(x(s.inicio), y - h / 3, x(s.fim), y - h / 3, x(s.fim), y + h / 4);
      p.drawPath(arco);
    }
    p.setPen(cor);
    p.drawText(QPoint(x(s.fim) + h / 2, y + h / 4), QString::number(k) + QStringLiteral(". ") + regra_pontuada(s));
  }
}

TPassoAPassoForm::TPassoAPassoForm(Plataforma& plataforma, QWidget* pai)
    : JanelaComTrabalho(plataforma, pai, QStringLiteral("a análise")) {
  setWindowTitle(QStringLiteral("Analisar passo a passo"));
  resize(980, 680);

  auto* rotuloFrase = new QLabel(QStringLiteral("Fra&se:"), this);
  campoFrase = new QLineEdit(this);
  rotuloFrase->setBuddy(campoFrase);
  botaoAnalisar = new QPushButton(QStringLiteral("&Analisar"), this);
  botaoAnalisar->setDefault(true);
  barraProgresso->setMaximumWidth(140);
  rotuloResumo = new QLabel(this);
  rotuloResumo->setWordWrap(true);

  botaoInicio = new QPushButton(QStringLiteral("&Início"), this);
  botaoAnterior = new QPushButton(QStringLiteral("A&nterior"), this);
  botaoProximo = new QPushButton(QStringLiteral("&Próximo"), this);
  botaoFim = new QPushButton(QStringLiteral("&Fim"), this);
  botaoInicio->setToolTip(QStringLiteral("Primeiro passo (Home)"));
  botaoAnterior->setToolTip(QStringLiteral("Passo anterior (←)"));
  botaoProximo->setToolTip(QStringLiteral("Próximo passo (→)"));
  botaoFim->setToolTip(QStringLiteral("Último passo (End)"));

  listaPassos = new QListWidget(this);
  // Lets the view measure one item instead of all of them, which matters for a chart with
  // thousands of steps.
  listaPassos->setUniformItemSizes(true);
  carta = new CartaWidget;
  rolagemCarta = new QScrollArea(this);
  // The scroll area takes ownership of the chart. It is left non-resizable, its default, so the
  // size the chart gives itself with resize() stands and sets the scroll range.
  rolagemCarta->setWidget(carta);
  rolagemCarta->setBackgroundRole(QPalette::Base);

  rotuloJustificativa = new QLabel(this);
  rotuloJustificativa->setWordWrap(true);
  rotuloJustificativa->setTextInteractionFlags(Qt::TextSelectableByMouse);
  rotuloArvore = new QLabel(this);
  rotuloArvore->setWordWrap(true);
  rotuloArvore->setTextInteractionFlags(Qt::TextSelectableByMouse);
  rotuloArvore->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

  const QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  abas = new QTabWidget(this);
  auto* detalhes = new QSplitter(Qt::Horizontal);
  listaDetalhes = new QListWidget;
  textoDetalhe = new QPlainTextEdit;
  textoDetalhe->setReadOnly(true);
  textoDetalhe->setFont(fixa);
  detalhes->addWidget(listaDetalhes);
  detalhes->addWidget(textoDetalhe);
  textoResultado = new QPlainTextEdit;
  textoResultado->setReadOnly(true);
  textoResultado->setFont(fixa);
  abas->addTab(detalhes, QStringLiteral("Detalhes"));
  abas->addTab(textoResultado, QStringLiteral("Resultado"));

  auto* linhaFrase = new QHBoxLayout;
  linhaFrase->addWidget(rotuloFrase);
  linhaFrase->addWidget(campoFrase, 1);
  linhaFrase->addWidget(botaoAnalisar);
  linhaFrase->addWidget(barraProgresso);
  linhaFrase->addWidget(botaoCancelar);
  auto* navegacao = new QHBoxLayout;
  navegacao->addWidget(botaoInicio);
  navegacao->addWidget(botaoAnterior);
  navegacao->addWidget(botaoProximo);
  navegacao->addWidget(botaoFim);
  navegacao->addWidget(rotuloResumo, 1);

  auto* cima = new QSplitter(Qt::Horizontal);
  cima->addWidget(rolagemCarta);
  cima->addWidget(listaPassos);
  cima->setStretchFactor(0, 3);
  cima->setStretchFactor(1, 2);
  auto* passo = new QWidget;
  auto* colunaPasso = new QVBoxLayout(passo);
  colunaPasso->setContentsMargins(0, 0, 0, 0);
  colunaPasso->addWidget(rotuloJustificativa);
  colunaPasso->addWidget(rotuloArvore);
  colunaPasso->addWidget(abas, 1);
  auto* vertical = new QSplitter(Qt::Vertical);
  vertical->addWidget(cima);
  vertical->addWidget(passo);
  vertical->setStretchFactor(0, 3);
  vertical->setStretchFactor(1, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(linhaFrase);
  layout->addLayout(navegacao);
  layout->addWidget(vertical, 1);

  connect(botaoAnalisar, &QPushButton::clicked, this, &TPassoAPassoForm::analisar);
  connect(campoFrase, &QLineEdit::returnPressed, this, &TPassoAPassoForm::analisar);
  connect(botaoInicio, &QPushButton::clicked, this, &TPassoAPassoForm::inicio);
  connect(botaoAnterior, &QPushButton::clicked, this, &TPassoAPassoForm::anterior);
  connect(botaoProximo, &QPushButton::clicked, this, &TPassoAPassoForm::proximo);
  connect(botaoFim, &QPushButton::clicked, this, &TPassoAPassoForm::fim);
  // Choosing a row moves to its step. The list reports -1 when it is emptied, which is ignored.
  // The comparison with atual_ stops the echo: ir_para() itself selects the row, and without the
  // test that would call it again.
  connect(listaPassos, &QListWidget::currentRowChanged, this, [this](int linha) {
    if (linha >= 0 && linha + 1 != atual_) ir_para(linha + 1);
  });
  connect(listaDetalhes, &QListWidget::currentRowChanged, this, &TPassoAPassoForm::mostrar_detalhe);
  // The keys walk the steps wherever the focus is but in the sentence's
  // field, which keeps its own.
  const struct {
    // Key and action pairs. The first four repeat the navigation buttons; the last two zoom the
    // chart and have no button.
    QKeySequence tecla;
    void (TPassoAPassoForm::*acao)();
  } teclas[] = {{Qt::Key_Home, &TPassoAPassoForm::inicio},
                {Qt::Key_Left, &TPassoAPassoForm::anterior},
                {Qt::Key_Right, &TPassoAPassoForm::proximo},
                {Qt::Key_End, &TPassoAPassoForm::fim},
                {QKeySequence::ZoomIn, &TPassoAPassoForm::ampliar},
                {QKeySequence::ZoomOut, &TPassoAPassoForm::reduzir}};
  for (const auto& t : teclas) {
    auto* atalho = new QShortcut(t.tecla, this);
    // The shortcut acts while the focus is on this window or on a widget inside it.
    atalho->setContext(Qt::WidgetWithChildrenShortcut);
    connect(atalho, &QShortcut::activated, this, t.acao);
  }
  habilitar_controles(false);
}

// The sentence in the field is kept, so it can be tried again with another grammar. The summary
// needs its own clear() because mostrar(nullptr) does not touch it.
void TPassoAPassoForm::preparar(const QString& gramatica, FuncaoPassoAPasso fazer) {
  esquecer_trabalho();
  ocupar(false);
  setWindowTitle(QStringLiteral("Analisar passo a passo - ") + gramatica);
  fazer_ = std::move(fazer);
  mostrar(nullptr);
  rotuloResumo->clear();
  campoFrase->setFocus();
}

// Takes the same path as typing the sentence and pressing the button. preparar() must have
// supplied a function before, otherwise only the field changes.
void TPassoAPassoForm::analisar_frase(const QString& frase) {
  campoFrase->setText(frase);
  analisar();
}

// True locks the sentence and its button, false opens them. The navigation buttons need a
// non-empty chart as well, so passos_ has to be up to date before this is called.
void TPassoAPassoForm::habilitar_controles(bool sim) {
  botaoAnalisar->setEnabled(!sim);
  campoFrase->setEnabled(!sim);
  const bool ha = !sim && passos_ && !passos_->carta.empty();
  for (QPushButton* b : {botaoInicio, botaoAnterior, botaoProximo, botaoFim}) b->setEnabled(ha);
}

void TPassoAPassoForm::analisar() {
  // Nothing to run before preparar(), and one analysis at a time: a request that comes while
  // another is running is dropped.
  if (!fazer_ || ocupada()) return;
  mostrar(nullptr);
  rotuloResumo->setText(QStringLiteral("Analisando..."));
  // Shared by the two functions below: the job fills it and the one that shows it reads it
  // afterwards. Shared ownership keeps it alive however long either of them lasts.
  auto resultado = std::make_shared<PassoAPasso>();
  // The job works on copies of the function and of the sentence and does not capture `this`, so it
  // touches no widget and no member of the window while it runs.
  iniciar_trabalho(
      [fazer = fazer_, frase = campoFrase->text().toStdString(), resultado](const std::atomic<bool>& cancelar) {
        *resultado = fazer(frase, cancelar);
      },
      [this, resultado] {
        // mostrar() must come first, since it sets passos_ and leaves no step current; fim() then
        // goes to the last step, which draws the whole chart at once.
        mostrar(resultado);
        fim();
        // In the sentence's field the arrow keys would move the text cursor; from the list they
        // walk the steps straight away.
        listaPassos->setFocus();
      },
      [this] { rotuloResumo->clear(); });
}

// No partial chart is kept. The message is written here because mostrar(nullptr) leaves the
// summary as it was.
void TPassoAPassoForm::interrompida() {
  mostrar(nullptr);
  rotuloResumo->setText(QStringLiteral("Análise interrompida: nenhum passo mostrado."));
}

// Replaces all that the window shows. Null empties it and is a normal argument, used before each
// analysis and on a change of grammar. Afterwards no step is current; the caller has to move to
// one.
void TPassoAPassoForm::mostrar(std::shared_ptr<const PassoAPasso> passos) {
  passos_ = std::move(passos);
  atual_ = 0;
  listaPassos->clear();
  listaDetalhes->clear();
  textoDetalhe->clear();
  textoResultado->clear();
  rotuloJustificativa->clear();
  rotuloArvore->clear();
  // The chart holds a bare pointer into passos_, whose old value may just have been released. It
  // gets the new one within this same call, before a paint event can be handled.
  carta->mostrar(passos_.get(), 0);
  habilitar_controles(false);
  if (!passos_) return;
  const PassoAPasso& p = *passos_;
  // The rows must follow the order of the chart: here and in ir_para(), row r stands for step r +
  // 1.
  for (const PassoDaCarta& s : p.carta)
    listaPassos->addItem(QString::number(s.numero) + QStringLiteral(". ") + tipo(s) + QStringLiteral(": ") +
                         regra_pontuada(s) + QStringLiteral("  [%1, %2]").arg(s.inicio).arg(s.fim));
  // What the formalism adds, one line each; a refused line in red.
  auto linha = [this](const QString& texto, bool recusa) {
    auto* item = new QListWidgetItem(texto, listaDetalhes);
    if (recusa) item->setForeground(QColor(200, 0, 0));
  };
  for (const std::string& c : p.categorias) linha(q(c), false);
  for (const TuplasDoSimbolo& t : p.tuplas)
    for (const std::string& x : t.tuplas) linha(q(t.simbolo) + QStringLiteral(" [%1, %2]: ").arg(t.inicio).arg(t.fim) + q(x), false);
  for (const RejeicaoDCG& r : p.rejeicoes)
    linha(QStringLiteral("recusa: ") + q(r.encontrado) + QStringLiteral(" não unifica com ") + q(r.esperado) +
              QStringLiteral(" na regra %1, termo %2  [%3, %4]").arg(r.regra).arg(r.termo).arg(r.inicio).arg(r.fim),
          true);
  // The equations, and after them the refusal if there is one, must stay the last lines of the
  // list: mostrar_detalhe() finds them by counting back from the end. New kinds of line belong
  // before this point.
  for (const EquacaoLFG& e : p.equacoes)
    linha(QStringLiteral("nó %1 %2: ").arg(e.no).arg(q(e.categoria)) + q(e.equacao), !e.resolvida);
  if (!p.motivo_lfg.empty()) linha(QStringLiteral("recusa: ") + q(p.motivo_lfg), true);
  // The last line holds where the formalism's part ended: the refusal, or
  // the last equation with the whole structure.
  if (listaDetalhes->count() > 0) listaDetalhes->setCurrentRow(listaDetalhes->count() - 1);
  textoResultado->setPlainText(q(texto_analise(p.resultado)));
  QString resumo = QStringLiteral("%1 passos na carta").arg(p.carta.size());
  // A chart cut at the limit says so, since its last step is then not where the analysis ended.
  if (p.carta_cortada) resumo += QStringLiteral(" (cortada no limite de %1 passos)").arg(p.maximo_passos);
  rotuloResumo->setText(resumo);
  habilitar_controles(false);
}

// The buttons, the keys and the list all move through here, which keeps the drawing, the list and
// the labels on the same step. An empty chart returns early because clamp() needs a lower bound no
// greater than the upper one.
void TPassoAPassoForm::ir_para(int numero) {
  if (!passos_ || passos_->carta.empty()) return;
  // Lets the callers ask for a step outside the chart: going back from step 1 stays at 1, and
  // going forward from the last stays there.
  numero = std::clamp(numero, 1, static_cast<int>(passos_->carta.size()));
  // Set before the list's row is changed below; the list's handler compares with it and would
  // otherwise start a second move.
  atual_ = numero;
  const PassoDaCarta& s = passos_->carta[static_cast<size_t>(numero - 1)];
  carta->mostrar(passos_.get(), numero);
  // Scrolls down or up only as far as needed, with a margin of two rows so that the neighbours of
  // the step can be seen as well. The x of 0 brings the left edge of the chart back into view.
  rolagemCarta->ensureVisible(0, carta->linha(numero).center().y(), 0, carta->linha(numero).height() * 2);
  if (listaPassos->currentRow() != numero - 1) listaPassos->setCurrentRow(numero - 1);
  // The steps it came from, as the drawing marks them.
  rotuloJustificativa->setText(QStringLiteral("<b>Passo %1</b> (%2): ").arg(numero).arg(tipo(s)) +
                               q(justificativa(*passos_, s)).toHtmlEscaped());
  rotuloArvore->setText(QStringLiteral("Árvore parcial: ") + q(arvore_parcial(*passos_, numero)));
}

// Fills the pane for the chosen line: an equation shows the structure stored with it, the final
// refusal the structure at the failure, and the other lines leave it blank.
void TPassoAPassoForm::mostrar_detalhe(int linha) {
  textoDetalhe->clear();
  if (!passos_ || linha < 0) return;
  // The equations come after the categories and tuples in the list.
  const int antes = static_cast<int>(listaDetalhes->count()) - static_cast<int>(passos_->equacoes.size()) -
                    (passos_->motivo_lfg.empty() ? 0 : 1);
  const int e = linha - antes;
  if (e >= 0 && e < static_cast<int>(passos_->equacoes.size()))
    textoDetalhe->setPlainText(q(passos_->equacoes[static_cast<size_t>(e)].estrutura));
  else if (e == static_cast<int>(passos_->equacoes.size()) && !passos_->motivo_lfg.empty())
    textoDetalhe->setPlainText(q(passos_->estrutura_na_falha));
}

void TPassoAPassoForm::inicio() { ir_para(1); }
void TPassoAPassoForm::anterior() { ir_para(atual_ - 1); }
void TPassoAPassoForm::proximo() { ir_para(atual_ + 1); }
// The number of the last step equals the size of the chart. Without a chart the 0 has no effect,
// as ir_para() returns at once.
void TPassoAPassoForm::fim() { ir_para(passos_ ? static_cast<int>(passos_->carta.size()) : 0); }

// Zooms the chart only; the lists and texts keep their size. From scale 1, six presses reach about
// 3.81 and the seventh stops at 4. The scale stays when another sentence is analysed.
void TPassoAPassoForm::ampliar() {
  escala_ = std::min<qreal>(escala_ * kPassoEscala, 4);
  carta->escalar(escala_);
}

void TPassoAPassoForm::reduzir() {
  // The floor also protects the painting, which divides by the row height: at 0.25 a row is 4.5
  // cut to 4, while a scale near zero would cut it to 0.
  escala_ = std::max<qreal>(escala_ / kPassoEscala, 0.25);
  carta->escalar(escala_);
}

}  // namespace velcora
