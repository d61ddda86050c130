// The session holds what the readers made of a grammar; each request builds
// its analyser with the request's options, so that requests with different
// budgets, limits or cancellation flags run side by side.
#include "analise/sessao.h"

#include <algorithm>
#include <optional>

#include "analise/diagnostico.h"
#include "analise/frase.h"
#include "analise/grafia.h"
#include "analise/leitura.h"
#include "analise/perfil.h"
#include "analise/prolog.h"
#include "store/arquivo_texto.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

// What a verification says when the source is a grammar the analysis
// refuses: only the reduction's own reading of it can be compared.
constexpr const char* kVerificacaoPelaReducao =
    "a fonte não pode ser lida como o Prolog a lê (veja acima): a verificação compara a leitura da própria redução";

// A DCG read as Prolog: its notices in line order are what the session says
// of the grammar; the store's limits and lines left out are the reduction's
// reading, not the analysis's, and are not said.
AvisosDaGramatica avisos_do_programa(const ProgramaDCG& programa) {
  AvisosDaGramatica g;
  for (const AvisoDCG& a : programa.avisos) {
    g.linhas.push_back(a.texto);
    if (a.tipo == AvisoDCG::Tipo::reducao) g.lidas_de_outro_modo.push_back(a.texto);
  }
  return g;
}

}  // namespace

struct Sessao::Dados {
  Formalismo formalismo;
  Armazem armazem;
  Leitura leitura;
  AvisosDaGramatica gramatica;
  std::optional<ProgramaDCG> programa;
  // For recusada(): the lines of the clauses left out, as the error says them.
  std::string linhas_recusadas;
};

Sessao::Sessao(const FonteGramatica& gramatica, Formalismo formalismo, LeituraDCG leitura_dcg) {
  auto dados = std::make_shared<Dados>();
  dados->formalismo = formalismo;
  if (!perfil_de(formalismo).programa_prolog || leitura_dcg == LeituraDCG::reducao) {
    dados->armazem = ler_gramatica_para_analise(gramatica, formalismo, &dados->gramatica, &dados->leitura);
    dados_ = std::move(dados);
    return;
  }
  const std::string texto = gramatica.ler();
  // The reduction's reading too: its marks for the editor, its store for
  // what a front end tells of the lexicon and for a refused grammar's
  // verification.
  AvisosDaGramatica da_reducao;
  dados->armazem = ler_gramatica_para_analise(FonteGramatica::bytes(texto), formalismo, &da_reducao, &dados->leitura);
  // Prolog reads a file in UTF-8 as the characters it encodes; the analysis
  // holds words in Windows-1252, as the window's editor shows them.
  ProgramaDCG programa = ler_programa_dcg(texto_em_cp1252(texto));
  for (AvisoDCG& d : diferencas_da_reducao(texto, programa)) programa.avisos.push_back(std::move(d));
  std::stable_sort(programa.avisos.begin(), programa.avisos.end(),
                   [](const AvisoDCG& a, const AvisoDCG& b) { return a.linha < b.linha; });
  dados->gramatica = avisos_do_programa(programa);
  // The reduction's limits are a way it reads the file otherwise: the
  // analysis reads every clause.
  for (const std::string& limite : dados->leitura.limites_excedidos) {
    const std::string aviso = "na redução, " + limite + " (a análise lê a gramática inteira)";
    dados->gramatica.linhas.push_back(aviso);
    dados->gramatica.lidas_de_outro_modo.push_back(aviso);
  }
  for (const AvisoDCG& a : programa.avisos)
    if (a.tipo == AvisoDCG::Tipo::sintaxe || a.tipo == AvisoDCG::Tipo::recusa) {
      const std::string n = std::to_string(a.linha);
      if (dados->linhas_recusadas.find(" " + n + ",") == std::string::npos)
        dados->linhas_recusadas += " " + n + ",";
    }
  if (!dados->linhas_recusadas.empty()) dados->linhas_recusadas.pop_back();
  dados->programa = std::move(programa);
  dados_ = std::move(dados);
}

Formalismo Sessao::formalismo() const { return dados_->formalismo; }
const Armazem& Sessao::armazem() const { return dados_->armazem; }
const Leitura& Sessao::leitura() const { return dados_->leitura; }
const AvisosDaGramatica& Sessao::gramatica() const { return dados_->gramatica; }
const std::vector<std::string>& Sessao::avisos() const { return dados_->gramatica.linhas; }
const ProgramaDCG* Sessao::programa() const { return dados_->programa ? &*dados_->programa : nullptr; }
std::vector<MarcaDeLinha> Sessao::marcas() const {
  std::vector<MarcaDeLinha> marcas = dados_->leitura.marcas;
  if (const ProgramaDCG* p = programa())
    for (const AvisoDCG& a : p->avisos) marcas.push_back({a.linha, a.motivo});
  return marcas;
}
bool Sessao::recusada() const { return dados_->programa && dados_->programa->recusado(); }

Analisador Sessao::analisador(const OpcoesAnalise& opcoes) const {
  if (recusada())
    throw ErroES("a gramática tem cláusulas que a análise não lê ou não executa (linhas:" + dados_->linhas_recusadas +
                 "); nada foi analisado");
  if (const ProgramaDCG* p = programa()) return Analisador(*p, opcoes, dados_->gramatica);
  return Analisador(dados_->armazem, dados_->formalismo, opcoes, dados_->gramatica);
}

ResultadoAnalise Sessao::analisar(std::string_view frase, const OpcoesAnalise& opcoes) const {
  return analisar(frase, opcoes, nullptr);
}

PassoAPasso Sessao::passo_a_passo(std::string_view frase, const OpcoesAnalise& opcoes, std::size_t maximo_passos) const {
  PassoAPasso passos;
  passos.maximo_passos = maximo_passos;
  // A DCG read as Prolog is spelled as written already.
  passos.grafias = programa() ? nullptr : &dados_->leitura.grafias;
  ResultadoAnalise r = analisar(frase, opcoes, &passos);
  passos.grafias = nullptr;  // the session's, not to outlive it in the answer
  if (!programa()) grafar(dados_->leitura.grafias, passos);
  for (const std::string& p : r.palavras) passos.palavras.push_back(utf8(p));
  passos.resultado = std::move(r);
  return passos;
}

ResultadoAnalise Sessao::analisar(std::string_view frase, const OpcoesAnalise& opcoes, PassoAPasso* passos) const {
  // A DCG read as Prolog keeps every character of its words, so the words
  // stay as typed and its answers are spelled as written; the other readers
  // filter the words as they filtered the grammar, and the answer is
  // spelled back as the grammar writes it.
  const Grafias* grafias = programa() ? nullptr : &dados_->leitura.grafias;
  FraseLida lida = programa() ? FraseLida{dividir_frase(frase), {}} : ler_frase(frase, dados_->formalismo, grafias);
  const Analisador a = analisador(opcoes);
  ResultadoAnalise r = passos ? a.analisar(lida.palavras, *passos) : a.analisar(lida.palavras);
  r.avisos = std::move(lida.avisos);
  r.diagnostico = programa() ? diagnosticar(r, *programa(), opcoes)
                             : diagnosticar(r, dados_->armazem, dados_->formalismo, opcoes);
  if (grafias) grafar(*grafias, r);
  return r;
}

ResultadoGeracao Sessao::gerar(int n, const OpcoesAnalise& opcoes) const {
  ResultadoGeracao r = analisador(opcoes).gerar(n);
  if (!programa()) grafar(dados_->leitura.grafias, r);
  return r;
}

void Sessao::gerar(int n, const OpcoesAnalise& opcoes, DestinoGeracao& destino) const {
  if (programa()) return analisador(opcoes).gerar(n, destino);
  GeracaoGrafada grafada(dados_->leitura.grafias, destino);
  analisador(opcoes).gerar(n, grafada);
}

std::string Sessao::prolog() const {
  if (const ProgramaDCG* p = programa()) return exportar_prolog(*p);
  return exportar_prolog(dados_->armazem, dados_->formalismo, &dados_->leitura.grafias);
}

Verificacao verificar_reducao(const Sessao& fonte, const Sessao& resultado, int n, std::size_t exemplos,
                              const OpcoesAnalise& orcamento) {
  if (fonte.recusada()) {
    AvisosDaGramatica g = fonte.gramatica();
    g.linhas.push_back(kVerificacaoPelaReducao);
    return verificar_linguagens(fonte.armazem(), fonte.formalismo(), resultado.armazem(), resultado.formalismo(), n,
                                exemplos, orcamento, g, resultado.gramatica());
  }
  if (const ProgramaDCG* p = fonte.programa())
    return verificar_linguagens(*p, resultado.armazem(), resultado.formalismo(), n, exemplos, orcamento,
                                fonte.gramatica(), resultado.gramatica());
  return verificar_linguagens(fonte.armazem(), fonte.formalismo(), resultado.armazem(), resultado.formalismo(), n,
                              exemplos, orcamento, fonte.gramatica(), resultado.gramatica());
}

}  // namespace velcora
