// Class recognition in the reduction to GPSG: the user names the categories
// that stand for noun, verb, adjective and preposition.
#include <string>

#include "store/cp1252.h"
#include "store/tutorial.h"
#include "writers/gpsg_estagios.h"

namespace velcora {

const std::array<DescricaoClasse, NUM_CLASSES> kClassesGramaticais = {{
    {"Termo utilizado para indicar a classe SUBSTANTIVO", "substantivo -> ", "[[+N][-V][SUBCAT "},
    {"Termo utilizado para indicar a classe VERBO", "verbo -> ", "[[-N][+V][SUBCAT "},
    {"Termo utilizado para indicar a classe ADJETIVO", "adjetivo -> ", "[[+N][+V][SUBCAT "},
    {"Termo utilizado para indicar a classe PREPOSIÇÃO", "preposição -> ", "[[-N][-V][SUBCAT "},
}};

// Only Yes opens the four boxes; a cancelled box gives its empty default, so
// that class gets no name. The section is traced only when some name was given.
void reconhecer_classes(Dialogos& dialogos, Saida& tutorial, TabelasGpsg& g) {
  Botao resposta = dialogos.MessageDlg(cp1252("Deseja reconhecer as classes gramaticais?"), TipoMensagem::informacao,
                                       {Botao::sim, Botao::nao});
  if (resposta == Botao::sim) {
    for (int c = 0; c < NUM_CLASSES; ++c)
      g.classes_gramaticais[c].termo =
          dialogos.InputBox(cp1252("Reconhecimento das Classes Gramaticais"), cp1252(kClassesGramaticais[c].prompt), "");
  }

  relatar_classes(tutorial, g, &ClasseGramatical::termo, "Reconhecimento das classes gramaticais");
}

void relatar_classes(Saida& tutorial, const TabelasGpsg& g, std::string ClasseGramatical::*campo, const char* titulo) {
  std::string texto;
  for (int c = 0; c < NUM_CLASSES; ++c)
    if (!(g.classes_gramaticais[c].*campo).empty())
      texto += cp1252(kClassesGramaticais[c].rotulo) + g.classes_gramaticais[c].*campo + CR;
  if (texto.empty()) return;
  secao(tutorial, titulo);
  tutorial.escrever(texto + CR);
}

}  // namespace velcora
