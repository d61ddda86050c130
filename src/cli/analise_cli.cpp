// velcora-cli --analisar "FRASE" GRAMATICA and --gerar N GRAMATICA: the
// grammar is read into a store by its formalism's reader (its trace never
// reaches "tutorial"), then a sentence is parsed or the sentences generated.
#include "cli/analise_cli.h"

#include <charconv>
#include <new>
#include <iostream>

#include "analise/analise.h"
#include "analise/frase.h"
#include "reducao/despacho.h"
#include "analise/leitura.h"
#include "analise/verificacao.h"
#include "store/plataforma.h"

namespace velcora {

namespace {

const char* const kUsoAnalise =
    "\n"
    "Análise:\n"
    "  velcora-cli --analisar \"FRASE\" GRAMATICA [--limite K] [--json]\n"
    "      analisa a frase (palavras separadas por espaços) com a gramática e\n"
    "      mostra o número de análises e cada uma: a árvore entre parênteses e,\n"
    "      em DCG, o símbolo inicial com os argumentos ligados; em LFG, a\n"
    "      estrutura funcional; em GPSG, os traços das folhas (nenhuma restrição\n"
    "      de traços é aplicada). --limite K mostra no máximo K análises\n"
    "      (padrão 100).\n"
    "  velcora-cli --gerar N GRAMATICA [--limite K] [--json]\n"
    "      escreve cada frase de 1 a N palavras que a gramática aceita, uma por\n"
    "      linha, por número de palavras e depois em ordem de bytes; --limite K\n"
    "      para depois de K frases e avisa na saída de erros.\n"
    "  velcora-cli --verificar N GRAMATICA ALVO\n"
    "      faz a redução como sem a opção e depois compara as frases de 1 a N\n"
    "      palavras da gramática e do resultado, cada uma com as restrições do\n"
    "      seu formalismo e depois nos esqueletos livres de contexto; saída 0\n"
    "      quando as duas comparações concordam, 3 quando diferem, 6 quando um\n"
    "      limite deixou comprimentos sem comparar (inconclusivo).\n"
    "  --json escreve um documento JSON em vez do texto.\n"
    "  Saída: 0 com análise, 3 quando a frase não tem análise (toda a busca\n"
    "  foi feita), 6 quando a busca parou num limite (passos, tempo ou\n"
    "  memória) antes de decidir, e a saída diz o que foi examinado (em\n"
    "  --gerar: quais comprimentos ficaram incompletos), 1 se a gramática\n"
    "  não pôde ser lida, 2 se os argumentos estão errados.\n";

int erro_de_uso(const std::string& mensagem) {
  std::cerr << "velcora-cli: " << mensagem << "\n"
            << "Use \"velcora-cli --help\" para ver o uso.\n";
  return 2;
}

bool ler_numero(const std::string& texto, long long& n) {
  auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  return erro == std::errc() && fim == texto.data() + texto.size() && n >= 0;
}

}  // namespace

const char* uso_analise() { return kUsoAnalise; }

std::optional<int> extrair_verificacao(std::vector<std::string>& argumentos, std::optional<int>& n) {
  for (size_t i = 0; i < argumentos.size(); ++i) {
    if (argumentos[i] != "--verificar") continue;
    long long valor = 0;
    if (i + 1 == argumentos.size() || !ler_numero(argumentos[i + 1], valor) || valor < 1 || valor > kMaxPalavrasGeradas)
      return erro_de_uso("--verificar pede o número máximo de palavras (de 1 a " + std::to_string(kMaxPalavrasGeradas) + ").");
    n = static_cast<int>(valor);
    argumentos.erase(argumentos.begin() + static_cast<long>(i), argumentos.begin() + static_cast<long>(i) + 2);
    return std::nullopt;
  }
  return std::nullopt;
}

int relatar_verificacao(int n, const std::filesystem::path& gramatica, Formalismo fonte, Formalismo alvo,
                        const std::filesystem::path& gerado) {
  Verificacao v;
  try {
    Armazem a = ler_gramatica_para_analise(gramatica, fonte);
    Armazem b = ler_gramatica_para_analise(gerado, alvo);
    v = verificar_linguagens(a, fonte, b, alvo, n);
  } catch (const std::exception& e) {
    std::cerr << "velcora-cli: " << e.what() << "\n";
    return 1;
  }
  std::cout << texto_verificacao(v);
  return status_de_verificacao(v);
}

std::optional<int> executar_analise_cli(const std::vector<std::string>& argumentos) {
  bool analisar = false, gerar = false, json = false;
  std::string frase, gramatica;
  long long n = 0, limite = -1;
  std::vector<std::string> posicionais;
  bool pedido = false;
  for (const std::string& a : argumentos)
    if (a == "--analisar" || a == "--gerar") pedido = true;
  if (!pedido) return std::nullopt;

  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    auto valor = [&](std::string& destino) {
      if (i + 1 == argumentos.size()) return false;
      destino = argumentos[++i];
      return true;
    };
    std::string texto;
    if (a == "--analisar") {
      if (analisar || gerar) return erro_de_uso("use --analisar ou --gerar uma só vez.");
      analisar = true;
      if (!valor(frase)) return erro_de_uso("--analisar pede a frase entre aspas.");
    } else if (a == "--gerar") {
      if (analisar || gerar) return erro_de_uso("use --analisar ou --gerar uma só vez.");
      gerar = true;
      if (!valor(texto) || !ler_numero(texto, n) || n < 1 || n > kMaxPalavrasGeradas)
        return erro_de_uso("--gerar pede o número máximo de palavras (de 1 a " + std::to_string(kMaxPalavrasGeradas) + ").");
    } else if (a == "--limite") {
      if (!valor(texto) || !ler_numero(texto, limite) || limite < 1)
        return erro_de_uso("--limite pede um número de 1 em diante.");
    } else if (a == "--json") {
      json = true;
    } else if (a.size() > 1 && a[0] == '-') {
      return erro_de_uso("opção desconhecida: " + a);
    } else {
      posicionais.push_back(a);
    }
  }
  if (posicionais.size() != 1) return erro_de_uso("informe uma gramática.");
  gramatica = posicionais[0];
  auto formalismo = formalismo_da_extensao(plataforma::caminho(gramatica));
  if (!formalismo)
    return erro_de_uso("formato de arquivo não reconhecido: \"" + gramatica +
                       "\" (as extensões aceitas são " + extensoes_aceitas() + ", ou em maiúsculas).");

  Armazem armazem;
  try {
    std::vector<std::string> avisos;
    armazem = ler_gramatica_para_analise(plataforma::caminho(gramatica), *formalismo, &avisos);
    for (const auto& aviso : avisos) std::cerr << "velcora-cli: " << aviso << "\n";
  } catch (const std::exception& e) {
    std::cerr << "velcora-cli: " << e.what() << "\n";
    return 1;
  }

  // Running the grammar can only fail for want of memory (a language too
  // large to generate without --limite).
  try {
    OpcoesAnalise opcoes;
    if (analisar) {
      if (limite > 0) opcoes.limite = static_cast<size_t>(limite);
      FraseLida lida = ler_frase(frase, *formalismo);
      ResultadoAnalise r = Analisador(armazem, *formalismo, opcoes).analisar(lida.palavras);
      r.avisos = std::move(lida.avisos);
      std::cout << (json ? json_analise(r) : texto_analise(r));
      return status_de_saida(r.desfecho);
    }
    opcoes.limite = limite > 0 ? static_cast<size_t>(limite) : 0;
    ResultadoGeracao r = Analisador(armazem, *formalismo, opcoes).gerar(static_cast<int>(n));
    std::cout << (json ? json_geracao(r) : texto_geracao(r));
    if (r.interrompida) std::cerr << "velcora-cli: geração interrompida depois de " << limite << " frases (--limite).\n";
    if (!r.comprimentos_incompletos.empty()) {
      std::cerr << "velcora-cli: " << texto_incompletos(r) << ".\n";
      return 6;
    }
    return 0;
  } catch (const std::bad_alloc&) {
    std::cerr << "velcora-cli: memória insuficiente: a linguagem é grande demais para gerar sem --limite.\n";
    return 1;
  }
}

}  // namespace velcora
