// The --prolog command of velcora-cli.
#include "cli/prolog_cli.h"

#include <iostream>

#include "analise/prolog.h"
#include "store/arquivo_texto.h"
#include "store/plataforma.h"

namespace velcora {

const char* const kUsoProlog =
    "\n"
    "Prolog:\n"
    "  velcora-cli --prolog ARQUIVO.pl GRAMATICA\n"
    "      grava em ARQUIVO.pl a gramática como programa Prolog (UTF-8, para o\n"
    "      SWI-Prolog): cláusulas DCG, com os argumentos numa DCG e só as\n"
    "      categorias numa LFG ou GPSG; frase(Palavras) aceita as frases da\n"
    "      gramática. Nem \"tutorial\" nem \"formalismo_gerado\" são gravados.\n"
    "  Saída: 0 com o arquivo gravado, 1 se um arquivo não pôde ser lido ou\n"
    "  gravado, 2 se os argumentos estão errados.\n";

namespace {

int erro_de_uso(const std::string& mensagem) {
  std::cerr << "velcora-cli: " << mensagem << "\n"
            << "Use \"velcora-cli --help\" para ver o uso.\n";
  return 2;
}

}  // namespace

std::optional<int> executar_prolog(const std::vector<std::string>& argumentos) {
  std::optional<std::string> destino;
  std::vector<std::string> posicionais;
  bool pedido = false;
  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    if (a == "--prolog") {
      pedido = true;
      if (i + 1 == argumentos.size()) return erro_de_uso("--prolog pede o nome do arquivo Prolog.");
      destino = argumentos[++i];
    } else if (a.rfind("--prolog=", 0) == 0) {
      pedido = true;
      destino = a.substr(9);
    } else {
      posicionais.push_back(a);
    }
  }
  if (!pedido) return std::nullopt;
  for (const auto& a : posicionais)
    if (a == "--help" || a == "-h" || a == "--version") return std::nullopt;
  if (destino->empty()) return erro_de_uso("--prolog pede o nome do arquivo Prolog.");
  for (const auto& a : posicionais)
    if (a.size() > 1 && a[0] == '-') return erro_de_uso("a opção " + a + " não se usa com --prolog.");
  if (posicionais.size() != 1) return erro_de_uso("--prolog pede uma gramática, e só uma.");

  const std::string& gramatica = posicionais[0];
  auto formalismo = formalismo_da_extensao(plataforma::caminho(gramatica));
  if (!formalismo)
    return erro_de_uso("formato de arquivo não reconhecido: \"" + gramatica +
                       "\" (as extensões aceitas são " + extensoes_aceitas() + ", ou em maiúsculas).");
  try {
    exportar_prolog(plataforma::caminho(gramatica), *formalismo, plataforma::caminho(*destino));
  } catch (const std::exception& e) {
    std::cerr << "velcora-cli: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace velcora
