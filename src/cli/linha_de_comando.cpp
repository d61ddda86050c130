// Reading velcora-cli's arguments. One pass from left to right: an option
// that takes a value consumes the next argument (or its "=" text), a mode
// option sets the mode, every other argument is an operand; "--" makes every
// later argument an operand. The first mistake is kept and the pass goes on,
// so that a "--help" or "--version" further on still answers. Only after the
// pass are the options checked against the mode and the operands counted.
#include "cli/linha_de_comando.h"

#include <charconv>
#include <iostream>

#include "analise/analise.h"

namespace velcora {

namespace {

// The literals join into one string. The defaults, limits and exit codes in it are plain text, not
// taken from the constants, so a change to one of those must be repeated here by hand.
const char* const kUso =
    "Uso: velcora-cli [--respostas ARQUIVO] [--] GRAMATICA ALVO\n"
    "     velcora-cli --verificar N [--respostas ARQUIVO] [--] GRAMATICA ALVO\n"
    "     velcora-cli --analisar \"FRASE\" [--limite K] [--json] [--] GRAMATICA\n"
    "     velcora-cli --passo-a-passo \"FRASE\" [--limite K] [--json] [--] GRAMATICA\n"
    "     velcora-cli --gerar N [--limite K] [--json] [--] GRAMATICA\n"
    "     velcora-cli --prolog ARQUIVO.pl [--] GRAMATICA\n"
    "     velcora-cli --help | --version\n"
    "\n"
    "Reduz a gramática GRAMATICA ao formalismo ALVO (DCG, LFG ou GPSG) e grava\n"
    "\"tutorial\" e \"formalismo_gerado\" no diretório atual.\n"
    "O formalismo da gramática vem da extensão do nome do arquivo:\n"
    "  .dcg/.DCG (DCG), .lfg/.LFG (LFG), .gps/.GPS (GPSG).\n"
    "A gramática é lida uma só vez, até o primeiro byte 26 (Ctrl-Z), que conta\n"
    "como fim do arquivo; mais de 64 MiB antes dele, ela é recusada. Uma saída\n"
    "que é o mesmo arquivo que a gramática (por um elo) é recusada sem nada\n"
    "gravar. Uma saída que não é um arquivo comum nem um dispositivo de\n"
    "caracteres (um FIFO, por exemplo) é recusada.\n"
    "\n"
    "Opções da redução:\n"
    "  --respostas ARQUIVO  respostas às perguntas da redução, uma por linha\n"
    "                       (\"-\" lê da entrada padrão), lidas uma a uma à\n"
    "                       medida que as perguntas vêm: \"sim\" responde Sim,\n"
    "                       qualquer outra linha Não; numa caixa de texto a linha\n"
    "                       é o texto digitado e \"<cancelar>\" cancela. Sem\n"
    "                       respostas restantes: Não e Cancelar.\n"
    "Sem --respostas, as perguntas são feitas no terminal, se houver um;\n"
    "caso contrário são respondidas com Não e Cancelar.\n"
    "\n"
    "Outros modos (um só por vez):\n"
    "  --verificar N\n"
    "      faz a redução como sem a opção e depois compara as frases de 1 a N\n"
    "      palavras da gramática e do resultado, cada uma com as restrições do\n"
    "      seu formalismo e depois nos esqueletos livres de contexto.\n"
    "  --analisar \"FRASE\"\n"
    "      analisa a frase (palavras separadas por espaços) com a gramática e\n"
    "      mostra o número de análises e cada uma: a árvore entre parênteses e,\n"
    "      em DCG, o símbolo inicial com os argumentos ligados; em LFG, a\n"
    "      estrutura funcional; em GPSG, os traços das folhas (nenhuma restrição\n"
    "      de traços é aplicada; H[n] é a categoria de SUBCAT n, e todas as\n"
    "      palavras de uma categoria têm o SUBCAT da primeira que tem um).\n"
    "      --limite K mostra no máximo K análises (padrão 100). Uma frase de\n"
    "      mais de 65534 palavras não é analisada (saída 6).\n"
    "  --passo-a-passo \"FRASE\"\n"
    "      a mesma análise contada passo a passo: cada item da carta de Earley\n"
    "      (previsão, leitura, conclusão) com o passo de onde veio; em DCG as\n"
    "      tuplas de argumentos de cada símbolo e as unificações recusadas; em\n"
    "      LFG as equações de uma árvore resolvidas uma a uma; em GPSG as\n"
    "      categorias e os traços; por fim o relatório de --analisar. --limite K\n"
    "      mostra no máximo K passos por seção e K análises (padrão: 10000\n"
    "      passos e 100 análises); uma seção cortada diz onde e por quê.\n"
    "  Sobre uma gramática lida em parte (limites do armazém, linhas deixadas\n"
    "  de fora), toda resposta diz isso, e o JSON tem \"exato\": false.\n"
    "  --gerar N\n"
    "      escreve cada frase de 1 a N palavras que a gramática aceita, uma por\n"
    "      linha, por número de palavras e depois em ordem de bytes; --limite K\n"
    "      para depois de K frases e avisa na saída de erros.\n"
    "  --json   com --analisar, --passo-a-passo ou --gerar: um documento JSON em\n"
    "           vez do texto.\n"
    "  --prolog ARQUIVO.pl\n"
    "      grava em ARQUIVO.pl a gramática como programa Prolog (UTF-8, para o\n"
    "      SWI-Prolog): cláusulas DCG, com os argumentos numa DCG e só as\n"
    "      categorias numa LFG ou GPSG; frase(Palavras) aceita as frases da\n"
    "      gramática. Nem \"tutorial\" nem \"formalismo_gerado\" são gravados.\n"
    "  --help     mostra esta ajuda\n"
    "  --version  mostra a versão\n"
    "  --         fim das opções: o que segue são operandos\n"
    "\n"
    "Saída (todos os modos):\n"
    "  0  sucesso: a redução, a geração ou o arquivo Prolog concluídos; a frase\n"
    "     tem análise; as linguagens comparadas por --verificar concordam\n"
    "  1  um arquivo não pôde ser lido ou gravado, ou foi recusado; ou a saída\n"
    "     padrão não pôde ser gravada\n"
    "  2  argumentos errados\n"
    "  3  --analisar: a frase não tem análise (toda a busca foi feita);\n"
    "     --passo-a-passo: como --analisar (0, 3 e 6 também);\n"
    "     --verificar: as linguagens diferem\n"
    "  4  memória insuficiente\n"
    "  5  falha interna\n"
    "  6  --analisar, --gerar, --verificar: um limite (de passos, de tempo ou de\n"
    "     memória) parou o trabalho antes de decidir; a saída diz o que foi\n"
    "     examinado e qual limite o parou (--verificar: inconclusivo);\n"
    "     --analisar: também uma frase longa demais para a análise\n";

struct NomeDeModo {
  const char* opcao;
  Modo modo;
};

// Used in both directions: ler_comando looks up the mode of an option, and opcao_do_modo the
// option of a mode for the messages. The modes reduzir, ajuda and versao have no entry; a new
// entry here also needs its case in the switch of ler_comando, or its value is read and dropped.
constexpr NomeDeModo kModos[] = {
    {"--analisar", Modo::analisar},
    {"--passo-a-passo", Modo::passo_a_passo},
    {"--gerar", Modo::gerar},
    {"--verificar", Modo::verificar},
    {"--prolog", Modo::prolog},
};

const char* opcao_do_modo(Modo modo) {
  for (const auto& m : kModos)
    if (m.modo == modo) return m.opcao;
  // A mode without an entry gives an empty text, so ler_comando names the reduction itself before
  // asking here.
  return "";
}

// True only when the whole text is one number that fits. "12x" stops at the "x" and is refused, as
// are an empty text, a leading space or "+", and a number too large for long long. After "12x" n
// already holds 12, so callers must look at the result before using n.
bool ler_numero(const std::string& texto, long long& n) {
  auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  return erro == std::errc() && fim == texto.data() + texto.size();
}

bool eh_ajuda_ou_versao(const std::string& a) { return a == "--help" || a == "-h" || a == "--version"; }

// Built from the same constant that ler_comando checks against, so the message and the check stay
// in step.
std::string faixa_de_palavras() { return "(de 1 a " + std::to_string(kMaxPalavrasGeradas) + ")"; }

}  // namespace

const char* texto_de_uso() { return kUso; }

// Returns the status besides printing, so that a caller can end with "return erro_de_uso(...)".
int erro_de_uso(const std::string& mensagem) {
  std::cerr << "velcora-cli: " << mensagem << "\n"
            << "Use \"velcora-cli --help\" para ver o uso.\n";
  return kErroDeUso;
}

std::string extensao_desconhecida(const std::string& gramatica) {
  return "formato de arquivo não reconhecido: \"" + gramatica + "\" (as extensões aceitas são " + extensoes_aceitas() +
         ", ou em maiúsculas).";
}

// The outcomes have an order: help comes before version, both before any mistake, the first
// mistake before the checks of options against the mode, and those before the count of operands.
// So "--limite 0 --help" answers with the help, although 0 is refused as a limit.
std::variant<Comando, ErroDeUso> ler_comando(const std::vector<std::string>& argumentos) {
  // The one mistake returned with the second field of ErroDeUso set to true.
  if (argumentos.empty()) return ErroDeUso{"informe a gramática.", true};
  Comando comando;
  bool ajuda = false, versao = false, fim_das_opcoes = false, modo_dado = false;
  bool com_limite = false, com_json = false;
  std::optional<std::string> erro;
  auto errar = [&erro](std::string mensagem) {
    // Later mistakes are dropped, since they may only follow from the first.
    if (!erro) erro = std::move(mensagem);
  };

  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    // The length is tested before a[0], so an empty argument is an operand, and so is a lone "-".
    // A "-" that follows "--respostas" does not get here, because pegar_valor has consumed it.
    if (fim_das_opcoes || a.size() < 2 || a[0] != '-') {
      comando.operandos.push_back(a);
      continue;
    }
    if (a == "--") {
      // Only the first "--" is swallowed; a second one is already past the end of the options and
      // counts as an operand.
      fim_das_opcoes = true;
      continue;
    }
    // Only the exact words match: "--help=x" goes on to the options below and ends as an unknown
    // one.
    if (eh_ajuda_ou_versao(a)) {
      (a == "--version" ? versao : ajuda) = true;
      continue;
    }
    if (a == "--json") {
      com_json = comando.json = true;
      continue;
    }
    // The options that take a value, as "--opção VALOR" or "--opção=VALOR".
    const size_t igual = a.find('=');
    // Without an "=" igual is npos, and substr then gives the whole argument.
    const std::string nome = a.substr(0, igual);
    std::optional<std::string> valor;
    // "--help" and "--version" are never taken as a value, so that they
    // answer wherever they stand ("--analisar=--help" is the sentence).
    auto pegar_valor = [&]() -> bool {
      // The "=" form may give an empty value: "--analisar=" has one, the empty sentence. The other
      // form takes the next argument whatever it begins with, so "--limite --json" reads "--json"
      // as the number and fails. Advancing i here keeps the loop from reading the value again as
      // an operand.
      if (igual != std::string::npos) valor = a.substr(igual + 1);
      else if (i + 1 < argumentos.size() && !eh_ajuda_ou_versao(argumentos[i + 1])) valor = argumentos[++i];
      return valor.has_value();
    };
    const NomeDeModo* modo = nullptr;
    for (const auto& m : kModos)
      if (nome == m.opcao) modo = &m;
    if (modo) {
      // Tested before comando.modo changes, because the second message names the earlier mode.
      // Giving the same mode twice is a mistake too, even with equal values.
      if (modo_dado && comando.modo == modo->modo) errar("a opção " + nome + " foi dada mais de uma vez.");
      else if (modo_dado)
        errar("as opções " + std::string(opcao_do_modo(comando.modo)) + " e " + nome + " não se usam juntas.");
      modo_dado = true;
      comando.modo = modo->modo;
      long long n = 0;
      // The value is consumed even when a mistake is already noted; left in place, it would be
      // counted among the operands or taken for another option.
      const bool tem = pegar_valor();
      switch (modo->modo) {
        case Modo::analisar:
        case Modo::passo_a_passo:
          if (!tem) errar(nome + " pede a frase entre aspas.");
          else comando.frase = *valor;
          break;
        case Modo::gerar:
        case Modo::verificar:
          // The order matters: *valor may be read only when tem is true, and n is tested only
          // after a successful read. "--gerar 0" and "--gerar 3x" are both refused here, and the
          // cast to int sees only numbers within the range.
          if (!tem || !ler_numero(*valor, n) || n < 1 || n > kMaxPalavrasGeradas)
            errar(nome + " pede o número máximo de palavras " + faixa_de_palavras() + ".");
          else comando.palavras = static_cast<int>(n);
          break;
        case Modo::prolog:
          // Unlike the sentence, the file name may not be empty, so "--prolog=" is refused.
          if (!tem || valor->empty()) errar("--prolog pede o nome do arquivo Prolog.");
          else comando.destino_prolog = *valor;
          break;
        default: break;
      }
    } else if (nome == "--limite") {
      long long k = 0;
      // Noted apart from the value, for the check against the mode after the pass.
      com_limite = true;
      // There is no upper bound other than what long long holds.
      if (!pegar_valor() || !ler_numero(*valor, k) || k < 1) errar("--limite pede um número de 1 em diante.");
      else comando.limite = k;
    } else if (nome == "--respostas") {
      if (!pegar_valor()) errar("--respostas pede o nome de um arquivo.");
      else comando.respostas = *valor;
    } else {
      // Nothing is consumed after an unknown option, so what was meant as its value is read as an
      // argument of its own. The whole argument is quoted, with its "=" text.
      errar("opção desconhecida: " + a);
    }
  }
  // Returned before erro is looked at, and with no count of operands, so the other fields of the
  // command may be incomplete in this mode and in versao.
  if (ajuda) {
    comando.modo = Modo::ajuda;
    return comando;
  }
  if (versao) {
    comando.modo = Modo::versao;
    return comando;
  }
  // From here on at most one mode option was given and its value was accepted, so the checks below
  // can rely on comando.modo.
  if (erro) return ErroDeUso{*erro};

  // Each option with the modes that take it.
  const bool analise =
      comando.modo == Modo::analisar || comando.modo == Modo::passo_a_passo || comando.modo == Modo::gerar;
  const bool reducao = comando.modo == Modo::reduzir || comando.modo == Modo::verificar;
  // The reduction has no option to name, so it gets words of its own.
  const std::string qual = comando.modo == Modo::reduzir ? "a redução" : opcao_do_modo(comando.modo);
  // Checked only now because an option may stand before its mode: "--limite 5 --gerar 3 g.dcg" is
  // accepted, while "--limite 5 g.dcg LFG" is refused.
  if (com_limite && !analise) return ErroDeUso{"a opção --limite não se usa com " + qual + "."};
  if (com_json && !analise) return ErroDeUso{"a opção --json não se usa com " + qual + "."};
  if (comando.respostas && !reducao) return ErroDeUso{"a opção --respostas não se usa com " + qual + "."};

  // A reduction, verified or not, needs the grammar and the target: "--verificar 3 g.dcg LFG" has
  // its two operands, while "--gerar 3 g.dcg LFG" has one too many. The operands themselves are
  // not examined here, neither the extension nor the name of the target.
  const size_t esperados = reducao ? 2 : 1;
  if (comando.operandos.size() != esperados) {
    if (reducao) return ErroDeUso{"informe a gramática e o formalismo alvo."};
    return ErroDeUso{qual + " pede uma gramática, e só uma."};
  }
  return comando;
}

}  // namespace velcora
