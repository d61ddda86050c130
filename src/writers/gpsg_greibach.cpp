// The Greibach stage of the reduction to GPSG: at most one pre-terminal stays
// in a body; the others are reached through intermediate terms.
#include <string>

#include "store/tutorial.h"
#include "writers/gpsg_estagios.h"

namespace velcora {

namespace {

// Appends to row r the rule "intermediario --> substituido", the body term
// marked pre-terminal and the head not. Every slot of the row is cleared: a
// free row may still hold the body of a line whose head was empty.
void acrescentar_regra_intermediaria(Armazem& a, int r, const TermoIntermediario& par) {
  for (int t = 1; t <= MAX_TERMOS; ++t) a.regras(r, t) = meta_regras{};
  a.regras(r, 1).categoria = par.intermediario;
  a.regras(r, 2).categoria = par.substituido;
  a.regras(r, 2).pre_terminal = true;
}

// Gives the slot the intermediate term of its category: the one already made,
// or a new one with its rule in the next free row. Without room the slot
// keeps its category and the category is noted as left out.
void substituir(Armazem& a, TabelasGpsg& g, meta_regras& slot, int& proxima_livre) {
  for (const auto& par : g.termos_intermediarios) {
    if (par.substituido == slot.categoria) {
      slot.categoria = par.intermediario;
      return;
    }
  }
  if (proxima_livre > MAX_REGRAS || static_cast<int>(g.termos_intermediarios.size()) == MAX_TERMOS_INTERMEDIARIOS) {
    g.intermediarios_sem_lugar.insert(slot.categoria);
    return;
  }
  TermoIntermediario par{slot.categoria, slot.categoria + "_TI" + std::to_string(g.contador_ti)};
  acrescentar_regra_intermediaria(a, proxima_livre++, par);
  g.termos_intermediarios.push_back(par);
  slot.categoria = par.intermediario;
  ++g.contador_ti;
}

// One line per rule: the head and " --> ", then every body term and a blank.
void tracar_regras(const Armazem& a, Saida& tutorial, const TabelasGpsg& g) {
  secao(tutorial, "Formatação das regras para a forma normal de Greibach");
  for (int r = 1; r <= g.num_regras; ++r) {
    std::string linha;
    for (int t = 1; t <= MAX_TERMOS && !a.regras(r, t).categoria.empty(); ++t)
      linha.append(a.regras(r, t).categoria).append(t == 1 ? " --> " : " ");
    tutorial.escrever(linha + CR);
  }
  tutorial.escrever(std::string(1, CR));
}

}  // namespace

void formatar_greibach(Armazem& a, Saida& tutorial, TabelasGpsg& g) {
  const int lidas = g.num_regras;  // the rules appended here are not visited
  int proxima_livre = lidas + 1;
  for (int r = 1; r <= lidas; ++r) {
    int pre_terminais = 0;
    for (int t = 2; t <= MAX_TERMOS && !a.regras(r, t).categoria.empty(); ++t) {
      meta_regras& slot = a.regras(r, t);
      if (slot.pre_terminal && ++pre_terminais > 1) substituir(a, g, slot, proxima_livre);
    }
  }
  g.num_regras = proxima_livre - 1;
  tracar_regras(a, tutorial, g);
}

}  // namespace velcora
