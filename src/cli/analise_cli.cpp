// velcora-cli --analisar "FRASE" GRAMATICA and --gerar N GRAMATICA: the
// grammar is read into a store by its formalism's reader (its trace never
// reaches "tutorial"), then a sentence is parsed or the sentences generated
// (written as they come).
#include "cli/analise_cli.h"

#include <iostream>

#include "analise/analise.h"
#include "analise/frase.h"
#include "analise/leitura.h"
#include "analise/verificacao.h"
#include "cli/saida_padrao.h"
#include "reducao/despacho.h"
#include "store/plataforma.h"

namespace velcora {

int relatar_verificacao(int n, const std::string& bytes_da_fonte, Formalismo fonte, Formalismo alvo,
                        const std::filesystem::path& gerado) {
  AvisosDaGramatica avisos_a, avisos_b;
  Armazem a = ler_gramatica_para_analise(FonteGramatica::bytes(bytes_da_fonte), fonte, &avisos_a);
  Armazem b = ler_gramatica_para_analise(gerado, alvo, &avisos_b);
  Verificacao v = verificar_linguagens(a, fonte, b, alvo, n, 10, {}, avisos_a, avisos_b);
  escrever_saida_padrao(texto_verificacao(v));
  return status_de_verificacao(v);
}

int executar_analise_cli(const Comando& comando) {
  const std::string& gramatica = comando.operandos.at(0);
  const std::filesystem::path caminho = plataforma::caminho(gramatica);
  auto formalismo = formalismo_da_extensao(caminho);
  if (!formalismo) return erro_de_uso(extensao_desconhecida(gramatica));

  AvisosDaGramatica avisos;
  Armazem armazem = ler_gramatica_para_analise(caminho, *formalismo, &avisos);
  for (const auto& aviso : avisos.linhas) std::cerr << "velcora-cli: " << aviso << "\n";

  const bool json = comando.json;
  OpcoesAnalise opcoes;
  if (comando.modo == Modo::analisar) {
    if (comando.limite) opcoes.limite = static_cast<size_t>(*comando.limite);
    FraseLida lida = ler_frase(comando.frase, *formalismo);
    ResultadoAnalise r = Analisador(armazem, *formalismo, opcoes, avisos).analisar(lida.palavras);
    r.avisos = std::move(lida.avisos);
    if (json) json_analise(r, escrever_saida_padrao);
    else escrever_saida_padrao(texto_analise(r));
    return status_de_saida(r.desfecho);
  }
  opcoes.limite = comando.limite ? static_cast<size_t>(*comando.limite) : 0;
  EscritaGeracao escrita(json, escrever_saida_padrao);
  Analisador(armazem, *formalismo, opcoes, avisos).gerar(comando.palavras, escrita);
  const ResultadoGeracao& r = escrita.estado();
  // One sentence a line on the output: what the grammar's reading means for
  // the list is said beside the reader's notices.
  if (!json && avisos.cortada)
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
