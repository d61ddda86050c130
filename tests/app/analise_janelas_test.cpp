// The analysis, generation and verification windows over analyses made by
// hand (and, for the refusals and the f-structure links, over the example
// grammars as the parser reads them): numbering and paging, marks of what an
// analysis changes, zoom, links between a tree and its f-structure, exports,
// and work that runs off the window's thread and can be cancelled.
#include <gtest/gtest.h>

#include <functional>

#include <fstream>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <mutex>

#include "analise/analise.h"
#include "app/analise_form.h"
#include "app/analise_gramatica.h"
#include "app/geracao_form.h"
#include "app/verificacao_form.h"
#include "esperar.h"
#include "plataforma_roteirizada.h"
#include "store/arquivo_texto.h"
#include "store/cp1252.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

QString qs(const fs::path& p) { return QString::fromStdString(p.string()); }

NoDesenho lex(const char* c, const char* p) { return NoDesenho{c, p, {}, {}}; }

// "viu com" in miniature: the preposition attached high or low.
std::vector<AnaliseVista> duas_analises() {
  NoDesenho alta{"s", {}, {}, {lex("v", "viu"), NoDesenho{"sp", {}, {}, {lex("p", "com")}}}};
  NoDesenho baixa{"s", {}, {}, {NoDesenho{"sv", {}, {}, {lex("v", "viu"), lex("p", "com")}}}};
  return {{"(s (v viu) (sp (p com)))", alta, "s(alta)", {}}, {"(s (sv (v viu) (p com)))", baixa, "s(baixa)", {}}};
}

// A sentence with `total` analyses, made on request: analysis k is a tree
// whose root is "a<k>" over one word.
AnalisesDaFrase analises_numeradas(std::uint64_t total, const PedidoAnalise& pedido) {
  AnalisesDaFrase r;
  r.total = total;
  r.primeira = pedido.primeira;
  r.resumo = com_milhares(total) + QStringLiteral(" análises");
  for (std::uint64_t k = pedido.primeira; k < total && k < pedido.primeira + pedido.quantas; ++k) {
    const QString rotulo = QStringLiteral("a%1").arg(k + 1);
    r.analises.push_back({"(" + rotulo + " x)", lex(rotulo.toUtf8().constData(), "x"), {}, {}});
  }
  return r;
}

class JanelaDeAnalise : public ::testing::Test {
 protected:
  JanelaDeAnalise() {
    janela.preparar("g.dcg (DCG)", [this](const PedidoAnalise& p, const std::atomic<bool>&) {
      {
        std::lock_guard<std::mutex> trava(mutex);
        pedidos.push_back(p);
      }
      if (p.frase == "viu com") return AnalisesDaFrase{duas_analises(), 0, 2, true, false, "2 análises"};
      if (p.frase == "muitas") return analises_numeradas(132, p);
      if (p.frase == "imensa") return analises_numeradas(1767263190, p);
      if (p.frase == "erro") throw ErroES("\"g.dcg\": arquivo ou diretório inexistente");
      return AnalisesDaFrase{{}, 0, 0, true, false, QString::fromUtf8("nenhuma análise: 'x' não está no léxico")};
    });
  }

  // Analyses `frase` and waits for the answer.
  void analisar(const QString& frase) {
    janela.analisar_frase(frase);
    ASSERT_TRUE(esperar(janela));
  }

  PastaTemporaria pasta;
  PlataformaRoteirizada plataforma;
  TAnaliseForm janela{plataforma, nullptr};
  std::mutex mutex;
  std::vector<PedidoAnalise> pedidos;
};

TEST_F(JanelaDeAnalise, NumeraAsAnalisesEMarcaOQueMudaEmRelacaoAAnterior) {
  EXPECT_EQ(janela.windowTitle(), "Analisar frase - g.dcg (DCG)");
  EXPECT_FALSE(janela.acaoExportarSVG->isEnabled());
  analisar("viu com");
  EXPECT_EQ(janela.rotuloResumo->text(), QString::fromUtf8("2 análises"));
  EXPECT_EQ(janela.rotuloPagina->text(), QString::fromUtf8("análises 1–2"));
  ASSERT_EQ(janela.listaAnalises->count(), 2);
  EXPECT_EQ(janela.listaAnalises->item(0)->text(), "1. (s (v viu) (sp (p com)))");
  EXPECT_EQ(janela.listaAnalises->item(1)->text(), "2. (s (sv (v viu) (p com)))");
  // The first is shown at once, with nothing marked: it has no previous one.
  ASSERT_TRUE(janela.arvore->arvore());
  const NoDesenho& primeira = *janela.arvore->arvore();
  EXPECT_FALSE(primeira.destacado || primeira.filhos[0].destacado || primeira.filhos[1].destacado);
  EXPECT_EQ(janela.textoLado->toPlainText(), "s(alta)");
  EXPECT_TRUE(janela.acaoExportarSVG->isEnabled());

  // The second marks the one constituent the first lacks: sv over both words.
  janela.listaAnalises->setCurrentRow(1);
  const NoDesenho& segunda = *janela.arvore->arvore();
  EXPECT_FALSE(segunda.destacado);
  EXPECT_TRUE(segunda.filhos[0].destacado);
  EXPECT_FALSE(segunda.filhos[0].filhos[0].destacado);
  EXPECT_FALSE(segunda.filhos[0].filhos[1].destacado);
  EXPECT_EQ(janela.textoLado->toPlainText(), "s(baixa)");

  // A refused sentence says why and leaves nothing to export.
  analisar("x");
  EXPECT_EQ(janela.rotuloResumo->text(), QString::fromUtf8("nenhuma análise: 'x' não está no léxico"));
  EXPECT_EQ(janela.listaAnalises->count(), 0);
  EXPECT_FALSE(janela.arvore->arvore());
  EXPECT_FALSE(janela.acaoExportarSVG->isEnabled());
  EXPECT_TRUE(plataforma.erros.empty());
}

TEST_F(JanelaDeAnalise, EnterNoCampoDaFraseAnalisaSemCancelar) {
  janela.show();
  janela.campoFrase->setText("viu com");
  janela.campoFrase->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(janela.campoFrase, &enter);
  ASSERT_TRUE(esperar(janela));
  EXPECT_EQ(janela.rotuloResumo->text(), QString::fromUtf8("2 análises"));
  EXPECT_EQ(janela.listaAnalises->count(), 2);
  EXPECT_EQ(pedidos.size(), 1u);
}

TEST_F(JanelaDeAnalise, PaginaAteAUltimaAnaliseComAContagemExata) {
  analisar("muitas");
  ASSERT_EQ(janela.listaAnalises->count(), 100);
  EXPECT_EQ(janela.rotuloPagina->text(), QString::fromUtf8("análises 1–100"));
  EXPECT_FALSE(janela.botaoAnteriores->isEnabled());
  ASSERT_TRUE(janela.botaoProximas->isEnabled());

  janela.proximaPagina();
  ASSERT_TRUE(esperar(janela));
  ASSERT_EQ(janela.listaAnalises->count(), 32);
  EXPECT_EQ(janela.listaAnalises->item(0)->text(), "101. (a101 x)");
  EXPECT_EQ(janela.listaAnalises->item(31)->text(), "132. (a132 x)");
  EXPECT_EQ(janela.rotuloPagina->text(), QString::fromUtf8("análises 101–132"));
  EXPECT_FALSE(janela.botaoProximas->isEnabled());
  // Fetched with the analysis before it, which the 101st is compared with.
  EXPECT_EQ(pedidos.back().primeira, 99u);
  EXPECT_EQ(pedidos.back().quantas, 101u);
  EXPECT_TRUE(janela.arvore->arvore()->destacado);

  // Straight to an analysis on another page.
  janela.campoIrPara->setValue(7);
  janela.irParaAnalise();
  ASSERT_TRUE(esperar(janela));
  EXPECT_EQ(janela.listaAnalises->currentItem()->text(), "7. (a7 x)");
  EXPECT_EQ(janela.arvore->arvore()->rotulo, "a7");
  janela.paginaAnterior();  // already the first page: nothing
  EXPECT_FALSE(janela.ocupada());

  // A count past a billion, written as Brazilians read it, once: the page's
  // label names only its range.
  analisar("imensa");
  EXPECT_EQ(janela.rotuloPagina->text(), QString::fromUtf8("análises 1–100"));
  EXPECT_EQ(janela.rotuloResumo->text(), QString::fromUtf8("1.767.263.190 análises"));
  for (auto [n, texto] : std::vector<std::pair<std::uint64_t, const char*>>{
           {0, "0"}, {999, "999"}, {1000, "1.000"}, {132, "132"}, {100000, "100.000"}, {1767263190, "1.767.263.190"}})
    EXPECT_EQ(com_milhares(n), texto);
}

// A tree of `n` words, each under a chain of `altura` categories: wider and
// taller than the window.
NoDesenho arvore_de(int n, int altura) {
  NoDesenho s{"sentenca", {}, {}, {}};
  for (int k = 0; k < n; ++k) {
    NoDesenho ramo = lex("substantivo", "palavra");
    for (int a = 0; a < altura; ++a) ramo = NoDesenho{"sn", {}, {}, {ramo}};
    s.filhos.push_back(ramo);
  }
  return s;
}

TEST_F(JanelaDeAnalise, OZoomMudaOTamanhoEAsPalavrasFicamSempreAVista) {
  janela.preparar("g.dcg (DCG)", [](const PedidoAnalise&, const std::atomic<bool>&) {
    return AnalisesDaFrase{{{"(...)", arvore_de(20, 8), {}, {}}}, 0, 1, true, false, "1 análise"};
  });
  janela.show();
  analisar("longa");
  EXPECT_EQ(janela.rotuloPagina->text(), QString::fromUtf8("análise 1"));
  ASSERT_GT(janela.arvore->tamanho_natural().width(), janela.rolagemArvore->viewport()->width());
  ASSERT_GT(janela.arvore->tamanho_natural().height(), janela.rolagemArvore->viewport()->height());
  // At first the drawing fits the window's height, down to the words'
  // baseline, even when the tree is taller than the window.
  const qreal primeira_escala = janela.arvore->escala();
  EXPECT_LT(primeira_escala, 1.0);
  EXPECT_LE(janela.arvore->sizeHint().height(), janela.rolagemArvore->viewport()->height());
  // A shorter window, a smaller drawing.
  janela.resize(janela.width(), janela.height() - 100);
  QCoreApplication::processEvents();
  EXPECT_LT(janela.arvore->escala(), primeira_escala);
  EXPECT_LE(janela.arvore->sizeHint().height(), janela.rolagemArvore->viewport()->height());
  const QSize area = janela.rolagemArvore->viewport()->size();

  janela.tamanhoNormal();
  EXPECT_DOUBLE_EQ(janela.arvore->escala(), 1.0);
  janela.ampliar();
  EXPECT_DOUBLE_EQ(janela.arvore->escala(), 1.25);
  janela.reduzir();
  janela.reduzir();
  EXPECT_DOUBLE_EQ(janela.arvore->escala(), 0.8);
  // Ctrl + wheel over the drawing.
  QWheelEvent roda(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(janela.rolagemArvore->viewport(), &roda);
  EXPECT_DOUBLE_EQ(janela.arvore->escala(), 1.0);
  // The keys, as the menu shows them.
  EXPECT_EQ(janela.acaoAmpliar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
  EXPECT_EQ(janela.acaoReduzir->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_EQ(janela.acaoTamanhoNormal->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

  // Fitted: as large as the window allows in one direction.
  janela.ajustarAJanela();
  EXPECT_TRUE(janela.acaoAjustar->isChecked());
  const QSize ajustada = janela.arvore->sizeHint();
  EXPECT_LE(ajustada.width(), area.width() + 1);
  EXPECT_LE(ajustada.height(), area.height() + 1);
  EXPECT_TRUE(ajustada.width() >= area.width() - 2 || ajustada.height() >= area.height() - 2);
}

TEST_F(JanelaDeAnalise, ExportaComNomeSugeridoFiltroEConfirmacao) {
  analisar("viu com");
  janela.listaAnalises->setCurrentRow(1);
  plataforma.salvar = {qs(pasta / "arvore"), qs(pasta / "figura.PNG"), ""};
  janela.exportarSVG();
  janela.exportarPNG();
  janela.exportarSVG();  // cancelled
  EXPECT_TRUE(plataforma.erros.empty());
  ASSERT_EQ(plataforma.pedidos.size(), 3u);
  EXPECT_EQ(plataforma.pedidos[0].titulo, QString::fromUtf8("Exportar árvore"));
  EXPECT_EQ(plataforma.pedidos[0].nome, "g-viu_com.svg");
  EXPECT_EQ(plataforma.pedidos[0].filtros, "Desenho SVG (*.svg)");
  EXPECT_EQ(plataforma.pedidos[1].nome, "g-viu_com.png");
  EXPECT_EQ(plataforma.pedidos[1].filtros, "Imagem PNG (*.png)");

  const std::string svg = ler(pasta / "arvore.svg");
  EXPECT_NE(svg.find(">sv</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">sp</text>"), std::string::npos);  // the second analysis, not the first
  EXPECT_NE(svg.find("font-family=\"sans-serif\""), std::string::npos);
  EXPECT_TRUE(QImage(qs(pasta / "figura.PNG")).width() > 0);
  EXPECT_FALSE(fs::exists(pasta / "figura.PNG.png"));
  EXPECT_EQ(janela.barraEstado->currentMessage(), QString::fromUtf8("Árvore exportada para ") + qs(pasta / "figura.PNG"));
}

TEST_F(JanelaDeAnalise, FalhaApareceNaCaixaDeErroEAJanelaContinua) {
  janela.show();
  analisar("erro");
  ASSERT_EQ(plataforma.erros.size(), 1u);
  EXPECT_TRUE(plataforma.erros[0].contains("g.dcg"));
  EXPECT_TRUE(janela.isVisible());

  plataforma.salvar = {qs(pasta / "nao_ha" / "arvore.svg")};
  analisar("viu com");
  janela.exportarSVG();
  ASSERT_EQ(plataforma.erros.size(), 2u);
  EXPECT_TRUE(plataforma.erros[1].contains("arvore.svg")) << plataforma.erros[1].toStdString();

  // Esc closes an idle window, as it closes the other secondary windows.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&janela, &esc);
  EXPECT_FALSE(janela.isVisible());
}

// An export never replaces the grammar it was made from, by its own name or
// through a link to it.
TEST_F(JanelaDeAnalise, ExportarNaoGravaSobreAGramatica) {
  const fs::path gramatica = pasta / "g.dcg";
  { std::ofstream(gramatica) << "s --> [x].\r"; }
  fs::create_symlink(gramatica, pasta / "elo.svg");
  janela.preparar("g.dcg (DCG)", [](const PedidoAnalise&, const std::atomic<bool>&) {
    return AnalisesDaFrase{duas_analises(), 0, 2, true, false, "2 análises"};
  }, gramatica);
  analisar("viu com");
  plataforma.salvar = {qs(pasta / "elo.svg")};
  janela.exportarSVG();
  ASSERT_EQ(plataforma.erros.size(), 1u);
  EXPECT_TRUE(plataforma.erros[0].contains("mesmo arquivo")) << plataforma.erros[0].toStdString();
  EXPECT_EQ(ler(gramatica), "s --> [x].\r");
}

// Work that runs until it is asked to stop, with a note when it starts.
struct TrabalhoSemFim {
  std::atomic<bool> comecou{false};
  void operator()(const std::atomic<bool>& cancelar) {
    comecou = true;
    while (!cancelar) QThread::msleep(1);
  }
};

// The longest the event loop took to answer, over `ms` milliseconds.
qint64 maior_espera(int ms) {
  QElapsedTimer total;
  total.start();
  qint64 maior = 0;
  while (total.elapsed() < ms) {
    QElapsedTimer uma;
    uma.start();
    bool respondeu = false;
    QTimer::singleShot(0, [&] { respondeu = true; });
    while (!respondeu) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    maior = std::max(maior, uma.elapsed());
    QThread::msleep(10);
  }
  return maior;
}

TEST(JanelaDeGeracao, GeracaoLongaNaoPrendeAJanelaECanceladaMostraOQueAchou) {
  PlataformaRoteirizada plataforma;
  TGeracaoForm janela(plataforma, nullptr);
  auto sem_fim = std::make_shared<TrabalhoSemFim>();
  janela.preparar(
      "g.lfg",
      [sem_fim](int n, const std::atomic<bool>& cancelar, const std::function<void(const QString&)>& achada) {
        FrasesGeradas r;
        if (n < 12) {
          r.frases = {"ela caiu"};
          r.resumo = "1 frase";
          return r;
        }
        achada("ela caiu");
        achada("o menino caiu");
        (*sem_fim)(cancelar);
        r.frases = {"metade"};  // what a stopped engine may leave: never shown
        r.interrompida = true;
        return r;
      },
      nullptr);
  janela.show();
  janela.campoPalavras->setValue(3);
  janela.gerar();
  ASSERT_TRUE(esperar(janela));
  ASSERT_EQ(janela.listaFrases->count(), 1);

  janela.campoPalavras->setValue(12);
  janela.gerar();
  // The old list goes at once; Cancelar stands ready.
  EXPECT_EQ(janela.listaFrases->count(), 0);
  EXPECT_TRUE(janela.ocupada());
  EXPECT_FALSE(janela.botaoGerar->isEnabled());
  EXPECT_TRUE(janela.botaoCancelar->isVisibleTo(&janela));
  EXPECT_TRUE(janela.barraProgresso->isVisibleTo(&janela));
  while (!sem_fim->comecou) QThread::msleep(1);
  EXPECT_LT(maior_espera(300), 100);
  EXPECT_TRUE(janela.ocupada());

  // Esc stops it; within 100 ms the window says so and lists the sentences
  // found before, as an incomplete list.
  QElapsedTimer relogio;
  relogio.start();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&janela, &esc);
  ASSERT_TRUE(esperar(janela, 1000));
  EXPECT_LT(relogio.elapsed(), 100);
  EXPECT_TRUE(janela.isVisible());  // Esc stopped the work, not the window
  ASSERT_EQ(janela.listaFrases->count(), 2);
  EXPECT_EQ(janela.listaFrases->item(1)->text(), "o menino caiu");
  EXPECT_EQ(janela.rotuloResumo->text(),
            QString::fromUtf8("Geração interrompida: a lista está incompleta; 2 frases encontradas até aqui."));
  EXPECT_TRUE(janela.botaoGerar->isEnabled());
  EXPECT_FALSE(janela.botaoCancelar->isVisibleTo(&janela));
  // Idle again, Esc closes it.
  QApplication::sendEvent(&janela, &esc);
  EXPECT_FALSE(janela.isVisible());
}

TEST_F(JanelaDeAnalise, AnaliseCanceladaApagaOResultadoAnterior) {
  auto sem_fim = std::make_shared<TrabalhoSemFim>();
  janela.preparar("g.dcg (DCG)", [sem_fim](const PedidoAnalise& p, const std::atomic<bool>& cancelar) {
    if (p.frase == "viu com") return AnalisesDaFrase{duas_analises(), 0, 2, true, false, "2 análises"};
    (*sem_fim)(cancelar);
    return AnalisesDaFrase{duas_analises(), 0, 2, true, true, "interrompida"};
  });
  analisar("viu com");
  ASSERT_EQ(janela.listaAnalises->count(), 2);
  janela.analisar_frase("longa");
  EXPECT_EQ(janela.listaAnalises->count(), 0);
  EXPECT_FALSE(janela.arvore->arvore());
  while (!sem_fim->comecou) QThread::msleep(1);
  EXPECT_LT(maior_espera(150), 100);
  janela.botaoCancelar->click();
  ASSERT_TRUE(esperar(janela, 1000));
  EXPECT_EQ(janela.listaAnalises->count(), 0);
  EXPECT_TRUE(janela.rotuloResumo->text().startsWith(QString::fromUtf8("Análise interrompida")));
  EXPECT_TRUE(janela.botaoAnalisar->isEnabled());
}

// ------------------------------------------------ over the example grammars

TEST(RecusaDeFrase, DizQualPalavraFaltaOuOQueAGramaticaEsperava) {
  PastaTemporaria pasta;
  gravar(pasta / "g.dcg", exemplo("exemplo.dcg"));
  const GramaticaParaAnalise g = ler_para_analise(pasta / "g.dcg", Formalismo::DCG);
  const std::atomic<bool> nao{false};
  struct Caso {
    const char* frase;
    const char* resumo;
  };
  const Caso casos[] = {
      {"o gato caiu", "nenhuma análise: 'gato' não está no léxico"},
      {"O menino caiu",
       "nenhuma análise: 'O' não está no léxico, mas 'o' está: a gramática distingue maiúsculas de minúsculas"},
      {"o menino caiu.",
       "nenhuma análise: 'caiu.' não está no léxico, mas 'caiu' está: a pontuação ficou junto da palavra; separe-a "
       "com um espaço ou tire-a"},
      // A DCG is read as Prolog reads it, so the word stays as typed.
      {"ela caiu !", "nenhuma análise: '!' não está no léxico: a gramática não tem sinais de pontuação"},
      {"menino o caiu",
       "nenhuma análise: as regras não aceitam 'menino' na posição 1; no começo a gramática espera: determinante (o), "
       "pronome (ela)"},
      {"o menino", "nenhuma análise: a frase termina antes de completar uma análise; depois de 'menino' a gramática "
                   "espera: verbo (caiu)"},
      {"ela caiu caiu",
       "nenhuma análise: as regras não aceitam 'caiu' na posição 3; nenhuma palavra do léxico cabe ali"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.frase);
    const AnalisesDaFrase r = g.analisar({c.frase, 0, 100}, nao);
    EXPECT_TRUE(r.analises.empty());
    EXPECT_EQ(r.resumo, QString::fromUtf8(c.resumo));
  }
}

TEST(LigacaoLfg, CadaNoMostraONumeroDaSuaEstruturaFuncionalEOMouseLigaOsDois) {
  PastaTemporaria pasta;
  gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
  PlataformaRoteirizada plataforma;
  TAnaliseForm janela(plataforma, nullptr);
  janela.preparar("g.lfg (LFG)", ler_para_analise(pasta / "g.lfg", Formalismo::LFG).analisar);
  janela.show();
  janela.analisar_frase("o menino caiu");
  ASSERT_TRUE(esperar(janela));
  ASSERT_TRUE(janela.arvore->arvore());
  ASSERT_TRUE(janela.matriz->matriz());
  // The root's matrix is 1, its Suj 2; the tree's nodes carry them.
  const MatrizAV& f = *janela.matriz->matriz();
  EXPECT_EQ(f.indice, 1);
  const auto suj = std::find_if(f.linhas.begin(), f.linhas.end(), [](const MatrizAV::Linha& l) { return l.atributo == "Suj"; });
  ASSERT_NE(suj, f.linhas.end());
  ASSERT_EQ(suj->sub.size(), 1u);
  EXPECT_EQ(suj->sub[0].indice, 2);
  const NoDesenho& s = *janela.arvore->arvore();
  EXPECT_EQ(s.indice, 1);
  ASSERT_EQ(s.filhos.size(), 2u);
  EXPECT_EQ(s.filhos[0].indice, 2);               // sintagma_nominal: (i Suj)=!
  EXPECT_EQ(s.filhos[0].filhos[1].indice, 2);     // substantivo: i=!
  EXPECT_EQ(s.filhos[1].indice, 1);               // sintagma_verbal: i=!
  EXPECT_EQ(s.filhos[1].filhos[0].indice, 1);     // verbo

  // The pointer on a node of Suj lights up Suj's matrix, and back.
  janela.tamanhoNormal();
  const auto no = std::find_if(janela.arvore->desenho().textos.begin(), janela.arvore->desenho().textos.end(),
                               [](const DesenhoArvore::Texto& t) { return t.texto == "sintagma_nominal"; });
  ASSERT_NE(no, janela.arvore->desenho().textos.end());
  const qreal x0 = std::max(0.0, (janela.arvore->width() - janela.arvore->tamanho_natural().width()) / 2);
  const QPointF ponto = no->caixa.center() + QPointF(x0, 0);
  QMouseEvent mover(QEvent::MouseMove, ponto, janela.arvore->mapToGlobal(ponto), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(janela.arvore, &mover);
  EXPECT_EQ(janela.arvore->realce(), 2);
  EXPECT_EQ(janela.matriz->realce(), 2);
  emit janela.matriz->apontada(1);
  EXPECT_EQ(janela.arvore->realce(), 1);

  // The export holds the tree and the f-structure.
  plataforma.salvar = {qs(pasta / "lfg.svg")};
  janela.exportarSVG();
  const std::string svg = ler(pasta / "lfg.svg");
  EXPECT_NE(svg.find(">sintagma_nominal</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Suj</text>"), std::string::npos);
  EXPECT_EQ(janela.barraEstado->currentMessage(),
            QString::fromUtf8("Árvore e estrutura funcional exportadas para ") + qs(pasta / "lfg.svg"));
}

// A refused LFG sentence shows the tree that got furthest and its matrix,
// with exactly one line in red: the attribute whose values clash, or the
// function missing, added where the Pred that governs it is; the summary
// names it as the report does.
TEST(RecusaLfg, MostraAArvoreEDestacaOAtributoEmFalta) {
  PastaTemporaria pasta;
  gravar(pasta / "g.lfg",
         cr("S --> NP<(i Suj)=!> VP<i=!>\nVP --> V\nVP --> V NP<(i Obj)=!>\nNP --> Det N\nNP --> Pron\n"
            "os: Det, (i Num)=pl\nmeninos: N, (i Num)=pl\n  (i Pred)='menino'\n"
            "caiu: V, (i Pred)='cair<(i Suj)>'\n  (i Suj Num)=sg\nviu: V, (i Pred)='ver<(i Suj)(i Obj)>'\n"
            "ela: Pron, (i Num)=sg\n  (i Pred)='ela'\n"));
  PlataformaRoteirizada plataforma;
  TAnaliseForm janela(plataforma, nullptr);
  janela.preparar("g.lfg (LFG)", ler_para_analise(pasta / "g.lfg", Formalismo::LFG).analisar);
  janela.show();
  struct Caso {
    const char* frase;
    const char* resumo;
    std::vector<QString> caminho;  // the attributes down to the highlighted line
    const char* valor;
  } casos[] = {
      {"os meninos caiu", "nenhuma análise: conflito em Num: pl e sg", {"Suj", "Num"}, "pl"},
      {"ela viu", "nenhuma análise: incompleta: falta Obj", {"Obj"}, "—"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.frase);
    janela.analisar_frase(QString::fromUtf8(c.frase));
    ASSERT_TRUE(esperar(janela));
    EXPECT_EQ(janela.rotuloResumo->text(), QString::fromUtf8(c.resumo));
    ASSERT_EQ(janela.listaAnalises->count(), 1);
    EXPECT_TRUE(janela.listaAnalises->item(0)->text().startsWith(QString::fromUtf8("Árvore recusada")));
    ASSERT_TRUE(janela.arvore->arvore());
    EXPECT_EQ(janela.arvore->arvore()->rotulo, "S");
    EXPECT_EQ(janela.arvore->arvore()->indice, 1);
    ASSERT_TRUE(janela.matriz->matriz());
    // Every highlighted line, by its path of attributes from the root.
    std::vector<std::pair<std::vector<QString>, QString>> destacadas;
    std::function<void(const MatrizAV&, std::vector<QString>)> percorrer = [&](const MatrizAV& m, std::vector<QString> caminho) {
      for (const MatrizAV::Linha& l : m.linhas) {
        std::vector<QString> aqui = caminho;
        aqui.push_back(l.atributo);
        if (l.destacada) destacadas.emplace_back(aqui, l.valor);
        for (const MatrizAV& sub : l.sub) percorrer(sub, aqui);
      }
    };
    percorrer(*janela.matriz->matriz(), {});
    ASSERT_EQ(destacadas.size(), 1u);
    EXPECT_EQ(destacadas[0].first, c.caminho);
    EXPECT_EQ(destacadas[0].second, QString::fromUtf8(c.valor));
    // Drawn in red: the attribute's text and its value's.
    const DesenhoMatriz d = dispor_matriz(*janela.matriz->matriz(), janela.matriz->font());
    int vermelhos = 0;
    for (const DesenhoMatriz::Texto& t : d.textos) vermelhos += t.destacado;
    EXPECT_EQ(vermelhos, 2);
  }
  // An accepted sentence afterwards shows no refusal.
  janela.analisar_frase(QStringLiteral("ela caiu"));
  ASSERT_TRUE(esperar(janela));
  EXPECT_EQ(janela.listaAnalises->count(), 1);
  EXPECT_TRUE(janela.listaAnalises->item(0)->text().startsWith(QStringLiteral("1. ")));
}

TEST(JanelaDeGeracao, ListaAsFrasesDoNEscolhidoEAbreAAnaliseDeUma) {
  PlataformaRoteirizada plataforma;
  TGeracaoForm janela(plataforma, nullptr);
  std::vector<int> pedidos;
  std::vector<QString> abertas;
  janela.preparar(
      "g.lfg",
      [&](int n, const std::atomic<bool>&, const std::function<void(const QString&)>&) {
        pedidos.push_back(n);
        FrasesGeradas r;
        r.frases = {"ela caiu", "o menino caiu"};
        if (n < 3) r.frases.pop_back();
        r.resumo = QString::number(r.frases.size()) + " frase(s)";
        return r;
      },
      [&](const QString& frase) { abertas.push_back(frase); });
  EXPECT_EQ(janela.windowTitle(), "Gerar frases - g.lfg");
  janela.campoPalavras->setValue(3);
  janela.gerar();
  ASSERT_TRUE(esperar(janela));
  janela.campoPalavras->setValue(2);
  janela.gerar();
  ASSERT_TRUE(esperar(janela));
  EXPECT_EQ(pedidos, (std::vector<int>{3, 2}));
  ASSERT_EQ(janela.listaFrases->count(), 1);
  EXPECT_EQ(janela.listaFrases->item(0)->text(), "ela caiu");
  EXPECT_EQ(janela.rotuloResumo->text(), "1 frase(s)");
  emit janela.listaFrases->itemActivated(janela.listaFrases->item(0));
  EXPECT_EQ(abertas, std::vector<QString>{"ela caiu"});
}

TEST(JanelaDeVerificacao, CadaFraseAbreASuaAnaliseNaGramaticaQueAAceita) {
  PlataformaRoteirizada plataforma;
  TVerificacaoForm janela(plataforma, nullptr);
  using G = LinhaRelatorio::Gramatica;
  std::vector<std::pair<G, QString>> abertas;
  janela.verificar(
      "Verificar DCG-LFG",
      [](const std::atomic<bool>&) {
        return std::vector<LinhaRelatorio>{{"aceitas só pela fonte (1):"},
                                           {"o menino <caiu> & ela", G::fonte, "(s ...)"},
                                           {"aceitas só pelo resultado (1):"},
                                           {"ela caiu", G::resultado, "(s (sn ela) (sv caiu))"}};
      },
      [&](G g, const QString& frase) { abertas.emplace_back(g, frase); });
  ASSERT_TRUE(esperar(janela));
  EXPECT_EQ(janela.windowTitle(), "Verificar DCG-LFG");
  // The text as written, markup characters included, each sentence over its tree.
  EXPECT_TRUE(janela.relatorio->toPlainText().contains(QString::fromUtf8("o menino <caiu> & ela\n(s ...)\naceitas só pelo resultado (1):")))
      << janela.relatorio->toPlainText().toStdString();
  const QString html = janela.relatorio->toHtml();
  EXPECT_TRUE(html.contains("href=\"linha:1\"")) << html.toStdString();
  EXPECT_TRUE(html.contains("href=\"linha:3\""));
  EXPECT_FALSE(html.contains("href=\"linha:0\""));

  janela.abrirFrase(QUrl("linha:3"));
  janela.abrirFrase(QUrl("linha:1"));
  janela.abrirFrase(QUrl("linha:0"));   // a heading: nothing
  janela.abrirFrase(QUrl("linha:99"));  // out of the report: nothing
  EXPECT_EQ(abertas, (std::vector<std::pair<G, QString>>{{G::resultado, "ela caiu"}, {G::fonte, "o menino <caiu> & ela"}}));
}

// The matrix as one line: "index[attribute:value ...]", a nested matrix in
// place of its value.
std::string plana(const MatrizAV& m) {
  std::string s = std::to_string(m.indice) + "[";
  for (std::size_t k = 0; k < m.linhas.size(); ++k) {
    const MatrizAV::Linha& l = m.linhas[k];
    s += (k ? " " : "") + l.atributo.toStdString() + ":" + (l.sub.empty() ? l.valor.toStdString() : plana(l.sub.front()));
  }
  return s + "]";
}

// One rule tags shared f-structures in the text, the JSON and the window: a
// structure named twice (the root counting once) carries its tag where it is
// first drawn and is its tag alone after that.
TEST(EstruturasCompartilhadas, TextoJsonEJanelaEtiquetamPelaMesmaRegra) {
  auto atomo = [](const char* a, const char* v) { return TracoF{a, ValorF{ValorF::Tipo::atomo, v, {}, -1}}; };
  auto forma = [](const char* a, const char* v, std::vector<std::string> g) {
    return TracoF{a, ValorF{ValorF::Tipo::forma_semantica, v, std::move(g), -1}};
  };
  auto sub = [](const char* a, int k) { return TracoF{a, ValorF{ValorF::Tipo::estrutura, {}, {}, k}}; };
  struct Caso {
    const char* nome;
    EstruturasF estruturas;
    std::string texto, json, janela;
  };
  const Caso casos[] = {
      {"shared by two attributes",
       {{{{sub("Suj", 1), sub("Top", 1), forma("Pred", "caiu", {"Suj"})}}, {{forma("Pred", "ela", {}), atomo("Num", "sg")}}}},
       "[ Suj  [2] [ Pred 'ela'\n             Num  sg ]\n  Top  [2]\n  Pred 'caiu<Suj>' ]\n",
       R"("Suj": {"#": 2, "Num": "sg", "Pred": "'ela'"}, "Top": {"#": 2})",
       "1[Suj:2[Pred:'ela' Num:sg] Top:[2] Pred:'caiu<Suj>']"},
      {"containing itself through the root",
       {{{{atomo("Num", "sg"), sub("Eu", 0)}}}},
       "[1] [ Num sg\n      Eu  [1] ]\n",
       R"({"#": 1, "Eu": {"#": 1}, "Num": "sg"})",
       "1[Num:sg Eu:[1]]"},
      {"named once: no tag",
       {{{{sub("Obj", 1)}}, {{atomo("Caso", "ac")}}}},
       "[ Obj [ Caso ac ] ]\n",
       R"({"Obj": {"Caso": "ac"}})",
       "1[Obj:2[Caso:ac]]"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(texto_estrutura_f(c.estruturas), c.texto);
    ResultadoAnalise r;
    r.formalismo = Formalismo::LFG;
    r.desfecho = Desfecho::analises;
    r.total = 1;
    Analise a;
    a.arvore.categoria = "s";
    a.estrutura_f = c.estruturas;
    r.analises.push_back(a);
    // The JSON on one line, so that the member lists compare as text.
    QString json = QString::fromStdString(json_analise(r)).simplified();
    json.replace(QStringLiteral("{ "), QStringLiteral("{")).replace(QStringLiteral(" }"), QStringLiteral("}"));
    EXPECT_NE(json.toStdString().find(c.json), std::string::npos) << json.toStdString();
    const AnalisesDaFrase vista = analises_da_frase(r);
    ASSERT_EQ(vista.analises.size(), 1u);
    ASSERT_TRUE(vista.analises[0].estrutura_f);
    EXPECT_EQ(plana(*vista.analises[0].estrutura_f), c.janela);
  }
}

}  // namespace
}  // namespace velcora::testing
