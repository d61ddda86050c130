// Writes the benchmark grammars into the folder given (the current one by
// default), for the measuring scripts: cheia.dcg, cheia.lfg, cheia.gps,
// grande.dcg, grande.lfg and grande.gps, with CR LF line ends.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "gramaticas.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path pasta = argc > 1 ? fs::path(argv[1]) : fs::current_path();
  for (velcora::Formalismo f : {velcora::Formalismo::DCG, velcora::Formalismo::LFG, velcora::Formalismo::GPSG}) {
    const std::string extensao = velcora::extensao_de(f);
    const std::pair<const char*, std::string> arquivos[] = {{"cheia", velcora::bench::gramatica_cheia(f)},
                                                           {"grande", velcora::bench::gramatica_grande(f)}};
    for (const auto& [nome, texto] : arquivos) {
      const fs::path destino = pasta / (nome + extensao);
      std::ofstream saida(destino, std::ios::binary);
      saida << texto;
      saida.close();
      if (!saida) {
        std::fprintf(stderr, "gramaticas_de_medida: não foi possível gravar \"%s\".\n", destino.c_str());
        return 1;
      }
    }
  }
  return 0;
}
