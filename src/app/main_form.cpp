// The main window and the reduction workflow.
#include "app/main_form.h"

#include <QAction>
#include <QFileInfo>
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

// The extension that Save As gives a grammar whose label shows `formalismo`.
QString extensao_de(const QString& formalismo) {
  if (formalismo == QLatin1String("DCG")) return QStringLiteral(".dcg");
  if (formalismo == QLatin1String("LFG")) return QStringLiteral(".lfg");
  if (formalismo == QLatin1String("GPSG")) return QStringLiteral(".gps");
  return QString();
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

void TMainForm::FormCreate() {
  estado_.formalismo_alvo = QStringLiteral("nada");
  Salvar1->setEnabled(false);
  SalvarComo1->setEnabled(false);
  Memo1->setEnabled(false);
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5}) b->setEnabled(false);
}

// Enables the reduction buttons of the two formalisms other than the source.
void TMainForm::oferecer_reducoes() {
  BitBtn1->setEnabled(estado_.formalismo_fonte != QLatin1String("DCG"));
  BitBtn2->setEnabled(estado_.formalismo_fonte != QLatin1String("LFG"));
  BitBtn3->setEnabled(estado_.formalismo_fonte != QLatin1String("GPSG"));
}

void TMainForm::Novo1Click() {
  executar_comando(plataforma_, this, [this] {
    estado_.escolha_novo = QStringLiteral("nada");
    plataforma_.ShowModal(NovoMain_);
    if (estado_.escolha_novo == QLatin1String("nada")) return;
    Memo1->limpar();
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    estado_.formalismo_fonte = estado_.escolha_novo;
    estado_.escolha_novo = QStringLiteral("nada");
    estado_.formalismo_alvo = QStringLiteral("nada");
    Label1->setText(estado_.formalismo_fonte);
    estado_.arquivo_atual = QStringLiteral("novo");
    Memo1->setEnabled(true);
    oferecer_reducoes();
    BitBtn4->setEnabled(false);
    BitBtn5->setEnabled(false);
    Salvar1->setEnabled(true);
    SalvarComo1->setEnabled(true);
  });
}

void TMainForm::Abrir1Click() {
  executar_comando(plataforma_, this, [this] {
    std::optional<QString> escolhido = executar_OpenDialog(plataforma_, this);
    if (!escolhido) return;
    estado_.formalismo_alvo = QStringLiteral("nada");
    estado_.arquivo_atual = *escolhido;
    Memo1->limpar();
    Memo1->carregar(caminho_de(estado_.arquivo_atual));

    // The extension is read from the file's own name: the folders above it
    // may hold dots of their own.
    estado_.formalismo_fonte = QStringLiteral("nada");
    const QString nome = QFileInfo(estado_.arquivo_atual).fileName();
    const qsizetype ponto = nome.indexOf(QLatin1Char('.'));
    if (ponto >= 0 && ponto + 1 < nome.size()) {
      if (std::optional<Formalismo> f = formalismo_da_extensao(caminho_de(estado_.arquivo_atual))) {
        estado_.formalismo_fonte = QString::fromStdString(nome_formalismo(*f));
        Label1->setText(estado_.formalismo_fonte);
      } else {
        Label1->setText(QStringLiteral("Formato de arquivo não reconhecido"));
      }
    }

    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    if (estado_.formalismo_fonte != QLatin1String("nada")) {
      Memo1->setEnabled(true);
      oferecer_reducoes();
    } else {
      Memo1->setEnabled(false);
      Salvar1->setEnabled(false);
      SalvarComo1->setEnabled(false);
    }
    BitBtn4->setEnabled(false);
    BitBtn5->setEnabled(false);
  });
}

void TMainForm::Salvar1Click() {
  executar_comando(plataforma_, this, [this] {
    if (estado_.arquivo_atual == QLatin1String("novo")) {
      if (estado_.formalismo_fonte == QLatin1String("DCG"))
        estado_.arquivo_atual += QStringLiteral(".dcg");
      else if (estado_.formalismo_fonte == QLatin1String("LFG"))
        estado_.arquivo_atual += QStringLiteral(".lfg");
      else
        estado_.arquivo_atual += QStringLiteral(".gps");
    }
    Memo1->gravar(caminho_de(estado_.arquivo_atual));
  });
}

void TMainForm::SalvarComo1Click() {
  executar_comando(plataforma_, this, [this] {
    std::optional<QString> escolhido = executar_SaveDialog(plataforma_, this);
    if (!escolhido) return;
    // A name that already ends with the extension keeps it, so that the
    // program can reopen what it saves.
    QString extensao = extensao_de(Label1->text());
    estado_.arquivo_atual = *escolhido;
    if (!estado_.arquivo_atual.endsWith(extensao)) estado_.arquivo_atual += extensao;
    Memo1->gravar(caminho_de(estado_.arquivo_atual));
  });
}

void TMainForm::Memo1Change() {
  Salvar1->setEnabled(true);
  SalvarComo1->setEnabled(true);
}

void TMainForm::reduzir_para(Formalismo fonte, Formalismo alvo) {
  executar_comando(plataforma_, this, [this, fonte, alvo] {
    ContextoReducao ctx(plataforma_);
    ctx.arquivo_atual = caminho_de(estado_.arquivo_atual);
    reduzir(ctx, fonte, alvo);
    estado_.formalismo_alvo = QString::fromStdString(nome_formalismo(alvo));
    BitBtn4->setEnabled(true);
    BitBtn5->setEnabled(true);
    // What did not fit in the store is in the trace; say so at once too.
    if (!ctx.limites_excedidos.empty()) {
      std::string aviso = "A gramática excede os limites do sistema:";
      for (const std::string& linha : ctx.limites_excedidos) aviso += "\n" + linha;
      plataforma_.MessageDlg(cp1252(aviso), TipoMensagem::aviso, {Botao::ok});
    }
  });
}

// The reduction buttons of the source's own formalism are disabled, so each
// command meets only the two sources named here.
void TMainForm::BitBtn1Click() {
  reduzir_para(estado_.formalismo_fonte == QLatin1String("LFG") ? Formalismo::LFG : Formalismo::GPSG, Formalismo::DCG);
}

void TMainForm::BitBtn2Click() {
  reduzir_para(estado_.formalismo_fonte == QLatin1String("DCG") ? Formalismo::DCG : Formalismo::GPSG, Formalismo::LFG);
}

void TMainForm::BitBtn3Click() {
  reduzir_para(estado_.formalismo_fonte == QLatin1String("DCG") ? Formalismo::DCG : Formalismo::LFG, Formalismo::GPSG);
}

void TMainForm::BitBtn4Click() {
  executar_comando(plataforma_, this, [this] {
    FormalismoForm_->setWindowTitle(estado_.formalismo_alvo);
    FormalismoForm_->Memo1->carregar("formalismo_gerado");
    plataforma_.ShowModal(FormalismoForm_);
  });
}

void TMainForm::BitBtn5Click() {
  executar_comando(plataforma_, this, [this] {
    TutorialForm_->setWindowTitle(estado_.formalismo_fonte + QLatin1Char('-') + estado_.formalismo_alvo);
    TutorialForm_->Memo1->carregar("tutorial");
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
