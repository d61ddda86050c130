// Reads the golden cases from the folder given at build time.
#include "testing/golden.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include "testing/testing.h"

namespace velcora::testing {

namespace fs = std::filesystem;

namespace {

// The lines of an answers file as velcora-cli takes them: split at LF, a CR
// before the LF dropped, a last line without LF kept.
std::vector<std::string> linhas(const std::string& bytes) {
  // An empty line between two LFs stays as an empty answer, while a text ending in LF gives no
  // extra one: "a\n\nb\n" gives "a", "" and "b".
  std::vector<std::string> resultado;
  size_t inicio = 0;
  while (inicio < bytes.size()) {
    size_t lf = bytes.find('\n', inicio);
    std::string linha = bytes.substr(inicio, lf == std::string::npos ? std::string::npos : lf - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    resultado.push_back(linha);
    inicio = lf == std::string::npos ? bytes.size() : lf + 1;
  }
  return resultado;
}

// Takes source and target from the folder's name first, since the loop over the files needs the
// source to tell which extension is the grammar's.
CasoGolden ler_caso(const fs::path& pasta) {
  CasoGolden caso;
  caso.nome = pasta.filename().string();
  caso.pasta = pasta;
  auto falha = [&caso](const std::string& motivo) {
    return std::runtime_error("tests/golden/" + caso.nome + ": " + motivo);
  };
  size_t hifen1 = caso.nome.find('-');
  // With no first hyphen the npos is carried over, so that one test covers both.
  // "dcg-lfg-exemplo-nao" has hyphens at 3 and 7, which gives "dcg" and "lfg".
  size_t hifen2 = hifen1 == std::string::npos ? hifen1 : caso.nome.find('-', hifen1 + 1);
  if (hifen2 == std::string::npos) throw falha("o nome deve começar por FONTE-ALVO-");
  std::optional<Formalismo> fonte = formalismo_do_nome(caso.nome.substr(0, hifen1));
  caso.alvo_como_escrito = caso.nome.substr(hifen1 + 1, hifen2 - hifen1 - 1);
  std::optional<Formalismo> alvo = formalismo_do_nome(caso.alvo_como_escrito);
  // The pairs are the dispatch table's; a folder naming another fails loudly.
  const auto pares = pares_de_reducao();
  // The two optionals are tested before the search because the lambda dereferences them.
  if (!fonte || !alvo || std::none_of(pares.begin(), pares.end(), [&](const ParDeReducao& par) {
        return par.fonte == *fonte && par.alvo == *alvo;
      }))
    throw falha("par desconhecido");
  caso.fonte = *fonte;
  caso.alvo = *alvo;

  int gramaticas = 0;
  for (const fs::directory_entry& entrada : fs::directory_iterator(pasta)) {
    const std::string nome = entrada.path().filename().string();
    // The expected outputs are skipped and not required, so a folder that lacks them still loads.
    if (nome == "tutorial" || nome == "formalismo_gerado") continue;
    if (nome == "respostas") {
      caso.arquivo_de_respostas = entrada.path();
      caso.respostas = linhas(ler(entrada.path()));
    } else if (formalismo_da_extensao(entrada.path()) == caso.fonte) {
      // A second grammar overwrites the first here, but the count then refuses the folder.
      caso.gramatica = entrada.path();
      ++gramaticas;
    } else {
      throw falha("arquivo inesperado: " + nome);
    }
  }
  if (gramaticas != 1) throw falha("deve haver uma gramática " + extensao_de(caso.fonte));
  return caso;
}

}  // namespace

std::vector<CasoGolden> casos_golden() {
  std::vector<CasoGolden> casos;
  for (const fs::directory_entry& entrada : fs::directory_iterator(VELCORA_GOLDEN))
    if (entrada.is_directory()) casos.push_back(ler_caso(entrada.path()));
  // A directory iterator gives entries in no specified order; sorting keeps the order of the cases
  // the same on every machine.
  std::sort(casos.begin(), casos.end(), [](const CasoGolden& a, const CasoGolden& b) { return a.nome < b.nome; });
  return casos;
}

CasoGolden caso_golden(const std::string& nome) { return ler_caso(fs::path(VELCORA_GOLDEN) / nome); }

std::string esperado(const CasoGolden& caso, const std::string& arquivo) { return ler(caso.pasta / arquivo); }

bool regravar_golden() {
  const char* valor = std::getenv("VELCORA_REGRAVAR_GOLDEN");
  return valor && std::string(valor) == "1";
}

std::string nome_de_teste(const CasoGolden& caso) {
  std::string nome = caso.nome;
  // The cast is needed because isalnum is undefined for negative values, which a plain char can
  // hold for a non-ASCII byte.
  for (char& c : nome)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return nome;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoGolden.
void PrintTo(const CasoGolden& caso, std::ostream* saida) { *saida << caso.nome; }

}  // namespace velcora::testing
