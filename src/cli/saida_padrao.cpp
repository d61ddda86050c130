// The checked standard output.
#include "cli/saida_padrao.h"

#include <cerrno>
#include <cstdio>

#include "store/arquivo_texto.h"

namespace velcora {

namespace {

[[noreturn]] void falhou() { throw erro_es("gravar", "/dev/stdout", errno); }

}  // namespace

void escrever_saida_padrao(std::string_view texto) {
  errno = 0;
  if (std::fwrite(texto.data(), 1, texto.size(), stdout) != texto.size() || std::fflush(stdout) != 0 ||
      std::ferror(stdout))
    falhou();
}

void concluir_saida_padrao() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) falhou();
}

}  // namespace velcora
