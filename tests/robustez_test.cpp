// Hostile inputs and surroundings: a grammar that is one of the outputs,
// endless or blocking streams, extreme sizes under a memory limit, closed
// standard descriptors, outputs that are FIFOs, a full standard output, and
// what ./run builds. Most run velcora-cli through the shell, with a timeout
// and a memory limit where the fault would hang or exhaust the machine.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

// Runs `comando` with /bin/sh in `pasta`, "$CLI" naming velcora-cli and the
// standard input on /dev/null unless the command redirects it; returns the
// exit status and fills what was printed on standard error.
int sh(const std::string& comando, const fs::path& pasta, std::string* erro = nullptr) {
  PastaTemporaria temporaria;
  gravar(temporaria / "comando", comando + "\n");
  std::string linha = "cd '" + pasta.string() + "' && CLI='" VELCORA_CLI "' sh '" + (temporaria / "comando").string() +
                      "' </dev/null >/dev/null 2>'" + (temporaria / "erro").string() + "'";
  int estado = std::system(linha.c_str());
  if (erro) *erro = ler(temporaria / "erro");
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

bool contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

// One shell command of a table: its exit status and a piece of what it
// printed on standard error.
struct CasoDeComando {
  const char* nome;
  std::string comando;
  int saida;
  const char* trecho;
};

// A build under AddressSanitizer reserves terabytes of address space at
// start, so a command under `ulimit -v` cannot even start there: the memory
// bounds are checked by the ordinary build.
#ifdef VELCORA_SANITIZADORES
constexpr bool kLimiteDeMemoria = false;
#else
constexpr bool kLimiteDeMemoria = true;
#endif

// Runs the case in `pasta` and checks its status and message.
void verificar(const CasoDeComando& caso, const fs::path& pasta) {
  SCOPED_TRACE(caso.nome);
  if (!kLimiteDeMemoria && contem(caso.comando, "ulimit -v")) return;
  std::string erro;
  EXPECT_EQ(sh(caso.comando, pasta, &erro), caso.saida) << erro;
  EXPECT_TRUE(contem(erro, caso.trecho)) << erro;
}

// ---- The grammar is one of the outputs -------------------------------------

TEST(GramaticaQueEhSaida, RecusadaSemGravarNada) {
  struct {
    const char* nome;
    const char* saida;
    std::function<void(const fs::path&)> ligar;  // given the folder holding g.dcg
  } casos[] = {
      {"tutorial elo físico", "tutorial", [](const fs::path& p) { fs::create_hard_link(p / "g.dcg", p / "tutorial"); }},
      {"tutorial elo simbólico para a gramática", "tutorial",
       [](const fs::path& p) { fs::create_symlink("g.dcg", p / "tutorial"); }},
      {"gramática elo simbólico para o tutorial", "tutorial",
       [](const fs::path& p) {
         fs::rename(p / "g.dcg", p / "tutorial");
         fs::create_symlink("tutorial", p / "g.dcg");
       }},
      {"gerado elo físico", "formalismo_gerado",
       [](const fs::path& p) { fs::create_hard_link(p / "g.dcg", p / "formalismo_gerado"); }},
      {"gerado elo simbólico", "formalismo_gerado",
       [](const fs::path& p) { fs::create_symlink(p / "g.dcg", p / "formalismo_gerado"); }},
  };
  const std::string gramatica = exemplo("exemplo.dcg");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    PastaTemporaria pasta;
    gravar(pasta / "g.dcg", gramatica);
    caso.ligar(pasta.caminho());
    for (Formalismo alvo : {Formalismo::LFG, Formalismo::GPSG}) {
      DialogosRoteirizados dialogos({"sim"});
      ContextoReducao ctx(dialogos);
      ctx.pasta = pasta.caminho();
      ctx.arquivo_atual = pasta / "g.dcg";
      std::string mensagem;
      try {
        reduzir(ctx, Formalismo::DCG, alvo);
      } catch (const ErroES& e) {
        mensagem = e.what();
      }
      EXPECT_TRUE(contem(mensagem, "\"" + (pasta / "g.dcg").string() + "\" é o mesmo arquivo que \"" +
                                       (pasta / caso.saida).string() + "\""))
          << mensagem;
      EXPECT_EQ(ler(pasta / "g.dcg"), gramatica);
      const char* outra = std::string(caso.saida) == "tutorial" ? "formalismo_gerado" : "tutorial";
      EXPECT_FALSE(fs::exists(pasta / outra));
    }
    std::string erro;
    EXPECT_EQ(sh("\"$CLI\" g.dcg LFG", pasta.caminho(), &erro), 1);
    EXPECT_TRUE(contem(erro, "velcora-cli: A gramática \"g.dcg\" é o mesmo arquivo que \"" + std::string(caso.saida)))
        << erro;
    EXPECT_EQ(ler(pasta / "g.dcg"), gramatica);
  }
}

// ---- Answers read one at a time ---------------------------------------------

TEST(Respostas, LidasQuandoAPerguntaVemEFalhasNomeadas) {
  PastaTemporaria pasta;
  gravar(pasta / "g.dcg", exemplo("exemplo.dcg"));
  fs::create_directory(pasta / "pasta_de_respostas");
  fs::create_symlink("/proc/self/mem", pasta / "ilegivel");
  const CasoDeComando casos[] = {
      // Endless answers under a memory limit: read as asked, they cost nothing.
      {"sem fim", "ulimit -v 300000; yes sim | timeout 30 \"$CLI\" --respostas - g.dcg LFG", 0, ""},
      {"uma pasta", "\"$CLI\" --respostas pasta_de_respostas g.dcg LFG", 1,
       "ao ler o arquivo \"pasta_de_respostas\": é um diretório."},
      {"inexistente", "\"$CLI\" --respostas nao_ha g.dcg LFG", 1,
       "ao abrir o arquivo \"nao_ha\": arquivo ou diretório inexistente."},
      {"erro de leitura", "\"$CLI\" --respostas ilegivel g.dcg LFG", 1,
       "ao ler o arquivo \"ilegivel\": erro de entrada/saída do dispositivo."},
  };
  for (const auto& caso : casos) verificar(caso, pasta.caminho());
  // Every schema box got "sim" from the endless stream.
  std::string erro;
  ASSERT_EQ(sh("yes sim | \"$CLI\" --respostas - g.dcg LFG", pasta.caminho(), &erro), 0) << erro;
  EXPECT_TRUE(contem(ler(pasta / "formalismo_gerado"), "<sim>")) << ler(pasta / "formalismo_gerado");
}

// ---- Byte 26 and the size bound ---------------------------------------------

TEST(Byte26, FluxosParamNoPrimeiroEOTamanhoTemLimite) {
  PastaTemporaria pasta;
  const std::string gramatica = exemplo("exemplo.dcg");
  gravar(pasta / "g.dcg", gramatica);
  ASSERT_EQ(sh("\"$CLI\" g.dcg GPSG", pasta.caminho()), 0);
  const std::string esperado = ler(pasta / "formalismo_gerado");
  ASSERT_EQ(mkfifo((pasta / "fifo.dcg").c_str(), 0600), 0);
  fs::create_symlink("/dev/urandom", pasta / "aleatorio.dcg");
  fs::create_symlink("/dev/zero", pasta / "zeros.dcg");
  const CasoDeComando casos[] = {
      // The writer keeps the FIFO open long after its byte 26.
      {"FIFO", "(cat g.dcg; printf '\\032resto'; exec sleep 60) > fifo.dcg & timeout 20 \"$CLI\" fifo.dcg GPSG; "
               "r=$?; kill $!; exit $r",
       0, ""},
      {"/dev/urandom", "ulimit -v 1000000; timeout 20 \"$CLI\" aleatorio.dcg GPSG", 0, ""},
      {"/dev/zero", "ulimit -v 1000000; timeout 20 \"$CLI\" zeros.dcg GPSG", 1,
       "ao ler o arquivo \"zeros.dcg\": passa de 64 MiB sem um byte 26"},
  };
  for (const auto& caso : casos) {
    verificar(caso, pasta.caminho());
    if (std::string(caso.nome) == "FIFO") {
      EXPECT_EQ(ler(pasta / "formalismo_gerado"), esperado) << caso.nome;
    }
  }

  // Exactly the bound is read; one byte more is refused.
  gravar(pasta / "limite.dcg", "");
  fs::resize_file(pasta / "limite.dcg", std::uintmax_t{64} << 20);
  EXPECT_EQ(ler_arquivo_gramatica(pasta / "limite.dcg").size(), std::size_t{64} << 20);
  fs::resize_file(pasta / "limite.dcg", (std::uintmax_t{64} << 20) + 1);
  EXPECT_THROW(ler_arquivo_gramatica(pasta / "limite.dcg"), ErroES);
  // A byte 26 just past the bound still ends the grammar in time.
  std::string quase(std::size_t{64} << 20, ' ');
  quase += '\x1A';
  gravar(pasta / "limite.dcg", quase + "x");
  EXPECT_EQ(ler_arquivo_gramatica(pasta / "limite.dcg").size(), std::size_t{64} << 20);
}

// ---- Closed standard descriptors ---------------------------------------------

// Standard error closed: the terminal's question must not land in "tutorial".
TEST(Descritores, ErroPadraoFechadoNaoVaiParaOTutorial) {
  PastaTemporaria pasta;
  gravar(pasta / "g.dcg", exemplo("exemplo.dcg"));
  int mestre = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(mestre, 0);
  ASSERT_EQ(grantpt(mestre), 0);
  ASSERT_EQ(unlockpt(mestre), 0);
  const int terminal = open(ptsname(mestre), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  pid_t filho = fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    int nulo = open("/dev/null", O_WRONLY);
    if (nulo < 0 || chdir(pasta.caminho().c_str()) != 0) _exit(100);
    dup2(terminal, 0);
    dup2(nulo, 1);
    close(2);
    close(terminal);
    close(nulo);
    close(mestre);
    execl(VELCORA_CLI, VELCORA_CLI, "g.dcg", "LFG", static_cast<char*>(nullptr));
    _exit(101);
  }
  close(terminal);
  ASSERT_EQ(write(mestre, "n\n", 2), 2);
  int estado = 0;
  waitpid(filho, &estado, 0);
  close(mestre);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  const std::string tutorial = ler(pasta / "tutorial");
  EXPECT_FALSE(contem(tutorial, "Deseja")) << tutorial;
  EXPECT_EQ(tutorial.substr(0, 10), std::string(10, '-'));
}

// Standard input closed: "--respostas -" reads no answers, not the trace.
TEST(Descritores, EntradaPadraoFechadaNaoEhOTutorial) {
  PastaTemporaria pasta;
  gravar(pasta / "g.dcg", exemplo("exemplo.dcg"));
  std::string erro;
  EXPECT_EQ(sh("\"$CLI\" --respostas - g.dcg LFG 0<&-", pasta.caminho(), &erro), 0) << erro;
  Reducao esperado = reduzir_gramatica(Formalismo::DCG, Formalismo::LFG, exemplo("exemplo.dcg"));
  EXPECT_EQ(ler(pasta / "tutorial"), esperado.tutorial);
}

// ---- Outputs that would block, a full standard output, "--", no memory --------

TEST(Cli, SaidasQueBloqueariamSaidaCheiaFimDeOpcoesEMemoria) {
  PastaTemporaria pasta;
  gravar(pasta / "g.dcg", exemplo("exemplo.dcg"));
  gravar(pasta / "-g.dcg", exemplo("exemplo.dcg"));
  fs::create_directory(pasta / "t");
  ASSERT_EQ(mkfifo((pasta / "t" / "tutorial").c_str(), 0600), 0);
  fs::create_directory(pasta / "f");
  ASSERT_EQ(mkfifo((pasta / "f" / "formalismo_gerado").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", pasta / "zeros.dcg");
  const CasoDeComando casos[] = {
      {"tutorial FIFO", "cd t && timeout 20 \"$CLI\" ../g.dcg LFG", 1,
       "ao criar o arquivo \"tutorial\": não é um arquivo comum"},
      {"gerado FIFO", "cd f && timeout 20 \"$CLI\" ../g.dcg GPSG", 1,
       "ao criar o arquivo \"formalismo_gerado\": não é um arquivo comum"},
      {"--help em disco cheio", "\"$CLI\" --help >/dev/full", 1, "não há espaço livre no dispositivo"},
      {"--version em disco cheio", "\"$CLI\" --version >/dev/full", 1, "não há espaço livre no dispositivo"},
      {"-- encerra as opções", "\"$CLI\" -- -g.dcg LFG", 0, ""},
      {"-- antes do alvo", "\"$CLI\" g.dcg -- LFG", 0, ""},
      {"sem memória", "ulimit -v 60000; timeout 20 \"$CLI\" zeros.dcg LFG", 4, "velcora-cli: memória insuficiente.\n"},
  };
  for (const auto& caso : casos) verificar(caso, pasta.caminho());
  std::string erro;
  EXPECT_EQ(sh("\"$CLI\" --help", pasta.caminho(), &erro), 0);
  EXPECT_EQ(sh("\"$CLI\" --help | grep -q '4  memória insuficiente'", pasta.caminho()), 0);
}

// ---- Bodies of many sisters ---------------------------------------------------
// 100 rules of 99 different terms: 485,100 pairs of sisters, of which 100
// statements are kept. Building a text per pair took some 200 MB; the
// reduction to GPSG must fit where the one to LFG does.
TEST(Precedencia, CorposDeMuitasIrmasCabemNaMemoriaDaReducaoALfg) {
  PastaTemporaria pasta;
  std::string gramatica;
  for (int r = 0; r < 100; ++r) {
    gramatica += "regra" + std::to_string(r) + " -->";
    for (int t = 0; t < 99; ++t) gramatica += (t ? ", " : " ") + ("termo" + std::to_string(r * 99 + t));
    gramatica += ".\r\n";
  }
  gravar(pasta / "grande.dcg", gramatica);
  for (const char* alvo : {"LFG", "GPSG"}) {
    SCOPED_TRACE(alvo);
    std::string erro;
    const std::string limite = kLimiteDeMemoria ? "ulimit -v 80000; " : "";
    EXPECT_EQ(sh(limite + "timeout 20 \"$CLI\" grande.dcg " + alvo, pasta.caminho(), &erro), 0)
        << erro;
    if (std::string(alvo) == "GPSG") {
      EXPECT_TRUE(contem(erro, "485000 declaração(ões) de precedência além das 100 primeiras")) << erro;
    }
  }
}

// ---- ./run builds the two programs only ---------------------------------------

// ./run with stand-ins for dpkg-query, cmake and the built velcora-cli: the
// build it asks for names velcora and velcora-cli and nothing else.
TEST(Run, ConstroiApenasOsDoisProgramas) {
  PastaTemporaria pasta;
  fs::create_directory(pasta / "bin");
  fs::create_directory(pasta / "build");
  gravar(pasta / "bin" / "dpkg-query", "#!/bin/sh\necho 'install ok installed'\n");
  gravar(pasta / "bin" / "cmake", "#!/bin/sh\necho \"$*\" >> \"$REGISTRO\"\n");
  gravar(pasta / "build" / "velcora-cli", "#!/bin/sh\necho cli >> \"$REGISTRO\"\n");
  for (const char* f : {"bin/dpkg-query", "bin/cmake", "build/velcora-cli"})
    fs::permissions(pasta / f, fs::perms::owner_all);
  const fs::path raiz = fs::path(VELCORA_EXEMPLOS).parent_path();
  std::string comando = "PATH='" + (pasta / "bin").string() + "':\"$PATH\" REGISTRO='" + (pasta / "registro").string() +
                        "' VELCORA_BUILD='" + (pasta / "build").string() + "' '" + (raiz / "run").string() +
                        "' g.dcg LFG";
  std::string erro;
  ASSERT_EQ(sh(comando, pasta.caminho(), &erro), 0) << erro;
  const std::string registro = ler(pasta / "registro");
  EXPECT_TRUE(contem(registro, "--build " + (pasta / "build").string() + " -j")) << registro;
  EXPECT_TRUE(contem(registro, " --target velcora --target velcora-cli\ncli\n")) << registro;
}

}  // namespace
}  // namespace velcora::testing
