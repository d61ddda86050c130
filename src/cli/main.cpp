// velcora-cli: one reduction from the command line, writing "tutorial" and
// "formalismo_gerado" into the current directory as the window would.
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/analise_cli.h"
#include "cli/dialogos_terminal.h"
#include "cli/prolog_cli.h"
#include "cli/linhas_de_respostas.h"
#include "reducao/despacho.h"
#include "store/descritores.h"
#include "store/plataforma.h"

using namespace velcora;

namespace {

// The exit statuses, as --help lists them.
// (3 is the analysis commands' "no analysis".)
enum Saida { kSucesso = 0, kErroDeArquivo = 1, kErroDeUso = 2, kSemMemoria = 4, kFalhaInterna = 5 };

const char* const kUso =
    "Uso: velcora-cli [--respostas ARQUIVO] [--] GRAMATICA ALVO\n"
    "\n"
    "Reduz a gramática GRAMATICA ao formalismo ALVO (DCG, LFG ou GPSG) e grava\n"
    "\"tutorial\" e \"formalismo_gerado\" no diretório atual.\n"
    "O formalismo da gramática vem da extensão do nome do arquivo:\n"
    "  .dcg/.DCG (DCG), .lfg/.LFG (LFG), .gps/.GPS (GPSG).\n"
    "A gramática é lida até o primeiro byte 26 (Ctrl-Z), que conta como fim do\n"
    "arquivo; mais de 64 MiB antes dele, ela é recusada. Uma gramática que é o\n"
    "mesmo arquivo que \"tutorial\" ou \"formalismo_gerado\" (por um elo) é\n"
    "recusada sem nada gravar. Uma saída que não é um arquivo comum nem um\n"
    "dispositivo de caracteres (um FIFO, por exemplo) é recusada.\n"
    "\n"
    "Opções:\n"
    "  --respostas ARQUIVO  respostas às perguntas da redução, uma por linha\n"
    "                       (\"-\" lê da entrada padrão), lidas uma a uma à\n"
    "                       medida que as perguntas vêm: \"sim\" responde Sim,\n"
    "                       qualquer outra linha Não; numa caixa de texto a linha\n"
    "                       é o texto digitado e \"<cancelar>\" cancela. Sem\n"
    "                       respostas restantes: Não e Cancelar.\n"
    "  --help               mostra esta ajuda\n"
    "  --version            mostra a versão\n"
    "  --                   fim das opções: o que segue são a gramática e o alvo\n"
    "\n"
    "Sem --respostas, as perguntas são feitas no terminal, se houver um;\n"
    "caso contrário são respondidas com Não e Cancelar.\n"
    "\n"
    "Saída:\n"
    "  0  sucesso\n"
    "  1  um arquivo não pôde ser lido ou gravado, ou foi recusado\n"
    "  2  argumentos errados\n"
    "  4  memória insuficiente\n"
    "  5  falha interna\n";

void mensagem(const std::string& texto) { std::cerr << "velcora-cli: " << texto << "\n" << std::flush; }

int erro_de_uso(const std::string& texto) {
  std::cerr << "velcora-cli: " << texto << "\n"
            << "Use \"velcora-cli --help\" para ver o uso.\n";
  return kErroDeUso;
}

// Writes `texto` to the standard output and checks that it got there (a full
// disk makes --help fail, not succeed).
int imprimir(const std::string& texto) {
  errno = 0;
  if (std::fwrite(texto.data(), 1, texto.size(), stdout) == texto.size() && std::fflush(stdout) == 0) return kSucesso;
  mensagem(erro_es("gravar", "/dev/stdout", errno).what());
  return kErroDeArquivo;
}

int executar(int argc, char** argv) {
  std::vector<std::string> argumentos(argv + 1, argv + argc);
  if (auto status = executar_analise_cli(argumentos)) return *status;
  if (auto codigo = executar_prolog(argumentos)) return *codigo;
  std::optional<int> verificar;
  if (auto status = extrair_verificacao(argumentos, verificar)) return *status;
  std::string arquivo_respostas;
  bool com_respostas = false;
  bool fim_das_opcoes = false;
  std::vector<std::string> posicionais;
  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    if (fim_das_opcoes || a == "-" || a.empty() || a[0] != '-') {
      posicionais.push_back(a);
    } else if (a == "--") {
      fim_das_opcoes = true;
    } else if (a == "--help" || a == "-h") {
      return imprimir(std::string(kUso) + uso_analise() + kUsoProlog);
    } else if (a == "--version") {
      return imprimir("velcora-cli " VELCORA_VERSAO "\n");
    } else if (a == "--respostas") {
      if (i + 1 == argumentos.size()) return erro_de_uso("--respostas pede o nome de um arquivo.");
      arquivo_respostas = argumentos[++i];
      com_respostas = true;
    } else if (a.rfind("--respostas=", 0) == 0) {
      arquivo_respostas = a.substr(12);
      com_respostas = true;
    } else {
      return erro_de_uso("opção desconhecida: " + a);
    }
  }
  if (posicionais.size() != 2) {
    if (posicionais.empty() && !com_respostas) {
      std::cerr << kUso;
      return kErroDeUso;
    }
    return erro_de_uso("informe a gramática e o formalismo alvo.");
  }

  const std::string& gramatica = posicionais[0];
  auto fonte = formalismo_da_extensao(plataforma::caminho(gramatica));
  if (!fonte)
    return erro_de_uso("formato de arquivo não reconhecido: \"" + gramatica +
                       "\" (as extensões aceitas são " + extensoes_aceitas() + ", ou em maiúsculas).");
  auto alvo = formalismo_do_nome(posicionais[1]);
  if (!alvo) return erro_de_uso("formalismo alvo desconhecido: \"" + posicionais[1] + "\" (use DCG, LFG ou GPSG).");
  if (*alvo == *fonte)
    return erro_de_uso("a gramática já está em " + nome_formalismo(*fonte) + "; escolha um dos outros dois formalismos.");

  try {
    std::unique_ptr<LinhasDeRespostas> respostas;
    std::unique_ptr<Dialogos> dialogos;
    if (com_respostas) {
      respostas = std::make_unique<LinhasDeRespostas>(arquivo_respostas);
      dialogos = std::make_unique<DialogosRoteirizados>([&respostas] { return respostas->proxima(); });
    } else if (plataforma::entrada_interativa()) {
      dialogos = std::make_unique<DialogosTerminal>();
    } else {
      dialogos = std::make_unique<DialogosRoteirizados>();
    }
    ContextoReducao ctx(*dialogos);
    ctx.arquivo_atual = plataforma::caminho(gramatica);
    reduzir(ctx, *fonte, *alvo);
    for (const auto& aviso : ctx.limites_excedidos) mensagem(aviso);
    if (verificar) return relatar_verificacao(*verificar, ctx.arquivo_atual, *fonte, *alvo, ctx.caminho("formalismo_gerado"));
  } catch (const ErroES& e) {
    mensagem(e.what());
    return kErroDeArquivo;
  }
  return kSucesso;
}

}  // namespace

int main(int argc, char** argv) {
  abrir_descritores_padrao();
  // Whatever escapes the reduction ends here, so that no failure aborts the
  // process and each has its own exit status.
  try {
    // The arguments in UTF-8 on every system (Windows hands argv over in its ANSI code page).
    std::vector<std::string> utf8 = plataforma::argumentos(argc, argv);
    std::vector<char*> ponteiros;
    for (std::string& a : utf8) ponteiros.push_back(a.data());
    return executar(static_cast<int>(ponteiros.size()), ponteiros.data());
  } catch (const std::bad_alloc&) {
    std::fputs("velcora-cli: memória insuficiente.\n", stderr);
    return kSemMemoria;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velcora-cli: falha interna: %s\n", e.what());
    return kFalhaInterna;
  } catch (...) {
    std::fputs("velcora-cli: falha interna.\n", stderr);
    return kFalhaInterna;
  }
}
