// The analyser over the grammar store (bodies to come).
#include "analise/analise.h"

namespace velcora {

const ValorF* EstruturaF::valor(std::string_view atributo) const {
  for (const TracoF& t : tracos)
    if (t.atributo == atributo) return &t.valor;
  return nullptr;
}

struct Analisador::Impl {
  Formalismo formalismo;
  OpcoesAnalise opcoes;
};

Analisador::Analisador(const Armazem&, Formalismo formalismo, OpcoesAnalise opcoes)
    : impl_(std::make_unique<Impl>(Impl{formalismo, opcoes})) {}
Analisador::~Analisador() = default;
Analisador::Analisador(Analisador&&) noexcept = default;
Analisador& Analisador::operator=(Analisador&&) noexcept = default;

ResultadoAnalise Analisador::analisar(const std::vector<std::string>& palavras) const {
  ResultadoAnalise r;
  r.formalismo = impl_->formalismo;
  r.palavras = palavras;
  r.posicao_falha = 0;
  return r;
}

ResultadoGeracao Analisador::gerar(int) const { return {}; }
const OpcoesAnalise& Analisador::opcoes() const { return impl_->opcoes; }
Formalismo Analisador::formalismo() const { return impl_->formalismo; }

ResultadoAnalise analisar(const Armazem& armazem, Formalismo formalismo, const std::vector<std::string>& palavras,
                          const OpcoesAnalise& opcoes) {
  return Analisador(armazem, formalismo, opcoes).analisar(palavras);
}

ResultadoGeracao gerar(const Armazem& armazem, Formalismo formalismo, int n, const OpcoesAnalise& opcoes) {
  return Analisador(armazem, formalismo, opcoes).gerar(n);
}

std::vector<std::string> dividir_frase(std::string_view) { return {}; }
std::string texto_arvore(const NoArvore&) { return {}; }
std::string texto_estrutura_f(const EstruturaF&) { return {}; }
std::string texto_falha(const ResultadoAnalise&) { return {}; }
std::string texto_analise(const ResultadoAnalise&) { return {}; }
std::string texto_geracao(const ResultadoGeracao&) { return {}; }
std::string json_analise(const ResultadoAnalise&) { return "{}"; }
std::string json_geracao(const ResultadoGeracao&) { return "{}"; }

}  // namespace velcora
