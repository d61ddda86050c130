// The analysis window. A parse runs on a thread of its own (TrabalhoEmFundo)
// while the window stays live: Cancelar or Esc ask it to stop, and a stopped
// parse shows nothing but that it stopped. Analyses come a page at a time;
// each page is fetched with the analysis before it, so that every analysis
// shown can mark what it changes from the previous one.
#include "app/analise_form.h"

#include <QAction>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

#include "app/comando.h"
#include "app/texto_editor.h"
#include "store/arquivo_texto.h"

namespace velcora {

namespace {

// Steps multiply, so one step up and one step down cancel out unless a bound was reached. The
// bounds are reciprocal too: starting from 1, the eighth step in either direction is the one that
// gets clamped (1.25^8 is about 5.96, over 5; its inverse is about 0.17, under 0.2).
constexpr qreal kPasso = 1.25;  // one step of zoom
constexpr qreal kMenorEscala = 0.2, kMaiorEscala = 5;

const QString kInterrompida =
    QStringLiteral("Análise interrompida: nenhum resultado. Clique em Analisar para começar de novo.");

}  // namespace

// Builds the widgets, lays them out, connects the signals and ends with preparar, which uses
// nearly all of them and so has to come last. That call passes a null function, so analisar
// returns at once until preparar is called again with a real one.
TAnaliseForm::TAnaliseForm(Plataforma& plataforma, QWidget* pai)
    : JanelaComTrabalho(plataforma, pai, QStringLiteral("a análise")) {
  setWindowTitle(QStringLiteral("Analisar frase"));
  resize(960, 600);

  menuBarra = new QMenuBar(this);
  menuArquivo = menuBarra->addMenu(QStringLiteral("&Arquivo"));
  acaoExportarSVG = menuArquivo->addAction(QStringLiteral("Exportar árvore como &SVG ..."));
  acaoExportarPNG = menuArquivo->addAction(QStringLiteral("Exportar árvore como &PNG ..."));
  menuVer = menuBarra->addMenu(QStringLiteral("&Ver"));
  acaoAmpliar = menuVer->addAction(QStringLiteral("&Ampliar"));
  // Two key sequences because on many keyboards the plus sign is the shifted "=" key, and Ctrl
  // with that key alone should enlarge as well.
  acaoAmpliar->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  acaoReduzir = menuVer->addAction(QStringLiteral("&Reduzir"));
  acaoReduzir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  acaoTamanhoNormal = menuVer->addAction(QStringLiteral("&Tamanho normal"));
  acaoTamanhoNormal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  acaoAjustar = menuVer->addAction(QStringLiteral("A&justar à janela"));
  acaoAjustar->setCheckable(true);
  acaoFechar = menuBarra->addAction(QStringLiteral("&Fechar"));
  // The window carries the keys of its menu items wherever the focus is.
  addActions({acaoAmpliar, acaoReduzir, acaoTamanhoNormal});

  auto* rotuloFrase = new QLabel(QStringLiteral("F&rase:"), this);
  campoFrase = new QLineEdit(this);
  rotuloFrase->setBuddy(campoFrase);
  botaoAnalisar = new QPushButton(QStringLiteral("A&nalisar"), this);
  botaoAnalisar->setDefault(true);
  barraProgresso->setMaximumWidth(160);
  // botaoCancelar is not created here, so its place in the tab order is set explicitly, right
  // after the button that starts the work.
  setTabOrder(botaoAnalisar, botaoCancelar);
  rotuloResumo = new QLabel(this);
  rotuloResumo->setWordWrap(true);
  rotuloResumo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  rotuloAjuda = new QLabel(this);
  rotuloAjuda->setWordWrap(true);
  rotuloAjuda->setForegroundRole(QPalette::PlaceholderText);
  listaAnalises = new QListWidget(this);
  botaoAnteriores = new QPushButton(QStringLiteral("◀ Ant&eriores"), this);
  botaoProximas = new QPushButton(QStringLiteral("Pró&ximas ▶"), this);
  rotuloPagina = new QLabel(this);
  auto* rotuloIrPara = new QLabel(QStringLiteral("&Ir para a análise nº"), this);
  campoIrPara = new QSpinBox(this);
  campoIrPara->setRange(1, 1);
  campoIrPara->setGroupSeparatorShown(true);
  campoIrPara->setMinimumWidth(120);
  rotuloIrPara->setBuddy(campoIrPara);
  arvore = new ArvoreWidget;
  rolagemArvore = new QScrollArea(this);
  // The tree is created without a parent; setWidget gives it to the scroll area, which then owns
  // and deletes it.
  rolagemArvore->setWidget(arvore);
  rolagemArvore->setWidgetResizable(true);
  rolagemArvore->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  rolagemArvore->setBackgroundRole(QPalette::Base);
  // Lets eventFilter see wheel and resize events of the visible area before the scroll area acts
  // on them.
  rolagemArvore->viewport()->installEventFilter(this);
  matriz = new MatrizWidget;
  auto* rolagemMatriz = new QScrollArea(this);
  rolagemMatriz->setWidget(matriz);
  rolagemMatriz->setWidgetResizable(true);
  rolagemMatriz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  rolagemMatriz->setBackgroundRole(QPalette::Base);
  textoLado = new QPlainTextEdit(this);
  textoLado->setReadOnly(true);
  textoLado->setLineWrapMode(QPlainTextEdit::NoWrap);
  textoLado->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  barraEstado = new QStatusBar(this);
  barraEstado->setSizeGripEnabled(false);

  auto* linha = new QHBoxLayout;
  linha->addWidget(rotuloFrase);
  linha->addWidget(campoFrase, 1);
  linha->addWidget(botaoAnalisar);
  linha->addWidget(barraProgresso);
  linha->addWidget(botaoCancelar);
  auto* paginas = new QHBoxLayout;
  paginas->addWidget(botaoAnteriores);
  paginas->addWidget(rotuloPagina, 1, Qt::AlignCenter);
  paginas->addWidget(botaoProximas);
  paginas->addSpacing(12);
  paginas->addWidget(rotuloIrPara);
  paginas->addWidget(campoIrPara);
  auto* listagem = new QWidget;
  auto* coluna = new QVBoxLayout(listagem);
  coluna->setContentsMargins(0, 0, 0, 0);
  coluna->addWidget(listaAnalises, 1);
  coluna->addLayout(paginas);
  auto* lado = new QSplitter(Qt::Vertical);
  lado->addWidget(rolagemMatriz);
  lado->addWidget(textoLado);
  auto* lado_a_lado = new QSplitter(Qt::Horizontal);
  lado_a_lado->addWidget(rolagemArvore);
  lado_a_lado->addWidget(lado);
  // The tree takes most of the width; the side pane keeps what it needs.
  lado_a_lado->setStretchFactor(0, 3);
  lado_a_lado->setStretchFactor(1, 2);
  lado_a_lado->setSizes({620, 300});
  auto* vertical = new QSplitter(Qt::Vertical);
  vertical->addWidget(listagem);
  vertical->addWidget(lado_a_lado);
  vertical->setStretchFactor(0, 1);
  vertical->setStretchFactor(1, 4);
  vertical->setSizes({150, 420});
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBarra);
  layout->addLayout(linha);
  layout->addWidget(rotuloResumo);
  layout->addWidget(rotuloAjuda);
  layout->addWidget(vertical, 1);
  layout->addWidget(barraEstado);

  connect(botaoAnalisar, &QPushButton::clicked, this, &TAnaliseForm::analisar);
  connect(listaAnalises, &QListWidget::currentRowChanged, this, &TAnaliseForm::mostrarEscolhida);
  connect(botaoAnteriores, &QPushButton::clicked, this, &TAnaliseForm::paginaAnterior);
  connect(botaoProximas, &QPushButton::clicked, this, &TAnaliseForm::proximaPagina);
  // editingFinished comes on Enter and also when the field loses focus, so irParaAnalise must cope
  // with being called for a number that is already on the page.
  connect(campoIrPara, &QSpinBox::editingFinished, this, &TAnaliseForm::irParaAnalise);
  connect(acaoExportarSVG, &QAction::triggered, this, &TAnaliseForm::exportarSVG);
  connect(acaoExportarPNG, &QAction::triggered, this, &TAnaliseForm::exportarPNG);
  connect(acaoAmpliar, &QAction::triggered, this, &TAnaliseForm::ampliar);
  connect(acaoReduzir, &QAction::triggered, this, &TAnaliseForm::reduzir);
  connect(acaoTamanhoNormal, &QAction::triggered, this, &TAnaliseForm::tamanhoNormal);
  connect(acaoAjustar, &QAction::triggered, this, &TAnaliseForm::ajustarAJanela);
  connect(acaoFechar, &QAction::triggered, this, &TAnaliseForm::fechar);
  // A node and its f-structure light up together.
  connect(arvore, &ArvoreWidget::apontado, matriz, &MatrizWidget::realcar);
  connect(matriz, &MatrizWidget::apontada, arvore, &ArvoreWidget::realcar);
  preparar(QString(), nullptr);
}

// Binds the window to a grammar and empties it. `gramatica` is a display label with a format that
// matters: the formalism is looked for in it as "(LFG)", and nome_sugerido takes the text before
// its first space as the file name.
void TAnaliseForm::preparar(const QString& gramatica, FuncaoAnalisar analisar, std::filesystem::path arquivo) {
  esquecer_trabalho();
  arquivo_gramatica_ = std::move(arquivo);
  setWindowTitle(gramatica.isEmpty() ? QStringLiteral("Analisar frase")
                                     : QStringLiteral("Analisar frase - ") + gramatica);
  gramatica_ = gramatica;
  analisar_ = std::move(analisar);
  const bool lfg = gramatica.contains(QStringLiteral("(LFG)"));
  rotuloAjuda->setText(
      QStringLiteral("Digite a frase, palavras separadas por espaços, e tecle Enter. Em vermelho, o que a análise "
                     "escolhida muda em relação à anterior. Ctrl + roda do mouse, Ctrl+ e Ctrl− mudam o tamanho do "
                     "desenho; Esc interrompe uma análise demorada.") +
      (lfg ? QStringLiteral(" O número ao lado de um nó é o da sua estrutura funcional: passe o mouse sobre um "
                            "ou outro.")
           : QString()));
  frase_.clear();
  pagina_ = {};
  ocupar(false);
  mostrar_pagina({}, std::nullopt);
  barraEstado->clearMessage();
  campoFrase->setFocus();
  campoFrase->selectAll();
}

void TAnaliseForm::analisar_frase(const QString& frase) {
  campoFrase->setText(frase);
  analisar();
}

// The sentence is copied to frase_ here, and later pages are requested with that copy, so editing
// the field between pages cannot mix analyses of two sentences. Nothing starts while a job is
// running: analisar_frase then changes the field's text but not the results.
void TAnaliseForm::analisar() {
  if (!analisar_ || ocupada()) return;
  frase_ = campoFrase->text();
  escolher_depois_ = -1;
  buscar(0);
}

// Fetches and shows the page whose first analysis has the zero-based index `primeira`. For 20 it
// asks from 19 for kPorPagina + 1 analyses; for 0 there is no earlier one, so it asks for exactly
// kPorPagina.
void TAnaliseForm::buscar(std::size_t primeira) {
  // The old result goes at once: nothing on screen belongs to another parse.
  const int escolher = escolher_depois_;
  mostrar_pagina({}, std::nullopt);
  // mostrar_pagina has just reset the pending row to -1; a row chosen before this call is put back
  // for the page about to be fetched.
  escolher_depois_ = escolher;
  rotuloResumo->setText(QStringLiteral("Analisando..."));
  // Shared by the work and its completion handler, so it lives as long as either needs it. The
  // work captures copies of the function and the request, not the window, so members may change
  // while it runs.
  auto resultado = std::make_shared<AnalisesDaFrase>();
  PedidoAnalise pedido{frase_, primeira > 0 ? primeira - 1 : 0, kPorPagina + (primeira > 0 ? 1 : 0)};
  iniciar_trabalho(
      [analisar = analisar_, pedido, resultado](const std::atomic<bool>& cancelar) {
        *resultado = analisar(pedido, cancelar);
      },
      [this, resultado, primeira] {
        // Tested before anything else, so analyses gathered before the stop are dropped rather
        // than shown as a complete page.
        if (resultado->interrompida) {
          interrompida();
          return;
        }
        std::optional<AnaliseVista> anterior;
        // The extra analysis is split off only if the result really begins one before the page.
        // With `primeira` 20 and a result starting at 19, analysis 19 becomes `anterior` and the
        // page starts at 20. Otherwise the page is shown as it came, and its first analysis has
        // nothing to be compared with.
        if (primeira > 0 && !resultado->analises.empty() && resultado->primeira + 1 == primeira) {
          anterior = std::move(resultado->analises.front());
          resultado->analises.erase(resultado->analises.begin());
          resultado->primeira = primeira;
        }
        mostrar_pagina(std::move(*resultado), std::move(anterior));
      },
      [this] { rotuloResumo->clear(); });
}

// The message is set after mostrar_pagina, which overwrites the summary label with the empty
// page's summary.
void TAnaliseForm::interrompida() {
  mostrar_pagina({}, std::nullopt);
  rotuloResumo->setText(kInterrompida);
}

void TAnaliseForm::habilitar_controles(bool sim) {
  botaoAnalisar->setEnabled(!sim);
  campoIrPara->setEnabled(!sim && pagina_.total > 1);
  botaoAnteriores->setEnabled(!sim && pagina_.primeira > 0);
  // With an inexact total a following page is always possible, unless this one is empty. With an
  // exact one the page's end is compared with it: 10 analyses from index 20 and a total of 30 give
  // 30 < 30, so there is no next page.
  botaoProximas->setEnabled(!sim && !pagina_.analises.empty() &&
                            (!pagina_.exato || pagina_.primeira + pagina_.analises.size() < pagina_.total));
}

// Replaces the current page and redoes all that depends on it. pagina_ is set before the list is
// touched, because changing the list can call mostrarEscolhida, which reads pagina_.
void TAnaliseForm::mostrar_pagina(AnalisesDaFrase pagina, std::optional<AnaliseVista> anterior) {
  pagina_ = std::move(pagina);
  // Each analysis marks what it changes from the one before it.
  for (std::size_t k = 0; k < pagina_.analises.size(); ++k) {
    // The predecessor is the previous item of the page, or `anterior` for the first item. The very
    // first analysis of a sentence has neither and gets no marks.
    const AnaliseVista* antes = k > 0 ? &pagina_.analises[k - 1] : anterior ? &*anterior : nullptr;
    if (antes) destacar_diferencas(pagina_.analises[k].arvore, antes->arvore);
  }
  rotuloResumo->setText(pagina_.resumo);
  listaAnalises->clear();
  for (std::size_t k = 0; k < pagina_.analises.size(); ++k)
    listaAnalises->addItem(com_milhares(pagina_.primeira + k + 1) + QStringLiteral(". ") + pagina_.analises[k].colchetes);
  // The refused tree takes row 0, and only when there are no analyses; mostrarEscolhida relies on
  // both to recognise it.
  if (pagina_.analises.empty() && pagina_.recusa)
    listaAnalises->addItem(QStringLiteral("Árvore recusada (a que mais avançou): ") + pagina_.recusa->colchetes);
  // Since `primeira` counts from zero, this is also the last analysis's number counted from one:
  // 10 analyses from index 20 give 30, shown as 21–30.
  const std::size_t ultima = pagina_.primeira + pagina_.analises.size();
  if (pagina_.analises.empty())
    rotuloPagina->clear();
  else
    // Only the page's range: the count is the summary's, said once.
    rotuloPagina->setText(ultima == pagina_.primeira + 1
                              ? QStringLiteral("análise %1").arg(com_milhares(ultima))
                              : QStringLiteral("análises %1–%2").arg(com_milhares(pagina_.primeira + 1), com_milhares(ultima)));
  // An exact total too large for 64 bits becomes the largest value instead of failing. When the
  // total is inexact, the jump reaches no further than the end of this page.
  const std::uint64_t maximo = pagina_.exato ? pagina_.total.em_64_bits().value_or(UINT64_MAX) : ultima;
  // A spin box holds an int, hence the upper clamp; the lower one keeps the range at 1 to 1 for an
  // empty page.
  campoIrPara->setRange(1, static_cast<int>(std::clamp<std::uint64_t>(maximo, 1, INT_MAX)));
  // A pending row is used only if the list has it, since the page may come back shorter than
  // expected; otherwise the first row is chosen. It is then reset, so that it applies to one page
  // only.
  if (!pagina_.analises.empty() || pagina_.recusa)
    listaAnalises->setCurrentRow(escolher_depois_ >= 0 && escolher_depois_ < listaAnalises->count() ? escolher_depois_
                                                                                                    : 0);
  escolher_depois_ = -1;
  // Passes the state it already has: what the controls allow depends on pagina_, which has just
  // changed.
  ocupar(ocupada());
  // Called directly because the list sends no signal when its current row does not change, as when
  // one empty page replaces another.
  mostrarEscolhida();
}

// Shows the tree, f-structure and text of the current row. `a` is null when there is nothing to
// show, which clears the drawings and disables exporting. It points into pagina_, so it must not
// be kept beyond this call.
void TAnaliseForm::mostrarEscolhida() {
  const int i = listaAnalises->currentRow();
  const bool ha = i >= 0 && i < static_cast<int>(pagina_.analises.size());
  // A refused sentence shows the tree of its refusal, which can be exported.
  const bool recusada = !ha && i == 0 && pagina_.analises.empty() && pagina_.recusa;
  const AnaliseVista* a = ha ? &pagina_.analises[static_cast<std::size_t>(i)] : recusada ? &*pagina_.recusa : nullptr;
  arvore->mostrar(a ? std::optional<NoDesenho>(a->arvore) : std::nullopt);
  matriz->mostrar(a ? a->estrutura_f : std::nullopt);
  // The matrix's parent is the scroll area's viewport, and the parent of that is the scroll area
  // itself; hiding it removes the whole pane, not just its contents. Wrapping the matrix in
  // another widget would break this chain.
  matriz->parentWidget()->parentWidget()->setVisible(a && a->estrutura_f);
  textoLado->setPlainText(a ? a->matriz : QString());
  // The text pane stays, empty, when nothing is selected; it is hidden only for an analysis that
  // has no text.
  textoLado->setVisible(!a || !a->matriz.isEmpty());
  // Keeps the number field in step with the selection. Setting the value from code does not emit
  // editingFinished, so this does not lead back to irParaAnalise.
  if (ha) campoIrPara->setValue(static_cast<int>(std::min<std::size_t>(pagina_.primeira + i + 1, INT_MAX)));
  acaoExportarSVG->setEnabled(a != nullptr);
  acaoExportarPNG->setEnabled(a != nullptr);
  // Another tree has another natural size, so the automatic and fitted scales must be worked out
  // again.
  aplicar_escala();
}

void TAnaliseForm::paginaAnterior() {
  if (ocupada() || pagina_.primeira == 0) return;
  // The indices are unsigned: without the test, going back from a page that starts below
  // kPorPagina would wrap around to a huge index.
  buscar(pagina_.primeira > kPorPagina ? pagina_.primeira - kPorPagina : 0);
}

void TAnaliseForm::proximaPagina() {
  if (ocupada() || !botaoProximas->isEnabled()) return;
  // Continues from the number of analyses actually received, not from kPorPagina, so a short page
  // leaves no gap.
  buscar(pagina_.primeira + pagina_.analises.size());
}

void TAnaliseForm::irParaAnalise() {
  if (ocupada() || pagina_.analises.empty()) return;
  // The field counts from one, the indices from zero. A number on the current page just moves the
  // selection, with no new parse.
  const std::size_t n = static_cast<std::size_t>(campoIrPara->value()) - 1;
  if (n >= pagina_.primeira && n < pagina_.primeira + pagina_.analises.size()) {
    listaAnalises->setCurrentRow(static_cast<int>(n - pagina_.primeira));
    return;
  }
  // Rounds down to a multiple of kPorPagina. If that were 50, number 137 would give n = 136, a
  // page starting at 100 and row 36.
  const std::size_t primeira = n / kPorPagina * kPorPagina;
  buscar(primeira);
  // Relies on the completion handler running after buscar has returned; mostrar_pagina then
  // consumes the row. A stopped parse clears it as well, through the empty page that interrompida
  // shows.
  escolher_depois_ = static_cast<int>(n - primeira);  // chosen when the page arrives
}

// ----------------------------------------------------------------- scale

void TAnaliseForm::aplicar_escala() {
  const QSizeF natural = arvore->tamanho_natural();
  // A scale chosen by the user is kept as it is. A drawing without size also keeps the last scale,
  // which avoids dividing by zero below.
  if (modo_escala_ != Escala::escolhida && natural.width() > 0 && natural.height() > 0) {
    const QSize area = rolagemArvore->viewport()->size();
    // For a 1000 by 400 drawing in a 500 by 300 area the height ratio is 0.75 and the width ratio
    // 0.5: automatic takes 0.75, fitted 0.5. For a 250 by 100 drawing they are 3 and 2: automatic
    // stays at 1, fitted takes 2.
    const qreal altura = area.height() / natural.height();
    const qreal caber = std::min(area.width() / natural.width(), altura);
    // Automatic: never larger than the font, and never taller than the
    // window, so that the words' baseline is in sight (a wide tree scrolls
    // sideways); fitted: the whole drawing, as large as the window allows.
    escala_ = std::clamp(modo_escala_ == Escala::automatica ? std::min<qreal>(1, altura) : caber, kMenorEscala,
                         kMaiorEscala);
  }
  arvore->definir_escala(escala_);
  // The matrix follows a zoom the user chose, but not a scale derived from the tree's size, which
  // says nothing about the matrix.
  matriz->definir_escala(modo_escala_ == Escala::escolhida ? escala_ : 1);
  // Unticks the item when a zoom step leaves the fitted mode. setChecked does not emit triggered,
  // so ajustarAJanela is not called again.
  acaoAjustar->setChecked(modo_escala_ == Escala::ajustada);
}

// Starts from the scale in use, even one worked out automatically: 0.75 enlarged by a step becomes
// 0.9375. From then on, resizing the window no longer changes it.
void TAnaliseForm::mudar_escala(qreal fator) {
  modo_escala_ = Escala::escolhida;
  escala_ = std::clamp(escala_ * fator, kMenorEscala, kMaiorEscala);
  aplicar_escala();
}

void TAnaliseForm::ampliar() { mudar_escala(kPasso); }

void TAnaliseForm::reduzir() { mudar_escala(1 / kPasso); }

// Unlike the automatic mode, this holds the scale at 1 even when the tree is taller than the
// window.
void TAnaliseForm::tamanhoNormal() {
  modo_escala_ = Escala::escolhida;
  escala_ = 1;
  aplicar_escala();
}

void TAnaliseForm::ajustarAJanela() {
  // Leaving the fitted mode goes to the automatic one; a scale chosen before fitting is not
  // restored.
  modo_escala_ = modo_escala_ == Escala::ajustada ? Escala::automatica : Escala::ajustada;
  aplicar_escala();
}

bool TAnaliseForm::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == rolagemArvore->viewport()) {
    if (evento->type() == QEvent::Wheel) {
      auto* roda = static_cast<QWheelEvent*>(evento);
      if (roda->modifiers() & Qt::ControlModifier) {
        if (roda->angleDelta().y() > 0) ampliar();
        if (roda->angleDelta().y() < 0) reduzir();
        // Consumes the event so that the area does not scroll while zooming; a purely horizontal
        // movement with Ctrl held is consumed too, without changing the scale.
        return true;
      }
    }
    // The event is not consumed, so the scroll area still handles its own resize.
    if (evento->type() == QEvent::Resize && modo_escala_ != Escala::escolhida) aplicar_escala();
  }
  return QDialog::eventFilter(objeto, evento);
}

// ----------------------------------------------------------------- export

QString TAnaliseForm::nome_sugerido(const QString& extensao) const {
  // With the label "sn.v2.txt (LFG)" and the sentence "o menino  viu?", the base is "sn.v2" (just
  // the last extension goes), the words become "o_menino_viu", and the SVG name is
  // "sn.v2-o_menino_viu.svg".
  QString base = QFileInfo(gramatica_.section(QLatin1Char(' '), 0, 0)).completeBaseName();
  QString palavras = frase_.simplified();
  palavras.replace(QLatin1Char(' '), QLatin1Char('_'));
  // Removes path separators and the other characters that Windows forbids in file names, since the
  // sentence is free text.
  palavras.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")));
  if (palavras.size() > 60) palavras.truncate(60);
  if (base.isEmpty()) base = QStringLiteral("arvore");
  return base + (palavras.isEmpty() ? QString() : QStringLiteral("-") + palavras) + extensao;
}

void TAnaliseForm::exportarSVG() { exportar(QStringLiteral(".svg")); }

void TAnaliseForm::exportarPNG() { exportar(QStringLiteral(".png")); }

// The file dialog here leaves the working directory alone: the reductions'
// files stay where they were.
void TAnaliseForm::exportar(const QString& extensao) {
  if (!arvore->arvore()) return;
  executar_comando(plataforma_, this, [this, extensao] {
    PedidoArquivo pedido;
    pedido.titulo = QStringLiteral("Exportar árvore");
    pedido.nome = nome_sugerido(extensao);
    pedido.filtros = extensao == QLatin1String(".svg") ? QStringLiteral("Desenho SVG (*.svg)")
                                                       : QStringLiteral("Imagem PNG (*.png)");
    std::optional<QString> nome = plataforma_.SaveDialog(this, pedido);
    if (!nome || nome->isEmpty()) return;
    // Done before the checks below, so that they test the name that will be written. The command
    // decides the format, not the typed name: "x.png" given to the SVG export becomes "x.png.svg",
    // while "x.SVG" is left alone.
    if (!nome->endsWith(extensao, Qt::CaseInsensitive)) *nome += extensao;
    const std::filesystem::path arquivo = caminho_de(*nome);
    // Keeps the drawing from being written over the grammar it came from; it is skipped when
    // preparar received no path.
    if (!arquivo_gramatica_.empty()) recusar_saida_que_eh_a_gramatica(arquivo_gramatica_, arquivo);
    if (!pode_gravar(plataforma_, arquivo)) return;
    // Null when the selected analysis has no f-structure; the exporters then receive the tree
    // alone, and the status message says so.
    const MatrizAV* f = matriz->matriz() ? &*matriz->matriz() : nullptr;
    if (extensao == QLatin1String(".svg"))
      exportar_svg(*arvore->arvore(), f, arvore->font(), arquivo);
    else
      exportar_png(*arvore->arvore(), f, arvore->font(), arquivo);
    barraEstado->showMessage((f ? QStringLiteral("Árvore e estrutura funcional exportadas para ")
                                : QStringLiteral("Árvore exportada para ")) +
                             exibir(arquivo));
  });
}

// ----------------------------------------------------------------- closing

void TAnaliseForm::fechar() { close(); }

}  // namespace velcora
