// The checked standard output.
#include "cli/saida_padrao.h"

#include <cerrno>
#include <cstdio>

#include "store/arquivo_texto.h"
#include "store/plataforma.h"

namespace velcora {

namespace {

const char* const kSaidaPadrao = "/dev/stdout";

// After a failed write or flush: a reader that has gone is no error (the
// error mark is cleared so the final flush does not report it again);
// anything else is.
void conferir_falha() {
  const int codigo = errno;
  if (!plataforma::leitor_saiu(codigo)) throw erro_es("gravar", kSaidaPadrao, codigo);
  std::clearerr(stdout);
}

}  // namespace

void escrever_saida_padrao(std::string_view texto) {
  errno = 0;
  if (std::fwrite(texto.data(), 1, texto.size(), stdout) != texto.size() || std::fflush(stdout) != 0 ||
      std::ferror(stdout))
    conferir_falha();
}

void concluir_saida_padrao() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) conferir_falha();
}

void recusar_saida_padrao_que_eh_a_gramatica(const std::filesystem::path& gramatica) {
  if (plataforma::saida_padrao_eh_o_arquivo(gramatica))
    throw erro_saida_que_eh_entrada(gramatica, kSaidaPadrao, "A gramática", "a gramática");
}

}  // namespace velcora
