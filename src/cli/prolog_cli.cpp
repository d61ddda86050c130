// The --prolog command of velcora-cli.
#include "cli/prolog_cli.h"

#include <iostream>

#include "analise/prolog.h"
#include "store/arquivo_texto.h"
#include "store/plataforma.h"

namespace velcora {

// Takes the formalism from the grammar's extension alone, so an unknown one returns kErroDeUso
// before exportar_prolog is called.
int executar_prolog(const Comando& comando) {
  // Without an operand, at() throws std::out_of_range, which main turns into kFalhaInterna.
  const std::string& gramatica = comando.operandos.at(0);
  auto formalismo = formalismo_da_extensao(plataforma::caminho(gramatica));
  if (!formalismo) return erro_de_uso(extensao_desconhecida(gramatica));
  exportar_prolog(plataforma::caminho(gramatica), *formalismo, plataforma::caminho(comando.destino_prolog));
  return kSucesso;
}

}  // namespace velcora
