// velcora-cli as a user runs it: arguments, exit codes, files and messages.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

TEST(Cli, ReconheceOFormalismoPeloNomeDoArquivo) {
  PastaTemporaria pasta;
  fs::create_directory(pasta / "dados.antigos");
  struct {
    std::string arquivo;
    std::string alvo;
    int saida;
  } casos[] = {
      {"dados.antigos/g.lfg", "DCG", 0},  // dots in folders do not count
      {"g.LFG", "DCG", 0},
      {"g.Lfg", "DCG", 2},
      {"g.lfg.bak", "DCG", 2},
      {"g.gpsg", "DCG", 2},
      {"g", "DCG", 2},
      {"g.lfg", "LFG", 2},    // its own formalism
      {"g.lfg", "HPSG", 2},
  };
  for (const auto& caso : casos) {
    gravar(pasta / caso.arquivo, cr("s --> a\n"));
    std::string erro;
    EXPECT_EQ(executar_cli({caso.arquivo, caso.alvo}, pasta.caminho(), &erro), caso.saida) << caso.arquivo;
    if (caso.saida != 0) {
      EXPECT_NE(erro.find("velcora-cli:"), std::string::npos) << erro;
    }
  }
}

TEST(Cli, FalhaDeArquivoSaiComUm) {
  PastaTemporaria pasta;
  std::string erro;
  EXPECT_EQ(executar_cli({"nao_existe.lfg", "DCG"}, pasta.caminho(), &erro), 1);
  EXPECT_NE(erro.find("nao_existe.lfg"), std::string::npos) << erro;
  // "tutorial" keeps what was written before the failure.
  EXPECT_NE(ler(pasta / "tutorial").find("EXTRA"), std::string::npos);
  EXPECT_FALSE(fs::exists(pasta / "formalismo_gerado"));

  gravar(pasta / "g.lfg", cr("s --> a\n"));
  EXPECT_EQ(executar_cli({"--respostas", "nao_existe.txt", "g.lfg", "DCG"}, pasta.caminho(), &erro), 1);
}

TEST(Cli, UsoAjudaEVersao) {
  PastaTemporaria pasta;
  std::string erro;
  EXPECT_EQ(executar_cli({"--help"}, pasta.caminho()), 0);
  EXPECT_EQ(executar_cli({"--version"}, pasta.caminho()), 0);
  EXPECT_EQ(executar_cli({}, pasta.caminho(), &erro), 2);
  EXPECT_NE(erro.find("Uso:"), std::string::npos);
  EXPECT_EQ(executar_cli({"--xyz", "g.lfg", "DCG"}, pasta.caminho()), 2);
  EXPECT_EQ(executar_cli({"g.lfg"}, pasta.caminho()), 2);
}

// --prolog refuses to write over the grammar it reads, by any name of it.
TEST(Cli, PrologNaoGravaSobreAGramatica) {
  struct {
    const char* nome;
    void (*preparar)(const fs::path& pasta);
    const char* saida;
  } casos[] = {
      {"o_mesmo_nome", [](const fs::path&) {}, "g.dcg"},
      {"elo_simbolico", [](const fs::path& p) { fs::create_symlink("g.dcg", p / "l.pl"); }, "l.pl"},
      {"elo_fisico", [](const fs::path& p) { fs::create_hard_link(p / "g.dcg", p / "h.pl"); }, "h.pl"},
      {"pelo_caminho", [](const fs::path& p) { fs::create_directory(p / "d"); }, "d/../g.dcg"},
  };
  for (const auto& caso : casos) {
    PastaTemporaria pasta;
    const std::string gramatica = cr("s --> [x].\n");
    gravar(pasta / "g.dcg", gramatica);
    caso.preparar(pasta.caminho());
    std::string erro;
    EXPECT_EQ(executar_cli({"--prolog", caso.saida, "g.dcg"}, pasta.caminho(), &erro), 1) << caso.nome;
    EXPECT_NE(erro.find("mesmo arquivo"), std::string::npos) << caso.nome << ": " << erro;
    EXPECT_EQ(ler(pasta / "g.dcg"), gramatica) << caso.nome;
  }
}

TEST(Cli, LimitesExcedidosVaoParaOErroPadrao) {
  PastaTemporaria pasta;
  std::string gramatica;
  for (int j = 1; j <= 103; ++j) gramatica += "w" + std::to_string(j) + ": x\n";
  gravar(pasta / "g.lfg", cr(gramatica));
  std::string erro;
  EXPECT_EQ(executar_cli({"g.lfg", "DCG"}, pasta.caminho(), &erro), 0);
  EXPECT_EQ(erro, "velcora-cli: limite excedido: 3 linha(s) além das 100 primeiras não foram lidas\n");
}

// Runs velcora-cli in `pasta` through the shell, with `redirecoes` (say
// "> /dev/full", or "<arquivo" in place of the empty standard input) and
// `antes` as a prefix ("ulimit -v ...;"); returns the exit status and the
// standard error in `erro`.
int executar_no_shell(const std::string& antes, const std::vector<std::string>& argumentos,
                      const std::string& redirecoes, const fs::path& pasta, std::string& erro) {
  PastaTemporaria temporaria;
  std::string comando = "cd " + citar(pasta.string()) + " && " + antes + " " + citar(VELCORA_CLI);
  for (const auto& a : argumentos) comando += " " + citar(a);
  comando += " </dev/null " + redirecoes + " 2>" + citar((temporaria / "erro").string());
  const int estado = std::system(("sh -c " + citar(comando)).c_str());
  erro = ler(temporaria / "erro");
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// One reading of the command line for every mode: two modes are refused
// naming both, an option its mode does not take is refused naming both,
// --help and --version answer wherever they stand, "--" ends the options.
TEST(Cli, UmaLinhaDeComando) {
  PastaTemporaria pasta;
  const std::string gramatica = cr("s --> a.\na --> [x].\na --> [y].\n");
  gravar(pasta / "g.dcg", gramatica);
  gravar(pasta / "-g.dcg", gramatica);
  struct {
    std::vector<std::string> argumentos;
    int saida;
    const char* no_erro;  // "" when the standard error stays empty
  } casos[] = {
      {{"--prolog", "x.pl", "--gerar", "2", "g.dcg"}, 2, "as opções --prolog e --gerar não se usam juntas"},
      {{"--gerar", "2", "--analisar", "x", "g.dcg"}, 2, "as opções --gerar e --analisar não se usam juntas"},
      {{"--analisar", "x", "--passo-a-passo", "x", "g.dcg"}, 2, "--analisar e --passo-a-passo não se usam juntas"},
      {{"--passo-a-passo", "x"}, 2, "--passo-a-passo pede uma gramática, e só uma"},
      {{"--passo-a-passo", "x", "--limite", "0", "g.dcg"}, 2, "--limite pede um número de 1 em diante"},
      {{"--passo-a-passo", "x", "--limite=2", "--json", "g.dcg"}, 0, ""},
      {{"--passo-a-passo=z", "g.dcg"}, 3, ""},
      {{"--verificar", "2", "--prolog", "x.pl", "g.dcg", "LFG"}, 2, "--verificar e --prolog"},
      {{"--gerar", "2", "--gerar", "3", "g.dcg"}, 2, "--gerar foi dada mais de uma vez"},
      {{"--gerar", "2", "--respostas", "r", "g.dcg"}, 2, "a opção --respostas não se usa com --gerar"},
      {{"--json", "g.dcg", "LFG"}, 2, "a opção --json não se usa com a redução"},
      {{"--prolog", "x.pl", "--limite", "3", "g.dcg"}, 2, "a opção --limite não se usa com --prolog"},
      {{"--gerar", "2", "g.dcg", "LFG"}, 2, "--gerar pede uma gramática, e só uma"},
      {{"--gerar", "2", "g.dcg", "--help"}, 0, ""},
      {{"--analisar", "x", "--xyz", "g.dcg", "--version"}, 0, ""},
      {{"--prolog", "--help"}, 0, ""},
      {{"--gerar", "2", "--", "g.dcg"}, 0, ""},
      {{"--analisar", "x", "--", "-g.dcg"}, 0, ""},
      {{"--prolog", "o.pl", "--", "-g.dcg"}, 0, ""},
      {{"--prolog=p.pl", "g.dcg"}, 0, ""},
      {{"--verificar", "2", "--", "-g.dcg", "LFG"}, 0, ""},
      {{"--gerar=2", "--limite=1", "g.dcg"}, 0, "geração interrompida"},
      {{"--", "--help"}, 2, "informe a gramática e o formalismo alvo"},
  };
  for (const auto& caso : casos) {
    std::string erro;
    std::string descricao;
    for (const auto& a : caso.argumentos) descricao += a + " ";
    EXPECT_EQ(executar_cli(caso.argumentos, pasta.caminho(), &erro), caso.saida) << descricao << erro;
    if (*caso.no_erro) EXPECT_NE(erro.find(caso.no_erro), std::string::npos) << descricao << erro;
    else EXPECT_EQ(erro, "") << descricao;
  }
  // One usage text, which lists the exit statuses of every mode.
  std::string ajuda;
  EXPECT_EQ(executar_cli_saida("--gerar 2 --help", pasta.caminho(), ajuda), 0);
  for (const char* linha : {"--analisar \"FRASE\"", "--passo-a-passo \"FRASE\"", "--prolog ARQUIVO.pl", "--verificar N", "  1  um arquivo",
                            "  3  --analisar: a frase não tem análise (toda a busca foi feita);",
                            "     --verificar: as linguagens diferem", "  4  memória insuficiente",
                            "  6  --analisar, --gerar, --verificar: um limite"})
    EXPECT_NE(ajuda.find(linha), std::string::npos) << linha;
}

// A standard output that cannot be written is an error in every mode, the
// final flush included: exit 1, never a success.
TEST(Cli, SaidaPadraoQueFalhaEhErro) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  PastaTemporaria pasta;
  gravar(pasta / "g.lfg", cr("s --> a\na: a\nx: a\n"));
  const std::vector<std::vector<std::string>> casos = {
      {"--gerar", "5", "g.lfg"},      {"--gerar", "5", "--json", "g.lfg"}, {"--analisar", "x", "g.lfg"},
      {"--analisar", "x", "--json", "g.lfg"}, {"--verificar", "2", "g.lfg", "DCG"}, {"--help"}, {"--version"},
  };
  for (const auto& argumentos : casos) {
    std::string erro;
    EXPECT_EQ(executar_no_shell("", argumentos, "> /dev/full", pasta.caminho(), erro), 1) << argumentos[0];
    EXPECT_NE(erro.find("/dev/stdout"), std::string::npos) << argumentos[0] << ": " << erro;
  }
}

// Want of memory ends every mode the same way: "memória insuficiente", exit
// 4. The memory is capped below what reading a large grammar takes.
TEST(Cli, MemoriaInsuficienteEmTodoModo) {
#ifdef VELCORA_SANITIZADORES
  // AddressSanitizer reserves terabytes of address space at start, so no
  // command can even start under `ulimit -v`: the ordinary build checks this.
  GTEST_SKIP() << "limite de memória não se aplica sob os sanitizadores";
#endif
  PastaTemporaria pasta;
  std::string grande = "s --> a.\r";
  grande.resize(48u << 20, 'x');  // one long line, read whole before it is cut
  gravar(pasta / "g.dcg", grande);
  const std::vector<std::vector<std::string>> casos = {
      {"g.dcg", "LFG"}, {"--gerar", "3", "g.dcg"}, {"--analisar", "x", "g.dcg"},
      {"--verificar", "2", "g.dcg", "LFG"}, {"--prolog", "g.pl", "g.dcg"},
  };
  for (const auto& argumentos : casos) {
    std::string erro;
    EXPECT_EQ(executar_no_shell("ulimit -v 120000;", argumentos, ">/dev/null", pasta.caminho(), erro), 4)
        << argumentos[0] << ": " << erro;
    EXPECT_EQ(erro, "velcora-cli: memória insuficiente.\n") << argumentos[0];
  }
}

// Want of memory wherever it strikes in an analysis of many deep trees (the
// first 1000 of s --> a. a --> a., 1 to 1000 levels deep: the trees, their
// text, their JSON) ends in "memória insuficiente" and exit 4, never in an
// abort: caps from well below to just above what the command takes.
TEST(Cli, MemoriaInsuficienteAoMontarOuEscrever) {
#ifdef VELCORA_SANITIZADORES
  GTEST_SKIP() << "limite de memória não se aplica sob os sanitizadores";
#endif
  PastaTemporaria pasta;
  gravar(pasta / "g.dcg", cr("s --> a.\na --> a.\na --> [w].\n"));
  int sem_memoria = 0;
  for (int limite = 60'000; limite <= 100'000; limite += 5'000)
    for (bool json : {false, true}) {
      std::vector<std::string> argumentos{"--limite", "1000", "--analisar", "w", "g.dcg"};
      if (json) argumentos.insert(argumentos.begin(), "--json");
      std::string erro;
      const int saida = executar_no_shell("ulimit -v " + std::to_string(limite) + ";", argumentos, ">/dev/null",
                                          pasta.caminho(), erro);
      SCOPED_TRACE(std::to_string(limite) + (json ? " --json" : ""));
      if (saida == 4) {
        ++sem_memoria;
        EXPECT_EQ(erro, "velcora-cli: memória insuficiente.\n");
      } else {
        EXPECT_EQ(saida, 0) << erro;
      }
    }
  EXPECT_GT(sem_memoria, 0);
}

// --gerar writes each sentence as it is found, holding none: the 950 894
// sentences of up to three words over 98 words (11 MB of text) come out
// whole, in order, as text and as JSON, under a memory cap that all of
// them held at once would pass. The order is by length, then by bytes:
// "w10" < "w100" < "w11".
TEST(Cli, GerarEscreveCadaFraseQuandoAchada) {
#ifdef VELCORA_SANITIZADORES
  GTEST_SKIP() << "limite de memória não se aplica sob os sanitizadores";
#endif
  PastaTemporaria pasta;
  std::string gramatica = "s --> a, s.\rs --> a.\r";
  for (int k = 10; k < 108; ++k) gramatica += "a --> [w" + std::to_string(k) + "].\r";
  gravar(pasta / "g.dcg", gramatica);
  const size_t total = 98 + 98 * 98 + 98 * 98 * 98;
  auto antes = [](const std::string& a, const std::string& b) {
    const auto palavras = [](const std::string& f) { return std::count(f.begin(), f.end(), ' '); };
    return palavras(a) != palavras(b) ? palavras(a) < palavras(b) : a < b;
  };
  for (bool json : {false, true}) {
    std::vector<std::string> argumentos{"--gerar", "3", "g.dcg"};
    if (json) argumentos.insert(argumentos.begin(), "--json");
    std::string erro;
    EXPECT_EQ(executar_no_shell("ulimit -v 120000;", argumentos, ">saida.txt", pasta.caminho(), erro), 0) << erro;
    const std::string saida = ler(pasta / "saida.txt");
    std::vector<std::string> frases;
    if (json) {
      const nlohmann::json documento = nlohmann::json::parse(saida);
      EXPECT_EQ(documento["interrompida"], false);
      EXPECT_EQ(documento["comprimentos_incompletos"], nlohmann::json::array());
      for (const auto& f : documento["frases"]) frases.push_back(f.get<std::string>());
    } else {
      for (size_t k = 0, fim; k < saida.size(); k = fim + 1) {
        fim = saida.find('\n', k);
        frases.push_back(saida.substr(k, fim - k));
      }
    }
    ASSERT_EQ(frases.size(), total) << json;
    EXPECT_EQ(frases[0], "w10");
    EXPECT_EQ(frases[1], "w100");
    EXPECT_EQ(frases.back(), "w99 w99 w99");
    EXPECT_TRUE(std::is_sorted(frases.begin(), frases.end(), antes)) << json;
    EXPECT_EQ(std::adjacent_find(frases.begin(), frases.end()), frases.end()) << json;
  }
}

// --verificar reads the grammar once: from a FIFO whose writer sends the
// grammar and a byte 26 and stays open, it neither blocks nor compares
// against an empty grammar.
TEST(Cli, VerificarLeAGramaticaUmaVez) {
  PastaTemporaria pasta;
  ASSERT_EQ(::mkfifo((pasta / "g.dcg").c_str(), 0600), 0);
  const pid_t escritor = ::fork();
  if (escritor == 0) {
    const int fd = ::open((pasta / "g.dcg").c_str(), O_WRONLY);
    const std::string gramatica = "s --> a.\ra --> [x].\r\x1A";
    if (fd < 0 || ::write(fd, gramatica.data(), gramatica.size()) < 0) ::_exit(1);
    ::sleep(30);  // stays open, as a writer that goes on
    ::_exit(0);
  }
  std::string erro;
  const int saida = executar_no_shell("timeout 20", {"--verificar", "2", "g.dcg", "LFG"}, ">saida.txt",
                                      pasta.caminho(), erro);
  ::kill(escritor, SIGKILL);
  ::waitpid(escritor, nullptr, 0);
  EXPECT_EQ(saida, 0) << erro;
  EXPECT_EQ(ler(pasta / "saida.txt").find("0 frases"), std::string::npos) << ler(pasta / "saida.txt");
}

// An output that is one of the files the run reads is refused before anything
// is written, in every mode: the answers to the questions as "tutorial" or
// "formalismo_gerado" (the reduction empties both before the first
// question), and the standard output as the grammar.
TEST(Cli, SaidaQueEhUmaEntradaEhRecusada) {
  const std::string gramatica = exemplo("exemplo.dcg");
  const std::string respostas = "sim\nsubstantivo\nverbo\n";
  struct {
    std::vector<std::string> argumentos;
    const char* redirecoes;
    const char* intacto;  // the file read, which must stay as it was
    const char* esperado;
  } casos[] = {
      {{"--respostas", "tutorial", "g.dcg", "GPSG"}, "", "tutorial",
       "O arquivo de respostas \"tutorial\" é o mesmo arquivo que \"tutorial\""},
      {{"--respostas", "r", "g.dcg", "LFG"}, "", "formalismo_gerado",
       "O arquivo de respostas \"r\" é o mesmo arquivo que \"formalismo_gerado\""},
      {{"--verificar", "2", "--respostas", "-", "g.dcg", "GPSG"}, "<tutorial", "tutorial",
       "O arquivo de respostas \"/dev/stdin\" é o mesmo arquivo que \"tutorial\""},
      {{"--gerar", "3", "g.dcg"}, "1<>g.dcg", "g.dcg", "A gramática \"g.dcg\" é o mesmo arquivo que \"/dev/stdout\""},
      {{"--analisar", "ela caiu", "--json", "g.dcg"}, "1<>l.dcg", "g.dcg", "A gramática \"g.dcg\" é o mesmo arquivo"},
      {{"--verificar", "2", "g.dcg", "LFG"}, "1<>g.dcg", "g.dcg", "A gramática \"g.dcg\" é o mesmo arquivo"},
      {{"g.dcg", "LFG"}, "1<>g.dcg", "g.dcg", "A gramática \"g.dcg\" é o mesmo arquivo"},
      {{"--prolog", "p.pl", "g.dcg"}, ">>g.dcg", "g.dcg", "A gramática \"g.dcg\" é o mesmo arquivo"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.argumentos[0] + " " + caso.redirecoes);
    PastaTemporaria pasta;
    gravar(pasta / "g.dcg", gramatica);
    fs::create_symlink("g.dcg", pasta / "l.dcg");
    gravar(pasta / "tutorial", respostas);
    gravar(pasta / "formalismo_gerado", respostas);
    fs::create_symlink("formalismo_gerado", pasta / "r");
    const std::string antes = ler(pasta / caso.intacto);
    std::string erro;
    EXPECT_EQ(executar_no_shell("", caso.argumentos, caso.redirecoes, pasta.caminho(), erro), 1) << erro;
    EXPECT_NE(erro.find(caso.esperado), std::string::npos) << erro;
    EXPECT_NE(erro.find("nada foi gravado"), std::string::npos) << erro;
    EXPECT_EQ(ler(pasta / caso.intacto), antes);
    EXPECT_EQ(ler(pasta / "tutorial"), respostas) << "nothing was written";
    EXPECT_FALSE(fs::exists(pasta / "p.pl"));
  }
}

// A working folder deeper than the longest absolute path: --prolog through a
// symbolic link, to a file or to one that is missing, writes the link's
// target and the link stays a link.
TEST(Cli, PrologPorEloNumaPastaMaisFundaQueOMaiorCaminho) {
  PastaTemporaria pasta;
  gravar(pasta / "g.dcg", exemplo("exemplo.dcg"));
  // 21 folders of 200 bytes pass the 4096 bytes of the longest path.
  const std::string descer = "d=$(printf '%0200d' 0); for i in $(seq 21); do mkdir -p $d && cd -P $d || exit 9; done;";
  ASSERT_EQ(std::system(("cd " + citar(pasta.caminho().string()) + " && " + descer +
                         " printf anterior >alvo.pl && ln -s alvo.pl l.pl && ln -s falta.pl m.pl")
                            .c_str()),
            0);
  for (const char* elo : {"l.pl", "m.pl"}) {
    std::string erro;
    EXPECT_EQ(executar_no_shell(descer, {"--prolog", elo, (pasta / "g.dcg").string()}, "", pasta.caminho(), erro), 0)
        << elo << ": " << erro;
  }
  EXPECT_EQ(std::system(("cd " + citar(pasta.caminho().string()) + " && " + descer +
                         " test -L l.pl && test -L m.pl && grep -q frase alvo.pl && grep -q frase falta.pl")
                            .c_str()),
            0);
  std::system(("rm -rf " + citar((pasta / std::string(200, '0')).string())).c_str());
}

// A file-size limit (`ulimit -f`) makes a write fail, in every mode that
// writes a file: exit 1 with a message, the previous file whole, no new file
// left behind. It does not end the program by a signal.
TEST(Cli, LimiteDeTamanhoDeArquivoEhUmErro) {
  PastaTemporaria pasta;
  std::string gramatica = "s --> a.\n";
  for (int i = 0; i < 100; ++i) gramatica += "a --> [palavra" + std::to_string(i) + "].\n";
  gravar(pasta / "g.dcg", cr(gramatica));
  gravar(pasta / "p.pl", "anterior");
  struct {
    std::vector<std::string> argumentos;
    const char* redirecoes;
    const char* arquivo;
  } casos[] = {
      {{"--prolog", "p.pl", "g.dcg"}, "", "p.pl"},
      {{"g.dcg", "LFG"}, "", "tutorial"},
      {{"--help"}, ">saida.txt", "/dev/stdout"},
  };
  for (const auto& caso : casos) {
    std::string erro;
    // Within 1 block of 512 or 1024 bytes (the shell's own unit): the message fits, the output does not.
    EXPECT_EQ(executar_no_shell("ulimit -f 1;", caso.argumentos, caso.redirecoes, pasta.caminho(), erro), 1)
        << caso.argumentos[0] << ": " << erro;
    EXPECT_NE(erro.find("ao gravar o arquivo \"" + std::string(caso.arquivo) + "\": arquivo grande demais."),
              std::string::npos)
        << erro;
  }
  EXPECT_EQ(ler(pasta / "p.pl"), "anterior");
  for (const auto& entrada : fs::directory_iterator(pasta.caminho()))
    EXPECT_EQ(entrada.path().filename().string().find(".velcora-"), std::string::npos) << entrada.path();
}

// Runs velcora-cli in `pasta` with its standard output on a pipe whose reader
// has already gone, the signal of that at its default as a shell hands it
// over; returns the exit status (-1 when a signal ended it) and fills the
// standard error.
int executar_com_leitor_que_saiu(const std::vector<std::string>& argumentos, const fs::path& pasta,
                                 std::string& erro) {
  PastaTemporaria temporaria;
  const std::string arquivo_erro = (temporaria / "erro").string();
  std::vector<std::string> copia = argumentos;
  copia.insert(copia.begin(), VELCORA_CLI);
  std::vector<char*> argv;
  for (auto& a : copia) argv.push_back(a.data());
  argv.push_back(nullptr);
  int tubo[2];
  if (::pipe(tubo) != 0) return -2;
  ::close(tubo[0]);
  const pid_t filho = ::fork();
  if (filho == 0) {
    const int entrada = ::open("/dev/null", O_RDONLY);
    const int saida_de_erro = ::open(arquivo_erro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (entrada < 0 || saida_de_erro < 0 || ::dup2(entrada, 0) < 0 || ::dup2(tubo[1], 1) < 0 ||
        ::dup2(saida_de_erro, 2) < 0 || ::chdir(pasta.c_str()) != 0)
      ::_exit(126);
    ::signal(SIGPIPE, SIG_DFL);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(tubo[1]);
  int estado = 0;
  ::waitpid(filho, &estado, 0);
  erro = ler(arquivo_erro);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// A reader that closed the pipe early (`| head`) took what it wanted: every
// mode ends quietly, with the exit status and the standard error it has when
// its whole output is read.
TEST(Cli, LeitorQueFechaOPipeTerminaEmSilencio) {
  PastaTemporaria pasta;
  gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
  const std::vector<std::vector<std::string>> casos = {
      {"--help"},
      {"--version"},
      {"--gerar", "6", "g.lfg"},
      {"--gerar", "6", "--limite", "1", "--json", "g.lfg"},
      {"--analisar", "o menino caiu", "g.lfg"},
      {"--analisar", "caiu caiu", "--json", "g.lfg"},
      {"--verificar", "2", "g.lfg", "DCG"},
      {"g.lfg", "DCG"},
      {"--prolog", "p.pl", "g.lfg"},
  };
  for (const auto& argumentos : casos) {
    std::string descricao;
    for (const auto& a : argumentos) descricao += a + " ";
    std::string erro_inteira;
    std::string erro;
    const int inteira = executar_no_shell("", argumentos, ">/dev/null", pasta.caminho(), erro_inteira);
    EXPECT_EQ(executar_com_leitor_que_saiu(argumentos, pasta.caminho(), erro), inteira) << descricao << erro;
    EXPECT_EQ(erro, erro_inteira) << descricao;
  }
}

}  // namespace
}  // namespace velcora::testing
