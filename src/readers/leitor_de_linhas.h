// What every reader holds while it reads: its grammar, store and trace, the
// kept lines, the counts it traces, and the rule it is filling slot after
// slot, so that a term past the last slot is counted and its line marked in
// one place.
#pragma once

#include <string>

#include "readers/linhas.h"
#include "readers/termo.h"
#include "store/armazem.h"
#include "store/fonte_gramatica.h"
#include "store/tutorial.h"

namespace velcora {

class LeitorDeLinhas {
 protected:
  LeitorDeLinhas(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial)
      : gramatica_(gramatica), armazem_(armazem), trace_(tutorial) {}

  // The opening every reader makes: its banner of `tracos` dashes around
  // `titulo`, the store cleared, the grammar read and cut into lidas_ (the
  // marks of the lines not kept go to the trace), and the formatting heading.
  void comecar_leitura(int tracos, const std::string& titulo, const ModoDeCorte& modo) {
    banner_leitor(trace_, tracos, titulo);
    inicializar_estruturas(armazem_, trace_);
    modo_ = &modo;
    lidas_ = ler_linhas(gramatica_, trace_, modo);
    secao(trace_, "Formatação do arquivo para leitura");
  }

  // Starts rule `regra` (at most MAX_REGRAS), read from line `no_arquivo` of
  // the file: the next term stored goes to its slot 1.
  void comecar_regra(int regra, int no_arquivo) {
    regra_ = regra;
    termo_ = 0;
    no_arquivo_ = no_arquivo;
  }

  // Stores the term in the next slot of the current rule and returns true; a
  // term past the last slot is counted, its line marked as cut short, and
  // false returned.
  bool guardar_no_proximo_slot(const Termo& termo) {
    if (++termo_ > MAX_TERMOS) {
      ++termos_ignorados_;
      trace_.marcar_linha(no_arquivo_, kMotivoCorpoCortado);
      return false;
    }
    guardar_termo_em(armazem_.regras(regra_, termo_), termo);
    return true;
  }

  // True when kept line n (0-based) lost a visible character to the
  // reader's filter between its positions de and ate: a name there that came
  // out empty was emptied by the filter.
  bool esvaziado(size_t n, size_t de, size_t ate) const { return descartou_visivel(lidas_, n, de, ate, *modo_); }

  // Leaves kept line n (0-based) out of the store: one trace line, a mark.
  void deixar_de_fora(size_t n, const char* motivo) {
    trace_.deixar_linha_de_fora(n + 1, lidas_.no_arquivo[n], motivo);
  }

  const FonteGramatica& gramatica_;
  const ModoDeCorte* modo_ = nullptr;
  Armazem& armazem_;
  Tutorial& trace_;
  LinhasLidas lidas_;
  int no_arquivo_ = 0;  // the file's number of the line being extracted
  int num_lexico_ = 0;
  int regra_ = 0;
  int termo_ = 0;
  int termos_ignorados_ = 0;
};

}  // namespace velcora
