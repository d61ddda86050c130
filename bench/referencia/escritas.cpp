// The yardstick of tools/medir_grande.sh: a process that does the file work
// of one reduction and nothing else. It reads the grammar to its end, then
// creates "tutorial" and "formalismo_gerado" and makes the same sequence of
// flushed writes that the reduction made (a list of "T n" / "G n" lines: n
// bytes to the trace or to the generated grammar), taking the bytes from
// copies of the two files that reduction wrote.
//
// Uso: escritas GRAMATICA ESCRITAS COPIA_TUTORIAL COPIA_GERADO
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string conteudo(const char* nome) {
  std::ifstream entrada(nome, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "uso: escritas GRAMATICA ESCRITAS COPIA_TUTORIAL COPIA_GERADO\n";
    return 2;
  }
  std::FILE* gramatica = std::fopen(argv[1], "rb");
  if (!gramatica) return 1;
  char bloco[65536];
  while (std::fread(bloco, 1, sizeof bloco, gramatica) > 0) {
  }
  std::fclose(gramatica);

  const std::string tutorial = conteudo(argv[3]);
  const std::string gerado = conteudo(argv[4]);
  std::FILE* arq_tutorial = std::fopen("tutorial", "wb");
  std::FILE* arq_gerado = nullptr;
  size_t no_tutorial = 0, no_gerado = 0;
  std::ifstream escritas(argv[2]);
  char qual;
  size_t n;
  while (escritas >> qual >> n) {
    bool do_tutorial = qual == 'T';
    if (!do_tutorial && !arq_gerado) arq_gerado = std::fopen("formalismo_gerado", "wb");
    std::FILE* f = do_tutorial ? arq_tutorial : arq_gerado;
    size_t& posicao = do_tutorial ? no_tutorial : no_gerado;
    const std::string& fonte = do_tutorial ? tutorial : gerado;
    if (!f || posicao + n > fonte.size()) return 1;
    if (std::fwrite(fonte.data() + posicao, 1, n, f) != n || std::fflush(f) != 0) return 1;
    posicao += n;
  }
  if (arq_gerado) std::fclose(arq_gerado);
  std::fclose(arq_tutorial);
  return 0;
}
