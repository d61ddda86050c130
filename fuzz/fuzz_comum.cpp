// The scratch folder of a fuzz process and the checks around each run.
#include "fuzz_comum.h"

#include <dirent.h>
#include <stdlib.h>

#include <cstdio>
#include <exception>
#include <string>

#include "store/arquivo_texto.h"

namespace velcora::fuzz {

namespace fs = std::filesystem;

namespace {

// Owns the folder; its destructor runs when libFuzzer ends the process normally.
struct Pasta {
  Pasta() {
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string modelo = (base / "velcora-fuzz-XXXXXX").string();
    if (!mkdtemp(modelo.data())) {
      std::perror("velcora-fuzz: mkdtemp");
      std::abort();
    }
    caminho = modelo;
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
  const int depois = descritores_abertos();
  if (depois != antes) {
    std::fprintf(stderr, "velcora-fuzz: %d descritor(es) de arquivo abertos antes da rodada, %d depois\n", antes, depois);
    std::abort();
  }
}

void executar_leitor(void (*leitor)(ContextoReducao&), const uint8_t* dados, size_t tamanho) {
  executar_verificando([&] {
    dialogos() = DialogosRoteirizados();
    ContextoReducao& ctx = contexto();
    ctx.limites_excedidos.clear();
    ctx.arquivo_atual = gravar_gramatica(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    ctx.arq_tutorial.abrir(ctx.caminho("tutorial"));
    leitor(ctx);
    ctx.arq_tutorial.fechar();
  });
}

}  // namespace velcora::fuzz
