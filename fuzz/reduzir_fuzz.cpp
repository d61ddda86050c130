// Fuzz target: a whole reduction, reader and writer, on arbitrary input.
// The first byte picks the (source, target) pair; the rest is the grammar file,
// and the text after its first byte 26 (where the reader stops) holds the
// dialog answers, one a line.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_comum.h"
#include "reducao/despacho.h"

namespace {

using velcora::Formalismo;

struct Par {
  Formalismo fonte;
  Formalismo alvo;
};

const Par kPares[] = {
    {Formalismo::LFG, Formalismo::DCG},  {Formalismo::GPSG, Formalismo::DCG}, {Formalismo::DCG, Formalismo::LFG},
    {Formalismo::GPSG, Formalismo::LFG}, {Formalismo::DCG, Formalismo::GPSG}, {Formalismo::LFG, Formalismo::GPSG},
};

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

// One reduction as the command line runs it, with the scripted answers of the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  const Par& par = kPares[dados[0] % std::size(kPares)];
  std::string_view gramatica(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  velcora::fuzz::executar_verificando([&] {
    velcora::fuzz::dialogos() = velcora::DialogosRoteirizados(respostas_de(gramatica));
    velcora::ContextoReducao& ctx = velcora::fuzz::contexto();
    ctx.arquivo_atual = velcora::fuzz::gravar_gramatica(gramatica);
    velcora::reduzir(ctx, par.fonte, par.alvo);
  });
  return 0;
}
