// The readers by formalism: which function reads a grammar and through which
// character filter.
#include "readers/leitores.h"

#include <stdexcept>

#include "readers/linhas.h"
#include "store/saida.h"

namespace velcora {

namespace {

struct LeitorDeFormalismo {
  Formalismo formalismo;
  Leitor leitor;
  const ModoDeCorte* corte;
};

const LeitorDeFormalismo kLeitores[] = {
    {Formalismo::DCG, extrai_dcg, &kCorteDcg},
    {Formalismo::LFG, extrai_lfg, &kCorteLfg},
    {Formalismo::GPSG, extrai_gpsg, &kCorteGpsg},
};

const LeitorDeFormalismo& de(Formalismo f) {
  for (const LeitorDeFormalismo& l : kLeitores)
    if (l.formalismo == f) return l;
  throw std::invalid_argument("formalismo sem leitor");
}

}  // namespace

Leitor leitor_de(Formalismo fonte) { return de(fonte).leitor; }

Leitura ler_gramatica(Formalismo fonte, const FonteGramatica& gramatica, Armazem& armazem) {
  SaidaMemoria memoria;
  Tutorial tutorial(memoria);
  tutorial.abrir();
  leitor_de(fonte)(gramatica, armazem, tutorial);
  return {memoria.texto(), tutorial.limites_excedidos(), tutorial.linhas_deixadas_de_fora(), tutorial.marcas()};
}

std::string filtrar_como_leitor(Formalismo fonte, std::string_view texto) {
  const ModoDeCorte& modo = *de(fonte).corte;
  std::string lido;
  for (char c : texto)
    if (mantido(modo, c)) lido += c;
  return lido;
}

}  // namespace velcora
