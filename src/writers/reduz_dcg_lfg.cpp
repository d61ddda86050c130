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

  banner_inicio_escritor(trace);
  EstadoLfg estado;
  ordenar_regras(a, trace, estado);
  associar_esquemas(trace, dialogos, estado);
  verificar_disjuncoes(trace, estado);

  // Created only now, so the previous reduction's file stays until the dialogue is over.
  saida.abrir();
  escrever_regras_lfg(saida, estado, [](const EstadoLfg& e, int linha, int termo) {
    return e.regras_ordenadas(linha, termo).categoria;
  });
  for (int j = 1; j <= MAX_LEXICO && !a.lexico(j).item.empty(); ++j) saida.escrever(entrada_lfg(a.lexico(j)));

  secao(trace, "Montagem da LFG");
  banner_fim_escritor(trace);
  saida.fechar();
}

}  // namespace velcora
