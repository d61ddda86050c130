// The reduction commands: which reader and which writer serve a pair
// (source, target), and the road of one reduction from "tutorial" to the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reducao/contexto.h"

namespace velcora {

enum class Formalismo { DCG, LFG, GPSG };

// "DCG", "LFG" or "GPSG".
std::string nome_formalismo(Formalismo f);

// The formalism of a grammar file from its name: the text after the first "."
// of the last path component, "dcg"/"DCG", "lfg"/"LFG" or "gps"/"GPS".
std::optional<Formalismo> formalismo_da_extensao(const std::filesystem::path& arquivo);

// "DCG", "LFG" or "GPSG" in any letter case.
std::optional<Formalismo> formalismo_do_nome(std::string_view nome);

using Etapa = void (*)(ContextoReducao&);
struct ParDeReducao {
  Formalismo fonte;
  Formalismo alvo;
  Etapa leitor;
  Etapa escritor;
};

// The pair's reader and writer; throws std::invalid_argument for source == target.
const ParDeReducao& par_de_reducao(Formalismo fonte, Formalismo alvo);

// Creates "tutorial", runs the reader on ctx.arquivo_atual and then the writer,
// closes "tutorial". On failure every file is released, what was written stays,
// and the error propagates. The store is left as the writer left it.
void reduzir(ContextoReducao& ctx, Formalismo fonte, Formalismo alvo);

}  // namespace velcora
