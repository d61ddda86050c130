// velcora-cli: one reduction from the command line, writing "tutorial" and
// "formalismo_gerado" into the current directory as the window would, or
// one of the other modes (analysis, generation, verification, Prolog export).
// The command line is read once (linha_de_comando), the mode run, and every
// failure of every mode mapped here to its exit status.
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <variant>
#include <string>
#include <vector>

#include "cli/analise_cli.h"
#include "cli/linha_de_comando.h"
#include "cli/saida_padrao.h"
#include "cli/dialogos_terminal.h"
#include "cli/prolog_cli.h"
#include "cli/linhas_de_respostas.h"
#include "reducao/despacho.h"
#include "store/descritores.h"
#include "store/plataforma.h"

using namespace velcora;

namespace {

void mensagem(const std::string& texto) { std::cerr << "velcora-cli: " << texto << "\n" << std::flush; }

// Memory put aside at start and given back at the first want of memory,
// which then fails as it would have: the work unwinds with room for what
// its destructors take (the JSON library's walk nested values with a stack
// of their own), so that it ends with "memória insuficiente" and status 4
// rather than an abort. One process runs one command, so this is the
// process's own: the core takes no part in it.
constexpr std::size_t kReserva = 4u << 20;
char* reserva = nullptr;

void sem_memoria() {
  delete[] reserva;
  reserva = nullptr;
  std::set_new_handler(nullptr);
  throw std::bad_alloc();
}

// The formalisms' names as a choice, from their table: "DCG, LFG ou GPSG".
std::string nomes_a_escolher() {
  std::string texto;
  const auto todos = formalismos();
  for (size_t i = 0; i < todos.size(); ++i) texto += (i == 0 ? "" : i + 1 == todos.size() ? " ou " : ", ") + std::string(todos[i].nome);
  return texto;
}

// The reduction, and with --verificar the comparison after it. --verificar
// reads the grammar's bytes once and hands them to both, so a stream (a FIFO)
// is read once and both see the same grammar.
int executar_reducao(const Comando& comando) {
  const std::string& gramatica = comando.operandos[0];
  const std::filesystem::path caminho = plataforma::caminho(gramatica);
  auto fonte = formalismo_da_extensao(caminho);
  if (!fonte) return erro_de_uso(extensao_desconhecida(gramatica));
  auto alvo = formalismo_do_nome(comando.operandos[1]);
  if (!alvo) return erro_de_uso("formalismo alvo desconhecido: \"" + comando.operandos[1] + "\" (use " + nomes_a_escolher() + ").");
  if (*alvo == *fonte)
    return erro_de_uso("a gramática já está em " + nome_formalismo(*fonte) + "; escolha um dos outros dois formalismos.");

  std::unique_ptr<LinhasDeRespostas> respostas;
  std::unique_ptr<Dialogos> dialogos;
  if (comando.respostas) {
    respostas = std::make_unique<LinhasDeRespostas>(*comando.respostas);
    dialogos = std::make_unique<DialogosRoteirizados>([&respostas] { return respostas->proxima(); });
  } else if (plataforma::entrada_interativa()) {
    dialogos = std::make_unique<DialogosTerminal>();
  } else {
    dialogos = std::make_unique<DialogosRoteirizados>();
  }
  ContextoReducao ctx(*dialogos);
  ctx.arquivo_atual = caminho;
  // The answers are read as the questions come, after the reduction has
  // emptied its outputs.
  if (respostas) recusar_entrada_que_eh_saida(ctx, respostas->nome(), "O arquivo de respostas", "as respostas");
  if (comando.modo != Modo::verificar) {
    reduzir(ctx, *fonte, *alvo);
    for (const auto& aviso : ctx.limites_excedidos) mensagem(aviso);
    return kSucesso;
  }
  const std::string bytes = ler_arquivo_gramatica(caminho);
  reduzir(ctx, *fonte, *alvo, FonteGramatica::bytes(bytes));
  for (const auto& aviso : ctx.limites_excedidos) mensagem(aviso);
  return relatar_verificacao(comando.palavras, bytes, *fonte, *alvo, ctx.caminho("formalismo_gerado"));
}

int executar(const Comando& comando) {
  if (!comando.operandos.empty()) recusar_saida_padrao_que_eh_a_gramatica(plataforma::caminho(comando.operandos[0]));
  switch (comando.modo) {
    case Modo::ajuda: escrever_saida_padrao(texto_de_uso()); return kSucesso;
    case Modo::versao: escrever_saida_padrao("velcora-cli " VELCORA_VERSAO "\n"); return kSucesso;
    case Modo::analisar:
    case Modo::passo_a_passo:
    case Modo::gerar: return executar_analise_cli(comando);
    case Modo::prolog: return executar_prolog(comando);
    case Modo::reduzir:
    case Modo::verificar: return executar_reducao(comando);
  }
  return kFalhaInterna;
}

}  // namespace

int main(int argc, char** argv) {
  abrir_descritores_padrao();
  plataforma::ignorar_sinais_de_gravacao();
  reserva = new (std::nothrow) char[kReserva];
  if (reserva) std::set_new_handler(sem_memoria);
  // Whatever escapes a mode ends here, so that no failure aborts the process
  // and each has its own exit status: one handler for every mode.
  try {
    // The arguments in UTF-8 on every system (Windows hands argv over in its ANSI code page).
    std::vector<std::string> argumentos = plataforma::argumentos(argc, argv);
    auto lido = ler_comando(std::vector<std::string>(argumentos.begin() + (argumentos.empty() ? 0 : 1), argumentos.end()));
    if (auto* erro = std::get_if<ErroDeUso>(&lido)) {
      if (!erro->com_uso) return erro_de_uso(erro->mensagem);
      std::cerr << texto_de_uso();
      return kErroDeUso;
    }
    const int status = executar(std::get<Comando>(lido));
    concluir_saida_padrao();
    return status;
  } catch (const ErroES& e) {
    mensagem(e.what());
    return kErroDeArquivo;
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
