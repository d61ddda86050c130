// The readers' line cutting.
#include "readers/linhas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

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

bool mantido(const ModoDeCorte& modo, char c) { return eh_identificador(c) || contem_caractere(c, modo.sinais); }

LinhasLidas cortar_linhas(const std::string& conteudo, const ModoDeCorte& modo) {
  // What each byte is, looked up once a byte rather than searched among the
  // reader's signs: bit 0, visible; bit 1, kept. The loop below is the
  // reader's hottest.
  std::array<uint8_t, 256> classe{};
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    classe[c] = static_cast<uint8_t>((visivel(ch) ? 1 : 0) | (mantido(modo, ch) ? 2 : 0));
  }
  const bool mantem_brancos = classe[' '] & 2;
  LinhasLidas lidas;
  std::string atual;
  bool com_texto = false;  // the line as written has something visible
  int no_arquivo = 1;
  size_t inicio_da_linha = 0;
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
      lidas.linhas.push_back(mantem_brancos ? reduzir_brancos(atual) : atual);
      lidas.no_arquivo.push_back(no_arquivo);
      lidas.inicio_no_texto.push_back(inicio_da_linha);
    } else {
      ++lidas.alem_do_limite;
      marcar(no_arquivo, kMotivoAlemDoLimite);
    }
    atual.clear();
    com_texto = false;
  };
  // Line by line: every byte is copied and the copy kept only when the byte
  // is, so that the loop has no branch on the byte.
  for (size_t inicio = 0;;) {
    size_t fim = conteudo.find(CR, inicio);
    const bool com_cr = fim != std::string::npos;
    if (!com_cr) fim = conteudo.size();
    inicio_da_linha = inicio;
    atual.resize(fim - inicio);
    char* saida = atual.data();
    size_t guardados = 0;
    unsigned visto = 0;
    for (size_t i = inicio; i < fim; ++i) {
      const uint8_t c = classe[static_cast<unsigned char>(conteudo[i])];
      visto |= c;
      saida[guardados] = conteudo[i];
      guardados += c >> 1;
    }
    atual.resize(guardados);
    com_texto = visto & 1;
    fechar_linha(com_cr);
    if (!com_cr) break;
    ++no_arquivo;
    inicio = fim + 1;
  }
  return lidas;
}

namespace {

// Walks line n of `lidas` as the file holds it (from after the CR that ends
// the line before and a LF right after it), byte by byte as cortar_linhas
// cut it: calls ver(i, antes, mantido) for each byte i, `antes` the number
// of kept bytes before it and `mantido` whether the cut kept it (a blank
// after a kept blank is not kept), until ver returns true. Returns the
// offset of the line's first byte in lidas.texto.
size_t percorrer_linha(const LinhasLidas& lidas, size_t n, const ModoDeCorte& modo,
                       const std::function<bool(size_t, size_t, bool)>& ver) {
  size_t linha = lidas.inicio_no_texto.at(n);
  if (linha < lidas.texto.size() && lidas.texto[linha] == '\n') ++linha;
  size_t antes = 0;
  bool branco_antes = false;
  for (size_t i = linha; i < lidas.texto.size() && lidas.texto[i] != CR; ++i) {
    const char c = lidas.texto[i];
    const bool fica = mantido(modo, c) && !(c == ' ' && branco_antes);
    if (fica) branco_antes = c == ' ';
    if (ver(i, antes, fica)) break;
    antes += fica;
  }
  return linha;
}

}  // namespace

bool descartou_visivel(const LinhasLidas& lidas, size_t n, size_t de, size_t ate, const ModoDeCorte& modo) {
  bool descartou = false;
  percorrer_linha(lidas, n, modo, [&](size_t i, size_t antes, bool fica) {
    if (fica) return antes >= ate;
    descartou = visivel(lidas.texto[i]) && antes >= de;
    return descartou;
  });
  return descartou;
}

int coluna_no_arquivo(const LinhasLidas& lidas, size_t n, size_t posicao, const ModoDeCorte& modo) {
  size_t coluna = std::string::npos, apos_ultimo = 0;
  const size_t linha = percorrer_linha(lidas, n, modo, [&](size_t i, size_t antes, bool fica) {
    if (!fica) return false;
    if (antes == posicao) coluna = i;
    apos_ultimo = i + 1;
    return coluna != std::string::npos;
  });
  if (coluna == std::string::npos) coluna = std::max(apos_ultimo, linha);
  return static_cast<int>(coluna - linha);
}

LinhasLidas ler_linhas(const FonteGramatica& gramatica, Tutorial& tutorial, const ModoDeCorte& modo) {
  std::string texto = gramatica.ler();
  LinhasLidas lidas = cortar_linhas(texto, modo);
  lidas.texto = std::move(texto);
  for (const MarcaDeLinha& marca : lidas.marcas) tutorial.marcar_linha(marca.linha, marca.motivo);
  return lidas;
}

}  // namespace velcora
