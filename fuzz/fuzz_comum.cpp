// The scratch folder of a fuzz process and the checks around each run.
#include "fuzz_comum.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store/arquivo_texto.h"

namespace velcora::fuzz {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefixo = "velcora-fuzz-";

// Removes the folders of fuzz processes that no longer run: a crash ends a
// process without its destructors, and the folders would pile up in memory.
void remover_pastas_abandonadas(const fs::path& base) {
  std::error_code erro;
  std::vector<fs::path> abandonadas;
  for (const auto& entrada : fs::directory_iterator(base, erro)) {
    std::string nome = entrada.path().filename().string();
    if (nome.rfind(kPrefixo, 0) != 0) continue;
    std::string pid = nome.substr(std::strlen(kPrefixo));
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    if (!fs::exists(fs::path("/proc") / pid, erro)) abandonadas.push_back(entrada.path());
  }
  for (const fs::path& pasta : abandonadas) fs::remove_all(pasta, erro);
}

// Owns the folder, named after the process; its destructor runs when libFuzzer
// ends the process normally.
struct Pasta {
  Pasta() {
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    remover_pastas_abandonadas(base);
    caminho = base / (kPrefixo + std::to_string(getpid()));
    std::error_code erro;
    fs::remove_all(caminho, erro);
    if (!fs::create_directory(caminho, erro)) {
      std::fprintf(stderr, "velcora-fuzz: não foi possível criar %s: %s\n", caminho.c_str(), erro.message().c_str());
      std::abort();
    }
  }
  ~Pasta() {
    std::error_code ignorado;
    fs::remove_all(caminho, ignorado);
  }
  fs::path caminho;
};

int descritores_abertos() {
  DIR* d = opendir("/proc/self/fd");
  if (!d) return -1;
  int n = 0;
  while (readdir(d)) ++n;
  closedir(d);
  return n;
}

}  // namespace

const fs::path& pasta_de_trabalho() {
  static Pasta pasta;
  return pasta.caminho;
}

DialogosRoteirizados& dialogos() {
  static DialogosRoteirizados roteiro;
  return roteiro;
}

ContextoReducao& contexto() {
  static ContextoReducao ctx(dialogos());
  if (ctx.pasta.empty()) ctx.pasta = pasta_de_trabalho();
  return ctx;
}

fs::path gravar_gramatica(std::string_view bytes) {
  fs::path arquivo = pasta_de_trabalho() / "gramatica";
  gravar_arquivo(arquivo, bytes);
  return arquivo;
}

void executar_verificando(const std::function<void()>& rodada) {
  pasta_de_trabalho();
  const int antes = descritores_abertos();
  try {
    rodada();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velcora-fuzz: exceção não esperada: %s\n", e.what());
    std::abort();
  } catch (...) {
    std::fprintf(stderr, "velcora-fuzz: exceção não esperada de tipo desconhecido\n");
    std::abort();
  }
  // What the run left in the context is freed now, so that every allocation
  // of a run is matched by a release in it and the leak check stays quiet.
  dialogos() = DialogosRoteirizados();
  contexto().armazem.limpar();
  contexto().limites_excedidos = {};
  contexto().arquivo_atual = fs::path();
  const int depois = descritores_abertos();
  if (depois != antes) {
    std::fprintf(stderr, "velcora-fuzz: %d descritor(es) de arquivo abertos antes da rodada, %d depois\n", antes, depois);
    std::abort();
  }
}

std::string ler_saida(const std::string& nome) {
  std::ifstream arquivo(contexto().caminho(nome), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>());
}

void exigir_repeticao_igual(const std::string& nome, const std::string& primeira, const std::string& segunda) {
  if (primeira == segunda) return;
  size_t i = 0;
  while (i < primeira.size() && i < segunda.size() && primeira[i] == segunda[i]) ++i;
  std::fprintf(stderr, "velcora-fuzz: \"%s\" difere na repetição a partir do byte %zu (%zu e %zu bytes)\n", nome.c_str(), i,
               primeira.size(), segunda.size());
  std::abort();
}

void executar_leitor(void (*leitor)(ContextoReducao&), const uint8_t* dados, size_t tamanho) {
  executar_verificando([&] {
    ContextoReducao& ctx = contexto();
    ctx.arquivo_atual = gravar_gramatica(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    std::string anterior;
    for (int vez = 1; vez <= 2; ++vez) {
      ctx.limites_excedidos.clear();
      ctx.arq_tutorial.abrir(ctx.caminho("tutorial"));
      leitor(ctx);
      ctx.arq_tutorial.fechar();
      std::string tutorial = ler_saida("tutorial");
      if (vez == 2) exigir_repeticao_igual("tutorial", anterior, tutorial);
      anterior = std::move(tutorial);
    }
  });
}

}  // namespace velcora::fuzz
