// velcora-cli: one reduction from the command line, writing "tutorial" and
// "formalismo_gerado" into the current directory as the window would.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/analise_cli.h"
#include "cli/dialogos_terminal.h"
#include "cli/prolog_cli.h"
#include "reducao/despacho.h"

using namespace velcora;

namespace {

const char* const kUso =
    "Uso: velcora-cli [--respostas ARQUIVO] GRAMATICA ALVO\n"
    "\n"
    "Reduz a gramática GRAMATICA ao formalismo ALVO (DCG, LFG ou GPSG) e grava\n"
    "\"tutorial\" e \"formalismo_gerado\" no diretório atual.\n"
    "O formalismo da gramática vem da extensão do nome do arquivo:\n"
    "  .dcg/.DCG (DCG), .lfg/.LFG (LFG), .gps/.GPS (GPSG).\n"
    "\n"
    "Opções:\n"
    "  --respostas ARQUIVO  respostas às perguntas da redução, uma por linha\n"
    "                       (\"-\" lê da entrada padrão): \"sim\" responde Sim,\n"
    "                       qualquer outra linha Não; numa caixa de texto a linha\n"
    "                       é o texto digitado e \"<cancelar>\" cancela. Sem\n"
    "                       respostas restantes: Não e Cancelar.\n"
    "  --help               mostra esta ajuda\n"
    "  --version            mostra a versão\n"
    "\n"
    "Sem --respostas, as perguntas são feitas no terminal, se houver um;\n"
    "caso contrário são respondidas com Não e Cancelar.\n"
    "\n"
    "Saída: 0 em caso de sucesso, 1 se um arquivo não pôde ser lido ou gravado,\n"
    "2 se os argumentos estão errados.\n";

int erro_de_uso(const std::string& mensagem) {
  std::cerr << "velcora-cli: " << mensagem << "\n"
            << "Use \"velcora-cli --help\" para ver o uso.\n";
  return 2;
}

std::vector<std::string> ler_respostas(std::istream& entrada) {
  std::vector<std::string> linhas;
  std::string linha;
  while (std::getline(entrada, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(linha);
  }
  return linhas;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> argumentos(argv + 1, argv + argc);
  if (auto status = executar_analise_cli(argumentos)) return *status;
  if (auto codigo = executar_prolog(argumentos)) return *codigo;
  std::optional<int> verificar;
  if (auto status = extrair_verificacao(argumentos, verificar)) return *status;
  std::string arquivo_respostas;
  bool com_respostas = false;
  std::vector<std::string> posicionais;
  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUso << uso_analise() << kUsoProlog;
      return 0;
    }
    if (a == "--version") {
      std::cout << "velcora-cli " VELCORA_VERSAO "\n";
      return 0;
    }
    if (a == "--respostas") {
      if (i + 1 == argumentos.size()) return erro_de_uso("--respostas pede o nome de um arquivo.");
      arquivo_respostas = argumentos[++i];
      com_respostas = true;
    } else if (a.rfind("--respostas=", 0) == 0) {
      arquivo_respostas = a.substr(12);
      com_respostas = true;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      return erro_de_uso("opção desconhecida: " + a);
    } else {
      posicionais.push_back(a);
    }
  }
  if (posicionais.size() != 2) {
    if (posicionais.empty() && !com_respostas) {
      std::cerr << kUso;
      return 2;
    }
    return erro_de_uso("informe a gramática e o formalismo alvo.");
  }

  const std::string& gramatica = posicionais[0];
  auto fonte = formalismo_da_extensao(gramatica);
  if (!fonte)
    return erro_de_uso("formato de arquivo não reconhecido: \"" + gramatica +
                       "\" (as extensões aceitas são .dcg, .lfg e .gps, ou em maiúsculas).");
  auto alvo = formalismo_do_nome(posicionais[1]);
  if (!alvo) return erro_de_uso("formalismo alvo desconhecido: \"" + posicionais[1] + "\" (use DCG, LFG ou GPSG).");
  if (*alvo == *fonte)
    return erro_de_uso("a gramática já está em " + nome_formalismo(*fonte) + "; escolha um dos outros dois formalismos.");

  std::unique_ptr<Dialogos> dialogos;
  if (com_respostas) {
    if (arquivo_respostas == "-") {
      dialogos = std::make_unique<DialogosRoteirizados>(ler_respostas(std::cin));
    } else {
      std::ifstream entrada(arquivo_respostas, std::ios::binary);
      if (!entrada) {
        std::cerr << "velcora-cli: não foi possível ler o arquivo de respostas \"" << arquivo_respostas << "\".\n";
        return 1;
      }
      dialogos = std::make_unique<DialogosRoteirizados>(ler_respostas(entrada));
    }
  } else if (isatty(STDIN_FILENO)) {
    dialogos = std::make_unique<DialogosTerminal>();
  } else {
    dialogos = std::make_unique<DialogosRoteirizados>();
  }

  ContextoReducao ctx(*dialogos);
  ctx.arquivo_atual = gramatica;
  try {
    reduzir(ctx, *fonte, *alvo);
  } catch (const std::exception& e) {
    std::cerr << "velcora-cli: " << e.what() << "\n";
    return 1;
  }
  for (const auto& aviso : ctx.limites_excedidos) std::cerr << "velcora-cli: " << aviso << "\n";
  if (verificar) return relatar_verificacao(*verificar, gramatica, *fonte, *alvo, ctx.caminho("formalismo_gerado"));
  return 0;
}
