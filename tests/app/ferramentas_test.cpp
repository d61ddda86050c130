// The Ferramentas menu through the main window, over the example grammars as
// the parser reads them.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextBrowser>
#include <QUrl>
#include <QXmlStreamReader>

#include "app/analise_form.h"
#include "app/geracao_form.h"
#include "app/passo_a_passo_form.h"
#include "analise/sessao.h"
#include "app/verificacao_form.h"
#include "cenario.h"
#include "esperar.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

using Ferramentas = Cenario;

// The texts of an SVG file.
std::vector<QString> textos_do_svg(const fs::path& arquivo) {
  QXmlStreamReader xml(QByteArray::fromStdString(ler(arquivo)));
  std::vector<QString> textos;
  // readElementText consumes everything up to the matching end tag, so the loop resumes after the
  // element. IncludeChildElements joins the text of nested elements; under the default behaviour a
  // child element inside a text would raise a parse error.
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
      textos.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
  // atEnd() also turns true on a parse error, so a malformed or empty file leaves the loop quietly
  // with the texts read so far. This check tells that apart from a complete read.
  EXPECT_FALSE(xml.hasError());
  return textos;
}

// The whole text must match, not a part of it. The sought string goes through fromUtf8 because the
// category names carry accents.
bool contem(const std::vector<QString>& v, const char* s) {
  return std::find(v.begin(), v.end(), QString::fromUtf8(s)) != v.end();
}

// For each grammar, one visit to the analysis window covers an accepted sentence, the export of
// its tree and a refused sentence. The callback is queued before the click and copies what it sees
// into locals, which are checked once the click handler returns.
TEST_F(Ferramentas, CadaExemploAnalisaOMeninoCaiuDesenhaEExporta) {
  struct Caso {
    const char* arquivo;
    const char* colchetes;
    const char* na_matriz;  // a piece of the DCG arguments or the f-structure
    const char* verbal;     // a text under the verb phrase: DCG categories show their arguments
  };
  // The DCG and LFG rows expect the same bracketing; the GPSG row has one more level,
  // termo_intermediario, between sintagma_nominal and substantivo.
  const Caso casos[] = {
      {"exemplo.dcg", "(sentença (sintagma_nominal (determinante o) (substantivo menino)) (sintagma_verbal (verbo caiu)))",
       "sintagma_verbal(singular)", "singular"},
      {"exemplo.lfg", "(sentença (sintagma_nominal (determinante o) (substantivo menino)) (sintagma_verbal (verbo caiu)))",
       "'caiu<Suj>'", "sintagma_verbal"},
      {"exemplo.gps",
       "(sentença (sintagma_nominal (determinante o) (termo_intermediario (substantivo menino))) (sintagma_verbal "
       "(verbo caiu)))",
       "", "sintagma_verbal"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    gravar(pasta / caso.arquivo, exemplo(caso.arquivo));
    abrir(pasta / caso.arquivo);
    ASSERT_TRUE(janela.AnalisarFrase1->isEnabled());
    EXPECT_FALSE(janela.VerificarReducao1->isEnabled());

    const fs::path svg = pasta / (std::string("arvore_") + caso.arquivo + ".svg");
    plataforma.salvar = {qs(svg)};
    // -1 can't be a list count, so a callback that never ran, or that stopped at its first wait,
    // fails the comparison with 1 below.
    int analises = -1;
    QString colchetes, matriz, recusa;
    plataforma.nas_janelas.push_back([&](QDialog* d) {
      auto* analise = static_cast<TAnaliseForm*>(d);
      analise->campoFrase->setText("o menino caiu");
      analise->analisar();
      // The results are read only after this wait. A failed ASSERT here returns from the lambda
      // alone: the test goes on, and the checks after the click see the initial values.
      ASSERT_TRUE(esperar(*analise));
      analises = analise->listaAnalises->count();
      // item(0) is null on an empty list. With the guard, a sentence without analyses leaves
      // colchetes empty and fails the prefix check instead of crashing.
      if (analises > 0) colchetes = analise->listaAnalises->item(0)->text();
      // The side text and the rows of the matrix, when there is one, are gathered into one string,
      // so a single search serves both ways of showing the features. A row becomes attribute,
      // space, value, as in the other text.
      matriz = analise->textoLado->toPlainText();
      if (analise->matriz->matriz())
        for (const MatrizAV::Linha& l : analise->matriz->matriz()->linhas) matriz += l.atributo + " " + l.valor + "\n";
      // The export has to come before the next analysis: the file is expected to hold the tree of
      // "o menino caiu", and the refused sentence replaces what the window shows.
      analise->exportarSVG();
      analise->analisar_frase("menino o caiu");
      ASSERT_TRUE(esperar(*analise));
      recusa = analise->rotuloResumo->text();
    });
    janela.AnalisarFrase1Click();
    EXPECT_TRUE(plataforma.erros.empty()) << (plataforma.erros.empty() ? "" : plataforma.erros[0].toStdString());
    EXPECT_EQ(analises, 1);
    EXPECT_TRUE(colchetes.startsWith(QStringLiteral("1. ") + QString::fromUtf8(caso.colchetes))) << colchetes.toStdString();
    EXPECT_TRUE(matriz.contains(QString::fromUtf8(caso.na_matriz))) << matriz.toStdString();
    EXPECT_TRUE(recusa.startsWith(QString::fromUtf8("nenhuma análise"))) << recusa.toStdString();

    const std::vector<QString> textos = textos_do_svg(svg);
    for (const char* t : {"o", "menino", "caiu", caso.verbal}) EXPECT_TRUE(contem(textos, t)) << t;
    // The root is matched by its beginning, since a DCG category may be drawn with more than its
    // bare name.
    EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [](const QString& t) { return t.startsWith(QString::fromUtf8("sentença")); }));
    // Reading the grammar wrote nothing beside it.
    EXPECT_FALSE(fs::exists(pasta / "tutorial"));
    EXPECT_FALSE(fs::exists(pasta / "formalismo_gerado"));
  }
}

TEST_F(Ferramentas, GeracaoListaAsFrasesEAbreAAnaliseDeUma) {
  EXPECT_FALSE(janela.GerarFrases1->isEnabled());
  gravar(pasta / "exemplo.dcg", exemplo("exemplo.dcg"));
  abrir(pasta / "exemplo.dcg");
  std::vector<QString> frases;
  int analises_da_escolhida = -1;
  plataforma.nas_janelas.push_back([&](QDialog* d) {
    auto* geracao = static_cast<TGeracaoForm*>(d);
    // The limit of three words admits both a two-word sentence, "ela caiu", and a three-word one,
    // "o menino caiu"; the list is expected in that order.
    geracao->campoPalavras->setValue(3);
    geracao->gerar();
    ASSERT_TRUE(esperar(*geracao));
    for (int i = 0; i < geracao->listaFrases->count(); ++i) frases.push_back(geracao->listaFrases->item(i)->text());
    // Activating an item opens a second window while this callback is still running. Its handler
    // goes to the front of the queue so that it is the next one taken, and it must be in place
    // before the signal is emitted.
    plataforma.nas_janelas.push_front([&](QDialog* a) {
      auto* analise = static_cast<TAnaliseForm*>(a);
      ASSERT_TRUE(esperar(*analise));
      analises_da_escolhida = analise->listaAnalises->count();
    });
    emit geracao->listaFrases->itemActivated(geracao->listaFrases->item(0));
  });
  janela.GerarFrases1Click();
  EXPECT_TRUE(plataforma.erros.empty());
  EXPECT_EQ(frases, (std::vector<QString>{"ela caiu", "o menino caiu"}));
  EXPECT_EQ(analises_da_escolhida, 1);
  EXPECT_EQ(plataforma.janelas.back(), "Analisar frase - exemplo.dcg (DCG)");
}

// The step-by-step window shows the core's steps, walks them with its
// buttons and keys, and marks the refused LFG equation.
TEST_F(Ferramentas, PassoAPassoMostraOsPassosDoNucleoEAndaPorEles) {
  gravar(pasta / "exemplo.lfg", exemplo("exemplo.lfg"));
  abrir(pasta / "exemplo.lfg");
  // The expected values come from the core, run here on the same file and sentence, so the test
  // compares the window with the core and holds no step count of its own.
  const Sessao sessao(FonteGramatica::arquivo(pasta / "exemplo.lfg"), Formalismo::LFG);
  const PassoAPasso nucleo = sessao.passo_a_passo("o menino caiu");
  // The walk below visits n, 1, 2, n and n - 1. With at least four steps, n - 1 is 3 or more, so
  // stepping back from the end can't be mistaken for standing on step 2.
  ASSERT_GT(nucleo.carta.size(), 3u);
  std::vector<int> vistos;
  QString justificativa, arvore;
  int linhas = -1, equacoes = 0;
  plataforma.nas_janelas.push_back([&](QDialog* d) {
    auto* j = static_cast<TPassoAPassoForm*>(d);
    j->analisar_frase(QStringLiteral("o menino caiu"));
    ASSERT_TRUE(esperar(*j));
    linhas = j->listaPassos->count();
    vistos.push_back(j->passo_atual());  // the last, once the steps arrive
    j->inicio();
    vistos.push_back(j->passo_atual());
    j->proximo();
    vistos.push_back(j->passo_atual());
    // The key goes to the list, not to the window, as it would with the focus on the steps.
    // sendEvent returns after the event is handled, so the current step can be read at once.
    QKeyEvent fim(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(j->listaPassos, &fim);
    vistos.push_back(j->passo_atual());
    j->anterior();
    vistos.push_back(j->passo_atual());
    justificativa = j->rotuloJustificativa->text();
    arvore = j->rotuloArvore->text();
    // startsWith gives a bool, which adds 0 or 1: the sum counts the detail lines that begin with
    // "nó ", leaving out other lines of that list.
    for (int i = 0; i < j->listaDetalhes->count(); ++i) equacoes += j->listaDetalhes->item(i)->text().startsWith("nó ");
  });
  janela.PassoAPasso1Click();
  EXPECT_TRUE(plataforma.erros.empty());
  const int n = static_cast<int>(nucleo.carta.size());
  EXPECT_EQ(linhas, n);
  EXPECT_EQ(vistos, (std::vector<int>{n, 1, 2, n, n - 1}));
  // Steps are numbered from 1 and carta is indexed from 0. After End and one step back the window
  // stands on step n - 1, which is carta[n - 2]; with n = 10, step 9 is carta[8]. The namespace is
  // spelled out because the local variable hides the function's name.
  EXPECT_TRUE(justificativa.endsWith(QString::fromStdString(velcora::justificativa(nucleo, nucleo.carta[n - 2]))))
      << justificativa.toStdString();
  EXPECT_EQ(arvore, "Árvore parcial: " + QString::fromStdString(arvore_parcial(nucleo, n - 1)));
  EXPECT_EQ(equacoes, static_cast<int>(nucleo.equacoes.size()));
  EXPECT_EQ(plataforma.janelas.back(), "Analisar passo a passo - exemplo.lfg (LFG)");
}

TEST_F(Ferramentas, VerificacaoMostraOQueAReducaoPerdeuEAbreAAnaliseDeUmaFrase) {
  // Agreement held by arguments; the reduction to GPSG keeps the rules only.
  gravar(pasta / "concorda.dcg", crlf("s --> sn(N), sv(N).\nsn(sg) --> [ele].\nsn(pl) --> [eles].\n"
                                      "sv(sg) --> [corre].\nsv(pl) --> [correm].\n"));
  abrir(pasta / "concorda.dcg");
  EXPECT_FALSE(janela.VerificarReducao1->isEnabled());
  // This button reduces to GPSG. The command to verify is disabled before it and must be enabled
  // after it, since a verification compares the source with a reduction's result.
  janela.BitBtn3Click();
  ASSERT_TRUE(janela.VerificarReducao1->isEnabled());
  QString relatorio;
  QString aberta;
  int analises = -1;
  std::vector<QString> links;
  plataforma.nas_janelas.push_back([&](QDialog* d) {
    auto* verificacao = static_cast<TVerificacaoForm*>(d);
    // Nothing is started here: the window begins the verification by itself, and the callback just
    // waits for the report.
    ASSERT_TRUE(esperar(*verificacao));
    relatorio = verificacao->relatorio->toPlainText();
    plataforma.nas_janelas.push_front([&](QDialog* a) {
      aberta = a->windowTitle();
      auto* analise = static_cast<TAnaliseForm*>(a);
      ASSERT_TRUE(esperar(*analise));
      analises = analise->listaAnalises->count();
    });
    // The sentences are the links; the first one is clicked.
    const QString html = verificacao->relatorio->toHtml();
    // The prefix href=" has six characters, so the target starts at k + 6 and runs to the next
    // quote. With k = 100 and "linha:4", the closing quote is at 113 and the length is 113 - 100 -
    // 6 = 7.
    for (qsizetype k = html.indexOf("href=\""); k >= 0; k = html.indexOf("href=\"", k + 1))
      links.push_back(html.mid(k + 6, html.indexOf('"', k + 6) - k - 6));
    ASSERT_FALSE(links.empty());
    verificacao->abrirFrase(QUrl(links[0]));
  });
  janela.VerificarReducao1Click();
  EXPECT_TRUE(plataforma.erros.empty()) << plataforma.erros[0].toStdString();
  // The sentence's window opened after the verification window, so the verification caption is the
  // last but one.
  EXPECT_EQ(plataforma.janelas[plataforma.janelas.size() - 2], QString::fromUtf8("Verificar redução - DCG-GPSG"));
  // The source accepts "ele corre" and "eles correm". Without the arguments either pronoun goes
  // with either verb, 2 x 2 = 4 sentences, and the two extra ones are those listed.
  EXPECT_EQ(relatorio, QString::fromUtf8(
                           "Verificação da redução de DCG a GPSG\n"
                           "Com as restrições de cada formalismo\n"
                           "linguagens diferentes até 6 palavras: a fonte aceita 2 frases, o resultado 4 frases\n"
                           "aceitas só pelo resultado (2):\n"
                           "ele correm\n"
                           "(s (sn ele) (sv_TI1 (sv correm)))\n"
                           "eles corre\n"
                           "(s (sn eles) (sv_TI1 (sv corre)))\n"
                           "Esqueletos livres de contexto (restrições postas de lado)\n"
                           "mesma linguagem até 6 palavras (4 frases)"))
      << relatorio.toStdString();
  // The numbers are consecutive although a bracketed tree lies between the two sentences, so they
  // are not line positions in the plain text of the report.
  EXPECT_EQ(links, (std::vector<QString>{"linha:4", "linha:5"}));
  EXPECT_EQ(aberta, "Analisar frase - formalismo_gerado (GPSG)");
  EXPECT_EQ(analises, 1);
}

TEST_F(Ferramentas, MenuDepoisDosOutrosEOTextoNaoSalvoPerguntadoAntesDeAnalisar) {
  QStringList menus;
  for (QAction* a : janela.MainMenu1->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&Arquivo", "&Sobre", "&Fechar", "A&juda", "Fe&rramentas"}));
  EXPECT_FALSE(janela.AnalisarFrase1->isEnabled());

  gravar(pasta / "g.dcg", crlf("s --> a.\na --> [x].\n"));
  abrir(pasta / "g.dcg");
  // The new rule exists only in the editor at this point, so whether "y" is accepted shows which
  // text was analysed.
  digitar("a --> [y].\n");
  QString resumo;
  auto analisar_y = [&](QDialog* d) {
    auto* analise = static_cast<TAnaliseForm*>(d);
    analise->analisar_frase("y");
    ASSERT_TRUE(esperar(*analise));
    resumo = analise->rotuloResumo->text();
  };
  // Cancelar: nothing is shown.
  plataforma.botoes = {Botao::cancelar};
  janela.AnalisarFrase1Click();
  EXPECT_EQ(plataforma.mensagens.size(), 1u);
  EXPECT_TRUE(plataforma.janelas.empty());
  // Não: the file as it lies on disk, which lacks "y".
  plataforma.botoes = {Botao::nao};
  plataforma.nas_janelas.push_back(analisar_y);
  janela.AnalisarFrase1Click();
  EXPECT_TRUE(resumo.startsWith(QString::fromUtf8("nenhuma análise"))) << resumo.toStdString();
  // Sim: saved first, then analysed.
  plataforma.botoes = {Botao::sim};
  plataforma.nas_janelas.push_back(analisar_y);
  janela.AnalisarFrase1Click();
  EXPECT_EQ(resumo, QString::fromUtf8("1 análise"));
  EXPECT_EQ(ler(pasta / "g.dcg"), crlf("s --> a.\na --> [x].\na --> [y].\n"));
  // One question per click, three in all. Answering Não therefore doesn't discard the edit: the
  // third click still asks, and Sim still finds the rule to save.
  EXPECT_EQ(plataforma.mensagens.size(), 3u);
  EXPECT_TRUE(plataforma.erros.empty());
}

}  // namespace
}  // namespace velcora::testing
