// The diagnosis of a refusal at a position. An unknown word is looked up
// again in lower case and without the punctuation at its ends, the two
// slips a student makes most. Otherwise each lexical category is tried at
// the failing position: the words before it followed by one of the
// category's words go through the chart of the context-free skeleton (where
// the rules stop, whatever the constraints say), and the category is
// expected there when the chart does not stop at that word. A category is
// tried with its next word only while none of its words has passed. The
// charts spend from one budget, so a long sentence over a large lexicon
// stops on the budget or the host's cancellation like any analysis, and
// says that the list may lack categories.
#include "analise/diagnostico.h"

#include <cctype>
#include <string>
#include <vector>

#include "analise/carta.h"
#include "analise/gramatica.h"
#include "analise/orcamento.h"

namespace velcora {

using namespace analise_interna;

namespace {

// The lexicon as the diagnosis reads it: each entry's category and word
// (Windows-1252), in the grammar's order.
struct EntradaLexica {
  std::string categoria, palavra;
};
using Lexico = std::vector<EntradaLexica>;

bool no_lexico(const Lexico& lexico, const std::string& palavra) {
  for (const EntradaLexica& e : lexico)
    if (e.palavra == palavra) return true;
  return false;
}

// ASCII letters only: the hint is about the slips of typing.
std::string minusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void explicar_desconhecida(const Lexico& a, const std::string& palavra, DiagnosticoRecusa& d) {
  using Dica = DiagnosticoRecusa::Dica;
  d.desconhecida = true;
  const std::string pontuacao = ".,;:!?\"'()";
  std::string sem_pontuacao = palavra;
  while (!sem_pontuacao.empty() && pontuacao.find(sem_pontuacao.back()) != std::string::npos) sem_pontuacao.pop_back();
  while (!sem_pontuacao.empty() && pontuacao.find(sem_pontuacao.front()) != std::string::npos)
    sem_pontuacao.erase(0, 1);
  if (palavra != minusculas(palavra) && no_lexico(a, minusculas(palavra))) {
    d.dica = Dica::maiusculas;
    d.sugestao = minusculas(palavra);
  } else if (sem_pontuacao != palavra && sem_pontuacao.empty()) {
    d.dica = Dica::so_pontuacao;
  } else if (sem_pontuacao != palavra && no_lexico(a, sem_pontuacao)) {
    d.dica = Dica::pontuacao_junto;
    d.sugestao = sem_pontuacao;
  } else if (sem_pontuacao != palavra && no_lexico(a, minusculas(sem_pontuacao))) {
    d.dica = Dica::pontuacao_junto;
    d.sugestao = minusculas(sem_pontuacao);
  }
}

// `g`: the grammar's context-free skeleton.
void buscar_esperadas(const ResultadoAnalise& r, const Lexico& lexico, const Gramatica& g, const OpcoesAnalise& opcoes,
                      DiagnosticoRecusa& d) {
  const std::size_t k = static_cast<std::size_t>(r.posicao_falha);
  std::vector<int> frase;
  bool prefixo_conhecido = true;
  for (std::size_t i = 0; i < k; ++i) {
    auto it = g.palavra_id.find(r.palavras[i]);
    if (it == g.palavra_id.end()) prefixo_conhecido = false;
    else frase.push_back(it->second);
  }
  frase.push_back(0);
  Orcamento orcamento(opcoes);
  for (const EntradaLexica& e : lexico) {
    bool achada = e.categoria.empty();
    for (const auto& x : d.esperadas) achada = achada || x.categoria == e.categoria;
    if (achada) continue;
    auto it = g.palavra_id.find(e.palavra);
    if (it == g.palavra_id.end()) continue;
    // A word before k that the skeleton lacks stops every chart before k.
    bool segue = !prefixo_conhecido;
    if (prefixo_conhecido) {
      frase.back() = it->second;
      Carta carta(g, frase, &orcamento);
      const int falha = carta.analisar();
      if (carta.parou()) {
        d.esperadas_completas = false;
        d.parada = orcamento.parada();
        return;
      }
      segue = falha != static_cast<int>(k);
      orcamento.gastar(carta.tamanho() + 1);
    }
    if (segue) d.esperadas.push_back({e.categoria, e.palavra});
  }
}

bool diagnosticavel(const ResultadoAnalise& r) {
  return r.desfecho == Desfecho::nenhuma && r.posicao_falha >= 0 && !r.palavras.empty() &&
         static_cast<std::size_t>(r.posicao_falha) <= r.palavras.size();
}

// The skeleton `g` is compiled only when the word at the failure is known.
template <class Compilar>
DiagnosticoRecusa diagnosticar_com(const ResultadoAnalise& r, const Lexico& lexico, Compilar compilar_esqueleto,
                                   const OpcoesAnalise& opcoes) {
  DiagnosticoRecusa d;
  const std::size_t k = static_cast<std::size_t>(r.posicao_falha);
  if (k < r.palavras.size() && !no_lexico(lexico, r.palavras[k])) explicar_desconhecida(lexico, r.palavras[k], d);
  else buscar_esperadas(r, lexico, compilar_esqueleto(), opcoes, d);
  return d;
}

}  // namespace

std::optional<DiagnosticoRecusa> diagnosticar(const ResultadoAnalise& r, const Armazem& a, Formalismo formalismo,
                                              const OpcoesAnalise& opcoes) {
  if (!diagnosticavel(r)) return std::nullopt;
  Lexico lexico;
  for (int j = 1; j <= a.num_lexico(); ++j) lexico.push_back({a.lexico(j).categoria, a.lexico(j).item});
  return diagnosticar_com(r, lexico, [&] { return compilar(a, formalismo, /*sem_restricoes=*/true); }, opcoes);
}

std::optional<DiagnosticoRecusa> diagnosticar(const ResultadoAnalise& r, const ProgramaDCG& programa,
                                              const OpcoesAnalise& opcoes) {
  if (!diagnosticavel(r)) return std::nullopt;
  const Gramatica g = compilar(programa, /*sem_restricoes=*/true);
  Lexico lexico;
  for (const Entrada& e : g.entradas) lexico.push_back({g.nomes[e.simbolo], e.item});
  return diagnosticar_com(r, lexico, [&]() -> const Gramatica& { return g; }, opcoes);
}

}  // namespace velcora
