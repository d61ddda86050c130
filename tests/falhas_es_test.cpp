// Failed file operations on all six reductions: a grammar that cannot be read,
// a working folder where nothing can be created, "tutorial" or
// "formalismo_gerado" that cannot be written. Each gives one message naming the
// file, releases every file, keeps what was written, and leaves the grammar as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>

#include "store/cp1252.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

struct Par {
  Formalismo fonte;
  Formalismo alvo;
  const char* exemplo;
  std::vector<std::string> respostas;
  // What the whole trace holds right after the point where the writer
  // creates "formalismo_gerado", and after its first write to it.
  const char* apos_criar_gerado;
  const char* apos_primeira_escrita;
};

const Par kPares[] = {
    {Formalismo::LFG, Formalismo::DCG, "exemplo.lfg", {}, "***** Formatação das regras gramaticais",
     "***** Formatação do léxico"},
    {Formalismo::GPSG, Formalismo::DCG, "exemplo.gps", {}, "***** Formatação das regras gramaticais",
     "***** Formatação do léxico"},
    {Formalismo::DCG, Formalismo::LFG, "exemplo.dcg", {"sim", "(i Suj)=!", "<cancelar>"}, "***** Montagem da LFG",
     "***** Montagem da LFG"},
    {Formalismo::GPSG, Formalismo::LFG, "exemplo.gps", {"sim", "", "<cancelar>", "(i Obj)=!"}, "***** Montagem da LFG",
     "***** Montagem da LFG"},
    {Formalismo::DCG, Formalismo::GPSG, "exemplo.dcg", {"sim", "substantivo", "verbo", "<cancelar>", "<cancelar>"},
     "***** Montagem da GPSG", "***** Montagem da GPSG"},
    {Formalismo::LFG, Formalismo::GPSG, "exemplo.lfg", {"sim", "substantivo", "verbo", "<cancelar>", "<cancelar>"},
     "***** Montagem da GPSG", "***** Montagem da GPSG"},
};

void PrintTo(const Par& par, std::ostream* os) { *os << nome_formalismo(par.fonte) << "->" << nome_formalismo(par.alvo); }

// A pair added to the dispatch table is failed here too.
TEST(FalhasCobertura, TodoParDaTabelaTemUmaLinha) {
  for (const ParDeReducao& par : pares_de_reducao())
    EXPECT_TRUE(std::any_of(std::begin(kPares), std::end(kPares),
                            [&par](const Par& p) { return p.fonte == par.fonte && p.alvo == par.alvo; }))
        << nome_formalismo(par.fonte) << " -> " << nome_formalismo(par.alvo);
}

// Scripted answers that can start over, so that one context serves a failed
// reduction and the one that follows it.
class DialogosRecomecaveis : public Dialogos {
 public:
  void recomecar(const std::vector<std::string>& respostas) { atual_ = std::make_unique<DialogosRoteirizados>(respostas); }
  Botao MessageDlg(const std::string& t, TipoMensagem tipo, const std::vector<Botao>& b) override {
    return atual_->MessageDlg(t, tipo, b);
  }
  std::string InputBox(const std::string& t, const std::string& p, const std::string& d) override {
    return atual_->InputBox(t, p, d);
  }
  const std::vector<std::string>& perguntas() const { return atual_->perguntas(); }

 private:
  std::unique_ptr<DialogosRoteirizados> atual_ = std::make_unique<DialogosRoteirizados>();
};

// A reduction in a scratch folder: the grammar g.<ext> and the fixed names.
struct Cenario {
  PastaTemporaria pasta;
  DialogosRecomecaveis dialogos;
  ContextoReducao ctx{dialogos};
  fs::path gramatica;
};

enum class Onde { gramatica, tutorial, gerado };

struct Falha {
  const char* nome;
  Onde onde;
  std::function<bool(Cenario&)> provocar;  // false: this system cannot show it
  std::function<void(Cenario&)> desfazer;
  const char* operacao;  // "abrir", "ler", "criar", "gravar"
  const char* causa;     // empty: the system's own
};

const char* const kSemUltimo = "arquivo ou diretório inexistente";

const Falha kFalhas[] = {
    {"gramatica_inexistente", Onde::gramatica,
     [](Cenario& c) {
       c.ctx.arquivo_atual = c.pasta / "novo";
       return true;
     },
     [](Cenario& c) { c.ctx.arquivo_atual = c.gramatica; }, "abrir", kSemUltimo},
    {"gramatica_eh_uma_pasta", Onde::gramatica,
     [](Cenario& c) {
       c.ctx.arquivo_atual = c.pasta / "pasta.lfg";
       fs::create_directory(c.ctx.arquivo_atual);
       return true;
     },
     [](Cenario& c) { c.ctx.arquivo_atual = c.gramatica; }, "ler", "é um diretório"},
    // As root every permission bit is ignored; a read that the device
    // refuses fails all the same.
    {"gramatica_ilegivel", Onde::gramatica,
     [](Cenario& c) {
       if (!fs::exists("/proc/self/mem")) return false;
       c.ctx.arquivo_atual = c.pasta / "ilegivel.lfg";
       fs::create_symlink("/proc/self/mem", c.ctx.arquivo_atual);
       return true;
     },
     [](Cenario& c) { c.ctx.arquivo_atual = c.gramatica; }, "ler", "erro de entrada/saída do dispositivo"},
    {"pasta_de_trabalho_inexistente", Onde::tutorial,
     [](Cenario& c) {
       c.ctx.pasta = c.pasta / "removida";
       return true;
     },
     [](Cenario& c) { c.ctx.pasta = c.pasta.caminho(); }, "criar", kSemUltimo},
    // A folder where not even root may create a file.
    {"pasta_de_trabalho_sem_escrita", Onde::tutorial,
     [](Cenario& c) {
       if (!fs::is_directory("/proc/self")) return false;
       c.ctx.pasta = "/proc";
       return true;
     },
     [](Cenario& c) { c.ctx.pasta = c.pasta.caminho(); }, "criar", ""},
    {"tutorial_eh_uma_pasta", Onde::tutorial,
     [](Cenario& c) {
       fs::create_directory(c.pasta / "tutorial");
       return true;
     },
     [](Cenario& c) { fs::remove(c.pasta / "tutorial"); }, "criar", "é um diretório"},
    {"tutorial_em_disco_cheio", Onde::tutorial,
     [](Cenario& c) {
       if (!fs::exists("/dev/full")) return false;
       fs::create_symlink("/dev/full", c.pasta / "tutorial");
       return true;
     },
     [](Cenario& c) { fs::remove(c.pasta / "tutorial"); }, "gravar", "não há espaço livre no dispositivo"},
    {"gerado_eh_uma_pasta", Onde::gerado,
     [](Cenario& c) {
       fs::create_directory(c.pasta / "formalismo_gerado");
       return true;
     },
     [](Cenario& c) { fs::remove(c.pasta / "formalismo_gerado"); }, "criar", "é um diretório"},
    {"gerado_em_disco_cheio", Onde::gerado,
     [](Cenario& c) {
       if (!fs::exists("/dev/full")) return false;
       fs::create_symlink("/dev/full", c.pasta / "formalismo_gerado");
       return true;
     },
     [](Cenario& c) { fs::remove(c.pasta / "formalismo_gerado"); }, "gravar", "não há espaço livre no dispositivo"},
};

void PrintTo(const Falha& falha, std::ostream* os) { *os << falha.nome; }

struct Resultado {
  std::string tutorial;
  std::string gerado;
  std::vector<std::string> perguntas;
};

// The reduction as it goes when nothing fails.
Resultado sem_falha(const Par& par) {
  Reducao r = reduzir_gramatica(par.fonte, par.alvo, exemplo(par.exemplo), par.respostas);
  return {r.tutorial, r.gerado, r.perguntas};
}

class FalhasDeArquivo : public ::testing::TestWithParam<std::tuple<Par, Falha>> {};

TEST_P(FalhasDeArquivo, MensagemArquivosLiberadosEGramaticaIntacta) {
  const auto& [par, falha] = GetParam();
  const Resultado inteira = sem_falha(par);

  Cenario c;
  c.gramatica = c.pasta / ("g" + extensao_de(par.fonte));
  const std::string bytes = exemplo(par.exemplo);
  gravar(c.gramatica, bytes);
  c.ctx.arquivo_atual = c.gramatica;
  c.ctx.pasta = c.pasta.caminho();
  // The generated grammar of an earlier reduction.
  const std::string anterior = "reduzida antes\r";
  if (falha.onde != Onde::gerado) gravar(c.pasta / "formalismo_gerado", anterior);
  if (!falha.provocar(c)) GTEST_SKIP() << "this system has no way to cause it";
  c.dialogos.recomecar(par.respostas);

  const int abertos = arquivos_abertos();
  std::string mensagem;
  try {
    reduzir(c.ctx, par.fonte, par.alvo);
    ADD_FAILURE() << "the reduction did not fail";
  } catch (const ErroES& e) {
    mensagem = e.what();
  }
  EXPECT_EQ(arquivos_abertos(), abertos) << "a file was left open";
  EXPECT_EQ(ler(c.gramatica), bytes);

  // One line naming the file, the operation and the cause.
  fs::path arquivo = falha.onde == Onde::gramatica ? c.ctx.arquivo_atual
                     : falha.onde == Onde::tutorial ? c.ctx.caminho("tutorial")
                                                    : c.ctx.caminho("formalismo_gerado");
  EXPECT_EQ(mensagem.rfind("Erro de entrada/saída ao ", 0), 0u) << mensagem;
  EXPECT_NE(mensagem.find(std::string("ao ") + falha.operacao + " o arquivo \"" + arquivo.string() + "\": "),
            std::string::npos)
      << mensagem;
  EXPECT_NE(mensagem.find(falha.causa), std::string::npos) << mensagem;
  EXPECT_EQ(mensagem.find('\n'), std::string::npos);

  // What was written stays: the trace up to the failure, and the earlier
  // generated grammar until the writer creates its own.
  if (falha.onde != Onde::tutorial) {
    const std::string tutorial = ler(c.pasta / "tutorial");
    ASSERT_EQ(inteira.tutorial.substr(0, tutorial.size()), tutorial);
    const std::string seguinte = falha.onde == Onde::gramatica            ? "***** Formatação do arquivo para leitura"
                                 : std::string(falha.operacao) == "criar" ? par.apos_criar_gerado
                                                                          : par.apos_primeira_escrita;
    EXPECT_EQ(inteira.tutorial.substr(tutorial.size(), cp1252(seguinte).size()), cp1252(seguinte));
  }
  if (falha.onde != Onde::gerado) {
    EXPECT_EQ(ler(c.pasta / "formalismo_gerado"), anterior);
  }
  // Questions are asked only by a writer, which runs only after the reader.
  if (falha.onde == Onde::gerado) {
    EXPECT_EQ(c.dialogos.perguntas(), inteira.perguntas);
  } else {
    EXPECT_TRUE(c.dialogos.perguntas().empty());
  }

  // Nothing is held from the failure: the same context reduces again.
  falha.desfazer(c);
  c.dialogos.recomecar(par.respostas);
  reduzir(c.ctx, par.fonte, par.alvo);
  EXPECT_EQ(ler(c.pasta / "tutorial"), inteira.tutorial);
  EXPECT_EQ(ler(c.pasta / "formalismo_gerado"), inteira.gerado);
  EXPECT_EQ(ler(c.gramatica), bytes);
  EXPECT_EQ(arquivos_abertos(), abertos);
}

std::string nome_do_par(const Par& par) { return nome_formalismo(par.fonte) + "_" + nome_formalismo(par.alvo); }

INSTANTIATE_TEST_SUITE_P(Pares, FalhasDeArquivo, ::testing::Combine(::testing::ValuesIn(kPares), ::testing::ValuesIn(kFalhas)),
                         [](const auto& info) {
                           return nome_do_par(std::get<0>(info.param)) + "_" + std::get<1>(info.param).nome;
                         });

// A reduction that succeeds, questions and all, leaves the grammar's bytes as they were.
class GramaticaIntacta : public ::testing::TestWithParam<Par> {};

TEST_P(GramaticaIntacta, DepoisDeUmaReducaoCompleta) {
  const Par& par = GetParam();
  PastaTemporaria pasta;
  fs::path gramatica = pasta / ("g" + extensao_de(par.fonte));
  const std::string bytes = exemplo(par.exemplo);
  gravar(gramatica, bytes);
  const auto modificada = fs::last_write_time(gramatica);
  DialogosRoteirizados dialogos(par.respostas);
  ContextoReducao ctx(dialogos);
  ctx.pasta = pasta.caminho();
  ctx.arquivo_atual = gramatica;
  const int abertos = arquivos_abertos();
  reduzir(ctx, par.fonte, par.alvo);
  EXPECT_EQ(arquivos_abertos(), abertos);
  EXPECT_EQ(ler(gramatica), bytes);
  EXPECT_EQ(fs::last_write_time(gramatica), modificada);
  EXPECT_EQ(dialogos.restantes(), 0u) << "every scripted answer was asked for";
}

INSTANTIATE_TEST_SUITE_P(Pares, GramaticaIntacta, ::testing::ValuesIn(kPares),
                         [](const auto& info) { return nome_do_par(info.param); });

// A disk that fills up in the middle of the trace: the file keeps every byte
// written before the failure, exactly as far as the system let it go.
TEST(DiscoCheio, NoMeioDoTutorialFicaOQueFoiGravado) {
  const Par& par = kPares[2];
  const Resultado inteira = sem_falha(par);
  constexpr rlim_t kLimite = 1000;
  ASSERT_GT(inteira.tutorial.size(), kLimite);

  Cenario c;
  c.gramatica = c.pasta / "g.dcg";
  gravar(c.gramatica, exemplo(par.exemplo));
  c.ctx.arquivo_atual = c.gramatica;
  c.ctx.pasta = c.pasta.caminho();
  c.dialogos.recomecar(par.respostas);

  // Past the limit a write fails with EFBIG instead of stopping the process.
  rlimit antes{};
  getrlimit(RLIMIT_FSIZE, &antes);
  auto sinal_antes = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = antes;
  limite.rlim_cur = kLimite;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  const int abertos = arquivos_abertos();
  std::string mensagem;
  try {
    reduzir(c.ctx, par.fonte, par.alvo);
  } catch (const ErroES& e) {
    mensagem = e.what();
  }
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, sinal_antes);

  EXPECT_NE(mensagem.find("ao gravar o arquivo \"" + (c.pasta / "tutorial").string() + "\": arquivo grande demais."),
            std::string::npos)
      << mensagem;
  EXPECT_EQ(arquivos_abertos(), abertos);
  EXPECT_EQ(ler(c.pasta / "tutorial"), inteira.tutorial.substr(0, kLimite));
  EXPECT_EQ(ler(c.gramatica), exemplo(par.exemplo));
}

// Through velcora-cli: exit status 1 and the message alone on standard error,
// naming the file relative to the working folder.
class FalhasNaLinhaDeComando : public ::testing::TestWithParam<Par> {};

TEST_P(FalhasNaLinhaDeComando, UmaLinhaNoErroPadrao) {
  const Par& par = GetParam();
  PastaTemporaria pasta;
  const fs::path gramatica = pasta / ("g" + extensao_de(par.fonte));
  const std::string bytes = exemplo(par.exemplo);
  gravar(gramatica, bytes);
  std::string respostas;
  for (const auto& r : par.respostas) respostas += r + "\n";
  const std::vector<std::string> argumentos = {"--respostas", "-", gramatica.string(), nome_formalismo(par.alvo)};

  struct {
    const char* nome;
    std::function<fs::path()> preparar;  // the working folder
    const char* esperado;
  } casos[] = {
      {"pasta sem escrita", [] { return fs::path("/proc"); },
       "velcora-cli: Erro de entrada/saída ao criar o arquivo \"tutorial\": "},
      {"tutorial é uma pasta",
       [&] {
         fs::create_directory(pasta / "t");
         fs::create_directory(pasta / "t" / "tutorial");
         return pasta / "t";
       },
       "velcora-cli: Erro de entrada/saída ao criar o arquivo \"tutorial\": é um diretório.\n"},
      {"disco cheio",
       [&] {
         fs::create_directory(pasta / "g");
         fs::create_symlink("/dev/full", pasta / "g" / "formalismo_gerado");
         return pasta / "g";
       },
       "velcora-cli: Erro de entrada/saída ao gravar o arquivo \"formalismo_gerado\": não há espaço livre no "
       "dispositivo.\n"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::string erro;
    EXPECT_EQ(executar_cli(argumentos, caso.preparar(), &erro, respostas), 1);
    EXPECT_EQ(erro.substr(0, std::string(caso.esperado).size()), caso.esperado);
    EXPECT_EQ(std::count(erro.begin(), erro.end(), '\n'), 1) << erro;
    EXPECT_EQ(ler(gramatica), bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Pares, FalhasNaLinhaDeComando, ::testing::ValuesIn(kPares),
                         [](const auto& info) { return nome_do_par(info.param); });

}  // namespace
}  // namespace velcora::testing
