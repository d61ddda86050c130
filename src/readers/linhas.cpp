// The readers' line cutting.
#include "readers/linhas.h"

#include "store/caracteres.h"
#include "store/tutorial.h"

namespace velcora {

namespace {

constexpr size_t MAX_LINHAS = 100;

// Every run of blanks becomes its first blank.
std::string reduzir_brancos(const std::string& linha) {
  std::string reduzida;
  for (char c : linha)
    if (!(c == ' ' && !reduzida.empty() && reduzida.back() == ' ')) reduzida += c;
  return reduzida;
}

}  // namespace

LinhasLidas cortar_linhas(const std::string& conteudo, const ModoDeCorte& modo) {
  LinhasLidas lidas;
  std::string atual;
  int no_arquivo = 1;
  auto fechar_linha = [&](bool com_cr) {
    const bool em_branco = atual.find_first_not_of(' ') == std::string::npos;
    const bool precedencia = modo.descartar_precedencia && com_cr && contem_caractere('<', atual) &&
                             !contem_caractere('>', atual);
    if (!em_branco && !precedencia) {
      if (lidas.linhas.size() < MAX_LINHAS) {
        lidas.linhas.push_back(reduzir_brancos(atual));
        lidas.no_arquivo.push_back(no_arquivo);
      } else {
        lidas.alem_do_limite.push_back(no_arquivo);
      }
    }
    atual.clear();
  };
  for (char c : conteudo) {
    if (c == CR) {
      fechar_linha(true);
      ++no_arquivo;
    } else if (eh_identificador(c) || contem_caractere(c, modo.sinais)) {
      atual += c;
    }
  }
  fechar_linha(false);
  return lidas;
}

}  // namespace velcora
