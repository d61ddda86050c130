// Fuzz target: a whole reduction, reader and writer, on arbitrary input.
// The first byte picks the (source, target) pair (its value mod 6) and, when
// its value / 6 is odd, runs the reduction a second time on the context as the
// first left it, as a second press of the button does, which must write the
// same files. The rest is the grammar file, and the text after its first byte
// 26 (where the reader stops) holds the dialog answers, one a line. Both
// texts are kept in memory: the files are the dispatcher's, tested apart.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_comum.h"
#include "reducao/despacho.h"

namespace {

// The lines after the first byte 26 of `gramatica`, cut at "\n"; none without a byte 26.
std::vector<std::string> respostas_de(std::string_view gramatica) {
  std::vector<std::string> respostas;
  size_t fim = gramatica.find('\x1A');
  if (fim == std::string_view::npos) return respostas;
  std::string_view resto = gramatica.substr(fim + 1);
  while (!resto.empty()) {
    size_t quebra = resto.find('\n');
    respostas.emplace_back(resto.substr(0, quebra));
    resto = quebra == std::string_view::npos ? std::string_view() : resto.substr(quebra + 1);
  }
  return respostas;
}

}  // namespace

// One reduction (or two) as the dispatcher runs it, with the scripted answers of the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  const auto pares = velcora::pares_de_reducao();
  const velcora::ParDeReducao& par = pares[dados[0] % pares.size()];
  const int vezes = (dados[0] / pares.size()) % 2 == 1 ? 2 : 1;
  std::string_view gramatica(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  velcora::fuzz::executar_verificando([&] {
    const velcora::FonteGramatica fonte = velcora::FonteGramatica::bytes(std::string(gramatica));
    const std::vector<std::string> respostas = respostas_de(gramatica);
    std::string tutorial;
    std::string gerado;
    for (int vez = 1; vez <= vezes; ++vez) {
      velcora::fuzz::dialogos() = velcora::DialogosRoteirizados(respostas);
      velcora::SaidaMemoria memoria_tutorial;
      velcora::SaidaMemoria memoria_gerado;
      velcora::Tutorial trace(memoria_tutorial);
      velcora::executar_reducao(par, fonte, velcora::fuzz::armazem(), trace,
                                memoria_gerado, velcora::fuzz::dialogos());
      if (vez == 2) {
        velcora::fuzz::exigir_repeticao_igual("tutorial", tutorial, memoria_tutorial.texto());
        velcora::fuzz::exigir_repeticao_igual("formalismo_gerado", gerado, memoria_gerado.texto());
      }
      tutorial = memoria_tutorial.texto();
      gerado = memoria_gerado.texto();
    }
  });
  return 0;
}
