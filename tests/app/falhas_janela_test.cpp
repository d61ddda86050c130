// The main window when a file cannot be opened or saved: one error box naming
// the file, the state that a failed Open or Save leaves, every file released,
// and the program going on.
#include <filesystem>

#include "cenario.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

class FalhasNaJanela : public Cenario {
 protected:
  // The error box's text, expected alone, naming `arquivo` and the cause.
  void espera_um_erro(const fs::path& arquivo, const char* causa) {
    ASSERT_EQ(plataforma.erros.size(), 1u);
    const QString& erro = plataforma.erros[0];
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro de entrada/saída ao "))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(qs(arquivo))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QString::fromUtf8(causa))) << erro.toStdString();
  }
};

struct Ilegivel {
  const char* nome;
  const char* causa;
  // Makes `arquivo` a file that cannot be read; false when this system cannot.
  bool (*preparar)(const fs::path& arquivo);
};

const Ilegivel kIlegiveis[] = {
    {"inexistente", "inexistente", [](const fs::path&) { return true; }},
    {"pasta", "é um diretório", [](const fs::path& a) { return fs::create_directory(a); }},
    // Permission bits do not stop root; a read the device refuses does.
    {"dispositivo", "erro de entrada/saída",
     [](const fs::path& a) {
       if (!fs::exists("/proc/self/mem")) return false;
       fs::create_symlink("/proc/self/mem", a);
       return true;
     }},
};

// After a completed reduction, an Open that fails names the chosen file and
// changes nothing: the grammar, its text, the target, the label and every
// command's state stay, "&Exibir" and "&Tutorial" included.
TEST_F(FalhasNaJanela, AbrirQueFalhaDepoisDeUmaReducao) {
  for (const Ilegivel& caso : kIlegiveis) {
    SCOPED_TRACE(caso.nome);
    plataforma.erros.clear();
    gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
    abrir(pasta / "g.lfg");
    janela.BitBtn1Click();
    ASSERT_EQ(estado.alvo(), Formalismo::DCG);
    const QString texto = janela.Memo1->texto();
    const std::string antes = habilitados();
    ASSERT_EQ(antes, "Memo1 Salvar1 SalvarComo1 BitBtn1 BitBtn3 BitBtn4 BitBtn5");

    const fs::path escolhido = pasta / (std::string("ilegivel_") + caso.nome + ".gps");
    if (!caso.preparar(escolhido)) continue;
    const int abertos = arquivos_abertos();
    abrir(escolhido);
    espera_um_erro(escolhido, caso.causa);
    EXPECT_EQ(arquivos_abertos(), abertos);
    EXPECT_EQ(estado.alvo(), Formalismo::DCG);
    EXPECT_EQ(estado.arquivo(), pasta / "g.lfg");
    EXPECT_EQ(estado.fonte(), Formalismo::LFG);
    EXPECT_EQ(janela.Label1->text(), "LFG");
    EXPECT_EQ(janela.Memo1->texto(), texto);
    EXPECT_EQ(habilitados(), antes);
    // The files of the last reduction are still there to be shown.
    EXPECT_EQ(ler(pasta / "formalismo_gerado").substr(0, 9), "sentena -");
  }
}

// A save that meets a full disk: the error names the file, the name keeps its
// extension, the editor keeps its text and Save stays at hand; once there is
// room, the same command saves.
TEST_F(FalhasNaJanela, SalvarEmDiscoCheio) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  novo(0);
  digitar("s --> a.");
  fs::create_symlink("/dev/full", pasta / "novo.dcg");
  const std::string antes = habilitados();
  const int abertos = arquivos_abertos();
  plataforma.botoes = {Botao::sim};  // replace it
  janela.Salvar1Click();
  espera_um_erro(pasta / "novo.dcg", "não há espaço livre no dispositivo");
  EXPECT_EQ(arquivos_abertos(), abertos);
  EXPECT_EQ(estado.arquivo(), pasta / "novo.dcg");
  EXPECT_EQ(estado.fonte(), Formalismo::DCG);
  EXPECT_EQ(janela.Memo1->texto(), "s --> a.");
  EXPECT_EQ(habilitados(), antes);

  fs::remove(pasta / "novo.dcg");
  janela.Salvar1Click();
  EXPECT_EQ(plataforma.erros.size(), 1u);
  EXPECT_EQ(ler(pasta / "novo.dcg"), "s --> a.\r\n");
}

// Save As that fails keeps the grammar's file as it was, untouched, and the
// next reduction reduces that file.
TEST_F(FalhasNaJanela, SalvarComoQueFalhaMantemOArquivoAnterior) {
  const std::string bytes = exemplo("exemplo.dcg");
  gravar(pasta / "g.dcg", bytes);
  abrir(pasta / "g.dcg");
  fs::create_directory(pasta / "copia.dcg");
  plataforma.salvar.push_back(qs(pasta / "copia"));
  plataforma.botoes = {Botao::sim};  // replace it
  const int abertos = arquivos_abertos();
  janela.SalvarComo1Click();
  espera_um_erro(pasta / "copia.dcg", "é um diretório");
  EXPECT_EQ(arquivos_abertos(), abertos);
  EXPECT_EQ(estado.arquivo(), pasta / "g.dcg");
  EXPECT_EQ(ler(pasta / "g.dcg"), bytes);

  janela.BitBtn2Click();
  EXPECT_EQ(plataforma.erros.size(), 1u);
  EXPECT_EQ(estado.alvo(), Formalismo::LFG);
}

// A reduction whose output cannot be written: the error box, the target and
// the buttons as they were, the grammar on disk as the user saved it.
TEST_F(FalhasNaJanela, ReducaoComDiscoCheioNaoMudaOEstadoNemAGramatica) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const std::string bytes = exemplo("exemplo.gps");
  gravar(pasta / "g.gps", bytes);
  abrir(pasta / "g.gps");
  fs::create_symlink("/dev/full", pasta / "formalismo_gerado");
  const std::string antes = habilitados();
  const int abertos = arquivos_abertos();
  janela.BitBtn1Click();
  espera_um_erro(pasta / "formalismo_gerado", "não há espaço livre no dispositivo");
  EXPECT_EQ(arquivos_abertos(), abertos);
  EXPECT_EQ(estado.alvo(), std::nullopt);
  EXPECT_EQ(habilitados(), antes);
  EXPECT_EQ(ler(pasta / "g.gps"), bytes);
}

}  // namespace
}  // namespace velcora::testing
