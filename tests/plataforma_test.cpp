// The operating system behind the store (store/plataforma.h): the identity of
// files through links, the temporary file created beside a destination, and
// UTF-8 names. The Windows side runs the same behaviours through velcora-cli.exe
// under wine (tests/plataformas/wine.sh).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "store/cp1252.h"
#include "store/plataforma.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

TEST(Plataforma, MesmoArquivoPorEloEPorNomeNaoPorConteudo) {
  PastaTemporaria pasta;
  gravar(pasta / "a.lfg", "x");
  gravar(pasta / "copia", "x");
  fs::create_hard_link(pasta / "a.lfg", pasta / "elo");
  fs::create_symlink(pasta / "a.lfg", pasta / "simbolico");
  EXPECT_TRUE(plataforma::mesmo_arquivo(pasta / "a.lfg", pasta / "a.lfg"));
  EXPECT_TRUE(plataforma::mesmo_arquivo(pasta / "a.lfg", pasta / "elo"));
  EXPECT_TRUE(plataforma::mesmo_arquivo(pasta / "simbolico", pasta / "elo"));
  EXPECT_FALSE(plataforma::mesmo_arquivo(pasta / "a.lfg", pasta / "copia"));
  EXPECT_FALSE(plataforma::mesmo_arquivo(pasta / "a.lfg", pasta / "falta"));
  EXPECT_FALSE(plataforma::mesmo_arquivo(pasta / "falta", pasta / "falta"));
}

// A new file each time, beside the destination, with the mode asked for (that
// of the file it will replace); the destination itself is not touched.
TEST(Plataforma, TemporarioNovoImprevisivelComOModoPedido) {
  PastaTemporaria pasta;
  const fs::path destino = pasta / "gramatica.lfg";
  std::set<fs::path> nomes;
  for (int i = 0; i < 20; ++i) {
    fs::path criado;
    plataforma::Abertura aberto = plataforma::criar_temporario(destino, 0600u, criado);
    ASSERT_NE(aberto.arquivo, nullptr) << aberto.codigo;
    EXPECT_EQ(std::fputs("ok", aberto.arquivo), 1);
    EXPECT_EQ(std::fclose(aberto.arquivo), 0);
    EXPECT_EQ(criado.parent_path(), pasta.caminho());
    EXPECT_EQ(criado.filename().string().rfind("gramatica.lfg.velcora-", 0), 0u) << criado;
    EXPECT_EQ(ler(criado), "ok");
    EXPECT_EQ(fs::status(criado).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    nomes.insert(criado);
  }
  EXPECT_EQ(nomes.size(), 20u);
  EXPECT_FALSE(fs::exists(destino));
}

// A name too long to take the suffix is cut to fit the folder's longest name,
// never inside a character, and the file is still made beside the destination.
TEST(Plataforma, TemporarioDeNomeLongoCabeNaPasta) {
  PastaTemporaria pasta;
  std::string cedilhas = "x";
  for (int i = 0; i < 127; ++i) cedilhas += "ç";  // 255 bytes, a cut at 234 lands inside a "ç"
  for (const std::string& nome : {std::string(250, 'a'), std::string(255, 'b'), cedilhas}) {
    SCOPED_TRACE(nome.size());
    fs::path criado;
    plataforma::Abertura aberto = plataforma::criar_temporario(pasta / nome, std::nullopt, criado);
    ASSERT_NE(aberto.arquivo, nullptr) << aberto.codigo;
    EXPECT_EQ(std::fclose(aberto.arquivo), 0);
    const std::string criado_nome = criado.filename().string();
    EXPECT_EQ(criado.parent_path(), pasta.caminho());
    EXPECT_LE(criado_nome.size(), 255u);
    EXPECT_TRUE(eh_utf8_valido(criado_nome)) << criado_nome;
    const size_t sufixo = criado_nome.rfind(".velcora-");
    ASSERT_NE(sufixo, std::string::npos) << criado_nome;
    EXPECT_EQ(nome.substr(0, sufixo), criado_nome.substr(0, sufixo));
    EXPECT_FALSE(fs::exists(pasta / nome));
  }
}

TEST(Plataforma, NomesUtf8IdaEVolta) {
  PastaTemporaria pasta;
  const std::string nome = "Gramáticas ção";
  const fs::path caminho = pasta.caminho() / plataforma::caminho(nome);
  gravar(caminho, "x");
  EXPECT_EQ(plataforma::texto(caminho.filename()), nome);
  EXPECT_EQ(plataforma::texto(plataforma::caminho(nome)), nome);
  int fd = plataforma::abrir_para_ler(caminho);
  ASSERT_GE(fd, 0);
  char c = 0;
  EXPECT_EQ(plataforma::ler(fd, &c, 1), 1);
  EXPECT_EQ(c, 'x');
  EXPECT_EQ(plataforma::conferir_leitura(fd), 0);
  EXPECT_EQ(plataforma::fechar(fd), 0);
}

}  // namespace
}  // namespace velcora::testing
