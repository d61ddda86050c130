// The output of the reduction to GPSG: immediate dominance rules, linear
// precedence, the subcategorization principle and the lexical entries.
#include <string>

#include "store/cp1252.h"
#include "store/tutorial.h"
#include "writers/gpsg_estagios.h"

namespace velcora {

namespace {

// "head --> t1, t2" without a period; a rule with only its head keeps " --> ".
std::string linha_de_regra(const Armazem& a, int r) {
  std::string linha = a.regras(r, 1).categoria + " --> ";
  for (int t = 2; t <= MAX_TERMOS && !a.regras(r, t).categoria.empty(); ++t)
    linha += (t > 2 ? ", " : "") + a.regras(r, t).categoria;
  return linha + CR;
}

// "< word, bundles or category, {}, word' >". An entry of an empty category
// matches no class, not even one left without a name.
std::string linha_lexical(const meta_lexico& entrada, const TabelasGpsg& g) {
  std::string tracos;
  for (int c = 0; c < NUM_CLASSES; ++c) {
    const ClasseGramatical& classe = g.classes_gramaticais[c];
    if (!classe.termo.empty() && classe.termo == entrada.categoria)
      tracos += cp1252(kClassesGramaticais[c].tracos) + classe.subcat + "][BAR 0]], ";
  }
  if (tracos.empty()) tracos = entrada.categoria + ", ";
  return "< " + entrada.item + ", " + tracos + "{}, " + entrada.item + "' >" + CR;
}

}  // namespace

void escrever_gpsg(const Armazem& a, Saida& saida, const TabelasGpsg& g) {
  for (int r = 1; r <= g.num_regras; ++r)
    if (!a.regras(r, 1).categoria.empty()) saida.escrever(linha_de_regra(a, r));
  saida.escrever(CR);
  for (const auto& p : g.precedencias)
    if (p.situacao != "erro") saida.escrever(p.declaracao + CR);
  saida.escrever(std::string("[SUBCAT] < ~[SUBCAT]") + CR + CR);
  for (int j = 1; j <= MAX_LEXICO && !a.lexico(j).item.empty(); ++j) saida.escrever(linha_lexical(a.lexico(j), g));
}

}  // namespace velcora
