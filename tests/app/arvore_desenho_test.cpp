// The tree drawing: its layout as a linguist expects it, and the SVG and PNG
// exports read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <map>

#include "app/arvore_desenho.h"
#include "store/arquivo_texto.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

NoDesenho lex(const char* categoria, const char* palavra, const char* tracos = "") {
  return NoDesenho{QString::fromUtf8(categoria), QString::fromUtf8(palavra), QString::fromUtf8(tracos), {}};
}

NoDesenho no(const char* categoria, std::vector<NoDesenho> filhos) {
  return NoDesenho{QString::fromUtf8(categoria), {}, {}, std::move(filhos)};
}

// "o menino caiu" as the help's grammars analyse it.
NoDesenho o_menino_caiu() {
  return no("sentença", {no("sintagma_nominal", {lex("determinante", "o"), lex("substantivo", "menino")}),
                         no("sintagma_verbal", {lex("verbo", "caiu")})});
}

struct Caso {
  const char* nome;
  NoDesenho arvore;
  std::vector<QString> palavras;
};

std::vector<Caso> casos() {
  return {
      {"o menino caiu", o_menino_caiu(), {"o", "menino", "caiu"}},
      // Lexical categories at depths 1 and 3: the words still share a line.
      {"profundidades diferentes",
       no("s", {no("a", {no("b", {lex("c", "longe")})}), lex("d", "perto")}),
       {"longe", "perto"}},
      // A label much wider than its only child, beside a sibling.
      {"rótulo largo",
       no("s", {no("categoria_de_nome_muito_comprido", {lex("x", "w")}), lex("y", "z")}),
       {"w", "z"}},
      // GPSG: the entry's features under its word.
      {"traços", no("s", {lex("substantivo", "menino", "[[+N][-V][SUBCAT 1]]")}), {"menino"}},
      {"só a raiz", lex("pronome", "ela"), {"ela"}},
  };
}

std::vector<DesenhoArvore::Texto> do_tipo(const DesenhoArvore& d, DesenhoArvore::Tipo tipo) {
  std::vector<DesenhoArvore::Texto> t;
  for (const auto& x : d.textos)
    if (x.tipo == tipo) t.push_back(x);
  return t;
}

TEST(ArvoreDesenho, PalavrasNumaLinhaDeBaseEmOrdemSemSobreposicao) {
  const QFont fonte = QApplication::font();
  for (const Caso& caso : casos()) {
    SCOPED_TRACE(caso.nome);
    const DesenhoArvore d = dispor_arvore(caso.arvore, fonte);
    const QRectF area(QPointF(0, 0), d.tamanho);

    // The words, left to right in the sentence's order, on one baseline,
    // below every category.
    const auto palavras = do_tipo(d, DesenhoArvore::Tipo::palavra);
    ASSERT_EQ(palavras.size(), caso.palavras.size());
    for (size_t i = 0; i < palavras.size(); ++i) {
      EXPECT_EQ(palavras[i].texto, caso.palavras[i]);
      EXPECT_EQ(palavras[i].caixa.top(), palavras[0].caixa.top());
      if (i > 0) {
        EXPECT_LT(palavras[i - 1].caixa.right(), palavras[i].caixa.left());
      }
    }
    for (const auto& c : do_tipo(d, DesenhoArvore::Tipo::categoria))
      EXPECT_LT(c.caixa.bottom(), palavras[0].caixa.top()) << c.texto.toStdString();

    // Nothing overlaps, and everything is inside the drawing.
    for (size_t i = 0; i < d.textos.size(); ++i) {
      EXPECT_TRUE(area.contains(d.textos[i].caixa)) << d.textos[i].texto.toStdString();
      for (size_t j = i + 1; j < d.textos.size(); ++j)
        EXPECT_FALSE(d.textos[i].caixa.intersects(d.textos[j].caixa))
            << d.textos[i].texto.toStdString() << " / " << d.textos[j].texto.toStdString();
    }
    for (const QLineF& l : d.linhas) {
      EXPECT_TRUE(area.contains(l.p1()) && area.contains(l.p2()));
      EXPECT_LT(l.p1().y(), l.p2().y());  // from a node down to a child
    }
  }
}

TEST(ArvoreDesenho, CadaCategoriaLigadaAosSeusFilhosEPorCimaDeles) {
  const DesenhoArvore d = dispor_arvore(o_menino_caiu(), QApplication::font());
  std::map<QString, QRectF> caixa;
  for (const auto& t : d.textos) caixa[t.texto] = t.caixa;
  // A line leaves the bottom of the node's label and reaches the top of the
  // child's label or word, both centred.
  auto ligados = [&](const char* pai, const char* filho) {
    const QRectF a = caixa.at(QString::fromUtf8(pai)), b = caixa.at(QString::fromUtf8(filho));
    for (const QLineF& l : d.linhas)
      if (std::abs(l.p1().x() - a.center().x()) < 0.01 && l.p1().y() > a.bottom() && l.p1().y() - a.bottom() < 5 &&
          std::abs(l.p2().x() - b.center().x()) < 0.01 && l.p2().y() < b.top() && b.top() - l.p2().y() < 5)
        return true;
    return false;
  };
  const std::pair<const char*, const char*> arestas[] = {
      {"sentença", "sintagma_nominal"}, {"sentença", "sintagma_verbal"}, {"sintagma_nominal", "determinante"},
      {"sintagma_nominal", "substantivo"}, {"sintagma_verbal", "verbo"}, {"determinante", "o"},
      {"substantivo", "menino"}, {"verbo", "caiu"}};
  for (auto [pai, filho] : arestas) EXPECT_TRUE(ligados(pai, filho)) << pai << " -> " << filho;
  EXPECT_EQ(d.linhas.size(), std::size(arestas));
  // A parent stands between its first and last child.
  EXPECT_GT(caixa.at("sintagma_nominal").center().x(), caixa.at("o").center().x());
  EXPECT_LT(caixa.at("sintagma_nominal").center().x(), caixa.at("menino").center().x());
}

// The SVG's texts with the y of each.
std::vector<std::pair<QString, QString>> textos_do_svg(const std::filesystem::path& arquivo) {
  QFile f(QString::fromStdString(arquivo.string()));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  std::vector<std::pair<QString, QString>> textos;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
      QString y = xml.attributes().value("y").toString();
      textos.emplace_back(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(), y);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return textos;
}

TEST(ArvoreDesenho, SvgExportadoTemAsCategoriasEAsPalavrasNumaLinha) {
  PastaTemporaria pasta;
  exportar_svg(o_menino_caiu(), nullptr, QApplication::font(), pasta / "arvore.svg");
  const auto textos = textos_do_svg(pasta / "arvore.svg");
  std::vector<QString> lidos;
  std::map<QString, QString> y;
  for (const auto& [t, yy] : textos) {
    lidos.push_back(t);
    y[t] = yy;
  }
  for (const char* esperado : {"sentença", "sintagma_nominal", "sintagma_verbal", "determinante", "substantivo",
                               "verbo", "o", "menino", "caiu"})
    EXPECT_NE(std::find(lidos.begin(), lidos.end(), QString::fromUtf8(esperado)), lidos.end()) << esperado;
  EXPECT_EQ(lidos.size(), 9u);
  EXPECT_FALSE(y["o"].isEmpty());
  EXPECT_EQ(y["o"], y["menino"]);
  EXPECT_EQ(y["o"], y["caiu"]);
  EXPECT_NE(y["o"], y["verbo"]);
}

// S --> S<(i A)=!> S<(i B)=!> over "a a a a a a" in miniature: nodes and
// matrices numbered past 9, nested, under one-letter attributes.
MatrizAV matriz_numerada(int primeiro) {
  auto folha = [](int k) { return MatrizAV{k, {{"P", "a", {}, false}}}; };
  return MatrizAV{1, {{"A", {}, {folha(primeiro)}, false}, {"B", {}, {folha(primeiro + 1)}, false}}};
}

NoDesenho arvore_numerada(int primeiro) {
  NoDesenho s = no("S", {no("S", {lex("X", "a")}), no("S", {lex("X", "a")})});
  s.indice = 1;
  s.filhos[0].indice = primeiro;
  s.filhos[1].indice = primeiro + 1;
  return s;
}

// Nothing of a matrix covers anything else, whatever the width of its
// indices; each index stands left of its bracket.
TEST(MatrizDesenho, IndicesDeVariosAlgarismosNaoCobremOsAtributos) {
  for (int primeiro : {2, 10, 100, 10000}) {
    SCOPED_TRACE(primeiro);
    const DesenhoMatriz d = dispor_matriz(matriz_numerada(primeiro), QApplication::font());
    for (size_t i = 0; i < d.textos.size(); ++i)
      for (size_t j = i + 1; j < d.textos.size(); ++j)
        EXPECT_FALSE(d.textos[i].caixa.intersects(d.textos[j].caixa))
            << d.textos[i].texto.toStdString() << " / " << d.textos[j].texto.toStdString();
    for (const DesenhoMatriz::Texto& t : d.textos) {
      if (t.tipo != DesenhoMatriz::Tipo::indice) continue;
      for (const DesenhoMatriz::Caixa& c : d.caixas)
        if (c.indice == t.texto.toInt()) {
          EXPECT_LE(t.caixa.right(), c.area.left()) << t.texto.toStdString();
        }
    }
  }
}

// A text of the SVG as a viewer places it: the span it takes on its line,
// from its anchor and the width it is held to.
struct TextoSvg {
  QString texto;
  qreal esquerda, direita, topo, fundo;
};

std::vector<TextoSvg> textos_posicionados(const std::filesystem::path& arquivo) {
  QFile f(QString::fromStdString(arquivo.string()));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  std::vector<TextoSvg> textos;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text")) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const qreal x = a.value("x").toDouble(), y = a.value("y").toDouble(), tamanho = a.value("font-size").toDouble();
    const qreal largura = a.value("textLength").toDouble();
    EXPECT_GT(largura, 0);
    EXPECT_EQ(a.value("lengthAdjust"), QLatin1String("spacingAndGlyphs"));
    const qreal esquerda = a.value("text-anchor") == QLatin1String("middle") ? x - largura / 2 : x;
    textos.push_back({xml.readElementText(), esquerda, esquerda + largura, y - 0.75 * tamanho, y});
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return textos;
}

// In the exported SVG no two texts meet, whatever font the viewer has: each
// is anchored and held to its width, so an index cannot drift into its
// category or an attribute into its value.
TEST(ArvoreDesenho, SvgExportadoGuardaOLugarDeCadaTextoEmQualquerFonte) {
  for (int primeiro : {2, 10, 100}) {
    SCOPED_TRACE(primeiro);
    PastaTemporaria pasta;
    const MatrizAV matriz = matriz_numerada(primeiro);
    exportar_svg(arvore_numerada(primeiro), &matriz, QApplication::font(), pasta / "figura.svg");
    const std::vector<TextoSvg> textos = textos_posicionados(pasta / "figura.svg");
    // The tree's 5 categories, 2 words and 3 indices; the matrix's 3
    // indices, 4 attributes and 2 values.
    EXPECT_EQ(textos.size(), 19u);
    for (size_t i = 0; i < textos.size(); ++i)
      for (size_t j = i + 1; j < textos.size(); ++j) {
        const TextoSvg &a = textos[i], &b = textos[j];
        const bool mesma_altura = a.topo < b.fundo && b.topo < a.fundo;
        EXPECT_FALSE(mesma_altura && a.esquerda < b.direita && b.esquerda < a.direita)
            << a.texto.toStdString() << " / " << b.texto.toStdString();
      }
  }
}

TEST(ArvoreDesenho, PngExportadoTemODesenho) {
  PastaTemporaria pasta;
  exportar_png(o_menino_caiu(), nullptr, QApplication::font(), pasta / "arvore.png");
  QImage imagem(QString::fromStdString((pasta / "arvore.png").string()));
  ASSERT_FALSE(imagem.isNull());
  const DesenhoArvore d = dispor_arvore(o_menino_caiu(), QApplication::font());
  EXPECT_GE(imagem.width(), d.tamanho.width());
  int escuros = 0;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x) escuros += qGray(imagem.pixel(x, y)) < 128;
  EXPECT_GT(escuros, 100);
}

TEST(ArvoreDesenho, ExportarNumaPastaQueNaoExisteFalhaNomeandoOArquivo) {
  PastaTemporaria pasta;
  for (auto exportar : {&exportar_svg, &exportar_png}) {
    try {
      exportar(o_menino_caiu(), nullptr, QApplication::font(), pasta / "nao_ha" / "arvore");
      ADD_FAILURE() << "sem erro";
    } catch (const ErroES& e) {
      EXPECT_NE(std::string(e.what()).find("arvore"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace velcora::testing
