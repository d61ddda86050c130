#include "analise_fuzz_comum.h"

#include <cstdio>
#include <cstdlib>

#include "readers/leitores.h"
#include "store/saida.h"
#include "store/tutorial.h"

namespace velcora::fuzz {

EntradaAnalise ler_entrada(const uint8_t* dados, size_t tamanho) {
  EntradaAnalise e;
  if (tamanho == 0) return e;
  const Formalismo formalismos[] = {Formalismo::DCG, Formalismo::LFG, Formalismo::GPSG};
  e.formalismo = formalismos[dados[0] % 3];
  e.n = 1 + (dados[0] / 3) % 4;
  std::string resto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  size_t nul = resto.find('\0');
  std::string gramatica = resto.substr(0, nul);
  std::string frase = nul == std::string::npos ? std::string() : resto.substr(nul + 1);
  SaidaMemoria memoria;
  Tutorial tutorial(memoria);
  tutorial.abrir();
  const FonteGramatica fonte = FonteGramatica::bytes(gramatica);
  if (e.formalismo == Formalismo::DCG) extrai_dcg(fonte, e.armazem, tutorial);
  if (e.formalismo == Formalismo::LFG) extrai_lfg(fonte, e.armazem, tutorial);
  if (e.formalismo == Formalismo::GPSG) extrai_gpsg(fonte, e.armazem, tutorial);
  tutorial.fechar();
  e.lida = ler_gramatica_lida(fonte, e.formalismo);
  e.frase = dividir_frase(frase);
  return e;
}

std::vector<Analisador> analisadores(const EntradaAnalise& e, const OpcoesAnalise& o) {
  std::vector<Analisador> r;
  if (e.lida.analisavel()) r.push_back(analisador_de(e.lida, o));
  if (e.formalismo == Formalismo::DCG) r.emplace_back(e.armazem, e.formalismo, o);
  return r;
}

OpcoesAnalise opcoes_pequenas() {
  OpcoesAnalise o;
  o.limite = 3;
  o.passos_maximos = 100'000;
  o.itens_maximos = 100'000;
  o.tempo_maximo = std::chrono::milliseconds(2'000);
  return o;
}

void exigir(bool condicao, const char* o_que) {
  if (condicao) return;
  std::fprintf(stderr, "falha: %s\n", o_que);
  std::abort();
}

}  // namespace velcora::fuzz
