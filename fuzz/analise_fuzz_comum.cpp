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
  const size_t n_formalismos = formalismos().size();
  e.formalismo = formalismos()[dados[0] % n_formalismos].formalismo;
  e.n = 1 + static_cast<int>((dados[0] / n_formalismos) % 4);
  std::string resto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  size_t nul = resto.find('\0');
  std::string gramatica = resto.substr(0, nul);
  std::string frase = nul == std::string::npos ? std::string() : resto.substr(nul + 1);
  SaidaMemoria memoria;
  Tutorial tutorial(memoria);
  tutorial.abrir();
  const FonteGramatica fonte = FonteGramatica::bytes(gramatica);
  leitor_de(e.formalismo)(fonte, e.armazem, tutorial);
  tutorial.fechar();
  e.frase = dividir_frase(frase);
  return e;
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
