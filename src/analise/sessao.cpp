// The session holds what the reader made of a grammar; each request builds
// its analyser with the request's options, so that requests with different
// budgets, limits or cancellation flags run side by side.
#include "analise/sessao.h"

#include "analise/diagnostico.h"
#include "analise/frase.h"
#include "analise/grafia.h"
#include "analise/leitura.h"
#include "analise/prolog.h"
#include "store/cp1252.h"

namespace velcora {

// Filled once by the constructor and then reached only through a pointer to const, which is what
// lets copies of a session share one instance. The store and the grammar's notices feed each
// request's analyser; the spellings in `leitura` serve to read the sentence and to write the
// answer.
struct Sessao::Dados {
  Formalismo formalismo;
  Armazem armazem;
  Leitura leitura;
  AvisosDaGramatica gramatica;
};

Sessao::Sessao(const FonteGramatica& gramatica, Formalismo formalismo) {
  auto dados = std::make_shared<Dados>();
  dados->formalismo = formalismo;
  // The store is the return value, while the notices and the reading come back through the two
  // pointers. If the reader throws, the constructor fails and no half-filled session exists.
  dados->armazem = ler_gramatica_para_analise(gramatica, formalismo, &dados->gramatica, &dados->leitura);
  dados_ = std::move(dados);
}

Formalismo Sessao::formalismo() const { return dados_->formalismo; }
const Armazem& Sessao::armazem() const { return dados_->armazem; }
const Leitura& Sessao::leitura() const { return dados_->leitura; }
const AvisosDaGramatica& Sessao::gramatica() const { return dados_->gramatica; }
const std::vector<std::string>& Sessao::avisos() const { return dados_->gramatica.linhas; }

ResultadoAnalise Sessao::analisar(std::string_view frase, const OpcoesAnalise& opcoes) const {
  return analisar(frase, opcoes, nullptr);
}

PassoAPasso Sessao::passo_a_passo(std::string_view frase, const OpcoesAnalise& opcoes, std::size_t maximo_passos) const {
  PassoAPasso passos;
  passos.maximo_passos = maximo_passos;
  passos.grafias = &dados_->leitura.grafias;
  ResultadoAnalise r = analisar(frase, opcoes, &passos);
  passos.grafias = nullptr;  // the session's, not to outlive it in the answer
  grafar(dados_->leitura.grafias, passos);
  // Runs after the words are spelled and before `r` is moved away on the next step, which would
  // leave nothing to copy.
  for (const std::string& p : r.palavras) passos.palavras.push_back(utf8(p));
  passos.resultado = std::move(r);
  return passos;
}

ResultadoAnalise Sessao::analisar(std::string_view frase, const OpcoesAnalise& opcoes, PassoAPasso* passos) const {
  const Grafias& grafias = dados_->leitura.grafias;
  FraseLida lida = ler_frase(frase, dados_->formalismo, &grafias);
  const Analisador analisador(dados_->armazem, dados_->formalismo, opcoes, dados_->gramatica);
  // A null `passos` selects the plain analysis; otherwise the analyser also records its steps
  // there.
  ResultadoAnalise r = passos ? analisador.analisar(lida.palavras, *passos) : analisador.analisar(lida.palavras);
  r.avisos = std::move(lida.avisos);
  // Diagnosed before `grafar`, while the result still carries the names as the store has them;
  // spelling first could keep them from matching.
  r.diagnostico = diagnosticar(r, dados_->armazem, dados_->formalismo, opcoes);
  grafar(grafias, r);
  return r;
}

// The whole result is collected first, then spelled in one pass.
ResultadoGeracao Sessao::gerar(int n, const OpcoesAnalise& opcoes) const {
  ResultadoGeracao r = Analisador(dados_->armazem, dados_->formalismo, opcoes, dados_->gramatica).gerar(n);
  grafar(dados_->leitura.grafias, r);
  return r;
}

void Sessao::gerar(int n, const OpcoesAnalise& opcoes, DestinoGeracao& destino) const {
  // With no collected result to spell at the end, this wrapper stands between the analyser and
  // `destino` and applies the spellings on the way.
  GeracaoGrafada grafada(dados_->leitura.grafias, destino);
  Analisador(dados_->armazem, dados_->formalismo, opcoes, dados_->gramatica).gerar(n, grafada);
}

std::string Sessao::prolog() const {
  return exportar_prolog(dados_->armazem, dados_->formalismo, &dados_->leitura.grafias);
}

// Each side brings its own store, formalism and notices, so the two formalisms may differ;
// `orcamento` is common to both.
Verificacao verificar_reducao(const Sessao& fonte, const Sessao& resultado, int n, std::size_t exemplos,
                              const OpcoesAnalise& orcamento) {
  return verificar_linguagens(fonte.armazem(), fonte.formalismo(), resultado.armazem(), resultado.formalismo(), n,
                              exemplos, orcamento, fonte.gramatica(), resultado.gramatica());
}

}  // namespace velcora
