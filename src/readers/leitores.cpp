// The readers by formalism: which function reads a grammar and through which
// character filter.
#include "readers/leitores.h"

#include <stdexcept>

#include "readers/linhas.h"
#include "store/saida.h"

namespace velcora {

namespace {

struct LeitorDeFormalismo {
  Leitor leitor;
  const ModoDeCorte* corte;
};

// Each formalism's reader and filter; a formalism without its case stops
// the build here.
const LeitorDeFormalismo& de(Formalismo f) {
  static constexpr LeitorDeFormalismo kDcg{extrai_dcg, &kCorteDcg};
  static constexpr LeitorDeFormalismo kLfg{extrai_lfg, &kCorteLfg};
  static constexpr LeitorDeFormalismo kGpsg{extrai_gpsg, &kCorteGpsg};
  switch (f) {
    case Formalismo::DCG: return kDcg;
    case Formalismo::LFG: return kLfg;
    case Formalismo::GPSG: return kGpsg;
  }
  throw std::invalid_argument("formalismo sem leitor");
}

}  // namespace

Leitor leitor_de(Formalismo fonte) { return de(fonte).leitor; }

Leitura ler_gramatica(Formalismo fonte, const FonteGramatica& gramatica, Armazem& armazem) {
  SaidaMemoria memoria;
  Tutorial tutorial(memoria);
  tutorial.abrir();
  leitor_de(fonte)(gramatica, armazem, tutorial);
  return {memoria.texto(), tutorial.limites_excedidos(), tutorial.linhas_deixadas_de_fora(), tutorial.marcas(),
          tutorial.grafias()};
}

std::string filtrar_como_leitor(Formalismo fonte, std::string_view texto) {
  const ModoDeCorte& modo = *de(fonte).corte;
  std::string lido;
  for (char c : texto)
    if (mantido(modo, c)) lido += c;
  return lido;
}

}  // namespace velcora
