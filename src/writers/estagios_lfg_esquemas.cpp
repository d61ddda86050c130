// Schema association: every non-pre-terminal body term gets an automatic
// schema name, and then, if the user agrees, the schema the user types for it.
#include <string>
#include <vector>

#include "store/cp1252.h"
#include "store/tutorial.h"
#include "writers/estagios_lfg.h"

namespace velcora {

namespace {

// The rule of a row as the prompts show it, "head --> t1 t2 ... " with a
// blank after every body term, and where each body term starts in it
// (`inicio[t]` for slot t, and one more position for the end). Built once per
// row: every non-pre-terminal term of the row gets a prompt.
struct RegraDoPrompt {
  std::string texto;
  std::vector<size_t> inicio;
};

RegraDoPrompt regra_do_prompt(const EstadoLfg& estado, int linha) {
  RegraDoPrompt regra{estado.regras_ordenadas(linha, 1).categoria + " --> ", {0, 0}};
  for (int t = 2, termos = estado.num_termos(linha); t <= termos; ++t) {
    regra.inicio.push_back(regra.texto.size());
    regra.texto += estado.regras_ordenadas(linha, t).categoria + " ";
  }
  regra.inicio.push_back(regra.texto.size());
  return regra;
}

// The rule with body term `termo` in double quotes; ends with a blank.
std::string prompt_do_termo(const RegraDoPrompt& regra, int termo) {
  const size_t inicio = regra.inicio[termo];
  const size_t fim = regra.inicio[termo + 1] - 1;  // the term's blank
  std::string prompt;
  prompt.reserve(regra.texto.size() + 2);
  prompt.append(regra.texto, 0, inicio).append(1, '"');
  prompt.append(regra.texto, inicio, fim - inicio).append("\" ");
  return prompt.append(regra.texto, fim + 1);
}

// Gives "Esquema1", "Esquema2"... through the whole table; returns whether any was named.
bool nomear_esquemas(Saida& trace, EstadoLfg& estado) {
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
void pedir_esquemas(Saida& trace, Dialogos& dialogos, EstadoLfg& estado) {
  const std::string titulo = cp1252("Associação de Esquemas");
  secao(trace, "Nova associação de esquemas aos termos não terminais das regras");
  for (int r = 1, linhas = estado.num_linhas(); r <= linhas; ++r) {
    trace.escrever("Linha " + std::to_string(r) + CR);
    const RegraDoPrompt regra = regra_do_prompt(estado, r);
    for (int t = 2, termos = estado.num_termos(r); t <= termos; ++t) {
      nregras& termo = estado.regras_ordenadas(r, t);
      if (termo.pre_terminal) continue;
      termo.esquema = dialogos.InputBox(titulo, prompt_do_termo(regra, t), termo.esquema);
      trace.escrever(termo.categoria + " - " + termo.esquema + CR);
    }
    trace.escrever(std::string(1, CR));
  }
}

}  // namespace

void associar_esquemas(Saida& trace, Dialogos& dialogos, EstadoLfg& estado) {
  trace.escrever(std::string(1, CR));
  secao(trace, "Associação de esquemas aos termos não terminais das regras");
  if (!nomear_esquemas(trace, estado)) return;
  Botao resposta = dialogos.MessageDlg("Deseja associar esquemas aos termos das regras?", TipoMensagem::informacao,
                                       {Botao::sim, Botao::nao});
  if (resposta != Botao::sim) return;
  pedir_esquemas(trace, dialogos, estado);
}

}  // namespace velcora
