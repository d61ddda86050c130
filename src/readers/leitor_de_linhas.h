// What every reader holds while it reads: its grammar, store and trace, the
// kept lines, the counts it traces, and the rule it is filling slot after
// slot, so that a term past the last slot is counted and its line marked in
// one place.
#pragma once

#include <string>

#include "readers/grafias_lidas.h"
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
  // marks of the lines not kept go to the trace, the spelling of their names
  // beside it), and the formatting heading.
  void comecar_leitura(int tracos, const std::string& titulo, const ModoDeCorte& modo) {
    banner_leitor(trace_, tracos, titulo);
    inicializar_estruturas(armazem_, trace_);
    modo_ = &modo;
    lidas_ = ler_linhas(gramatica_, trace_, modo);
    anotar_grafias(lidas_, modo, trace_.grafias());
    secao(trace_, "Formatação do arquivo para leitura");
  }

  // Starts rule `regra` (at most MAX_REGRAS), read from kept line n
  // (0-based): the next term stored goes to its slot 1.
  void comecar_regra(int regra, size_t n) {
    regra_ = regra;
    termo_ = 0;
    lida_ = n;
    no_arquivo_ = lidas_.no_arquivo[n];
  }

  // Stores the term, which begins at position `inicio` of the rule's kept
  // line, in the next slot of the current rule and returns true; a term past
  // the last slot is counted and false returned. The first such term marks
  // the text it begins, up to the end of the line, as cut off.
  bool guardar_no_proximo_slot(const Termo& termo, size_t inicio) {
    if (++termo_ > MAX_TERMOS) {
      ++termos_ignorados_;
      if (termo_ == MAX_TERMOS + 1) marcar_ate_o_fim(lida_, inicio, kMotivoCorpoCortado);
      return false;
    }
    guardar_termo_em(armazem_.regras(regra_, termo_), termo);
    return true;
  }

  // Marks kept line n (0-based) from its position `de` to position `ate`
  // (exclusive), as the file holds them.
  void marcar_posicoes(size_t n, size_t de, size_t ate, const char* motivo) {
    trace_.marcar_trecho(lidas_.no_arquivo[n], coluna_no_arquivo(lidas_, n, de, *modo_),
                         coluna_no_arquivo(lidas_, n, ate, *modo_), motivo);
  }
  // The same up to the end of the line's last term: the "." that ends a
  // clause, the "}" that ends a disjunction and blanks after them are left out.
  void marcar_ate_o_fim(size_t n, size_t de, const char* motivo) {
    const std::string& linha = lidas_.linhas[n];
    const size_t ultimo = linha.find_last_not_of(" .,}");
    marcar_posicoes(n, de, ultimo == std::string::npos || ultimo < de ? linha.size() : ultimo + 1, motivo);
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
  size_t lida_ = 0;     // the kept line of the current rule
  int num_lexico_ = 0;
  int regra_ = 0;
  int termo_ = 0;
  int termos_ignorados_ = 0;
};

}  // namespace velcora
