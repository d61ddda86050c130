// The readers' line cutting.
#include "readers/linhas.h"

#include <array>

#include "store/caracteres.h"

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

// A byte a user sees in the editor: not a blank, tab or other control character.
bool visivel(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > ' ' && u != 127;
}

}  // namespace

LinhasLidas cortar_linhas(const std::string& conteudo, const ModoDeCorte& modo) {
  // Which bytes the reader keeps, looked up once a byte rather than searched
  // among its signs: the loop below is the reader's hottest.
  std::array<bool, 256> mantido{};
  for (int c = 0; c < 256; ++c)
    mantido[c] = eh_identificador(static_cast<char>(c)) || contem_caractere(static_cast<char>(c), modo.sinais);
  LinhasLidas lidas;
  std::string atual;
  bool com_texto = false;  // the line as written has something visible
  int no_arquivo = 1;
  auto marcar = [&lidas](int linha, const char* motivo) {
    if (lidas.marcas.size() < Tutorial::kMaxMarcas) lidas.marcas.push_back({linha, motivo});
  };
  auto fechar_linha = [&](bool com_cr) {
    const bool em_branco = atual.find_first_not_of(' ') == std::string::npos;
    const bool precedencia = modo.descartar_precedencia && com_cr && contem_caractere('<', atual) &&
                             !contem_caractere('>', atual);
    if (em_branco) {
      if (com_texto) marcar(no_arquivo, "linha ignorada pelo leitor: nenhum caractere que ele lê");
    } else if (precedencia) {
      marcar(no_arquivo, "linha ignorada pelo leitor: tem \"<\" mas não \">\"");
    } else if (lidas.linhas.size() < MAX_LINHAS) {
      lidas.linhas.push_back(mantido[' '] ? reduzir_brancos(atual) : atual);
      lidas.no_arquivo.push_back(no_arquivo);
    } else {
      ++lidas.alem_do_limite;
      marcar(no_arquivo, kMotivoAlemDoLimite);
    }
    atual.clear();
    com_texto = false;
  };
  for (char c : conteudo) {
    if (c == CR) {
      fechar_linha(true);
      ++no_arquivo;
      continue;
    }
    com_texto = com_texto || visivel(c);
    if (mantido[static_cast<unsigned char>(c)]) atual += c;
  }
  fechar_linha(false);
  return lidas;
}

LinhasLidas ler_linhas(const FonteGramatica& gramatica, Tutorial& tutorial, const ModoDeCorte& modo) {
  LinhasLidas lidas = cortar_linhas(gramatica.ler(), modo);
  for (const MarcaDeLinha& marca : lidas.marcas) tutorial.marcar_linha(marca.linha, marca.motivo);
  return lidas;
}

}  // namespace velcora
