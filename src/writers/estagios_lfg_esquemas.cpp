// Schema association: every non-pre-terminal body term gets an automatic
// schema name, and then, if the user agrees, the schema the user types for it.
#include <string>

#include "store/cp1252.h"
#include "store/tutorial.h"
#include "writers/estagios_lfg.h"

namespace velcora {

namespace {

// The rule of row `linha` with body term `termo` in double quotes; ends with a blank.
std::string prompt_do_termo(const EstadoLfg& estado, int linha, int termo) {
  std::string prompt = estado.regras_ordenadas(linha, 1).categoria + " --> ";
  for (int t = 2, termos = estado.num_termos(linha); t <= termos; ++t) {
    const std::string& categoria = estado.regras_ordenadas(linha, t).categoria;
    prompt += t == termo ? "\"" + categoria + "\" " : categoria + " ";
  }
  return prompt;
}

// Gives "Esquema1", "Esquema2"... through the whole table; returns whether any was named.
bool nomear_esquemas(ArquivoSaida& trace, EstadoLfg& estado) {
  bool nomeou = false;
  int n = 1;
  for (int r = 1, linhas = estado.num_linhas(); r <= linhas; ++r) {
    std::string texto = "Linha " + std::to_string(r) + CR;
    for (int t = 2, termos = estado.num_termos(r); t <= termos; ++t) {
      nregras& termo = estado.regras_ordenadas(r, t);
      if (termo.pre_terminal) continue;
      nomeou = true;
      termo.esquema = "Esquema" + std::to_string(n++);
      texto += termo.categoria + " - " + termo.esquema + CR;
    }
    trace.escrever(texto + CR);
  }
  return nomeou;
}

// One input box per non-pre-terminal body term; what it returns is the schema.
// The trace line of a term is written as soon as it is answered.
void pedir_esquemas(ContextoReducao& ctx, EstadoLfg& estado) {
  ArquivoSaida& trace = ctx.arq_tutorial;
  const std::string titulo = cp1252("Associação de Esquemas");
  secao(trace, "Nova associação de esquemas aos termos não terminais das regras");
  for (int r = 1, linhas = estado.num_linhas(); r <= linhas; ++r) {
    trace.escrever("Linha " + std::to_string(r) + CR);
    for (int t = 2, termos = estado.num_termos(r); t <= termos; ++t) {
      nregras& termo = estado.regras_ordenadas(r, t);
      if (termo.pre_terminal) continue;
      termo.esquema = ctx.dialogos.InputBox(titulo, prompt_do_termo(estado, r, t), termo.esquema);
      trace.escrever(termo.categoria + " - " + termo.esquema + CR);
    }
    trace.escrever(std::string(1, CR));
  }
}

}  // namespace

void associar_esquemas(ContextoReducao& ctx, EstadoLfg& estado) {
  ArquivoSaida& trace = ctx.arq_tutorial;
  trace.escrever(std::string(1, CR));
  secao(trace, "Associação de esquemas aos termos não terminais das regras");
  if (!nomear_esquemas(trace, estado)) return;
  Botao resposta = ctx.dialogos.MessageDlg("Deseja associar esquemas aos termos das regras?", TipoMensagem::informacao,
                                           {Botao::sim, Botao::nao});
  if (resposta != Botao::sim) return;
  pedir_esquemas(ctx, estado);
}

}  // namespace velcora
