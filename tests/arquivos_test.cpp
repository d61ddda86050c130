// The files of a reduction: reading the grammar, the checked writes of
// "tutorial" and "formalismo_gerado", failures and what they leave behind,
// the character predicates and the code page.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "store/arquivo_texto.h"
#include "store/caracteres.h"
#include "store/cp1252.h"
#include "store/tutorial.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

const std::string kInicioLeitorLfg = std::string(69, '-') + "\nEXTRAÇÃO DAS INFORMAÇÕES DA LFG\n" +
                                     std::string(69, '-') +
                                     "\n\n***** Inicialização das estruturas da metalinguagem *****\n\n";

class ReducaoComFalha : public ::testing::Test {
 protected:
  PastaTemporaria pasta;
  DialogosRoteirizados dialogos;
  ContextoReducao ctx{dialogos};
  void SetUp() override {
    ctx.pasta = pasta.caminho();
    ctx.arquivo_atual = pasta / "g.lfg";
    gravar(ctx.arquivo_atual, cr("s --> a\nx: a\n"));
  }
  // Runs the reduction expecting an I/O error; returns its message.
  std::string falhar() {
    int antes = arquivos_abertos();
    try {
      reduzir(ctx, Formalismo::LFG, Formalismo::DCG);
    } catch (const ErroES& e) {
      EXPECT_EQ(arquivos_abertos(), antes) << "a failed reduction left a file open";
      return e.what();
    }
    ADD_FAILURE() << "no error";
    return "";
  }
};

TEST_F(ReducaoComFalha, GramaticaInexistente) {
  ctx.arquivo_atual = pasta / "novo";
  std::string mensagem = falhar();
  EXPECT_NE(mensagem.find("novo"), std::string::npos);
  EXPECT_NE(mensagem.find("inexistente"), std::string::npos);
  // The trace keeps what was written before the failure.
  EXPECT_EQ(ler(pasta / "tutorial"), cr(kInicioLeitorLfg));
  // Every file was released: the next reduction rewrites "tutorial".
  ctx.arquivo_atual = pasta / "g.lfg";
  reduzir(ctx, Formalismo::LFG, Formalismo::DCG);
  EXPECT_EQ(ler(pasta / "formalismo_gerado"), cr("s --> a.\n\na --> [x]."));
}

TEST_F(ReducaoComFalha, PastaSemTutorial) {
  ctx.pasta = pasta / "nao_existe";
  EXPECT_NE(falhar().find("tutorial"), std::string::npos);
}

TEST_F(ReducaoComFalha, FormalismoGeradoEhUmaPasta) {
  fs::create_directory(pasta / "formalismo_gerado");
  std::string mensagem = falhar();
  EXPECT_NE(mensagem.find("formalismo_gerado"), std::string::npos);
  std::string tutorial = ler(pasta / "tutorial");
  EXPECT_EQ(tutorial.substr(tutorial.size() - 2 - 44), std::string(44, '-') + "\r\r");
}

TEST_F(ReducaoComFalha, DiscoCheio) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  fs::create_symlink("/dev/full", pasta / "formalismo_gerado");
  EXPECT_NE(falhar().find("espaço"), std::string::npos);
}

TEST(Arquivos, DuasReducoesSeguidasGuardamSoASegunda) {
  PastaTemporaria pasta;
  DialogosRoteirizados dialogos;
  ContextoReducao ctx(dialogos);
  ctx.pasta = pasta.caminho();
  ctx.arquivo_atual = pasta / "g.lfg";
  gravar(ctx.arquivo_atual, exemplo("exemplo.lfg"));
  reduzir(ctx, Formalismo::LFG, Formalismo::DCG);
  gravar(ctx.arquivo_atual, cr("s --> a\n"));
  reduzir(ctx, Formalismo::LFG, Formalismo::DCG);
  // Nothing of the first grammar is left in the store, in either file.
  Reducao so_a_segunda = reduzir_gramatica(Formalismo::LFG, Formalismo::DCG, cr("s --> a\n"));
  EXPECT_EQ(descrever_regras(ctx.armazem), "s | a\n");
  EXPECT_EQ(ler(pasta / "formalismo_gerado"), so_a_segunda.gerado);
  EXPECT_EQ(ler(pasta / "tutorial"), so_a_segunda.tutorial);
  EXPECT_EQ(ctx.armazem.lexico(1).item, "");
  EXPECT_EQ(ctx.armazem.regras(2, 1).categoria, "");
  EXPECT_FALSE(ctx.armazem.regras(1, 2).pre_terminal);
}

TEST(Arquivos, ArmazemForaDaTabelaEhErroDeProgramacao) {
  Armazem armazem;
  EXPECT_THROW(armazem.regras(0, 1), std::out_of_range);
  EXPECT_THROW(armazem.regras(1, 101), std::out_of_range);
  EXPECT_THROW(armazem.lexico(101), std::out_of_range);
  armazem.regras(100, 100).categoria = "x";  // the last slot is inside
  EXPECT_EQ(armazem.num_termos(100), 0);
}

// Saving over a file the user already has: a failure leaves the old version.
TEST(GravarArquivo, FalhaNoMeioGuardaAVersaoAnterior) {
  PastaTemporaria pasta;
  gravar(pasta / "g.lfg", "antigo\r\n");
  rlimit antes{};
  getrlimit(RLIMIT_FSIZE, &antes);
  rlimit pequeno = antes;
  pequeno.rlim_cur = 1000;  // a write past 1000 bytes fails, as on a full disk
  auto sinal = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &pequeno);
  std::string mensagem;
  try {
    gravar_arquivo(pasta / "g.lfg", std::string(5000, 'x'));
  } catch (const ErroES& e) {
    mensagem = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, sinal);
  EXPECT_NE(mensagem.find((pasta / "g.lfg").string() + "\""), std::string::npos) << mensagem;
  EXPECT_EQ(ler(pasta / "g.lfg"), "antigo\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 1);
}

// A save never writes over the file in place, where a failure would leave it
// empty: a name too long to take the suffix of the new file is cut, and a
// folder where no new file can be made fails the save before anything is
// written. The previous version stays whole, and nothing else is left.
TEST(GravarArquivo, NuncaGravaNoLugarDoArquivoAnterior) {
  struct {
    const char* nome;
    // The file saved over (holding its previous version), or empty when this
    // system cannot show the case.
    std::function<fs::path(const PastaTemporaria&)> preparar;
    const char* na_mensagem;
  } casos[] = {
      // 250 bytes: with ".velcora-" and 12 letters the name would pass 255.
      {"nome_de_250_bytes",
       [](const PastaTemporaria& p) {
         const fs::path alvo = p / (std::string(247, 'a') + ".pl");
         gravar(alvo, "anterior\n");
         return alvo;
       },
       "arquivo grande demais"},
      // No file can be created in /proc, not even by root; this one is writable.
      {"pasta_onde_nada_se_cria",
       [](const PastaTemporaria&) { return fs::exists("/proc/self/comm") ? fs::path("/proc/self/comm") : fs::path(); },
       "não pôde ser criado na mesma pasta"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    PastaTemporaria pasta;
    const fs::path alvo = caso.preparar(pasta);
    if (alvo.empty()) continue;
    const std::string anterior = ler(alvo);
    // Any write past 1000 bytes fails, as on a full disk.
    rlimit antes{};
    getrlimit(RLIMIT_FSIZE, &antes);
    rlimit pequeno = antes;
    pequeno.rlim_cur = 1000;
    auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &pequeno);
    std::string mensagem;
    try {
      gravar_arquivo(alvo, std::string(5000, 'x'));
    } catch (const ErroES& e) {
      mensagem = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    EXPECT_NE(mensagem.find("ao gravar o arquivo \"" + alvo.string() + "\": "), std::string::npos) << mensagem;
    EXPECT_NE(mensagem.find(caso.na_mensagem), std::string::npos) << mensagem;
    EXPECT_EQ(ler(alvo), anterior);
    if (alvo.parent_path() == pasta.caminho()) {
      EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 1);
    }
  }
}

// A symbolic link is followed to the end of its chain as the system follows
// it, without making the path absolute, and stays a link; a link to a file
// that is missing creates that file; a cycle of links is an error that
// changes nothing.
TEST(GravarArquivo, ElosSimbolicosSaoSeguidos) {
  struct {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> elos;  // link, its target
    const char* gravado;  // the file that receives the bytes; empty: an error
  } casos[] = {
      {"elo_para_arquivo_que_falta", {{"l.pl", "falta.pl"}}, "falta.pl"},
      {"corrente_entre_pastas", {{"l.pl", "d/m.pl"}, {"d/m.pl", "../alvo.pl"}}, "alvo.pl"},
      {"ciclo", {{"l.pl", "m.pl"}, {"m.pl", "l.pl"}}, ""},
      {"elo_para_si_mesmo", {{"l.pl", "l.pl"}}, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    PastaTemporaria pasta;
    fs::create_directory(pasta / "d");
    for (const auto& [elo, alvo] : caso.elos) fs::create_symlink(alvo, pasta / elo);
    std::string mensagem;
    try {
      gravar_arquivo(pasta / "l.pl", "novo");
    } catch (const ErroES& e) {
      mensagem = e.what();
    }
    for (const auto& [elo, alvo] : caso.elos) {
      EXPECT_TRUE(fs::is_symlink(pasta / elo)) << elo;
      EXPECT_EQ(fs::read_symlink(pasta / elo), alvo) << elo;
    }
    if (*caso.gravado) {
      EXPECT_EQ(mensagem, "");
      EXPECT_EQ(ler(pasta / caso.gravado), "novo");
    } else {
      EXPECT_NE(mensagem.find("ao gravar o arquivo \"" + (pasta / "l.pl").string() + "\": elos simbólicos demais"),
                std::string::npos)
          << mensagem;
    }
  }
}

TEST(GravarArquivo, ElosPermissoesEDispositivos) {
  PastaTemporaria pasta;
  gravar(pasta / "alvo.dcg", "a");
  fs::permissions(pasta / "alvo.dcg", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("alvo.dcg", pasta / "elo.dcg");
  gravar_arquivo(pasta / "elo.dcg", "novo");
  EXPECT_TRUE(fs::is_symlink(pasta / "elo.dcg"));
  EXPECT_EQ(ler(pasta / "alvo.dcg"), "novo");
  EXPECT_EQ(fs::status(pasta / "alvo.dcg").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  if (fs::exists("/dev/full")) {
    fs::create_symlink("/dev/full", pasta / "cheio.dcg");
    EXPECT_THROW(gravar_arquivo(pasta / "cheio.dcg", "x"), ErroES);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
}

// The file a save writes first is created anew, never opened: a link planted
// where an older version wrote it (or anywhere) is left alone, and what is
// left in the folder is the saved file only. A new file gets the mode of any
// new file (0666 less the umask), a replaced one keeps its own.
TEST(GravarArquivo, TemporarioCriadoSoParaASalvaComOModoCerto) {
  PastaTemporaria pasta;
  gravar(pasta / "vitima.txt", "intacta");
  fs::create_symlink("vitima.txt", pasta / "out.pl.velcora-salvando");
  const mode_t umask_antes = ::umask(027);
  gravar_arquivo(pasta / "out.pl", "novo");
  const auto modo_novo = fs::status(pasta / "out.pl").permissions();
  gravar(pasta / "velho.pl", "velho");
  fs::permissions(pasta / "velho.pl", fs::perms::owner_read | fs::perms::owner_write);
  gravar_arquivo(pasta / "velho.pl", "substituido");
  ::umask(umask_antes);

  EXPECT_EQ(ler(pasta / "vitima.txt"), "intacta");
  EXPECT_FALSE(fs::is_symlink(pasta / "out.pl"));
  EXPECT_EQ(ler(pasta / "out.pl"), "novo");
  EXPECT_EQ(modo_novo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ler(pasta / "velho.pl"), "substituido");
  EXPECT_EQ(fs::status(pasta / "velho.pl").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  int arquivos = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta.caminho())) ++arquivos;
  EXPECT_EQ(arquivos, 4);  // the victim, the planted link, out.pl, velho.pl

  // Two files created for one target never share a name.
  Temporario a = criar_temporario_ao_lado(pasta / "x", std::nullopt);
  Temporario b = criar_temporario_ao_lado(pasta / "x", std::nullopt);
  std::fclose(a.arquivo);
  std::fclose(b.arquivo);
  EXPECT_NE(a.nome, b.nome);
  EXPECT_EQ(a.nome.parent_path(), pasta.caminho());
}

TEST(Caracteres, Predicados) {
  for (char c : std::string("AZaz09_")) EXPECT_TRUE(eh_identificador(c)) << c;
  for (char c : std::string("- \r.<") + cp1252("çú")) EXPECT_FALSE(eh_identificador(c)) << int(c);
  EXPECT_FALSE(contem_caractere('<', ""));
  EXPECT_TRUE(contem_caractere('<', "a<b"));
}

TEST(CodigoDePagina, TodoByteSobreviveAIdaEVolta) {
  std::string todos;
  for (int b = 1; b < 256; ++b) todos += static_cast<char>(b);
  EXPECT_EQ(cp1252(utf8(todos)), todos);
  EXPECT_EQ(cp1252("EXTRAÇÃO €"), "EXTRA\xC7\xC3O \x80");
  EXPECT_EQ(cp1252("日本"), "??");
  EXPECT_TRUE(eh_utf8_valido("ação"));
  EXPECT_FALSE(eh_utf8_valido(cp1252("ação")));
  EXPECT_FALSE(eh_utf8_valido("\xC0\xAF"));  // overlong "/"
}

TEST(Dialogos, RespostasRoteirizadas) {
  DialogosRoteirizados d({"SIM", "sim?", "texto é", "<cancelar>", ""});
  EXPECT_EQ(d.MessageDlg("p", TipoMensagem::informacao, {Botao::sim, Botao::nao}), Botao::sim);
  EXPECT_EQ(d.MessageDlg("p", TipoMensagem::informacao, {Botao::ok, Botao::cancelar}), Botao::cancelar);
  EXPECT_EQ(d.InputBox("t", "p", "padrão"), cp1252("texto é"));
  EXPECT_EQ(d.InputBox("t", "p", "padrao"), "padrao");
  EXPECT_EQ(d.InputBox("t", "p", "padrao"), "");
  // Out of answers: No, and Cancel.
  EXPECT_EQ(d.MessageDlg("p", TipoMensagem::informacao, {Botao::sim, Botao::nao}), Botao::nao);
  EXPECT_EQ(d.InputBox("t", "p", "padrao"), "padrao");
  EXPECT_EQ(d.perguntas().size(), 7u);
}

}  // namespace
}  // namespace velcora::testing
