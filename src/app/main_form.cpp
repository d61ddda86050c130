// The main window and the reduction workflow. Each handler asks the user
// what it needs (dialogs, questions), calls one operation of the working
// state and then shows the state again (mostrar_estado).
#include "app/main_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <map>

#include "app/ajuda_form.h"
#include "app/analise_janelas.h"
#include "app/comando.h"
#include "app/editor_gramatica.h"
#include "app/icones.h"
#include "app/formalismo_form.h"
#include "app/novo_main.h"
#include "app/preferencias.h"
#include "app/sobre_form.h"
#include "app/texto_editor.h"
#include "app/tutorial_form.h"

namespace velcora {

namespace {

// A button with a standard glyph at (x, y), 113 × 25.
QPushButton* botao(QWidget* pai, const QString& texto, QStyle::StandardPixmap glifo, int x, int y) {
  // The button is a child of pai, which deletes it, and x and y are relative to pai.
  auto* b = new QPushButton(glifo_do_estilo(pai, glifo), texto, pai);
  b->setIconSize(QSize(14, 14));
  b->setGeometry(x, y, 113, 25);
  return b;
}

// Gives the buttons one font, the largest up to the window's at which every
// glyph and caption fits inside its border (the size is fixed, the
// system's font is not).
void caber(std::initializer_list<QPushButton*> botoes) {
  // Starts from the first button's font, so the list must not be empty.
  QFont fonte = (*botoes.begin())->font();
  // The font is set before measuring because sizeHint depends on it. The test stops at the first
  // button that is too wide, so a run that passes has given all of them the same font. If 9 pt and
  // 8.5 pt are too wide and 8 pt fits, the loop below tries 9, 8.5 and 8 and ends there; it gives
  // up once the size is no longer above 6.
  auto cabem = [&] {
    for (QPushButton* b : botoes) {
      b->setFont(fonte);
      if (b->sizeHint().width() > b->width()) return false;
    }
    return true;
  };
  while (!cabem() && fonte.pointSizeF() > 6) fonte.setPointSizeF(fonte.pointSizeF() - 0.5);
}

// A file's name as the caption and the questions show it.
std::string nome_para_mostrar(const std::filesystem::path& arquivo) { return exibir(arquivo).toStdString(); }

}  // namespace

// Builds menus, editor, buttons and status bar in fixed positions, then shows the initial state.
// The order matters: mostrar_estado and mostrar_recentes use nearly every widget made here, so
// they come after all of them. The other windows are not known yet; ligar_janelas supplies them
// later.
TMainForm::TMainForm(Plataforma& plataforma, EstadoTrabalho& estado)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      plataforma_(plataforma),
      estado_(estado) {
  setWindowTitle(QStringLiteral("Velcora 2.0"));

  MainMenu1 = menuBar();
  Arquivo1 = MainMenu1->addMenu(QStringLiteral("&Arquivo"));
  Novo1 = Arquivo1->addAction(QStringLiteral("Novo"));
  Novo1->setShortcut(QKeySequence::New);
  Abrir1 = Arquivo1->addAction(QStringLiteral("Abrir"));
  Abrir1->setShortcut(QKeySequence::Open);
  Salvar1 = Arquivo1->addAction(QStringLiteral("Salvar"));
  Salvar1->setShortcut(QKeySequence::Save);
  SalvarComo1 = Arquivo1->addAction(QStringLiteral("Salvar Como ..."));
  SalvarComo1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  Sobre1 = MainMenu1->addAction(QStringLiteral("&Sobre"));
  Fechar1 = MainMenu1->addAction(QStringLiteral("&Fechar"));
  Ajuda1 = MainMenu1->addAction(QStringLiteral("A&juda"));
  Ajuda1->setShortcut(QKeySequence(Qt::Key_F1));
  // Top-level items live in the menu bar; the window carries their keys.
  addAction(Ajuda1);
  // mostrar_recentes finds this separator as the action just before the first recent file, so
  // nothing may be inserted between the two.
  Arquivo1->addSeparator()->setVisible(false);
  // The recent files use a fixed set of actions, made once and hidden; mostrar_recentes fills and
  // shows as many as it needs.
  for (int i = 0; i < Preferencias::kMaxRecentes; ++i) {
    QAction* recente = Arquivo1->addAction(QString());
    recente->setVisible(false);
    // The handler captures the action and not a path, since the path kept in its data changes
    // whenever the list is refreshed.
    connect(recente, &QAction::triggered, this, [this, recente] {
      executar_comando(plataforma_, this, [this, recente] {
        // Unsaved text is settled first; if the user cancels there, the current grammar stays
        // open.
        if (salvar_alteracoes()) abrir_arquivo(recente->data().toString());
      });
    });
    Recentes.append(recente);
  }
  Ferramentas1 = MainMenu1->addMenu(QStringLiteral("Fe&rramentas"));
  AnalisarFrase1 = Ferramentas1->addAction(QStringLiteral("&Analisar frase..."));
  PassoAPasso1 = Ferramentas1->addAction(QStringLiteral("Analisar &passo a passo..."));
  GerarFrases1 = Ferramentas1->addAction(QStringLiteral("&Gerar frases..."));
  VerificarReducao1 = Ferramentas1->addAction(QStringLiteral("&Verificar redução..."));
  ferramentas_ = new JanelasDeAnalise(plataforma_, this);

  auto* area = new QWidget(this);
  area->setFixedSize(454, 289);
  setCentralWidget(area);
  // Ties the window to the size its layout asks for, which the fixed central area determines, so
  // the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Label1 = new QLabel(QStringLiteral("Formalismo Fonte"), area);
  Label1->setGeometry(8, 12, 305, 18);
  Memo1 = new EditorGramatica(area);
  Memo1->setGeometry(8, 32, 305, 249);
  BitBtn1 = botao(area, QStringLiteral("Reduzir a &DCG"), QStyle::SP_ArrowForward, 328, 32);
  BitBtn2 = botao(area, QStringLiteral("Reduzir a &LFG"), QStyle::SP_ArrowForward, 328, 64);
  BitBtn3 = botao(area, QStringLiteral("Reduzir a &GPSG"), QStyle::SP_ArrowForward, 328, 96);
  BitBtn4 = botao(area, QStringLiteral("&Exibir"), QStyle::SP_FileDialogContentsView, 328, 136);
  BitBtn5 = botao(area, QStringLiteral("&Tutorial"), QStyle::SP_FileDialogDetailedView, 328, 168);
  // Has to follow the geometry calls in botao, because each caption is measured against its
  // button's actual width.
  caber({BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5});

  connect(Novo1, &QAction::triggered, this, &TMainForm::Novo1Click);
  connect(Abrir1, &QAction::triggered, this, &TMainForm::Abrir1Click);
  connect(Salvar1, &QAction::triggered, this, &TMainForm::Salvar1Click);
  connect(SalvarComo1, &QAction::triggered, this, &TMainForm::SalvarComo1Click);
  connect(Sobre1, &QAction::triggered, this, &TMainForm::Sobre1Click);
  connect(Fechar1, &QAction::triggered, this, &TMainForm::Fechar1Click);
  connect(Ajuda1, &QAction::triggered, this, &TMainForm::Ajuda1Click);
  connect(AnalisarFrase1, &QAction::triggered, this, &TMainForm::AnalisarFrase1Click);
  connect(PassoAPasso1, &QAction::triggered, this, &TMainForm::PassoAPasso1Click);
  connect(GerarFrases1, &QAction::triggered, this, &TMainForm::GerarFrases1Click);
  connect(VerificarReducao1, &QAction::triggered, this, &TMainForm::VerificarReducao1Click);
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TMainForm::Memo1Change);
  connect(BitBtn1, &QPushButton::clicked, this, &TMainForm::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TMainForm::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TMainForm::BitBtn3Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TMainForm::BitBtn4Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TMainForm::BitBtn5Click);

  Resultados1 = new QLabel(this);
  Resultados1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FinsDeLinha1 = new QLabel(this);
  // Clear of the window's border.
  FinsDeLinha1->setContentsMargins(0, 0, 8, 0);
  statusBar()->addPermanentWidget(Resultados1);
  statusBar()->addPermanentWidget(FinsDeLinha1);
  statusBar()->setSizeGripEnabled(false);

  // Runs only now because mostrar_estado touches the status of every button, the tool actions, the
  // label and the editor.
  FormCreate();
  mostrar_recentes();

  // Centred on the screen.
  adjustSize();
  // Needs the final size from adjustSize. With the screen's centre at (960, 540) and a window of
  // 400 × 300, whose rect centre is (199, 149), the window moves to (761, 391).
  if (QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
}

// Must be called before any handler that opens one of these windows: the handlers use the pointers
// without testing them for null.
void TMainForm::ligar_janelas(TSobreForm* sobre, TNovoMain* novo, TTutorialForm* tutorial,
                              TFormalismoForm* formalismo, TAjudaForm* ajuda) {
  SobreForm_ = sobre;
  NovoMain_ = novo;
  TutorialForm_ = tutorial;
  FormalismoForm_ = formalismo;
  AjudaForm_ = ajuda;
}

void TMainForm::FormCreate() { mostrar_estado(); }

// Redraws the controls, the label and the caption from the working state without changing that
// state, so it can be called at any time. Operations that change the state call it afterwards;
// otherwise buttons and caption would go on showing the old situation.
void TMainForm::mostrar_estado() {
  const Habilitacao h = estado_.habilitacao();
  Memo1->setEnabled(h.editor);
  Salvar1->setEnabled(h.salvar);
  SalvarComo1->setEnabled(h.salvar);
  // Goes through the table of formalisms, so one added there also needs a case in
  // botao_de_reducao, whose result is used here without a null test.
  for (const DadosDeFormalismo& d : formalismos()) botao_de_reducao(d.formalismo)->setEnabled(h.reduzir(d.formalismo));
  BitBtn4->setEnabled(h.resultados);
  BitBtn5->setEnabled(h.resultados);
  // The three tools that read only the grammar follow the editor. VerificarReducao1 also needs a
  // target, so it follows the results.
  AnalisarFrase1->setEnabled(h.editor);
  PassoAPasso1->setEnabled(h.editor);
  GerarFrases1->setEnabled(h.editor);
  VerificarReducao1->setEnabled(h.resultados);
  Label1->setText(QString::fromStdString(estado_.rotulo()));
  // This function runs at each edit, so the highlighter is changed only when the formalism differs
  // from the one already in use.
  if (Memo1->formalismo_realcado() != estado_.fonte()) {
    QSignalBlocker sem_sinais(Memo1);  // colours are not a change of the text
    Memo1->usar_formalismo(estado_.fonte());
  }
  // Builds, for instance, "Velcora 2.0 — a.dcg *" for a changed file a.dcg, and the bare program
  // name when the state has no file.
  QString titulo = QStringLiteral("Velcora 2.0");
  if (!estado_.arquivo().empty()) titulo += QStringLiteral(" — ") + exibir(estado_.arquivo().filename());
  if (estado_.modificada()) titulo += QStringLiteral(" *");
  setWindowTitle(titulo);
}

void TMainForm::mostrar_recentes() {
  const QStringList lista = Preferencias::recentes();
  for (int i = 0; i < Recentes.size(); ++i) {
    QAction* recente = Recentes[i];
    // Actions beyond the end of the list are hidden. Entries beyond the number of actions are not
    // shown, as the loop runs over the actions.
    recente->setVisible(i < lista.size());
    if (i >= lista.size()) continue;
    // The number is filled in first and the path last, so a "%1" inside a path is not taken for a
    // placeholder. The first entry reads "&1 " followed by its path, which makes the digit its
    // menu key.
    recente->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(lista[i]));
    recente->setData(lista[i]);
  }
  // The separator before them.
  Arquivo1->actions().at(Arquivo1->actions().indexOf(Recentes.first()) - 1)->setVisible(!lista.isEmpty());
}

// Tells the caller whether it may discard the text in the editor. It returns true when nothing was
// changed, when the text was saved and when the user chose Não. It returns false when the question
// was cancelled or the naming of a new file was abandoned, and the caller must then stop.
bool TMainForm::salvar_alteracoes() {
  if (!estado_.modificada()) return true;
  const std::string pergunta =
      "A gramática \"" + nome_para_mostrar(estado_.arquivo()) + "\" tem alterações não salvas. Salvar as alterações?";
  const Botao resposta =
      plataforma_.mensagem(QString::fromStdString(pergunta), TipoMensagem::confirmacao, {Botao::sim, Botao::nao, Botao::cancelar});
  if (resposta == Botao::sim) return salvar_documento();
  return resposta == Botao::nao;  // Cancel, or the box closed
}

bool TMainForm::salvar_documento() {
  // A grammar that was never saved has no file of its own yet, so the user names one; giving up
  // there returns false.
  if (estado_.nunca_salva()) return salvar_com_nome();
  gravar_gramatica(estado_.arquivo());
  return true;
}

// The one place where the grammar is written. Writing comes first: if it throws, the modified
// flag, the state and the recent files stay as they were. The document's flag and the working
// state are then updated together, because Memo1Change compares the two, and the caption is
// redrawn last.
void TMainForm::gravar_gramatica(const std::filesystem::path& arquivo) {
  Memo1->gravar(arquivo);
  Memo1->document()->setModified(false);
  estado_.gramatica_salva(arquivo);
  FinsDeLinha1->setText(QStringLiteral("Fins de linha: CR LF"));
  Preferencias::lembrar_recente(exibir(arquivo));
  mostrar_recentes();
  mostrar_estado();
  statusBar()->showMessage(QStringLiteral("Gramática salva em ") + exibir(arquivo));
}

bool TMainForm::salvar_com_nome() {
  // A new grammar is offered a name derived from "novo"; a saved one is offered its file name
  // without the folder.
  const std::filesystem::path sugerido =
      estado_.nunca_salva() ? estado_.nome_para_salvar_como("novo") : estado_.arquivo().filename();
  std::optional<QString> escolhido = executar_SaveDialog(plataforma_, this, estado_, true, exibir(sugerido));
  if (!escolhido) return false;
  // The working state may adjust the chosen name, so the overwrite question is asked about the
  // resulting path, the one that is written.
  const std::filesystem::path arquivo = estado_.nome_para_salvar_como(caminho_de(*escolhido));
  if (!pode_gravar(plataforma_, arquivo)) return false;
  gravar_gramatica(arquivo);
  return true;
}

void TMainForm::Novo1Click() {
  executar_comando(plataforma_, this, [this] {
    if (!salvar_alteracoes()) return;
    std::optional<Formalismo> escolha = NovoMain_->escolher(plataforma_);
    // Nothing has been cleared up to here, so cancelling the choice leaves the present grammar in
    // place.
    if (!escolha) return;
    Memo1->limpar();
    Memo1->marcar({});
    // Follows the emptying of the editor, so that a change signal from the old text cannot alter
    // the state of the new grammar.
    estado_.criar_gramatica(*escolha);
    FinsDeLinha1->setText(QStringLiteral("Fins de linha: CR LF"));
    statusBar()->clearMessage();
    Resultados1->clear();
    mostrar_estado();
    Memo1->setFocus(Qt::OtherFocusReason);
  });
}

void TMainForm::Abrir1Click() {
  executar_comando(plataforma_, this, [this] {
    if (!salvar_alteracoes()) return;
    std::optional<QString> escolhido = executar_OpenDialog(plataforma_, this, estado_, true);
    if (escolhido) abrir_arquivo(*escolhido);
  });
}

void TMainForm::abrir_ao_iniciar(const QString& arquivo) {
  executar_comando(plataforma_, this, [this, &arquivo] { abrir_arquivo(arquivo); });
}

void TMainForm::abrir_arquivo(const QString& escolhido) {
  // Read first: a file that cannot be read changes nothing.
  const std::filesystem::path arquivo = caminho_de(escolhido);
  TextoDeArquivo lido = carregar_texto(arquivo);
  Memo1->mostrar(lido);
  Memo1->marcar({});
  // True only when the file's line ends were classed as plain LF; the state keeps this for the
  // warning in preparar_reducao.
  const bool so_lf = lido.fins == FinsDeLinha::lf;
  // Set after the editor has the new text, so the state describes the file just opened. An empty
  // result means that its extension names no known formalism.
  const std::optional<Formalismo> fonte = estado_.abrir_gramatica(arquivo, lido.texto.isEmpty(), so_lf);
  FinsDeLinha1->setText(QStringLiteral("Fins de linha: ") + nome_fins_de_linha(lido.fins));
  statusBar()->clearMessage();
  Resultados1->clear();
  Preferencias::lembrar_recente(exibir(arquivo));
  mostrar_recentes();
  // The window is brought up to date before the messages below, so the user answers them with the
  // file's text and name in view.
  mostrar_estado();
  Memo1->setFocus(Qt::OtherFocusReason);
  if (!fonte) {
    const std::string aviso = "O arquivo \"" + nome_para_mostrar(arquivo) +
                              "\" não tem uma extensão de gramática reconhecida. As extensões aceitas são " +
                              extensoes_aceitas() + ", em minúsculas ou maiúsculas. O texto é mostrado, "
                              "mas não pode ser editado nem reduzido.";
    plataforma_.mensagem(QString::fromStdString(aviso), TipoMensagem::aviso, {Botao::ok});
  } else if (so_lf) {
    // Sim rewrites the same file from the editor through gravar_gramatica, which also corrects the
    // line-end label. Não leaves the file alone, and preparar_reducao raises the matter again
    // before a reduction.
    const std::string pergunta = "Este arquivo usa fins de linha de Linux/macOS; o Velcora lê linhas terminadas em "
                                 "CR. Converter \"" + nome_para_mostrar(arquivo) + "\" para fins de linha CR LF, "
                                 "que o Velcora lê?";
    if (plataforma_.mensagem(QString::fromStdString(pergunta), TipoMensagem::confirmacao, {Botao::sim, Botao::nao}) == Botao::sim)
      gravar_gramatica(arquivo);
  }
}

void TMainForm::Salvar1Click() {
  executar_comando(plataforma_, this, [this] {
    // The name of a grammar never saved was not picked in a dialog, so an existing file of that
    // name must not be replaced without asking. A grammar that already has its file is written
    // over it directly.
    if (estado_.nunca_salva() && !pode_gravar(plataforma_, estado_.arquivo_para_salvar())) return;
    // The path comes from preparar_salvar and not from arquivo(), since a new grammar may still
    // lack a final one.
    gravar_gramatica(estado_.preparar_salvar());
  });
}

void TMainForm::SalvarComo1Click() {
  executar_comando(plataforma_, this, [this] { salvar_com_nome(); });
}

void TMainForm::Memo1Change() {
  // The highlighter's colours signal a change too, but leave the text as it
  // was; undo back to the saved text leaves it unmodified.
  if (!Memo1->document()->isModified()) {
    // If the state already counts the text as saved, the signal came from colours alone and there
    // is nothing to redraw.
    if (estado_.modificada()) {
      estado_.voltar_ao_salvo();
      mostrar_estado();
    }
    return;
  }
  // Runs at each real edit; the redraw adds the asterisk to the caption and adjusts which commands
  // are enabled.
  estado_.alterar_texto();
  mostrar_estado();
}

// Makes sure that the file on disk is the one the user wants read, and returns false when the user
// backs out. The reductions and three of the tools call it first, because they read the file and
// not the editor. The line-end question comes after the saving ones, since a save rewrites the
// file.
bool TMainForm::preparar_reducao() {
  if (estado_.nunca_salva()) {
    // There is no file to read yet, so saving is not optional here: without a name the operation
    // ends.
    if (!salvar_com_nome()) return false;
  } else if (estado_.modificada()) {
    const std::string pergunta = "A gramática \"" + nome_para_mostrar(estado_.arquivo()) +
                                 "\" tem alterações não salvas, e a redução lê o arquivo gravado. Salvar antes de "
                                 "reduzir?";
    const Botao resposta =
        plataforma_.mensagem(QString::fromStdString(pergunta), TipoMensagem::confirmacao, {Botao::sim, Botao::nao, Botao::cancelar});
    // Sim saves first. Não goes on with the file as it was last written, leaving the new edits
    // out. Cancelar or a closed box stops the operation.
    if (resposta == Botao::sim)
      gravar_gramatica(estado_.arquivo());
    else if (resposta != Botao::nao)
      return false;
  }
  if (estado_.linhas_so_com_lf()) {
    const std::string aviso = "O arquivo \"" + nome_para_mostrar(estado_.arquivo()) +
                              "\" usa fins de linha de Linux/macOS; o Velcora lê linhas terminadas em CR, então vai "
                              "ler o arquivo inteiro como uma única linha. Reduzir mesmo assim?";
    // Only an explicit Sim goes on; closing the box counts as a refusal.
    if (plataforma_.mensagem(QString::fromStdString(aviso), TipoMensagem::aviso, {Botao::sim, Botao::nao}) != Botao::sim)
      return false;
  }
  return true;
}

void TMainForm::reduzir_para(Formalismo alvo) {
  executar_comando(plataforma_, this, [this, alvo] {
    if (!preparar_reducao()) return;
    // If the reduction throws, the lines below are skipped, so neither the folder label nor the
    // line marks are replaced.
    const ResultadoReducao resultado = estado_.reduzir_para(alvo, plataforma_);
    // The reduction may have given the state a target and results, which enable Exibir, Tutorial
    // and the verification.
    mostrar_estado();
    // Shows the folder in the status bar as a permanent label whose text can be selected; Novo and
    // abrir_arquivo clear it.
    Resultados1->setText(QStringLiteral("Resultados em ") + exibir(estado_.pasta_da_reducao()));
    // What the reader skipped or cut short, marked where the editor shows
    // the file as it was read (unless the text has changed since).
    Memo1->marcar(estado_.modificada() ? std::vector<MarcaDeLinha>{} : resultado.marcas_de_linhas);
    // What did not fit in the store is in the trace; say so at once too.
    if (!resultado.limites_excedidos.empty()) {
      std::string aviso = "A gramática excede os limites do sistema:";
      for (const std::string& linha : resultado.limites_excedidos) aviso += "\n" + linha;
      plataforma_.mensagem(QString::fromStdString(aviso), TipoMensagem::aviso, {Botao::ok});
    }
  });
}

// Has to agree with the three click handlers below: a mismatch would enable one button according
// to the rules of another's target.
QPushButton* TMainForm::botao_de_reducao(Formalismo alvo) const {
  switch (alvo) {
    case Formalismo::DCG: return BitBtn1;
    case Formalismo::LFG: return BitBtn2;
    case Formalismo::GPSG: return BitBtn3;
  }
  return nullptr;  // not reached: the switch names every formalism
}

void TMainForm::BitBtn1Click() { reduzir_para(Formalismo::DCG); }

void TMainForm::BitBtn2Click() { reduzir_para(Formalismo::LFG); }

void TMainForm::BitBtn3Click() { reduzir_para(Formalismo::GPSG); }

// The captions name the formalisms of the last completed reduction.
void TMainForm::BitBtn4Click() {
  executar_comando(plataforma_, this, [this] {
    // value() throws when there is no target, so a call without a reduction ends before the window
    // is touched.
    FormalismoForm_->setWindowTitle(QString::fromStdString(nome_formalismo(estado_.alvo().value())));
    // Loaded afresh each time, and before the window appears: a file that cannot be read raises
    // its error without opening the window.
    FormalismoForm_->Memo1->carregar(estado_.pasta_da_reducao() / "formalismo_gerado");
    // Showing the window triggers its FormShow, which sets the name that its own Salvar uses.
    plataforma_.ShowModal(FormalismoForm_);
  });
}

void TMainForm::BitBtn5Click() {
  executar_comando(plataforma_, this, [this] {
    // The caption is the source's name, a hyphen and the target's name, so both must be present;
    // value() throws otherwise.
    TutorialForm_->setWindowTitle(
        QString::fromStdString(nome_formalismo(estado_.fonte().value()) + "-" + nome_formalismo(estado_.alvo().value())));
    TutorialForm_->Memo1->carregar(estado_.pasta_da_reducao() / "tutorial");
    plataforma_.ShowModal(TutorialForm_);
  });
}

void TMainForm::Sobre1Click() {
  executar_comando(plataforma_, this, [this] { plataforma_.ShowModal(SobreForm_); });
}

// The tools read the grammar's file as saved, as the reductions do, after
// the same questions.
void TMainForm::AnalisarFrase1Click() {
  // A file whose extension was not recognised has no source formalism, and the dereference below
  // needs one.
  if (!estado_.fonte()) return;
  executar_comando(plataforma_, this, [this] {
    // The path is read after preparar_reducao because saving a new grammar there can give it
    // another file.
    if (preparar_reducao()) ferramentas_->analisar_frase(estado_.arquivo(), *estado_.fonte());
  });
}

void TMainForm::PassoAPasso1Click() {
  if (!estado_.fonte()) return;
  executar_comando(plataforma_, this, [this] {
    // As in the analysis, refusing one of the questions means that the tool does not open.
    if (preparar_reducao()) ferramentas_->passo_a_passo(estado_.arquivo(), *estado_.fonte());
  });
}

void TMainForm::GerarFrases1Click() {
  if (!estado_.fonte()) return;
  executar_comando(plataforma_, this, [this] {
    // Path and formalism are again taken after the questions, from the state as they left it.
    if (preparar_reducao()) ferramentas_->gerar_frases(estado_.arquivo(), *estado_.fonte());
  });
}

void TMainForm::VerificarReducao1Click() {
  // Both ends of a reduction are needed, as both are dereferenced below.
  if (!estado_.fonte() || !estado_.alvo()) return;
  executar_comando(plataforma_, this, [this] {
    // Takes the grammar's file and the folder of the last reduction directly, without the
    // questions of preparar_reducao, so nothing is saved on this way.
    ferramentas_->verificar_reducao(estado_.arquivo(), *estado_.fonte(), estado_.pasta_da_reducao(), *estado_.alvo());
  });
}

void TMainForm::Ajuda1Click() {
  executar_comando(plataforma_, this, [this] { plataforma_.ShowModal(AjudaForm_); });
}

void TMainForm::Fechar1Click() {
  executar_comando(plataforma_, this, [this] {
    // Unsaved text is settled before the closing notice; cancelling at either step leaves the
    // program running.
    if (!salvar_alteracoes()) return;
    Botao resposta = plataforma_.mensagem(QStringLiteral("O sistema será finalizado."), TipoMensagem::informacao,
                                            {Botao::ok, Botao::cancelar});
    if (resposta != Botao::ok) return;
    // close() calls closeEvent before it returns. The flag tells it that the user has already
    // answered, so the saving question is not asked a second time.
    fechamento_confirmado_ = true;
    close();
    // Lowered again so that a later close by another way asks its question as usual.
    fechamento_confirmado_ = false;
  });
}

// Reached from Fechar1Click and from the window's own close box. Only the first has asked already,
// so the second gets the saving question here, without the closing notice.
void TMainForm::closeEvent(QCloseEvent* evento) {
  bool pode_fechar = fechamento_confirmado_;
  // The answer comes back through the reference. If saving throws, pode_fechar keeps its false
  // value and the window stays open with the text.
  if (!pode_fechar) executar_comando(plataforma_, this, [this, &pode_fechar] { pode_fechar = salvar_alteracoes(); });
  if (pode_fechar)
    evento->accept();
  else
    evento->ignore();
}

}  // namespace velcora
