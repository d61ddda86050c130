// The golden cases (tests/golden/) through the main window: open the grammar,
// press the target's button, answer the questions from the case's script, and
// the files the window wrote must be the expected ones; then the result and
// trace windows show them under the pair's captions.
#include "store/cp1252.h"
#include "testing/golden.h"

#include "cenario.h"

namespace velcora::testing {
namespace {

// The bytes that a text window saves for a file whose lines end with CR.
std::string com_crlf(const std::string& bytes) {
  std::string resultado;
  for (char c : bytes) {
    resultado += c;
    if (c == '\r') resultado += '\n';
  }
  if (!bytes.empty() && bytes.back() != '\r') resultado += "\r\n";
  return resultado;
}

// The text that an editor shows for a Windows-1252 file whose lines end with CR.
QString como_no_editor(const std::string& bytes) {
  QString texto = QString::fromStdString(utf8(bytes)).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n'))) texto += QLatin1Char('\n');
  return texto;
}

class ReducaoPelaJanela : public Cenario, public ::testing::WithParamInterface<CasoGolden> {};

TEST_P(ReducaoPelaJanela, GravaOsArquivosEsperadosEMostraOsComAsLegendasDoPar) {
  const CasoGolden& caso = GetParam();
  const std::filesystem::path gramatica = pasta / caso.gramatica.filename().string();
  std::filesystem::copy_file(caso.gramatica, gramatica);
  abrir(gramatica);
  plataforma.roteiro.emplace(caso.respostas);
  QPushButton* botao = caso.alvo == Formalismo::DCG ? janela.BitBtn1
                      : caso.alvo == Formalismo::LFG ? janela.BitBtn2
                                                     : janela.BitBtn3;
  botao->click();
  ASSERT_TRUE(plataforma.erros.empty()) << plataforma.erros[0].toStdString();
  EXPECT_EQ(plataforma.roteiro->restantes(), 0u);  // every answer was asked for
  plataforma.roteiro.reset();
  EXPECT_EQ(estado.alvo(), caso.alvo);
  const std::string gerado = ler(pasta / "formalismo_gerado");
  const std::string tutorial = ler(pasta / "tutorial");
  EXPECT_EQ(tutorial, esperado(caso, "tutorial"));
  EXPECT_EQ(gerado, esperado(caso, "formalismo_gerado"));

  const std::string legenda_formalismo = nome_formalismo(caso.alvo);
  QString texto_mostrado;
  plataforma.nas_janelas.push_back([&](QDialog*) {
    texto_mostrado = programa.FormalismoForm->Memo1->texto();
    programa.FormalismoForm->Salvar1Click();
  });
  janela.BitBtn4->click();
  EXPECT_EQ(plataforma.janelas.back(), QString::fromStdString(legenda_formalismo));
  EXPECT_EQ(texto_mostrado, como_no_editor(gerado));
  EXPECT_EQ(ler(pasta / ("formalismo_gerado." + legenda_formalismo)), com_crlf(gerado));
  EXPECT_EQ(ler(pasta / "formalismo_gerado"), gerado);

  janela.BitBtn5->click();
  EXPECT_EQ(plataforma.janelas.back(), QString::fromStdString(nome_formalismo(caso.fonte) + "-" + legenda_formalismo));
  EXPECT_EQ(programa.TutorialForm->Memo1->texto(), como_no_editor(tutorial));
  EXPECT_TRUE(plataforma.erros.empty());
}

INSTANTIATE_TEST_SUITE_P(Golden, ReducaoPelaJanela, ::testing::ValuesIn(casos_golden()),
                         [](const auto& info) { return nome_de_teste(info.param); });

}  // namespace
}  // namespace velcora::testing
