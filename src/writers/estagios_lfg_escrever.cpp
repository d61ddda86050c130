// Rule output: the working table becomes the rule section of the generated
// LFG, each schema in angle brackets behind its term, each disjunction in
// braces; and the whole road of an LFG writer, stages and output.
#include <algorithm>
#include <string>

#include "store/tutorial.h"
#include "writers/estagios_lfg.h"

namespace velcora {

void escrever_regras_lfg(Saida& saida, const EstadoLfg& estado, const RotuloTermo& rotulo_termo) {
  const int linhas = estado.num_linhas();
  int k = 1;
  while (k <= linhas) {
    const std::string& cabeca = estado.regras_ordenadas(k, 1).categoria;
    // The ordering put the d rows of this head together. A head missing from
    // `disjuncoes` still takes its own row, so the walk always moves on.
    const int d = std::max(1, estado.ocorrencias(cabeca));
    const int ultima = std::min(linhas, k + d - 1);
    std::string texto = cabeca + " --> " + (d > 1 ? "{ " : "");
    for (int e = k; e <= ultima; ++e) {
      for (int t = 2, n = estado.num_termos(e); t <= n; ++t) {
        const std::string& esquema = estado.regras_ordenadas(e, t).esquema;
        texto += rotulo_termo(estado, e, t);
        if (!esquema.empty()) texto += "<" + esquema + ">";
        texto += ' ';
      }
      if (e == ultima && d > 1) texto += " }";
      saida.escrever(texto + CR);
      texto.clear();
    }
    k += d;
  }
  saida.escrever(std::string(1, CR));
}

void reduzir_a_lfg(const Armazem& a, Saida& trace, Saida& saida, Dialogos& dialogos, const RotuloTermo& rotulo_termo,
                   const LinhaDoLexico& linha_do_lexico) {
  banner_inicio_escritor(trace);
  EstadoLfg estado;
  ordenar_regras(a, trace, estado);
  associar_esquemas(trace, dialogos, estado);
  verificar_disjuncoes(trace, estado);

  saida.abrir();
  escrever_regras_lfg(saida, estado, rotulo_termo);
  for (int j = 1, n = a.num_lexico(); j <= n; ++j) saida.escrever(linha_do_lexico(a.lexico(j)));

  secao(trace, "Montagem da LFG");
  banner_fim_escritor(trace);
  saida.fechar();
}

}  // namespace velcora
