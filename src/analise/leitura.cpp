// The reader runs in a context of its own whose trace goes to a private
// scratch folder, removed afterwards.
#include "analise/leitura.h"

#include <stdlib.h>

#include <stdexcept>

#include "readers/leitores.h"
#include "reducao/contexto.h"

namespace velcora {

namespace {

// Removes the folder when it goes out of scope.
struct PastaDescartavel {
  std::filesystem::path caminho;
  PastaDescartavel() {
    std::string modelo = (std::filesystem::temp_directory_path() / "velcora-analise-XXXXXX").string();
    if (!mkdtemp(modelo.data())) throw std::runtime_error("não foi possível criar uma pasta temporária");
    caminho = modelo;
  }
  ~PastaDescartavel() {
    std::error_code ec;
    std::filesystem::remove_all(caminho, ec);
  }
};

}  // namespace

Armazem ler_gramatica_para_analise(const std::filesystem::path& arquivo, Formalismo formalismo,
                                   std::vector<std::string>* avisos) {
  PastaDescartavel pasta;
  DialogosRoteirizados dialogos;
  ContextoReducao ctx(dialogos);
  ctx.arquivo_atual = arquivo;
  ctx.pasta = pasta.caminho;
  try {
    ctx.arq_tutorial.abrir(ctx.caminho("tutorial"));
    switch (formalismo) {
      case Formalismo::DCG: extrai_dcg(ctx); break;
      case Formalismo::LFG: extrai_lfg(ctx); break;
      case Formalismo::GPSG: extrai_gpsg(ctx); break;
    }
    ctx.arq_tutorial.fechar();
  } catch (...) {
    ctx.arq_tutorial.liberar();
    throw;
  }
  if (avisos) avisos->insert(avisos->end(), ctx.limites_excedidos.begin(), ctx.limites_excedidos.end());
  return std::move(ctx.armazem);
}

}  // namespace velcora
