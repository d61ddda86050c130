// The main window driven through its handlers: enabled states, New, Open,
// Save, Save As, the reductions and quitting.
#include <functional>

#include "store/cp1252.h"

#include "cenario.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

const QString kNaoReconhecido = QStringLiteral("Formato de arquivo não reconhecido");

using JanelaPrincipal = Cenario;

// The rows run in order on one window, each starting from the state that the row before it left.
// Moving or removing a row changes what the later ones should expect.
TEST_F(JanelaPrincipal, EstadosHabilitadosAposCadaEvento) {
  gravar(pasta / "g.Dcg", "x\r\n");
  gravar(pasta / "vazia.lfg", "");
  gravar(pasta / "semextensao", "abc\r\n");
  gravar(pasta / "exemplo.lfg", exemplo("exemplo.lfg"));

  // What is expected after an event: the enabled widgets by name, separated by spaces and compared
  // as one string, then the label, the source and the target. "nada" stands for no formalism.
  struct Passo {
    const char* evento;
    std::function<void()> fazer;
    std::string habilitados;
    QString rotulo;
    std::string fonte;
    std::string alvo;
  };
  // BitBtn2 is missing because it reduces to LFG, and a grammar isn't offered a reduction to its
  // own formalism. The DCG and GPSG rows leave out BitBtn1 and BitBtn3 for the same reason.
  const std::string lfg = "Memo1 Salvar1 SalvarComo1 BitBtn1 BitBtn3";
  // Some rows hold on to earlier state. Opening a name without extension clears the source but
  // keeps the label "LFG". An empty file leaves the save commands as they were: off in its first
  // row, on in the last. Typing keeps the target of a reduction, while opening a file drops it.
  const Passo passos[] = {
      {"início", [] {}, "", "Formalismo Fonte", "nada", "nada"},
      {"Novo cancelado", [&] { janela.Novo1Click(); }, "", "Formalismo Fonte", "nada", "nada"},
      {"Novo, LFG", [&] { novo(1); }, lfg, "LFG", "LFG", "nada"},
      {"Abrir cancelado", [&] { janela.Abrir1Click(); }, lfg, "LFG", "LFG", "nada"},
      {"Novo, DCG", [&] { novo(0); }, "Memo1 Salvar1 SalvarComo1 BitBtn2 BitBtn3", "DCG", "DCG", "nada"},
      {"Novo, GPSG", [&] { novo(2); }, "Memo1 Salvar1 SalvarComo1 BitBtn1 BitBtn2", "GPSG", "GPSG", "nada"},
      {"Abrir, não reconhecido", [&] { abrir(pasta / "g.Dcg"); }, "", kNaoReconhecido, "nada", "nada"},
      {"Abrir, reconhecido, arquivo vazio", [&] { abrir(pasta / "vazia.lfg"); }, "Memo1 BitBtn1 BitBtn3", "LFG",
       "LFG", "nada"},
      {"texto alterado", [&] { digitar("a"); }, lfg, "LFG", "LFG", "nada"},
      {"Abrir, sem extensão", [&] { abrir(pasta / "semextensao"); }, "", "LFG", "nada", "nada"},
      {"Abrir, reconhecido", [&] { abrir(pasta / "exemplo.lfg"); }, lfg, "LFG", "LFG", "nada"},
      {"redução concluída", [&] { janela.BitBtn1Click(); }, lfg + " BitBtn4 BitBtn5", "LFG", "LFG", "DCG"},
      {"texto alterado depois da redução", [&] { digitar("b"); }, lfg + " BitBtn4 BitBtn5", "LFG", "LFG", "DCG"},
      {"Abrir, reconhecido, vazio, com Salvar ligado", [&] { abrir(pasta / "vazia.lfg"); }, lfg, "LFG", "LFG",
       "nada"},
  };
  for (const Passo& passo : passos) {
    SCOPED_TRACE(passo.evento);
    passo.fazer();
    EXPECT_EQ(habilitados(), passo.habilitados);
    EXPECT_EQ(janela.Label1->text(), passo.rotulo);
    EXPECT_EQ(nome(estado.fonte()), passo.fonte);
    EXPECT_EQ(nome(estado.alvo()), passo.alvo);
  }
  EXPECT_TRUE(plataforma.erros.empty()) << plataforma.erros.front().toStdString();
  // The commands that are never disabled.
  for (QAction* sempre : {janela.Novo1, janela.Abrir1, janela.Sobre1, janela.Fechar1, janela.Ajuda1})
    EXPECT_TRUE(sempre->isEnabled()) << sempre->text().toStdString();
}

TEST_F(JanelaPrincipal, ReconheceOFormalismoPelaExtensaoDoNomeDoArquivo) {
  // The folder's own name has a dot, so the last two paths under it show that the extension is
  // looked for in the file name alone: usuario.lab/semextensao counts as having none, not as
  // having an unknown one.
  fs::create_directory(pasta / "usuario.lab");
  struct Caso {
    const char* arquivo;
    std::string fonte;
    QString rotulo;
  };
  // An extension is accepted in lower or upper case but not mixed, and only the part after the
  // last dot counts, so g.dcg.bak is refused. The formalism's name is no extension either: gpsg is
  // refused where gps is taken. A name that ends in a dot is treated as having no extension.
  const Caso casos[] = {
      {"g.dcg", "DCG", "DCG"},
      {"g.DCG", "DCG", "DCG"},
      {"g.Dcg", "nada", kNaoReconhecido},
      {"g.lfg", "LFG", "LFG"},
      {"g.LFG", "LFG", "LFG"},
      {"g.gps", "GPSG", "GPSG"},
      {"g.GPS", "GPSG", "GPSG"},
      {"g.gpsg", "nada", kNaoReconhecido},
      {"g.GPSG", "nada", kNaoReconhecido},
      {"formalismo_gerado.GPSG", "nada", kNaoReconhecido},
      {"g.dcg.bak", "nada", kNaoReconhecido},
      {"usuario.lab/g.dcg", "DCG", "DCG"},
      {"usuario.lab/semextensao", "nada", "Formalismo Fonte"},
      {"g.", "nada", "Formalismo Fonte"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    gravar(pasta / caso.arquivo, "x\r\n");
    // Each row gets a program of its own because opening a name without extension keeps the label
    // already shown. In a shared window those rows would show the label of the row before, not the
    // initial one.
    Programa outro(plataforma, ambiente());
    plataforma.abrir.push_back(qs(pasta / caso.arquivo));
    outro.MainForm->Abrir1Click();
    EXPECT_EQ(nome(outro.estado.fonte()), caso.fonte);
    EXPECT_EQ(outro.MainForm->Label1->text(), caso.rotulo);
    EXPECT_EQ(outro.estado.arquivo(), pasta / caso.arquivo);
    EXPECT_EQ(outro.MainForm->Memo1->texto(), "x\n");
    // The text is loaded whatever the extension; what an unrecognised one takes away is the
    // editing.
    EXPECT_EQ(outro.MainForm->Memo1->isEnabled(), caso.fonte != "nada");
  }
  EXPECT_TRUE(plataforma.erros.empty());
}

TEST_F(JanelaPrincipal, NovoESalvarGravamNovoComAExtensaoNaPastaDeTrabalho) {
  struct Caso {
    int item;
    const char* nome;
  };
  for (const Caso& caso : {Caso{0, "novo.dcg"}, Caso{1, "novo.lfg"}, Caso{2, "novo.gps"}}) {
    SCOPED_TRACE(caso.nome);
    novo(caso.item);
    // Until it is saved, a new grammar has the bare name "novo"; the first save gives it the
    // folder and the extension of its formalism.
    EXPECT_EQ(estado.arquivo(), "novo");
    digitar("primeira");
    janela.Salvar1Click();
    EXPECT_EQ(estado.arquivo(), pasta / caso.nome);
    EXPECT_EQ(ler(pasta / caso.nome), "primeira\r\n");
    // The first save ends the last line in the file but not in the editor. If it did so in the
    // editor too, this text would leave an empty line between the two in the file.
    digitar("\nsegunda");
    janela.Salvar1Click();
    EXPECT_EQ(estado.arquivo(), pasta / caso.nome);
    EXPECT_EQ(ler(pasta / caso.nome), "primeira\r\nsegunda\r\n");
  }
  EXPECT_TRUE(plataforma.erros.empty());
  // Counting the folder's entries shows that the second save wrote over the first file and that no
  // other file was left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 3);
}

TEST_F(JanelaPrincipal, APastaDeTrabalhoEAdoUltimoArquivoEscolhido) {
  fs::create_directories(pasta / "sub" / "outra");
  gravar(pasta / "sub" / "g.lfg", exemplo("exemplo.lfg"));
  abrir(pasta / "sub" / "g.lfg");
  janela.BitBtn1Click();
  EXPECT_TRUE(fs::exists(pasta / "sub" / "tutorial"));
  EXPECT_TRUE(fs::exists(pasta / "sub" / "formalismo_gerado"));

  // A new grammar has no folder of its own. Saving it under sub/outra moves the working folder
  // there, and the next new grammar is then saved in the same place without a question about
  // where.
  novo(0);
  plataforma.salvar.push_back(qs(pasta / "sub" / "outra" / "copia"));
  janela.SalvarComo1Click();
  EXPECT_EQ(estado.pasta_de_trabalho(), pasta / "sub" / "outra");
  novo(0);
  janela.Salvar1Click();
  EXPECT_TRUE(fs::exists(pasta / "sub" / "outra" / "copia.dcg"));
  EXPECT_TRUE(fs::exists(pasta / "sub" / "outra" / "novo.dcg"));
  EXPECT_TRUE(plataforma.erros.empty());
}

TEST_F(JanelaPrincipal, SalvarComoAcrescentaAExtensaoSoQuandoElaFalta) {
  struct Caso {
    int item;
    const char* escolhido;
    const char* gravado;
  };
  // The chosen name is kept only if it ends in the exact extension of the current formalism, lower
  // case included. Otherwise the extension is added after whatever is there: x.DCG becomes
  // x.DCG.dcg, and x.lfg in a DCG grammar becomes x.lfg.dcg.
  const Caso casos[] = {
      {0, "x", "x.dcg"},           {0, "x.dcg", "x.dcg"},     {0, "x.lfg", "x.lfg.dcg"},
      {0, "x.DCG", "x.DCG.dcg"},   {1, "y.lfg", "y.lfg"},     {1, "y", "y.lfg"},
      {2, "z.gps", "z.gps"},       {2, "z.gpsg", "z.gpsg.gps"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.escolhido);
    novo(caso.item);
    digitar("t");
    plataforma.salvar.push_back(qs(pasta / caso.escolhido));
    janela.SalvarComo1Click();
    EXPECT_EQ(estado.arquivo(), pasta / caso.gravado);
    EXPECT_EQ(ler(pasta / caso.gravado), "t\r\n");
    // Several rows lead to the same file, such as "x" and "x.dcg". Removing it keeps the next row
    // from meeting an existing file and the question about replacing it.
    fs::remove(pasta / caso.gravado);
  }
  // Cancelled: nothing changes, nothing is written.
  janela.SalvarComo1Click();
  EXPECT_EQ(estado.arquivo(), pasta / "z.gpsg.gps");
  EXPECT_TRUE(fs::is_empty(pasta.caminho()));
  EXPECT_TRUE(plataforma.erros.empty());
}

// Folder and file names in any script reach every message, caption and
// question as the system gives them, never through the grammars' code page.
TEST_F(JanelaPrincipal, NomesDeArquivoEmQualquerEscritaAparecemComoSao) {
  for (const char* nome_da_pasta : {"Грамматики", "Γραμματική", "文法"}) {
    SCOPED_TRACE(nome_da_pasta);
    // A path built from char8_t text is read as UTF-8 on every platform. Built from plain char, it
    // would be read in the system's own narrow encoding on Windows.
    const fs::path dentro = pasta / fs::path(std::u8string(reinterpret_cast<const char8_t*>(nome_da_pasta)));
    fs::create_directories(dentro);
    const fs::path sem_extensao = dentro / "правила.txt";
    const fs::path gramatica = dentro / "пример.lfg";
    gravar(sem_extensao, "x\r\n");
    gravar(gramatica, exemplo("exemplo.lfg"));
    // The messages are counted from one for each folder, so those of the folder before must go.
    plataforma.mensagens.clear();

    abrir(sem_extensao);
    ASSERT_EQ(plataforma.mensagens.size(), 1u);
    EXPECT_NE(plataforma.mensagens[0].find("\"" + sem_extensao.string() + "\" não tem uma extensão"), std::string::npos)
        << plataforma.mensagens[0];

    abrir(gramatica);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Velcora 2.0 — пример.lfg"));
    digitar("\n");
    plataforma.botoes = {Botao::cancelar};
    janela.Novo1Click();  // asks about the changes, naming the grammar
    ASSERT_EQ(plataforma.mensagens.size(), 2u);
    EXPECT_NE(plataforma.mensagens[1].find("\"" + gramatica.string() + "\" tem alterações"), std::string::npos)
        << plataforma.mensagens[1];

    // Two answers for two different questions: the first refuses to replace the file, the second,
    // asked when the analysis is opened, declines to save the edited text.
    plataforma.botoes = {Botao::nao, Botao::nao};
    plataforma.salvar.push_back(qs(gramatica));
    janela.SalvarComo1Click();  // replacing the file is asked, naming it
    ASSERT_EQ(plataforma.mensagens.size(), 3u);
    EXPECT_EQ(plataforma.mensagens[2], "O arquivo \"" + gramatica.string() + "\" já existe. Deseja substituí-lo?");

    janela.AnalisarFrase1Click();  // the unsaved text is not saved; the tool's caption names the file
    EXPECT_EQ(plataforma.janelas.back(), QStringLiteral("Analisar frase - пример.lfg (LFG)"));
    EXPECT_TRUE(plataforma.erros.empty());
    // The edit was declined twice but is still pending. Both the editor's mark and the state are
    // brought back, so that no unsaved change is carried into the next folder, where the messages
    // are counted exactly.
    janela.Memo1->document()->setModified(false);
    estado.voltar_ao_salvo();
  }
}

TEST_F(JanelaPrincipal, AbrirESalvarDevolvemOsMesmosBytes) {
  std::string todos_os_bytes;
  // CR and LF are left out because they would split the line. The other 254 values, zero among
  // them, must come back as they were.
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') todos_os_bytes += static_cast<char>(b);
  const std::string casos[] = {
      "s --> a.\r\n" + todos_os_bytes + "\r\n\r\nfim\r\n",  // Windows-1252, its five undefined bytes included
      "sentença --> sintagma_nominal.\r\nverbo --> [caiu].\r\n",  // UTF-8 written on Linux
  };
  for (const std::string& bytes : casos) {
    gravar(pasta / "g.dcg", bytes);
    abrir(pasta / "g.dcg");
    // Saving with no edit in between must give back the encoding that was read, be it single bytes
    // or UTF-8. Both cases end in CRLF because saving ends the last line that way.
    janela.Salvar1Click();
    EXPECT_EQ(ler(pasta / "g.dcg"), bytes);
  }
  EXPECT_TRUE(plataforma.erros.empty());
}

TEST_F(JanelaPrincipal, ReducaoQueFalhaMostraOErroENaoMudaOEstado) {
  gravar(pasta / "g.lfg", "s --> a\r\no: a, (i Pred)='o'\r\n");
  abrir(pasta / "g.lfg");
  // This first reduction has to succeed: it sets the target and the buttons that the failed one is
  // then expected to leave alone.
  janela.BitBtn1Click();
  ASSERT_TRUE(plataforma.erros.empty()) << plataforma.erros[0].toStdString();
  EXPECT_EQ(estado.alvo(), Formalismo::DCG);
  const std::string antes = habilitados();

  // The grammar's file is gone: the error names it in full, the last target
  // and the buttons stay, and the program goes on.
  fs::remove(pasta / "g.lfg");
  // The editor still holds the text, yet the reduction fails, because it reads the grammar from
  // the disk.
  janela.BitBtn3Click();
  ASSERT_EQ(plataforma.erros.size(), 1u);
  EXPECT_TRUE(plataforma.erros[0].contains("\"" + qs(pasta / "g.lfg") + "\"")) << plataforma.erros[0].toStdString();
  EXPECT_TRUE(plataforma.erros[0].contains("inexistente")) << plataforma.erros[0].toStdString();
  EXPECT_EQ(estado.alvo(), Formalismo::DCG);
  EXPECT_EQ(habilitados(), antes);
  EXPECT_TRUE(fs::exists(pasta / "tutorial"));
}

// A file that cannot be read changes nothing: name, text, label, commands.
TEST_F(JanelaPrincipal, AbrirQueFalhaNaoMudaNada) {
  novo(0);
  digitar("texto");
  // The state is taken with unsaved text in the editor, so the failed opening is also shown not to
  // cost the user that text.
  const std::string antes = habilitados();
  abrir(pasta / "sumiu.lfg");
  ASSERT_EQ(plataforma.erros.size(), 1u);
  EXPECT_TRUE(plataforma.erros[0].contains(qs(pasta / "sumiu.lfg"))) << plataforma.erros[0].toStdString();
  EXPECT_EQ(estado.arquivo(), "novo");
  EXPECT_EQ(estado.fonte(), Formalismo::DCG);
  EXPECT_EQ(janela.Label1->text(), "DCG");
  EXPECT_EQ(janela.Memo1->texto(), "texto");
  EXPECT_EQ(habilitados(), antes);
}

TEST_F(JanelaPrincipal, SalvarQueFalhaMantemONomeEstendido) {
  // A folder takes the name that the save will use. It exists, so the question about replacing it
  // comes first, and then the writing fails even though the answer was yes.
  fs::create_directory(pasta / "novo.dcg");
  novo(0);
  digitar("s --> a.");
  plataforma.botoes = {Botao::sim};  // replace it
  janela.Salvar1Click();
  ASSERT_EQ(plataforma.erros.size(), 1u);
  EXPECT_TRUE(plataforma.erros[0].contains(qs(pasta / "novo.dcg"))) << plataforma.erros[0].toStdString();
  // The extension is added to the name before the writing is tried, and the failure doesn't undo
  // it.
  EXPECT_EQ(estado.arquivo(), pasta / "novo.dcg");
}

TEST_F(JanelaPrincipal, GramaticaAlemDosLimitesEAvisada) {
  std::string grande;
  // The message below reports one line in excess, so 101 lines are just enough to pass a limit of
  // 100.
  for (int i = 0; i < 101; ++i) grande += "s --> a\r\n";
  gravar(pasta / "grande.lfg", grande);
  abrir(pasta / "grande.lfg");
  janela.BitBtn1Click();
  EXPECT_TRUE(plataforma.erros.empty());
  // Passing the limit is a warning and not an error: the reduction still completes and sets its
  // target.
  EXPECT_EQ(estado.alvo(), Formalismo::DCG);
  ASSERT_EQ(plataforma.mensagens.size(), 1u);
  EXPECT_EQ(plataforma.tipos[0], TipoMensagem::aviso);
  EXPECT_NE(plataforma.mensagens[0].find("limite excedido: 1 linha(s)"), std::string::npos) << plataforma.mensagens[0];
}

TEST_F(JanelaPrincipal, FecharPedeConfirmacao) {
  // isVisible() is false for a window that was not shown, so without this the check after Cancelar
  // would fail.
  janela.show();
  plataforma.botoes = {Botao::cancelar};
  janela.Fechar1Click();
  EXPECT_TRUE(janela.isVisible());
  plataforma.botoes = {Botao::ok};
  janela.Fechar1Click();
  EXPECT_FALSE(janela.isVisible());
  ASSERT_EQ(plataforma.mensagens.size(), 2u);
  EXPECT_EQ(plataforma.mensagens[0], "O sistema será finalizado.");
  EXPECT_EQ(plataforma.tipos[0], TipoMensagem::informacao);
  EXPECT_EQ(plataforma.botoes_oferecidos[0], (std::vector<Botao>{Botao::ok, Botao::cancelar}));
}

// `velcora ARQUIVO`: the named file is opened as Open opens it; one that
// cannot be read is reported and the window stays as it started.
TEST_F(JanelaPrincipal, AbreOArquivoDadoAoIniciar) {
  gravar(pasta / "dado.lfg", "S --> SN SV\r\n");
  janela.abrir_ao_iniciar(qs(pasta / "dado.lfg"));
  EXPECT_TRUE(plataforma.erros.empty());
  EXPECT_EQ(estado.arquivo(), pasta / "dado.lfg");
  EXPECT_EQ(estado.fonte(), Formalismo::LFG);
  EXPECT_EQ(janela.Memo1->texto(), "S --> SN SV\n");

  // A second program starts with no file, which the first no longer can. Both share the platform,
  // and since the first opening raised no error, the single error counted below belongs to this
  // one.
  Programa outro{plataforma, ambiente()};
  outro.MainForm->abrir_ao_iniciar(qs(pasta / "sumiu.dcg"));
  ASSERT_EQ(plataforma.erros.size(), 1u);
  EXPECT_TRUE(plataforma.erros[0].contains(qs(pasta / "sumiu.dcg"))) << plataforma.erros[0].toStdString();
  EXPECT_EQ(outro.estado.arquivo(), "");
  EXPECT_FALSE(outro.MainForm->Memo1->isEnabled());
}

}  // namespace
}  // namespace velcora::testing
