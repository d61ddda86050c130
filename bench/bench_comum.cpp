// Shared benchmark helpers and the benchmark program's entry point.
#include "bench_comum.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace velcora::bench {

std::string exemplo(const std::string& nome) {
  // Binary mode keeps the CR LF line ends as they are; a file that cannot be opened gives an empty
  // string, not an error.
  std::ifstream entrada(fs::path(VELCORA_EXEMPLOS) / nome, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

void reduzir_em_laco(benchmark::State& estado, Formalismo fonte, Formalismo alvo, const std::string& gramatica,
                     const std::vector<std::string>& respostas) {
  // The process id keeps benchmark programs running side by side out of each other's folder.
  fs::path pasta = fs::temp_directory_path() / ("velcora-bench-" + std::to_string(::getpid()));
  fs::create_directories(pasta);
  fs::path arquivo = pasta / ("gramatica" + extensao_de(fonte));
  // The temporary stream closes at the end of this statement, so the grammar is on disk before the
  // first reduction.
  std::ofstream(arquivo, std::ios::binary) << gramatica;
  for (auto _ : estado) {
    // Built anew in each iteration, so every reduction gets the whole script of answers.
    DialogosRoteirizados dialogos(respostas);
    ContextoReducao ctx(dialogos);
    ctx.pasta = pasta;
    ctx.arquivo_atual = arquivo;
    reduzir(ctx, fonte, alvo);
  }
  fs::remove_all(pasta);
}

}  // namespace velcora::bench

BENCHMARK_MAIN();
