// Where a reader's bytes come from.
#include "store/fonte_gramatica.h"

#include <utility>

#include "store/arquivo_texto.h"

namespace velcora {

// Building a source reads nothing: the factories only record a path or the bytes, and ler acts on
// that choice.
FonteGramatica FonteGramatica::arquivo(std::filesystem::path caminho) {
  FonteGramatica fonte;
  fonte.de_arquivo_ = true;
  fonte.caminho_ = std::move(caminho);
  return fonte;
}

FonteGramatica FonteGramatica::bytes(std::string conteudo) {
  FonteGramatica fonte;
  fonte.conteudo_ = std::move(conteudo);
  return fonte;
}

std::string FonteGramatica::ler() const {
  if (de_arquivo_) return ler_arquivo_gramatica(caminho_);
  // Without a byte 26, find gives npos and substr returns the whole text.
  return conteudo_.substr(0, conteudo_.find('\x1A'));
}

}  // namespace velcora
