// The main window as a user works in it: Portuguese standard dialogs, no
// silent loss of work, where the reductions write, the focus, line ends, the
// editor's aids, the recent files and the shortcuts.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontInfo>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>
#include <map>

#include "cenario.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

using Trabalho = Cenario;

TEST(Traducoes, DialogosPadraoFalamPortugues) {
  QMessageBox caixa;
  caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(caixa.button(QMessageBox::Yes)->text(), "&Sim");
  EXPECT_EQ(caixa.button(QMessageBox::No)->text(), QString::fromUtf8("&Não"));
  EXPECT_EQ(caixa.button(QMessageBox::Cancel)->text(), "Cancelar");

  QFileDialog dialogo;
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  QStringList rotulos;
  for (const QLabel* rotulo : dialogo.findChildren<QLabel*>()) rotulos << rotulo->text();
  EXPECT_TRUE(rotulos.contains("&Nome do arquivo:")) << rotulos.join('|').toStdString();
  EXPECT_TRUE(rotulos.contains("Procurar em:")) << rotulos.join('|').toStdString();
}

// Save As onto an existing file asks, naming the file really written; No
// leaves it untouched, Yes replaces it. In the main window the extension is
// appended first.
TEST_F(Trabalho, SalvarComoPerguntaAntesDeSubstituirONomeReal) {
  gravar(pasta / "exemplo.lfg", "antigo\r\n");
  novo(1);
  digitar("novo texto");
  for (Botao resposta : {Botao::nao, Botao::sim}) {
    plataforma.salvar.push_back(qs(pasta / "exemplo"));
    plataforma.botoes = {resposta};
    janela.SalvarComo1Click();
    ASSERT_FALSE(plataforma.mensagens.empty());
    EXPECT_EQ(plataforma.mensagens.back(),
              "O arquivo \"" + (pasta / "exemplo.lfg").string() + "\" já existe. Deseja substituí-lo?");
  }
  EXPECT_EQ(ler(pasta / "exemplo.lfg"), "novo texto\r\n");
  EXPECT_EQ(estado.arquivo(), pasta / "exemplo.lfg");
  EXPECT_EQ(plataforma.pedidos.back().nome, "novo.lfg");
  EXPECT_TRUE(plataforma.pedidos.back().gramaticas);

  // The result window appends "." and the target; the trace window nothing.
  janela.BitBtn1Click();
  ASSERT_EQ(estado.alvo(), Formalismo::DCG);
  gravar(pasta / "formalismo_gerado.DCG", "guardado");
  gravar(pasta / "meu", "guardado");
  plataforma.mensagens.clear();
  plataforma.salvar = {qs(pasta / "formalismo_gerado")};
  plataforma.nas_janelas.push_back([&](QDialog*) { programa.FormalismoForm->SalvarComo1Click(); });
  janela.BitBtn4Click();
  plataforma.salvar = {qs(pasta / "meu")};
  plataforma.nas_janelas.push_back([&](QDialog*) { programa.TutorialForm->SalvarComo1Click(); });
  janela.BitBtn5Click();
  ASSERT_EQ(plataforma.mensagens.size(), 2u);
  EXPECT_NE(plataforma.mensagens[0].find("\"" + (pasta / "formalismo_gerado.DCG").string() + "\""), std::string::npos);
  EXPECT_NE(plataforma.mensagens[1].find("\"" + (pasta / "meu").string() + "\""), std::string::npos);
  EXPECT_EQ(ler(pasta / "formalismo_gerado.DCG"), "guardado");
  EXPECT_EQ(ler(pasta / "meu"), "guardado");
  EXPECT_TRUE(plataforma.erros.empty());
}

// A reduction of a modified grammar asks first: Sim saves and reduces the
// text, Não reduces the file as it is, Cancelar does nothing.
TEST_F(Trabalho, ReducaoDeTextoAlteradoPerguntaSeSalva) {
  struct Caso {
    Botao resposta;
    const char* no_disco;       // the grammar's file afterwards
    bool reduziu;
    bool leu_o_texto;           // the trace holds the typed entry
  };
  const Caso casos[] = {
      {Botao::sim, "s --> a\r\nb: a, (i Pred)='b'\r\n", true, true},
      {Botao::nao, "s --> a\r\n", true, false},
      {Botao::cancelar, "s --> a\r\n", false, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.resposta));
    fs::remove(pasta / "tutorial");
    gravar(pasta / "g.lfg", "s --> a\r\n");
    plataforma.botoes = {Botao::nao};  // the unsaved text of the last case
    abrir(pasta / "g.lfg");
    digitar("b: a, (i Pred)='b'\n");
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Velcora 2.0 — g.lfg *"));
    plataforma.mensagens.clear();
    plataforma.botoes = {caso.resposta};
    janela.BitBtn1Click();
    ASSERT_GE(plataforma.mensagens.size(), 1u);
    EXPECT_EQ(plataforma.mensagens[0], "A gramática \"" + (pasta / "g.lfg").string() +
                                           "\" tem alterações não salvas, e a redução lê o arquivo gravado. "
                                           "Salvar antes de reduzir?");
    EXPECT_EQ(plataforma.botoes_oferecidos[0], (std::vector<Botao>{Botao::sim, Botao::nao, Botao::cancelar}));
    EXPECT_EQ(ler(pasta / "g.lfg"), caso.no_disco);
    EXPECT_EQ(estado.alvo().has_value(), caso.reduziu);
    EXPECT_EQ(fs::exists(pasta / "tutorial"), caso.reduziu);
    if (caso.reduziu) {
      EXPECT_EQ(ler(pasta / "tutorial").find("item: b") != std::string::npos, caso.leu_o_texto);
    }
    EXPECT_EQ(janela.windowTitle().endsWith(" *"), caso.resposta != Botao::sim);
  }
  EXPECT_TRUE(plataforma.erros.empty());
}

// A grammar never saved is given a name before it is reduced.
TEST_F(Trabalho, GramaticaNuncaSalvaPedeUmNomeAntesDeReduzir) {
  novo(1);
  digitar("s --> a\no: a, (i Pred)='o'");
  janela.BitBtn1Click();  // the dialog cancelled: nothing happens
  EXPECT_EQ(estado.alvo(), std::nullopt);
  EXPECT_FALSE(fs::exists(pasta / "tutorial"));
  ASSERT_EQ(plataforma.pedidos.size(), 1u);
  EXPECT_EQ(plataforma.pedidos[0].nome, "novo.lfg");

  plataforma.salvar.push_back(qs(pasta / "minha"));
  janela.BitBtn1Click();
  EXPECT_EQ(estado.arquivo(), pasta / "minha.lfg");
  EXPECT_EQ(ler(pasta / "minha.lfg"), "s --> a\r\no: a, (i Pred)='o'\r\n");
  EXPECT_EQ(estado.alvo(), Formalismo::DCG);
  EXPECT_TRUE(fs::exists(pasta / "formalismo_gerado"));
  EXPECT_TRUE(plataforma.erros.empty());
}

// New, Open and closing ask about unsaved text; Cancelar keeps everything,
// Sim saves first. "O sistema será finalizado." comes after.
TEST_F(Trabalho, NovoAbrirEFecharPerguntamPeloTextoNaoSalvo) {
  gravar(pasta / "g.dcg", "s --> a.\r\n");
  gravar(pasta / "h.dcg", "h --> b.\r\n");
  abrir(pasta / "g.dcg");
  digitar("t --> c.\n");
  const std::string pergunta =
      "A gramática \"" + (pasta / "g.dcg").string() + "\" tem alterações não salvas. Salvar as alterações?";

  plataforma.botoes = {Botao::cancelar};
  janela.Novo1Click();
  plataforma.botoes = {Botao::cancelar};
  plataforma.abrir.push_back(qs(pasta / "h.dcg"));
  janela.Abrir1Click();
  janela.show();
  plataforma.botoes = {Botao::cancelar};
  janela.Fechar1Click();
  plataforma.botoes = {Botao::cancelar};
  janela.close();
  EXPECT_TRUE(janela.isVisible());
  EXPECT_EQ(plataforma.mensagens, std::vector<std::string>(4, pergunta));
  EXPECT_EQ(estado.arquivo(), pasta / "g.dcg");
  EXPECT_EQ(janela.Memo1->texto(), "s --> a.\nt --> c.\n");
  EXPECT_EQ(plataforma.janelas.size(), 0u);  // the New dialog never came
  EXPECT_EQ(plataforma.abrir.size(), 1u);    // nor the Open dialog

  // Sim saves, then the file is opened.
  plataforma.botoes = {Botao::sim};
  janela.Abrir1Click();
  EXPECT_EQ(ler(pasta / "g.dcg"), "s --> a.\r\nt --> c.\r\n");
  EXPECT_EQ(estado.arquivo(), pasta / "h.dcg");

  // Fechar: the save question first, then the confirmation, its text kept.
  digitar("x");
  plataforma.mensagens.clear();
  plataforma.botoes = {Botao::nao, Botao::ok};
  janela.Fechar1Click();
  EXPECT_FALSE(janela.isVisible());
  ASSERT_EQ(plataforma.mensagens.size(), 2u);
  EXPECT_EQ(plataforma.mensagens[1], "O sistema será finalizado.");
  EXPECT_EQ(ler(pasta / "h.dcg"), "h --> b.\r\n");
}

// The reductions write beside the grammar when its folder is writable, else
// in the user's folder; the status line says where, Exibir and Tutorial read
// there, and a failed save does not move them.
TEST_F(Trabalho, ArquivosDaReducaoVaoParaAPastaDaGramaticaOuDoUsuario) {
  fs::create_directories(pasta / "instalado");
  gravar(pasta / "instalado" / "exemplo.lfg", exemplo("exemplo.lfg"));
  somente_leitura.insert(pasta / "instalado");
  abrir(pasta / "instalado" / "exemplo.lfg");
  janela.BitBtn1Click();
  ASSERT_TRUE(plataforma.erros.empty()) << plataforma.erros[0].toStdString();
  EXPECT_TRUE(fs::exists(pasta / "usuario" / "tutorial"));
  EXPECT_TRUE(fs::exists(pasta / "usuario" / "formalismo_gerado"));
  EXPECT_FALSE(fs::exists(pasta / "instalado" / "tutorial"));
  EXPECT_EQ(janela.Resultados1->text(), "Resultados em " + qs(pasta / "usuario"));
  janela.BitBtn4Click();
  EXPECT_EQ(programa.FormalismoForm->Memo1->texto().left(9), "sentena -");

  // A failed Save As elsewhere changes nothing of where reductions write.
  plataforma.salvar.push_back(qs(pasta / "nao_ha" / "copia"));
  janela.SalvarComo1Click();
  ASSERT_EQ(plataforma.erros.size(), 1u);
  EXPECT_TRUE(plataforma.erros[0].contains(qs(pasta / "nao_ha" / "copia.lfg"))) << plataforma.erros[0].toStdString();
  fs::remove(pasta / "usuario" / "tutorial");
  janela.BitBtn3Click();
  EXPECT_TRUE(fs::exists(pasta / "usuario" / "tutorial"));

  // A writable folder: beside the grammar. An error names the full path.
  gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
  abrir(pasta / "g.lfg");
  fs::create_directory(pasta / "formalismo_gerado");
  janela.BitBtn1Click();
  ASSERT_EQ(plataforma.erros.size(), 2u);
  EXPECT_TRUE(plataforma.erros[1].contains("\"" + qs(pasta / "formalismo_gerado") + "\"")) << plataforma.erros[1].toStdString();
  fs::remove(pasta / "formalismo_gerado");
  janela.BitBtn1Click();
  EXPECT_TRUE(fs::exists(pasta / "formalismo_gerado"));
  EXPECT_TRUE(janela.Resultados1->text().endsWith(qs(pasta.caminho()))) << janela.Resultados1->text().toStdString();
}

// After New and Open the keys go to the editor. A name without a grammar
// extension is named, with the accepted ones.
TEST_F(Trabalho, FocoNoEditorEExtensaoNaoReconhecidaExplicada) {
  janela.show();
  QApplication::setActiveWindow(&janela);
  janela.MainMenu1->setFocus();
  novo(0);
  EXPECT_EQ(QApplication::focusWidget(), janela.Memo1);

  gravar(pasta / "g.lfg", "s --> a\r\n");
  janela.MainMenu1->setFocus();
  abrir(pasta / "g.lfg");
  EXPECT_EQ(QApplication::focusWidget(), janela.Memo1);

  gravar(pasta / "g.txt", "x\r\n");
  abrir(pasta / "g.txt");
  ASSERT_EQ(plataforma.mensagens.size(), 1u);
  EXPECT_NE(plataforma.mensagens[0].find("\"" + (pasta / "g.txt").string() + "\""), std::string::npos);
  EXPECT_NE(plataforma.mensagens[0].find(".dcg, .lfg e .gps"), std::string::npos) << plataforma.mensagens[0];
  EXPECT_EQ(plataforma.tipos[0], TipoMensagem::aviso);
  EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Velcora 2.0 — g.txt"));
}

// A file whose lines end with LF alone: conversion offered on Open; refused,
// the reduction warns first.
TEST_F(Trabalho, LinhasSoComLfOferecemConversao) {
  const std::string so_lf = "s --> a\no: a, (i Pred)='o'\n";
  gravar(pasta / "g.lfg", so_lf);
  plataforma.botoes = {Botao::sim};
  abrir(pasta / "g.lfg");
  ASSERT_EQ(plataforma.mensagens.size(), 1u);
  EXPECT_NE(plataforma.mensagens[0].find("usa fins de linha de Linux/macOS; o Velcora lê linhas terminadas em CR"), std::string::npos);
  EXPECT_EQ(ler(pasta / "g.lfg"), "s --> a\r\no: a, (i Pred)='o'\r\n");
  EXPECT_EQ(janela.FinsDeLinha1->text(), "Fins de linha: CR LF");
  janela.BitBtn1Click();
  EXPECT_EQ(plataforma.mensagens.size(), 1u);  // no warning now
  EXPECT_EQ(estado.alvo(), Formalismo::DCG);

  gravar(pasta / "h.lfg", so_lf);
  plataforma.botoes = {Botao::nao};
  abrir(pasta / "h.lfg");
  EXPECT_EQ(janela.FinsDeLinha1->text(), "Fins de linha: LF");
  EXPECT_EQ(ler(pasta / "h.lfg"), so_lf);
  plataforma.botoes = {Botao::nao};
  janela.BitBtn1Click();
  ASSERT_EQ(plataforma.mensagens.size(), 3u);
  EXPECT_EQ(plataforma.tipos[2], TipoMensagem::aviso);
  EXPECT_NE(plataforma.mensagens[2].find("ler o arquivo inteiro como uma única linha. Reduzir mesmo assim?"),
            std::string::npos);
  EXPECT_EQ(plataforma.botoes_oferecidos[2], (std::vector<Botao>{Botao::sim, Botao::nao}));
  EXPECT_EQ(estado.alvo(), std::nullopt);
  plataforma.botoes = {Botao::sim};
  janela.BitBtn1Click();
  EXPECT_EQ(estado.alvo(), Formalismo::DCG);
}

// The formats the highlighter gave the line's characters, as "start+length".
std::vector<std::pair<int, int>> realces(const QTextBlock& bloco) {
  std::vector<std::pair<int, int>> trechos;
  for (const QTextLayout::FormatRange& f : bloco.layout()->formats()) trechos.emplace_back(f.start, f.length);
  return trechos;
}

TEST_F(Trabalho, EditorMonoespacadoComNumerosERealcePorFormalismo) {
  EXPECT_TRUE(janela.Memo1->font().fixedPitch());
  EXPECT_GT(janela.Memo1->largura_margem(), 0);
  struct Caso {
    const char* arquivo;
    const char* linha;
    const char* realcado;  // a piece of the line that gets a format of its own
  };
  const Caso casos[] = {
      {"g.dcg", "s --> a(X), [o].", "[o]"},
      {"g.lfg", "s --> a<(i Suj)=!>", "<(i Suj)=!>"},
      {"g.gps", "v --> H[2]", "H[2]"},
      {"h.gps", "< caiu, [[-N][+V][SUBCAT 2][BAR 0][-PLU]], {}, caiu' >", "[[-N][+V][SUBCAT 2][BAR 0][-PLU]]"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    gravar(pasta / caso.arquivo, std::string(caso.linha) + "\r\n");
    abrir(pasta / caso.arquivo);
    const QString linha = QString::fromUtf8(caso.linha);
    const auto trechos = realces(janela.Memo1->document()->firstBlock());
    const int inicio = static_cast<int>(linha.indexOf(QString::fromUtf8(caso.realcado)));
    const int tamanho = static_cast<int>(QString::fromUtf8(caso.realcado).size());
    bool achou = false;
    for (const auto& [s, n] : trechos) achou |= s == inicio && n == tamanho;
    std::string vistos;
    for (const auto& [s, n] : trechos) vistos += " " + linha.mid(s, n).toStdString();
    EXPECT_TRUE(achou) << caso.realcado << " entre:" << vistos;
    EXPECT_FALSE(estado.modificada());
  }
}

// After a reduction, the lines the reader did not read are marked, with the
// reason on hover; an edit clears the marks.
TEST_F(Trabalho, LinhasNaoLidasMarcadasDepoisDaReducao) {
  std::string grande;
  for (int i = 0; i < 103; ++i) grande += i == 50 ? "\r\n" : "s --> a\r\n";  // one empty line: no number
  gravar(pasta / "grande.lfg", grande);
  abrir(pasta / "grande.lfg");
  janela.BitBtn1Click();
  std::vector<int> marcadas;
  for (const auto& [linha, motivo] : janela.Memo1->linhas_marcadas()) marcadas.push_back(linha);
  EXPECT_EQ(marcadas, (std::vector<int>{102, 103}));
  EXPECT_TRUE(janela.Memo1->linhas_marcadas().at(102).contains("100 primeiras"));

  janela.show();
  const QTextBlock bloco = janela.Memo1->document()->findBlockByNumber(101);
  const QPoint ponto = janela.Memo1->cursorRect(QTextCursor(bloco)).center();
  janela.Memo1->verticalScrollBar()->setValue(janela.Memo1->verticalScrollBar()->maximum());
  const QPoint no_fim = janela.Memo1->cursorRect(QTextCursor(bloco)).center();
  QHelpEvent dica(QEvent::ToolTip, no_fim, janela.Memo1->viewport()->mapToGlobal(no_fim));
  QApplication::sendEvent(janela.Memo1->viewport(), &dica);
  EXPECT_TRUE(QToolTip::text().contains("100 primeiras")) << QToolTip::text().toStdString() << ponto.y();
  QToolTip::hideText();

  digitar("x");
  EXPECT_TRUE(janela.Memo1->linhas_marcadas().empty());
}

// A rule of 101 terms, cut past its 99th, is marked over the two terms it
// lost and nothing else, in either code page of the file (an accented word
// before them takes two bytes in UTF-8), with the reason on hover there; a
// line the reader skips is marked whole.
TEST_F(Trabalho, RegraCortadaMarcadaSoNosTermosPerdidos) {
  std::string corpo;
  for (int i = 2; i <= 101; ++i) corpo += " t" + std::to_string(i);
  const QString motivo = QStringLiteral("corpo cortado: termos além dos 99 não foram extraídos");
  const QString ignorada = QStringLiteral("linha ignorada pelo leitor: sem \":\" nem \"-\", não é regra nem item lexical");
  for (const auto& [arquivo, palavra] : {std::pair{"cp1252.lfg", "p\xe9"}, std::pair{"utf8.lfg", "p\xc3\xa9"}}) {
    SCOPED_TRACE(arquivo);
    gravar(pasta / arquivo, std::string("o: d\r\ns -->  ") + palavra + corpo + "\r\n(i Num)=sg\r\nv --> d\r\n");
    abrir(pasta / arquivo);
    janela.BitBtn1Click();
    const QString linha = janela.Memo1->document()->findBlockByNumber(1).text();
    const int de = static_cast<int>(linha.indexOf(QStringLiteral("t100")));
    using Trecho = EditorGramatica::TrechoMarcado;
    const std::vector<Trecho> esperados = {{2, de, static_cast<int>(linha.size()), motivo}, {3, 0, -1, ignorada}};
    EXPECT_EQ(janela.Memo1->trechos_marcados(), esperados);
    EXPECT_EQ(linha.mid(de), QStringLiteral("t100 t101"));
    EXPECT_EQ(janela.Memo1->linhas_marcadas(), (std::map<int, QString>{{2, motivo}, {3, ignorada}}));

    // The reason shows over the lost terms, not over the terms kept.
    janela.show();
    auto dica_na_coluna = [&](int coluna) {
      // The last tooltip fades out first.
      QToolTip::hideText();
      QElapsedTimer relogio;
      relogio.start();
      while (QToolTip::isVisible() && relogio.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QTextCursor cursor(janela.Memo1->document()->findBlockByNumber(1));
      cursor.setPosition(cursor.position() + coluna);
      const QPoint ponto = janela.Memo1->cursorRect(cursor).center() + QPoint(2, 0);
      QHelpEvent dica(QEvent::ToolTip, ponto, janela.Memo1->viewport()->mapToGlobal(ponto));
      QApplication::sendEvent(janela.Memo1->viewport(), &dica);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(dica_na_coluna(de + 1), motivo);
    EXPECT_EQ(dica_na_coluna(static_cast<int>(linha.indexOf(QStringLiteral("t99")))), QString());
  }
}

TEST_F(Trabalho, ArquivosRecentesNoMenuArquivo) {
  for (const char* nome : {"a.dcg", "b.lfg"}) {
    gravar(pasta / nome, "s --> a.\r\n");
    abrir(pasta / nome);
  }
  ASSERT_TRUE(janela.Recentes[0]->isVisible());
  EXPECT_EQ(janela.Recentes[0]->text(), "&1 " + qs(pasta / "b.lfg"));
  EXPECT_EQ(janela.Recentes[1]->text(), "&2 " + qs(pasta / "a.dcg"));
  EXPECT_FALSE(janela.Recentes[2]->isVisible());
  // After the Part's items.
  EXPECT_LT(janela.Arquivo1->actions().indexOf(janela.SalvarComo1), janela.Arquivo1->actions().indexOf(janela.Recentes[0]));
  janela.Recentes[1]->trigger();
  EXPECT_EQ(estado.arquivo(), pasta / "a.dcg");
  EXPECT_EQ(janela.Recentes[0]->text(), "&1 " + qs(pasta / "a.dcg"));

  // Remembered for the next run, with the last folder.
  Programa outro(plataforma, ambiente());
  EXPECT_EQ(outro.MainForm->Recentes[0]->text(), "&1 " + qs(pasta / "a.dcg"));
  EXPECT_EQ(outro.estado.pasta_de_trabalho(), pasta.caminho());
}

TEST_F(Trabalho, AtalhosFiltrosEBotoesQueCabem) {
  EXPECT_EQ(janela.Novo1->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(janela.Abrir1->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(janela.Salvar1->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(janela.SalvarComo1->shortcut(), QKeySequence("Ctrl+Shift+S"));
  EXPECT_EQ(janela.Ajuda1->shortcut(), QKeySequence("F1"));
  janela.Abrir1Click();
  ASSERT_EQ(plataforma.pedidos.size(), 1u);
  EXPECT_TRUE(plataforma.pedidos[0].gramaticas);
  EXPECT_EQ(filtro_de_gramaticas(), QString::fromUtf8("Gramáticas (*.dcg *.lfg *.gps *.DCG *.LFG *.GPS)"));
  for (QPushButton* b : {janela.BitBtn1, janela.BitBtn2, janela.BitBtn3, janela.BitBtn4, janela.BitBtn5}) {
    EXPECT_EQ(b->size(), QSize(113, 25));
    EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
  }
}

}  // namespace
}  // namespace velcora::testing
