// The store of a fuzz process and the checks around each run.
#include "fuzz_comum.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "store/saida.h"
#include "store/tutorial.h"

namespace velcora::fuzz {

Armazem& armazem() {
  static Armazem armazem;
  return armazem;
}

DialogosRoteirizados& dialogos() {
  static DialogosRoteirizados roteiro;
  return roteiro;
}

void executar_verificando(const std::function<void()>& rodada) {
  try {
    rodada();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velcora-fuzz: exceção não esperada: %s\n", e.what());
    std::abort();
  } catch (...) {
    std::fprintf(stderr, "velcora-fuzz: exceção não esperada de tipo desconhecido\n");
    std::abort();
  }
  // What the run left is freed now, so that every allocation of a run is
  // matched by a release in it and the leak check stays quiet.
  dialogos() = DialogosRoteirizados();
  armazem().limpar();
}

void exigir_repeticao_igual(const std::string& nome, const std::string& primeira, const std::string& segunda) {
  if (primeira == segunda) return;
  size_t i = 0;
  while (i < primeira.size() && i < segunda.size() && primeira[i] == segunda[i]) ++i;
  std::fprintf(stderr, "velcora-fuzz: \"%s\" difere na repetição a partir do byte %zu (%zu e %zu bytes)\n", nome.c_str(), i,
               primeira.size(), segunda.size());
  std::abort();
}

void executar_leitor(Leitor leitor, const uint8_t* dados, size_t tamanho) {
  executar_verificando([&] {
    const FonteGramatica gramatica =
        FonteGramatica::bytes(std::string(reinterpret_cast<const char*>(dados), tamanho));
    std::string anterior;
    for (int vez = 1; vez <= 2; ++vez) {
      SaidaMemoria memoria;
      Tutorial tutorial(memoria);
      tutorial.abrir();
      leitor(gramatica, armazem(), tutorial);
      tutorial.fechar();
      if (vez == 2) exigir_repeticao_igual("tutorial", anterior, memoria.texto());
      anterior = memoria.texto();
    }
  });
}

}  // namespace velcora::fuzz
