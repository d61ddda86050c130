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

// Generates the sentences of a grammar in a background job and lists them. preparar hands over the
// generating function, without which gerar does nothing. Each run shares two objects with its job:
// the final result, read by the callback that ends the run, and a growing list under a mutex,
// which interrompida copies. An activated sentence goes to the callback given to preparar.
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
  // barraProgresso and botaoCancelar belong to the base class, whose constructor has already run;
  // here they are only sized, ordered and placed in the row.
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
  // The earlier job is dropped before the list is cleared and gerar_ replaced, so that its ending
  // does not put sentences of the old grammar under the new caption.
  esquecer_trabalho();
  achadas_.reset();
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
  // gerar is a public slot, so it guards itself: there is nothing to run before preparar, and one
  // job runs at a time.
  if (!gerar_ || ocupada()) return;
  // The old list goes at once: it answers another question.
  listaFrases->clear();
  const int n = campoPalavras->value();
  rotuloResumo->setText(QStringLiteral("Gerando as frases de 1 a %1 palavras...").arg(n));
  // Both objects are held by shared_ptr because the job and the window use them independently;
  // neither has to outlive the other.
  auto resultado = std::make_shared<FrasesGeradas>();
  auto achadas = std::make_shared<Achadas>();
  achadas_ = achadas;
  iniciar_trabalho(
      [gerar = gerar_, n, resultado, achadas](const std::atomic<bool>& cancelar) {
        *resultado = gerar(n, cancelar, [&achadas](const QString& frase) {
          std::lock_guard<std::mutex> trava(achadas->trava);
          achadas->frases.push_back(frase);
        });
      },
      [this, resultado] {
        achadas_.reset();
        if (resultado->interrompida) {
          interrompida();
          return;
        }
        // The list is filled from the finished result and not from achadas, which serves only runs
        // that were stopped.
        for (const QString& frase : resultado->frases) listaFrases->addItem(frase);
        rotuloResumo->setText(resultado->resumo);
        listaFrases->setFocus();
      },
      [this] {
        // This ending has no list to show, so the "Gerando..." text put up by gerar must go.
        achadas_.reset();
        rotuloResumo->clear();
      });
}

void TGeracaoForm::interrompida() {
  std::vector<QString> frases;
  if (achadas_) {
    // The job may still be appending, so the vector is copied under the lock. The lock ends with
    // this block, and the job does not wait while the list widget is filled.
    std::lock_guard<std::mutex> trava(achadas_->trava);
    frases = achadas_->frases;
  }
  // Gives up only the window's reference; a job that is still running holds its own and can go on
  // appending without harm.
  achadas_.reset();
  listaFrases->clear();
  for (const QString& frase : frases) listaFrases->addItem(frase);
  // What was found holds, but not as the whole list.
  rotuloResumo->setText(frases.empty() ? QStringLiteral("Geração interrompida: nenhuma frase encontrada até aqui.")
                        : frases.size() == 1
                            ? QStringLiteral("Geração interrompida: a lista está incompleta; 1 frase encontrada até aqui.")
                            : QStringLiteral("Geração interrompida: a lista está incompleta; %1 frases encontradas até aqui.")
                                  .arg(com_milhares(frases.size())));
}

void TGeracaoForm::abrirAnalise(QListWidgetItem* item) {
  // A window prepared without an analysis callback ignores the activation, as calling an empty
  // std::function would throw.
  if (item && abrir_analise_) abrir_analise_(item->text());
}

void TGeracaoForm::fechar() { close(); }

}  // namespace velcora
