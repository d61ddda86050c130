// The main window and the reduction workflow.
#include "app/main_form.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "app/ajuda_form.h"
#include "app/comando.h"
#include "app/formalismo_form.h"
#include "app/memo.h"
#include "app/novo_main.h"
#include "app/sobre_form.h"
#include "app/texto_editor.h"
#include "app/tutorial_form.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

// A button with a standard glyph at (x, y), 113 × 25.
QPushButton* botao(QWidget* pai, const QString& texto, QStyle::StandardPixmap glifo, int x, int y) {
  auto* b = new QPushButton(pai->style()->standardIcon(glifo), texto, pai);
  b->setGeometry(x, y, 113, 25);
  return b;
}

}  // namespace

TMainForm::TMainForm(Plataforma& plataforma, EstadoTrabalho& estado)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      plataforma_(plataforma),
      estado_(estado) {
  setWindowTitle(QStringLiteral("Velcora 2.0"));

  MainMenu1 = menuBar();
  Arquivo1 = MainMenu1->addMenu(QStringLiteral("&Arquivo"));
  Novo1 = Arquivo1->addAction(QStringLiteral("Novo"));
  Abrir1 = Arquivo1->addAction(QStringLiteral("Abrir"));
  Salvar1 = Arquivo1->addAction(QStringLiteral("Salvar"));
  SalvarComo1 = Arquivo1->addAction(QStringLiteral("Salvar Como ..."));
  Sobre1 = MainMenu1->addAction(QStringLiteral("&Sobre"));
  Fechar1 = MainMenu1->addAction(QStringLiteral("&Fechar"));
  Ajuda1 = MainMenu1->addAction(QStringLiteral("A&juda"));

  auto* area = new QWidget(this);
  area->setFixedSize(454, 289);
  setCentralWidget(area);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Label1 = new QLabel(QStringLiteral("Formalismo Fonte"), area);
  Label1->setGeometry(8, 12, 305, 18);
  Memo1 = new Memo(area);
  Memo1->setGeometry(8, 32, 305, 249);
  BitBtn1 = botao(area, QStringLiteral("Reduzir a &DCG"), QStyle::SP_ArrowForward, 328, 32);
  BitBtn2 = botao(area, QStringLiteral("Reduzir a &LFG"), QStyle::SP_ArrowForward, 328, 64);
  BitBtn3 = botao(area, QStringLiteral("Reduzir a &GPSG"), QStyle::SP_ArrowForward, 328, 96);
  BitBtn4 = botao(area, QStringLiteral("&Exibir"), QStyle::SP_FileDialogContentsView, 328, 136);
  BitBtn5 = botao(area, QStringLiteral("&Tutorial"), QStyle::SP_FileDialogDetailedView, 328, 168);

  connect(Novo1, &QAction::triggered, this, &TMainForm::Novo1Click);
  connect(Abrir1, &QAction::triggered, this, &TMainForm::Abrir1Click);
  connect(Salvar1, &QAction::triggered, this, &TMainForm::Salvar1Click);
  connect(SalvarComo1, &QAction::triggered, this, &TMainForm::SalvarComo1Click);
  connect(Sobre1, &QAction::triggered, this, &TMainForm::Sobre1Click);
  connect(Fechar1, &QAction::triggered, this, &TMainForm::Fechar1Click);
  connect(Ajuda1, &QAction::triggered, this, &TMainForm::Ajuda1Click);
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TMainForm::Memo1Change);
  connect(BitBtn1, &QPushButton::clicked, this, &TMainForm::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TMainForm::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TMainForm::BitBtn3Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TMainForm::BitBtn4Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TMainForm::BitBtn5Click);

  FormCreate();

  // Centred on the screen.
  adjustSize();
  if (QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
}

void TMainForm::ligar_janelas(TSobreForm* sobre, TNovoMain* novo, TTutorialForm* tutorial,
                              TFormalismoForm* formalismo, TAjudaForm* ajuda) {
  SobreForm_ = sobre;
  NovoMain_ = novo;
  TutorialForm_ = tutorial;
  FormalismoForm_ = formalismo;
  AjudaForm_ = ajuda;
}

void TMainForm::FormCreate() { mostrar_estado(); }

void TMainForm::mostrar_estado() {
  const Habilitacao h = estado_.habilitacao();
  Memo1->setEnabled(h.editor);
  Salvar1->setEnabled(h.salvar);
  SalvarComo1->setEnabled(h.salvar);
  BitBtn1->setEnabled(h.reduzir_dcg);
  BitBtn2->setEnabled(h.reduzir_lfg);
  BitBtn3->setEnabled(h.reduzir_gpsg);
  BitBtn4->setEnabled(h.resultados);
  BitBtn5->setEnabled(h.resultados);
  Label1->setText(QString::fromStdString(estado_.rotulo()));
}

void TMainForm::Novo1Click() {
  executar_comando(plataforma_, this, [this] {
    std::optional<Formalismo> escolha = NovoMain_->escolher(plataforma_);
    if (!escolha) return;
    Memo1->limpar();
    estado_.criar_gramatica(*escolha);
    mostrar_estado();
  });
}

void TMainForm::Abrir1Click() {
  executar_comando(plataforma_, this, [this] {
    std::optional<QString> escolhido = executar_OpenDialog(plataforma_, this, estado_);
    if (!escolhido) return;
    // Read first: a file that cannot be read changes nothing.
    const std::filesystem::path arquivo = caminho_de(*escolhido);
    TextoDeArquivo lido = carregar_texto(arquivo);
    Memo1->mostrar(lido);
    estado_.abrir_gramatica(arquivo, lido.texto.isEmpty());
    mostrar_estado();
  });
}

void TMainForm::Salvar1Click() {
  executar_comando(plataforma_, this, [this] {
    const std::filesystem::path arquivo = estado_.preparar_salvar();
    Memo1->gravar(arquivo);
    estado_.gramatica_salva(arquivo);
    mostrar_estado();
  });
}

void TMainForm::SalvarComo1Click() {
  executar_comando(plataforma_, this, [this] {
    std::optional<QString> escolhido = executar_SaveDialog(plataforma_, this, estado_);
    if (!escolhido) return;
    const std::filesystem::path arquivo = estado_.nome_para_salvar_como(caminho_de(*escolhido));
    Memo1->gravar(arquivo);
    estado_.gramatica_salva(arquivo);
    mostrar_estado();
  });
}

void TMainForm::Memo1Change() {
  estado_.alterar_texto();
  mostrar_estado();
}

void TMainForm::reduzir_para(Formalismo alvo) {
  executar_comando(plataforma_, this, [this, alvo] {
    std::vector<std::string> limites = estado_.reduzir_para(alvo, plataforma_);
    mostrar_estado();
    // What did not fit in the store is in the trace; say so at once too.
    if (!limites.empty()) {
      std::string aviso = "A gramática excede os limites do sistema:";
      for (const std::string& linha : limites) aviso += "\n" + linha;
      plataforma_.MessageDlg(cp1252(aviso), TipoMensagem::aviso, {Botao::ok});
    }
  });
}

void TMainForm::BitBtn1Click() { reduzir_para(Formalismo::DCG); }

void TMainForm::BitBtn2Click() { reduzir_para(Formalismo::LFG); }

void TMainForm::BitBtn3Click() { reduzir_para(Formalismo::GPSG); }

// The captions name the formalisms of the last completed reduction.
void TMainForm::BitBtn4Click() {
  executar_comando(plataforma_, this, [this] {
    FormalismoForm_->setWindowTitle(QString::fromStdString(nome_formalismo(estado_.alvo().value())));
    FormalismoForm_->Memo1->carregar(estado_.pasta_da_reducao() / "formalismo_gerado");
    plataforma_.ShowModal(FormalismoForm_);
  });
}

void TMainForm::BitBtn5Click() {
  executar_comando(plataforma_, this, [this] {
    TutorialForm_->setWindowTitle(
        QString::fromStdString(nome_formalismo(estado_.fonte().value()) + "-" + nome_formalismo(estado_.alvo().value())));
    TutorialForm_->Memo1->carregar(estado_.pasta_da_reducao() / "tutorial");
    plataforma_.ShowModal(TutorialForm_);
  });
}

void TMainForm::Sobre1Click() {
  executar_comando(plataforma_, this, [this] { plataforma_.ShowModal(SobreForm_); });
}

void TMainForm::Ajuda1Click() {
  executar_comando(plataforma_, this, [this] { plataforma_.ShowModal(AjudaForm_); });
}

void TMainForm::Fechar1Click() {
  executar_comando(plataforma_, this, [this] {
    Botao resposta = plataforma_.MessageDlg(cp1252("O sistema será finalizado."), TipoMensagem::informacao,
                                            {Botao::ok, Botao::cancelar});
    if (resposta == Botao::ok) close();
  });
}

}  // namespace velcora
