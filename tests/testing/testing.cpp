// Helpers for the core tests.
#include "testing/testing.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "analise/leitura.h"
#include "store/cp1252.h"

namespace velcora::testing {

namespace fs = std::filesystem;

PastaTemporaria::PastaTemporaria() {
  std::random_device aleatorio;
  // create_directory returns false when the name is already taken, so the loop draws another
  // number; any other failure throws instead of looping forever.
  for (;;) {
    caminho_ = fs::temp_directory_path() / ("velcora-teste-" + std::to_string(aleatorio()));
    if (fs::create_directory(caminho_)) break;
  }
}

PastaTemporaria::~PastaTemporaria() {
  // Errors go to a code that is dropped, because an exception leaving a destructor would end the
  // test program.
  std::error_code ignorado;
  // A test may have taken rights away from the folder; without the owner's rights back, remove_all
  // could not list or empty it.
  fs::permissions(caminho_, fs::perms::owner_all, fs::perm_options::add, ignorado);
  fs::remove_all(caminho_, ignorado);
}

// The iterator holds a descriptor of its own while it counts, so the result is meaningful as a
// difference between two calls, not as an absolute number.
int arquivos_abertos() {
  std::error_code erro;
  fs::directory_iterator descritores("/proc/self/fd", erro);
  if (erro) return -1;
  int n = 0;
  for ([[maybe_unused]] const auto& e : descritores) ++n;
  return n;
}

Armazem armazem_para_analise(Formalismo f, const std::string& texto) {
  PastaTemporaria pasta;
  std::string cr;
  // Only line ends change here; other bytes pass as given, with no conversion to Windows-1252 as
  // in cr().
  for (char c : texto) cr += c == '\n' ? '\r' : c;
  const std::string nome = "g" + extensao_de(f);
  gravar(pasta / nome, cr);
  // The store is built before `pasta` is destroyed, so the file still exists while it is read.
  return ler_gramatica_para_analise(pasta / nome, f);
}

std::string ler(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) throw std::runtime_error("não abre: " + arquivo.string());
  std::ostringstream texto;
  // An empty file sets only the failure state of `texto`, and the result is then an empty string.
  texto << entrada.rdbuf();
  return texto.str();
}

void gravar(const fs::path& arquivo, std::string_view bytes) {
  std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
  saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!saida) throw std::runtime_error("não grava: " + arquivo.string());
}

std::string cr(std::string_view texto) {
  std::string bytes = cp1252(texto);
  for (char& c : bytes)
    if (c == '\n') c = '\r';
  return bytes;
}

std::string crlf(std::string_view texto) {
  // Expects bare "\n" line ends: "a\n" becomes "a\r\n", but a text that already has "\r\n" would
  // come out with "\r\r\n".
  std::string bytes;
  for (char c : cp1252(texto)) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

std::string exemplo(const std::string& nome) { return ler(fs::path(VELCORA_EXEMPLOS) / nome); }
std::string fixture(const std::string& nome) { return ler(fs::path(VELCORA_FIXTURES) / nome); }

Reducao reduzir_gramatica(Formalismo fonte, Formalismo alvo, std::string_view gramatica,
                          std::vector<std::string> respostas) {
  PastaTemporaria pasta;
  fs::path arquivo = pasta / ("gramatica" + extensao_de(fonte));
  // The bytes are written unchanged, so the caller picks encoding and line ends, for instance
  // through cr() or crlf().
  gravar(arquivo, gramatica);
  DialogosRoteirizados dialogos(std::move(respostas));
  ContextoReducao ctx(dialogos);
  ctx.pasta = pasta.caminho();
  ctx.arquivo_atual = arquivo;
  reduzir(ctx, fonte, alvo);
  // Everything is copied into the result here, since the folder and its files vanish on return.
  // The tutorial is required, as ler() throws without it, while the generated file is optional.
  Reducao resultado;
  resultado.armazem = ctx.armazem;
  resultado.tutorial = ler(pasta / "tutorial");
  if (fs::exists(pasta / "formalismo_gerado")) resultado.gerado = ler(pasta / "formalismo_gerado");
  resultado.perguntas = dialogos.perguntas();
  resultado.limites_excedidos = ctx.limites_excedidos;
  return resultado;
}

std::string descrever_regras(const Armazem& armazem) {
  std::string texto;
  // Rules and terms count from 1, and term 1 is the head. The bar is added only on reaching term
  // 2, so a rule with a head alone gives just "s".
  for (int r = 1; r <= armazem.num_regras(); ++r) {
    for (int t = 1; t <= armazem.num_termos(r); ++t) {
      const meta_regras& termo = armazem.regras(r, t);
      if (t == 2) texto += " |";
      if (t > 1) texto += " ";
      texto += termo.categoria;
      if (!termo.argumentos.empty()) texto += "<" + termo.argumentos + ">";
      if (termo.pre_terminal) texto += "*";
    }
    texto += "\n";
  }
  return texto;
}

std::string descrever_lexico(const Armazem& armazem) {
  std::string texto;
  for (int j = 1; j <= armazem.num_lexico(); ++j) {
    const meta_lexico& e = armazem.lexico(j);
    // Empty fields keep their slashes: item "a" of category "b" with nothing else gives "a/b//".
    texto += e.item + "/" + e.categoria + "/" + e.atributos + "/" + e.valores + "\n";
  }
  return texto;
}

std::string citar(const std::string& s) {
  std::string r = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the word, adds an escaped quote
  // and reopens it: d'a becomes 'd'\''a'.
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

int executar_cli(const std::vector<std::string>& argumentos, const fs::path& pasta, std::string* erro,
                 const std::string& entrada) {
  // Input and error files live in a folder apart from `pasta`, so they don't mix with the files
  // the program finds or leaves there.
  PastaTemporaria temporaria;
  gravar(temporaria / "entrada", entrada);
  std::string comando = "cd " + citar(pasta.string()) + " && " + citar(VELCORA_CLI);
  for (const auto& a : argumentos) comando += " " + citar(a);
  comando += " <" + citar((temporaria / "entrada").string()) + " 2>" + citar((temporaria / "erro").string()) +
             " >/dev/null";
  int estado = std::system(comando.c_str());
  if (erro) *erro = ler(temporaria / "erro");
  // The raw status must be decoded; -1 stands for a shell that could not be started or did not
  // exit normally.
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

int executar_cli_saida(const std::string& argumentos, const fs::path& pasta, std::string& saida) {
  std::string comando = "cd " + citar(pasta.string()) + " && " + citar(VELCORA_CLI) + " " + argumentos + " 2>/dev/null";
  FILE* p = popen(comando.c_str(), "r");
  // Cleared before the early return, so a failed start never leaves an earlier run's output in
  // `saida`.
  saida.clear();
  if (!p) return -1;
  char bloco[4096];
  size_t n;
  while ((n = fread(bloco, 1, sizeof bloco, p)) > 0) saida.append(bloco, n);
  // Closed only after reading to the end, since pclose waits for the command, which could
  // otherwise block on a full pipe.
  int estado = pclose(p);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace velcora::testing
