// The generation window.
#include "app/geracao_form.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/comando.h"

namespace velcora {

TGeracaoForm::TGeracaoForm(Plataforma& plataforma, QWidget* pai)
    : QDialog(pai, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint),
      plataforma_(plataforma) {
  setWindowTitle(QStringLiteral("Gerar frases"));
  resize(462, 335);

  MainMenu1 = new QMenuBar(this);
  Fechar1 = MainMenu1->addAction(QStringLiteral("&Fechar"));

  auto* rotulo = new QLabel(QStringLiteral("&Palavras por frase, até:"), this);
  SpinEdit1 = new QSpinBox(this);
  // Beyond this the list outgrows what anyone reads in a window.
  SpinEdit1->setRange(1, 12);
  SpinEdit1->setValue(4);
  rotulo->setBuddy(SpinEdit1);
  BitBtn1 = new QPushButton(QStringLiteral("&Gerar"), this);
  BitBtn1->setDefault(true);
  Label2 = new QLabel(this);
  Label2->setWordWrap(true);
  ListBox1 = new QListWidget(this);
  ListBox1->setToolTip(QStringLiteral("Clique duas vezes numa frase para ver a sua análise"));

  auto* linha = new QHBoxLayout;
  linha->addWidget(rotulo);
  linha->addWidget(SpinEdit1);
  linha->addWidget(BitBtn1);
  linha->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(MainMenu1);
  layout->addLayout(linha);
  layout->addWidget(Label2);
  layout->addWidget(ListBox1, 1);

  connect(BitBtn1, &QPushButton::clicked, this, &TGeracaoForm::BitBtn1Click);
  connect(ListBox1, &QListWidget::itemActivated, this, &TGeracaoForm::ListBox1DblClick);
  connect(Fechar1, &QAction::triggered, this, &TGeracaoForm::Fechar1Click);
}

void TGeracaoForm::preparar(const QString& gramatica, FuncaoGerar gerar,
                            std::function<void(const QString&)> abrir_analise) {
  setWindowTitle(gramatica.isEmpty() ? QStringLiteral("Gerar frases") : QStringLiteral("Gerar frases - ") + gramatica);
  gerar_ = std::move(gerar);
  abrir_analise_ = std::move(abrir_analise);
  ListBox1->clear();
  Label2->clear();
  SpinEdit1->setFocus();
}

void TGeracaoForm::BitBtn1Click() {
  if (!gerar_) return;
  executar_comando(plataforma_, this, [this] {
    FrasesGeradas resultado = gerar_(SpinEdit1->value());
    ListBox1->clear();
    for (const QString& frase : resultado.frases) ListBox1->addItem(frase);
    Label2->setText(resultado.resumo);
  });
}

void TGeracaoForm::ListBox1DblClick(QListWidgetItem* item) {
  if (item && abrir_analise_) abrir_analise_(item->text());
}

void TGeracaoForm::Fechar1Click() { close(); }

}  // namespace velcora
