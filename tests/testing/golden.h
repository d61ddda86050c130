// The golden cases of tests/golden/: one folder a case, holding the grammar
// (named with its formalism's extension), the answers to the reduction's
// questions in "respostas" (one a line, as `velcora-cli --respostas` reads
// them; no file when nothing is answered) and the expected "tutorial" and
// "formalismo_gerado", byte for byte. The folder's name begins with the
// source and the target in lower case: "dcg-lfg-exemplo-nao".
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "reducao/despacho.h"

namespace velcora::testing {

struct CasoGolden {
  std::string nome;                    // the folder's name
  std::filesystem::path pasta;
  std::filesystem::path gramatica;
  Formalismo fonte;
  Formalismo alvo;
  std::string alvo_como_escrito;       // the target as the folder's name writes it
  std::optional<std::filesystem::path> arquivo_de_respostas;
  std::vector<std::string> respostas;  // its lines, in order
};

// The cases, sorted by name. Throws std::runtime_error for a folder that does
// not follow the layout, so that a mistake fails loudly instead of testing less.
std::vector<CasoGolden> casos_golden();

// The case of folder `nome`.
CasoGolden caso_golden(const std::string& nome);

// The expected bytes of `arquivo` ("tutorial" or "formalismo_gerado").
std::string esperado(const CasoGolden& caso, const std::string& arquivo);

// Whether VELCORA_REGRAVAR_GOLDEN=1 asks the library test to rewrite the
// expected files from what it gets, instead of comparing.
bool regravar_golden();

// The case's name as a test name: "dcg-lfg-exemplo-nao" gives "dcg_lfg_exemplo_nao".
std::string nome_de_teste(const CasoGolden& caso);

void PrintTo(const CasoGolden& caso, std::ostream* saida);

}  // namespace velcora::testing
