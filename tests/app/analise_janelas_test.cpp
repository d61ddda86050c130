// The analysis and generation windows over analyses made by hand: what the
// user types, what is listed and drawn, and what is exported.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextBrowser>
#include <QUrl>

#include "app/analise_form.h"
#include "app/geracao_form.h"
#include "app/verificacao_form.h"
#include "plataforma_roteirizada.h"
#include "store/arquivo_texto.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

QString qs(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

NoDesenho lex(const char* c, const char* p) { return NoDesenho{c, p, {}, {}}; }

// "o menino viu a menina com o binóculo" in miniature: two attachments.
AnalisesDaFrase duas_analises() {
  NoDesenho alta{"s", {}, {}, {lex("v", "viu"), NoDesenho{"sp", {}, {}, {lex("p", "com")}}}};
  NoDesenho baixa{"s", {}, {}, {NoDesenho{"sv", {}, {}, {lex("v", "viu"), lex("p", "com")}}}};
  return {{{"(s (v viu) (sp (p com)))", alta, "s(alta)"}, {"(s (sv (v viu) (p com)))", baixa, "s(baixa)"}},
          "2 análises"};
}

class JanelaDeAnalise : public ::testing::Test {
 protected:
  JanelaDeAnalise() {
    janela.preparar("g.dcg", [this](const QString& frase) {
      frases.push_back(frase);
      if (frase == "viu com") return duas_analises();
      if (frase == "erro") throw ErroES("\"g.dcg\": arquivo ou diretório inexistente");
      return AnalisesDaFrase{{}, QString::fromUtf8("nenhuma análise: a análise para em \"") + frase + "\""};
    });
  }

  PastaTemporaria pasta;
  PlataformaRoteirizada plataforma;
  TAnaliseForm janela{plataforma, nullptr};
  std::vector<QString> frases;
};

TEST_F(JanelaDeAnalise, ListaAsAnalisesDesenhaAEscolhidaEMostraASuaMatriz) {
  EXPECT_EQ(janela.windowTitle(), "Analisar frase - g.dcg");
  EXPECT_FALSE(janela.ExportarSVG1->isEnabled());
  janela.Edit1->setText("viu com");
  janela.BitBtn1Click();
  EXPECT_EQ(frases, std::vector<QString>{"viu com"});
  EXPECT_EQ(janela.Label2->text(), QString::fromUtf8("2 análises"));
  ASSERT_EQ(janela.ListBox1->count(), 2);
  EXPECT_EQ(janela.ListBox1->item(0)->text(), "(s (v viu) (sp (p com)))");
  EXPECT_EQ(janela.ListBox1->item(1)->text(), "(s (sv (v viu) (p com)))");
  // The first is shown at once.
  ASSERT_TRUE(janela.Arvore1->arvore());
  EXPECT_EQ(janela.Arvore1->arvore()->filhos.size(), 2u);
  EXPECT_EQ(janela.Memo1->toPlainText(), "s(alta)");
  EXPECT_TRUE(janela.ExportarSVG1->isEnabled());
  EXPECT_TRUE(janela.ExportarPNG1->isEnabled());

  janela.ListBox1->setCurrentRow(1);
  EXPECT_EQ(janela.Arvore1->arvore()->filhos.size(), 1u);
  EXPECT_EQ(janela.Memo1->toPlainText(), "s(baixa)");

  // A refused sentence says why and leaves nothing to export.
  janela.analisar_frase("com viu");
  EXPECT_EQ(janela.Label2->text(), QString::fromUtf8("nenhuma análise: a análise para em \"com viu\""));
  EXPECT_EQ(janela.ListBox1->count(), 0);
  EXPECT_FALSE(janela.Arvore1->arvore());
  EXPECT_EQ(janela.Memo1->toPlainText(), "");
  EXPECT_FALSE(janela.ExportarSVG1->isEnabled());
  EXPECT_TRUE(plataforma.erros.empty());
}

TEST_F(JanelaDeAnalise, ExportaADesenhadaComAExtensaoDoFormato) {
  janela.analisar_frase("viu com");
  janela.ListBox1->setCurrentRow(1);
  plataforma.salvar = {qs(pasta / "arvore"), qs(pasta / "figura.PNG"), ""};
  janela.ExportarSVG1Click();
  janela.ExportarPNG1Click();
  janela.ExportarSVG1Click();  // cancelled
  EXPECT_TRUE(plataforma.erros.empty());

  const std::string svg = ler(pasta / "arvore.svg");
  EXPECT_NE(svg.find(">sv</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">sp</text>"), std::string::npos);  // the second analysis, not the first
  EXPECT_TRUE(QImage(qs(pasta / "figura.PNG")).width() > 0);
  EXPECT_FALSE(std::filesystem::exists(pasta / "figura.PNG.png"));
}

TEST_F(JanelaDeAnalise, FalhaApareceNaCaixaDeErroEAJanelaContinua) {
  janela.show();
  janela.analisar_frase("erro");
  ASSERT_EQ(plataforma.erros.size(), 1u);
  EXPECT_TRUE(plataforma.erros[0].contains("g.dcg"));
  EXPECT_TRUE(janela.isVisible());

  plataforma.salvar = {qs(pasta / "nao_ha" / "arvore.svg")};
  janela.analisar_frase("viu com");
  janela.ExportarSVG1Click();
  ASSERT_EQ(plataforma.erros.size(), 2u);
  EXPECT_TRUE(plataforma.erros[1].contains("arvore.svg")) << plataforma.erros[1].toStdString();

  // Esc closes it, as it closes the other secondary windows.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&janela, &esc);
  EXPECT_FALSE(janela.isVisible());
}

TEST(JanelaDeGeracao, ListaAsFrasesDoNEscolhidoEAbreAAnaliseDeUma) {
  PlataformaRoteirizada plataforma;
  TGeracaoForm janela(plataforma, nullptr);
  std::vector<int> pedidos;
  std::vector<QString> abertas;
  janela.preparar(
      "g.lfg",
      [&](int n) {
        pedidos.push_back(n);
        FrasesGeradas r;
        r.frases = {"ela caiu", "o menino caiu"};
        if (n < 3) r.frases.pop_back();
        r.resumo = QString::number(r.frases.size()) + " frase(s)";
        return r;
      },
      [&](const QString& frase) { abertas.push_back(frase); });
  EXPECT_EQ(janela.windowTitle(), "Gerar frases - g.lfg");
  janela.SpinEdit1->setValue(3);
  janela.BitBtn1Click();
  janela.SpinEdit1->setValue(2);
  janela.BitBtn1Click();
  EXPECT_EQ(pedidos, (std::vector<int>{3, 2}));
  ASSERT_EQ(janela.ListBox1->count(), 1);
  EXPECT_EQ(janela.ListBox1->item(0)->text(), "ela caiu");
  EXPECT_EQ(janela.Label2->text(), "1 frase(s)");
  emit janela.ListBox1->itemActivated(janela.ListBox1->item(0));
  EXPECT_EQ(abertas, std::vector<QString>{"ela caiu"});
}

TEST(JanelaDeVerificacao, CadaFraseAbreASuaAnaliseNaGramaticaQueAAceita) {
  PlataformaRoteirizada plataforma;
  TVerificacaoForm janela(plataforma, nullptr);
  using G = LinhaRelatorio::Gramatica;
  std::vector<std::pair<G, QString>> abertas;
  janela.mostrar("Verificar DCG-LFG",
                 {{"Só a fonte aceita (1):", "", G::nenhuma},
                  {"  o menino <caiu> & ela   (s ...)", "o menino <caiu> & ela", G::fonte},
                  {"Só o resultado aceita (1):", "", G::nenhuma},
                  {"  ela caiu", "ela caiu", G::resultado}},
                 [&](G g, const QString& frase) { abertas.emplace_back(g, frase); });
  EXPECT_EQ(janela.windowTitle(), "Verificar DCG-LFG");
  // The text as written, markup characters included.
  EXPECT_TRUE(janela.Memo1->toPlainText().contains("  o menino <caiu> & ela   (s ...)\nSó o resultado aceita (1):"));
  const QString html = janela.Memo1->toHtml();
  EXPECT_TRUE(html.contains("href=\"linha:1\"")) << html.toStdString();
  EXPECT_TRUE(html.contains("href=\"linha:3\""));
  EXPECT_FALSE(html.contains("href=\"linha:0\""));

  janela.Memo1AnchorClick(QUrl("linha:3"));
  janela.Memo1AnchorClick(QUrl("linha:1"));
  janela.Memo1AnchorClick(QUrl("linha:0"));   // a heading: nothing
  janela.Memo1AnchorClick(QUrl("linha:99"));  // out of the report: nothing
  EXPECT_EQ(abertas, (std::vector<std::pair<G, QString>>{{G::resultado, "ela caiu"}, {G::fonte, "o menino <caiu> & ela"}}));
}

}  // namespace
}  // namespace velcora::testing
