// The analysis window.
#include "app/analise_form.h"

#include <QAction>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/comando.h"
#include "app/texto_editor.h"

namespace velcora {

TAnaliseForm::TAnaliseForm(Plataforma& plataforma, QWidget* pai)
    : QDialog(pai, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint),
      plataforma_(plataforma) {
  setWindowTitle(QStringLiteral("Analisar frase"));
  resize(900, 520);

  MainMenu1 = new QMenuBar(this);
  Arquivo1 = MainMenu1->addMenu(QStringLiteral("&Arquivo"));
  ExportarSVG1 = Arquivo1->addAction(QStringLiteral("Exportar árvore como SVG ..."));
  ExportarPNG1 = Arquivo1->addAction(QStringLiteral("Exportar árvore como PNG ..."));
  Fechar1 = MainMenu1->addAction(QStringLiteral("&Fechar"));

  auto* rotulo = new QLabel(QStringLiteral("&Frase:"), this);
  Edit1 = new QLineEdit(this);
  rotulo->setBuddy(Edit1);
  BitBtn1 = new QPushButton(QStringLiteral("&Analisar"), this);
  BitBtn1->setDefault(true);
  Label2 = new QLabel(this);
  Label2->setWordWrap(true);
  Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ListBox1 = new QListWidget(this);
  Arvore1 = new ArvoreWidget;
  auto* rolagem = new QScrollArea(this);
  rolagem->setWidget(Arvore1);
  rolagem->setWidgetResizable(true);
  rolagem->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  rolagem->setBackgroundRole(QPalette::Base);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

  auto* linha = new QHBoxLayout;
  linha->addWidget(rotulo);
  linha->addWidget(Edit1, 1);
  linha->addWidget(BitBtn1);
  auto* lado_a_lado = new QSplitter(Qt::Horizontal);
  lado_a_lado->addWidget(rolagem);
  lado_a_lado->addWidget(Memo1);
  // The tree takes most of the width; the matrix keeps what it needs.
  lado_a_lado->setStretchFactor(0, 3);
  lado_a_lado->setStretchFactor(1, 2);
  lado_a_lado->setSizes({620, 240});
  auto* vertical = new QSplitter(Qt::Vertical);
  vertical->addWidget(ListBox1);
  vertical->addWidget(lado_a_lado);
  vertical->setStretchFactor(0, 1);
  vertical->setStretchFactor(1, 4);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(MainMenu1);
  layout->addLayout(linha);
  layout->addWidget(Label2);
  layout->addWidget(vertical, 1);

  connect(BitBtn1, &QPushButton::clicked, this, &TAnaliseForm::BitBtn1Click);
  connect(ListBox1, &QListWidget::currentRowChanged, this, &TAnaliseForm::ListBox1Change);
  connect(ExportarSVG1, &QAction::triggered, this, &TAnaliseForm::ExportarSVG1Click);
  connect(ExportarPNG1, &QAction::triggered, this, &TAnaliseForm::ExportarPNG1Click);
  connect(Fechar1, &QAction::triggered, this, &TAnaliseForm::Fechar1Click);
  preparar(QString(), nullptr);
}

void TAnaliseForm::preparar(const QString& gramatica, FuncaoAnalisar analisar) {
  setWindowTitle(gramatica.isEmpty() ? QStringLiteral("Analisar frase")
                                     : QStringLiteral("Analisar frase - ") + gramatica);
  analisar_ = std::move(analisar);
  analises_.clear();
  ListBox1->clear();
  Label2->clear();
  ListBox1Change();
  Edit1->setFocus();
  Edit1->selectAll();
}

void TAnaliseForm::analisar_frase(const QString& frase) {
  Edit1->setText(frase);
  BitBtn1Click();
}

void TAnaliseForm::BitBtn1Click() {
  if (!analisar_) return;
  executar_comando(plataforma_, this, [this] {
    AnalisesDaFrase resultado = analisar_(Edit1->text());
    analises_ = std::move(resultado.analises);
    Label2->setText(resultado.resumo);
    ListBox1->clear();
    for (const AnaliseVista& a : analises_) ListBox1->addItem(a.colchetes);
    if (!analises_.empty()) ListBox1->setCurrentRow(0);
    ListBox1Change();
  });
}

void TAnaliseForm::ListBox1Change() {
  const int i = ListBox1->currentRow();
  const bool ha = i >= 0 && i < static_cast<int>(analises_.size());
  Arvore1->mostrar(ha ? std::optional<NoDesenho>(analises_[i].arvore) : std::nullopt);
  Memo1->setPlainText(ha ? analises_[i].matriz : QString());
  ExportarSVG1->setEnabled(ha);
  ExportarPNG1->setEnabled(ha);
}

void TAnaliseForm::ExportarSVG1Click() { exportar(QStringLiteral(".svg")); }

void TAnaliseForm::ExportarPNG1Click() { exportar(QStringLiteral(".png")); }

// The file dialog here leaves the working directory alone: the reductions'
// files stay where they were.
void TAnaliseForm::exportar(const QString& extensao) {
  if (!Arvore1->arvore()) return;
  executar_comando(plataforma_, this, [this, extensao] {
    std::optional<QString> nome = plataforma_.SaveDialog(this, {});
    if (!nome || nome->isEmpty()) return;
    if (!nome->endsWith(extensao, Qt::CaseInsensitive)) *nome += extensao;
    if (!pode_gravar(plataforma_, caminho_de(*nome))) return;
    if (extensao == QLatin1String(".svg"))
      exportar_svg(*Arvore1->arvore(), Arvore1->font(), caminho_de(*nome));
    else
      exportar_png(*Arvore1->arvore(), Arvore1->font(), caminho_de(*nome));
  });
}

void TAnaliseForm::Fechar1Click() { close(); }

}  // namespace velcora
