// What one reduction needs from its caller: the grammar file, the folder of
// the fixed output names, who answers the questions; and what it leaves: the
// store as the writer left it and the limits the grammar exceeded.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "reducao/dialogos.h"
#include "store/armazem.h"
#include "store/tutorial.h"

namespace velcora {

struct ContextoReducao {
  explicit ContextoReducao(Dialogos& d) : dialogos(d) {}

  Armazem armazem;
  std::filesystem::path arquivo_atual;  // the grammar file the reader reads
  // Folder against which "tutorial" and "formalismo_gerado" resolve; empty
  // means the process's current working directory.
  std::filesystem::path pasta;
  Dialogos& dialogos;
  // One line per limit of a table that the grammar exceeded (UTF-8), for the
  // front ends to show; the trace has them too.
  std::vector<std::string> limites_excedidos;
  // The lines of the grammar file that the reader skipped or cut short, each
  // with its reason, for the window to mark.
  std::vector<MarcaDeLinha> marcas_de_linhas;

  std::filesystem::path caminho(const std::string& nome) const { return pasta.empty() ? std::filesystem::path(nome) : pasta / nome; }
};

}  // namespace velcora
