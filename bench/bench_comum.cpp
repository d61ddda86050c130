// Shared benchmark helpers and the benchmark program's entry point.
#include "bench_comum.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace velcora::bench {

std::string exemplo(const std::string& nome) {
  std::ifstream entrada(fs::path(VELCORA_EXEMPLOS) / nome, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

std::string dcg_cheia() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    texto += "regra_" + std::to_string(r % 5) + "(Numero) -->";
    for (int t = 0; t < 99; ++t) texto += " termo_" + std::to_string(t) + "(Numero,Genero)" + (t < 98 ? "," : ".");
    texto += "\r\n";
  }
  for (int j = 0; j < 50; ++j)
    texto += "termo_" + std::to_string(j) + "(singular,masculino) --> [palavra" + std::to_string(j) + "].\r\n";
  return texto;
}

std::string lfg_cheia() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    texto += "regra_" + std::to_string(r) + " -->";
    for (int t = 0; t < 99; ++t) texto += " termo_" + std::to_string(t) + "<(i Suj)=!>";
    texto += "\r\n";
  }
  for (int j = 0; j < 50; ++j) texto += "palavra" + std::to_string(j) + ": termo_" + std::to_string(j) + ", (i Num)=sg\r\n";
  return texto;
}

std::string gpsg_cheia() {
  std::string texto;
  for (int r = 0; r < 50; ++r) {
    texto += "regra_" + std::to_string(r) + " -->";
    for (int t = 0; t < 99; ++t) {
      std::string valor = std::to_string(1 + (r + t) % 75);
      texto += t % 2 ? " H[" + valor + "]," : " termo_" + std::to_string(t) + "[SUBCAT " + valor + "],";
    }
    texto += "\r\n";
  }
  for (int j = 1; j <= 50; ++j)
    texto += "< palavra" + std::to_string(j) + ", cat_" + std::to_string(j) + "[[SUBCAT " + std::to_string(j) +
             "][BAR 0]], {}, palavra" + std::to_string(j) + "' >\r\n";
  return texto;
}

void reduzir_em_laco(benchmark::State& estado, Formalismo fonte, Formalismo alvo, const std::string& gramatica,
                     const std::vector<std::string>& respostas) {
  static const char* const kExtensao[] = {"dcg", "lfg", "gps"};
  fs::path pasta = fs::temp_directory_path() / ("velcora-bench-" + std::to_string(::getpid()));
  fs::create_directories(pasta);
  fs::path arquivo = pasta / ("gramatica." + std::string(kExtensao[static_cast<int>(fonte)]));
  std::ofstream(arquivo, std::ios::binary) << gramatica;
  for (auto _ : estado) {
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
