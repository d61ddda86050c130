// The generation window. Generating long sentences can take many seconds, so
// it runs on a thread of its own; Cancelar or Esc ask it to stop.
#include "app/geracao_form.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/comando.h"

namespace velcora {

TGeracaoForm::TGeracaoForm(Plataforma& plataforma, QWidget* pai)
    : JanelaComTrabalho(plataforma, pai, QStringLiteral("a geração")) {
  setWindowTitle(QStringLiteral("Gerar frases"));
  resize(520, 380);

  menuBarra = new QMenuBar(this);
  acaoFechar = menuBarra->addAction(QStringLiteral("&Fechar"));

  auto* rotulo = new QLabel(QStringLiteral("&Palavras por frase, até:"), this);
  campoPalavras = new QSpinBox(this);
  // Beyond this the list outgrows what anyone reads in a window.
  campoPalavras->setRange(1, 12);
  campoPalavras->setValue(4);
  rotulo->setBuddy(campoPalavras);
  botaoGerar = new QPushButton(QStringLiteral("&Gerar"), this);
  botaoGerar->setDefault(true);
  barraProgresso->setMaximumWidth(140);
  setTabOrder(botaoGerar, botaoCancelar);
  rotuloAjuda = new QLabel(
      QStringLiteral("Lista cada frase de 1 até esse número de palavras que a gramática aceita, das mais curtas às "
                     "mais longas. Clique duas vezes numa frase para ver a sua análise. Frases longas podem demorar: "
                     "Esc interrompe."),
      this);
  rotuloAjuda->setWordWrap(true);
  rotuloAjuda->setForegroundRole(QPalette::PlaceholderText);
  rotuloResumo = new QLabel(this);
  rotuloResumo->setWordWrap(true);
  listaFrases = new QListWidget(this);
  listaFrases->setToolTip(QStringLiteral("Clique duas vezes numa frase para ver a sua análise"));

  auto* linha = new QHBoxLayout;
  linha->addWidget(rotulo);
  linha->addWidget(campoPalavras);
  linha->addWidget(botaoGerar);
  linha->addWidget(barraProgresso);
  linha->addWidget(botaoCancelar);
  linha->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBarra);
  layout->addWidget(rotuloAjuda);
  layout->addLayout(linha);
  layout->addWidget(rotuloResumo);
  layout->addWidget(listaFrases, 1);

  connect(botaoGerar, &QPushButton::clicked, this, &TGeracaoForm::gerar);
  connect(listaFrases, &QListWidget::itemActivated, this, &TGeracaoForm::abrirAnalise);
  connect(acaoFechar, &QAction::triggered, this, &TGeracaoForm::fechar);
}

void TGeracaoForm::preparar(const QString& gramatica, FuncaoGerar gerar,
                            std::function<void(const QString&)> abrir_analise) {
  esquecer_trabalho();
  ocupar(false);
  setWindowTitle(gramatica.isEmpty() ? QStringLiteral("Gerar frases") : QStringLiteral("Gerar frases - ") + gramatica);
  gerar_ = std::move(gerar);
  abrir_analise_ = std::move(abrir_analise);
  listaFrases->clear();
  rotuloResumo->clear();
  campoPalavras->setFocus();
}

void TGeracaoForm::habilitar_controles(bool sim) {
  botaoGerar->setEnabled(!sim);
  campoPalavras->setEnabled(!sim);
}

void TGeracaoForm::gerar() {
  if (!gerar_ || ocupada()) return;
  // The old list goes at once: it answers another question.
  listaFrases->clear();
  const int n = campoPalavras->value();
  rotuloResumo->setText(QStringLiteral("Gerando as frases de 1 a %1 palavras...").arg(n));
  auto resultado = std::make_shared<FrasesGeradas>();
  iniciar_trabalho(
      [gerar = gerar_, n, resultado](const std::atomic<bool>& cancelar) { *resultado = gerar(n, cancelar); },
      [this, resultado] {
        if (!resultado->interrompida)
          for (const QString& frase : resultado->frases) listaFrases->addItem(frase);
        rotuloResumo->setText(resultado->interrompida ? QStringLiteral("Geração interrompida: nenhuma frase listada.")
                                                      : resultado->resumo);
        listaFrases->setFocus();
      },
      [this] { rotuloResumo->clear(); });
}

void TGeracaoForm::interrompida() {
  listaFrases->clear();
  rotuloResumo->setText(QStringLiteral("Geração interrompida: nenhuma frase listada."));
}

void TGeracaoForm::abrirAnalise(QListWidgetItem* item) {
  if (item && abrir_analise_) abrir_analise_(item->text());
}

void TGeracaoForm::fechar() { close(); }

}  // namespace velcora
