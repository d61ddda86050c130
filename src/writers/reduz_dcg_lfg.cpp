// The LFG writer for a DCG source: the rules go through the shared LFG stages,
// the lexicon's argument names and values become functional equations.
#include <string>

#include "store/tutorial.h"
#include "writers/escritores.h"
#include "writers/estagios_lfg.h"

namespace velcora {

namespace {

// The text of `texto` from `pos` up to the next comma or the end; `pos` moves past that comma.
std::string proximo_campo(const std::string& texto, size_t& pos) {
  size_t virgula = texto.find(',', pos);
  if (virgula == std::string::npos) virgula = texto.size();
  std::string campo = texto.substr(pos, virgula - pos);
  pos = virgula < texto.size() ? virgula + 1 : virgula;
  return campo;
}

// "item: categoria" and, when the entry has argument names, one equation
// "(i nome)=valor" per name, the first on the same line, names and values
// paired by position.
std::string entrada_lfg(const meta_lexico& entrada) {
  std::string texto = entrada.item + ": " + entrada.categoria;
  if (entrada.atributos.empty()) return texto + CR;
  texto += ", ";
  size_t a = 0;
  size_t v = 0;
  while (a < entrada.atributos.size()) {
    texto += "(i " + proximo_campo(entrada.atributos, a) + ")=";
    texto += proximo_campo(entrada.valores, v);
    texto += CR;
  }
  return texto;
}

}  // namespace

void reduz_dcg_lfg(const Armazem& a, Tutorial& trace, Saida& saida, Dialogos& dialogos) {
  // A body term is written as its own category.
  auto categoria = [](const EstadoLfg& e, int linha, int termo) { return e.regras_ordenadas(linha, termo).categoria; };
  reduzir_a_lfg(a, trace, saida, dialogos, categoria, entrada_lfg);
}

}  // namespace velcora
