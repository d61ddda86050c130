// velcora-cli --analisar "FRASE" GRAMATICA, --passo-a-passo "FRASE"
// GRAMATICA and --gerar N GRAMATICA: the
// grammar is opened in a session (its reader's trace never reaches
// "tutorial"), and what the session answers is written as text or JSON (the
// sentences generated written as they come).
#include "cli/analise_cli.h"

#include <iostream>

#include "analise/sessao.h"
#include "cli/saida_padrao.h"
#include "reducao/despacho.h"
#include "store/plataforma.h"

namespace velcora {

int relatar_verificacao(int n, const std::string& bytes_da_fonte, Formalismo fonte, Formalismo alvo,
                        const std::filesystem::path& gerado) {
  const Sessao a(FonteGramatica::bytes(bytes_da_fonte), fonte);
  const Sessao b(FonteGramatica::arquivo(gerado), alvo);
  Verificacao v = verificar_reducao(a, b, n);
  escrever_saida_padrao(texto_verificacao(v));
  return status_de_verificacao(v);
}

int executar_analise_cli(const Comando& comando) {
  const std::string& gramatica = comando.operandos.at(0);
  const std::filesystem::path caminho = plataforma::caminho(gramatica);
  auto formalismo = formalismo_da_extensao(caminho);
  if (!formalismo) return erro_de_uso(extensao_desconhecida(gramatica));

  const Sessao sessao(FonteGramatica::arquivo(caminho), *formalismo);
  for (const auto& aviso : sessao.avisos()) std::cerr << "velcora-cli: " << aviso << "\n";

  const bool json = comando.json;
  OpcoesAnalise opcoes;
  if (comando.modo == Modo::analisar) {
    if (comando.limite) opcoes.limite = static_cast<size_t>(*comando.limite);
    ResultadoAnalise r = sessao.analisar(comando.frase, opcoes);
    if (json) json_analise(r, escrever_saida_padrao);
    else escrever_saida_padrao(texto_analise(r));
    return status_de_saida(r.desfecho);
  }
  if (comando.modo == Modo::passo_a_passo) {
    if (comando.limite) opcoes.limite = static_cast<size_t>(*comando.limite);
    const PassoAPasso p =
        sessao.passo_a_passo(comando.frase, opcoes, comando.limite ? static_cast<size_t>(*comando.limite) : kPassosPorSecao);
    escrever_saida_padrao(json ? json_passo_a_passo(p) : texto_passo_a_passo(p));
    return status_de_saida(p.resultado.desfecho);
  }
  opcoes.limite = comando.limite ? static_cast<size_t>(*comando.limite) : 0;
  EscritaGeracao escrita(json, escrever_saida_padrao);
  sessao.gerar(comando.palavras, opcoes, escrita);
  const ResultadoGeracao& r = escrita.estado();
  // One sentence a line on the output: what the grammar's reading means for
  // the list is said beside the reader's notices.
  if (!json && sessao.gramatica().cortada)
    std::cerr << "velcora-cli: " << aviso_de_gramatica_cortada() << "\n";
  if (r.interrompida)
    std::cerr << "velcora-cli: geração interrompida depois de " << *comando.limite << " frases (--limite).\n";
  if (!r.comprimentos_incompletos.empty()) {
    std::cerr << "velcora-cli: " << texto_incompletos(r) << ".\n";
    return kParouNumLimite;
  }
  return kSucesso;
}

}  // namespace velcora
