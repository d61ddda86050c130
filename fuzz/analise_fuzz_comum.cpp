/*
 * Splits fuzz bytes into a choice byte, grammar and sentence, opens the grammar in one or two
 * sessions, and supplies the limits, retyping test and abort the targets use.
 */
#include "analise_fuzz_comum.h"

#include <cstdio>
#include <cstdlib>

#include "analise/perfil.h"
#include "readers/leitores.h"
#include "store/cp1252.h"

namespace velcora::fuzz {

EntradaAnalise ler_entrada(const uint8_t* dados, size_t tamanho) {
  const size_t n_formalismos = formalismos().size();
  const Formalismo formalismo = tamanho == 0 ? Formalismo::DCG : formalismos()[dados[0] % n_formalismos].formalismo;
  // The quotient left by the formalism choice sets n: with 5 formalisms, byte 13 gives index 3 and
  // n = 1 + 2 = 3.
  const int n = tamanho == 0 ? 1 : 1 + static_cast<int>((dados[0] / n_formalismos) % 4);
  const std::string resto = tamanho == 0 ? std::string() : std::string(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  const size_t nul = resto.find('\0');
  EntradaAnalise e{formalismo, n, {}, nul == std::string::npos ? std::string() : resto.substr(nul + 1)};
  // Without a NUL, substr(0, npos) takes the whole rest as grammar and the sentence stays empty.
  const FonteGramatica gramatica = FonteGramatica::bytes(resto.substr(0, nul));
  for (LeituraDCG leitura : {LeituraDCG::prolog, LeituraDCG::reducao}) {
    e.sessoes.emplace_back(gramatica, formalismo, leitura);
    // Stopping after the first reading still leaves one session, so callers may use
    // sessoes.back().
    if (!perfil_de(formalismo).programa_prolog) break;
  }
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

bool como_digitada(const std::vector<std::string>& palavras, Formalismo formalismo, std::string& frase) {
  frase.clear();
  for (const std::string& p : palavras) {
    // An empty word would vanish when the sentence is split again.
    if (p.empty() || p.find_first_of(" \t\r\n") != std::string::npos || filtrar_como_leitor(formalismo, p) != p)
      return false;
    frase += (frase.empty() ? "" : " ") + utf8(p);
  }
  return true;
}

void exigir(bool condicao, const char* o_que) {
  if (condicao) return;
  std::fprintf(stderr, "falha: %s\n", o_que);
  std::abort();
}

}  // namespace velcora::fuzz
