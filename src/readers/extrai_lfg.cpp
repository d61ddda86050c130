// The LFG reader: reads an LFG grammar file into the store (rules with their
// schemas, disjunctions, lexical entries with their schemas), marks the
// pre-terminal symbols and traces every step.
#include <string>
#include <vector>

#include "readers/leitores.h"
#include "readers/leitor_de_linhas.h"
#include "readers/pre_terminais.h"
#include "readers/termo.h"
#include "store/caracteres.h"
#include "store/tutorial.h"

namespace velcora {

namespace {

// Reads one term at `pos`: "<" opens a schema list up to the next ">", any
// other character belongs to the category. The term ends at a blank, at the
// end of the line, or also at "}" when `fecha_chave` is set.
Termo ler_termo(const std::string& linha, size_t& pos, bool fecha_chave) {
  Termo termo;
  while (pos < linha.size() && linha[pos] != ' ' && !(fecha_chave && linha[pos] == '}')) {
    if (linha[pos] == '<') {
      ++pos;
      while (pos < linha.size() && linha[pos] != '>') {
        if (linha[pos] != '<') termo.argumentos += linha[pos];
        ++pos;
      }
      if (pos < linha.size()) ++pos;  // the ">"
    } else {
      termo.categoria += linha[pos++];
    }
  }
  return termo;
}

void pular_brancos(const std::string& linha, size_t& pos) {
  while (pos < linha.size() && linha[pos] == ' ') ++pos;
}

// True when an alternative line closes its disjunction: a "}" follows one of
// its terms, read as extrair_regra reads them.
bool fecha_disjuncao(const std::string& alternativa) {
  size_t p = 0;
  pular_brancos(alternativa, p);
  while (p < alternativa.size()) {
    ler_termo(alternativa, p, true);
    pular_brancos(alternativa, p);
    if (p < alternativa.size() && alternativa[p] == '}') return true;
  }
  return false;
}

class LeitorLfg : LeitorDeLinhas {
 public:
  LeitorLfg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial)
      : LeitorDeLinhas(gramatica, armazem, tutorial) {}

  void executar() {
    comecar_leitura(69, "EXTRAÇÃO DAS INFORMAÇÕES DA LFG", kCorteLfg);
    extrair();
    const std::vector<std::string> categorias = categorias_do_lexico(armazem_, num_lexico_);
    recuperar_pre_terminais(IndiceDeTermos(armazem_, categorias), armazem_, trace_, num_lexico_, kPreTerminaisLfg);
    relatar_limites();
  }

 private:
  // Step 5: every kept line is a lexical line, a rule line, or skipped.
  void extrair() {
    for (size_t n = 0; n < lidas_.linhas.size(); ++n) {
      const std::string& linha = lidas_.linhas[n];
      std::string token;
      size_t pos = 0;
      while (pos < linha.size() && linha[pos] != ':' && linha[pos] != '-') {
        if (linha[pos] != ' ') token += linha[pos];
        ++pos;
      }
      if (pos == linha.size()) {
        trace_.marcar_linha(lidas_.no_arquivo[n],
                            "linha ignorada pelo leitor: sem \":\" nem \"-\", não é regra nem item lexical");
        continue;
      }
      // A word or head that the filter emptied leaves its line (and the lines
      // that belong to it) out: empty, it would end its list.
      const bool esvaziada = token.empty() && esvaziado(n, 0, pos);
      if (linha[pos] == ':') n = extrair_item_lexical(n, token, pos + 1, esvaziada);
      else n = extrair_regra(n, token, pos, esvaziada);
    }
  }

  // Returns the index of the last line the entry used.
  size_t extrair_item_lexical(size_t n, const std::string& item, size_t pos, bool deixar) {
    const size_t primeira = n;
    meta_lexico entrada;
    entrada.item = item;
    const std::string& linha = lidas_.linhas[n];
    pular_brancos(linha, pos);
    while (pos < linha.size() && linha[pos] != ',') {
      if (linha[pos] != ' ') entrada.categoria += linha[pos];
      ++pos;
    }
    if (pos < linha.size()) {
      ++pos;
      pular_brancos(linha, pos);
      acrescentar_esquema(entrada, linha.substr(pos), false);
      while (n + 1 < lidas_.linhas.size()) {
        const std::string& proxima = lidas_.linhas[n + 1];
        size_t inicio = proxima.find_first_not_of(' ');
        if (inicio == std::string::npos || proxima[inicio] != '(') break;
        acrescentar_esquema(entrada, proxima.substr(inicio), true);
        ++n;
      }
    }
    if (deixar) {
      deixar_de_fora(primeira, kMotivoPalavraEsvaziada);
      return n;
    }
    if (num_lexico_ == MAX_LEXICO) {
      ++entradas_ignoradas_;
      trace_.marcar_linha(lidas_.no_arquivo[primeira], "item lexical além dos 100 primeiros: não foi extraído");
      return n;
    }
    trace_.escrever(secao_do_item_lexical(primeira + 1));
    armazem_.lexico(++num_lexico_) = entrada;
    std::string texto = "item: " + entrada.item + CR + "categoria: " + entrada.categoria + CR;
    if (!entrada.atributos.empty())
      texto += "esquemas: " + entrada.atributos + CR + "valores: " + entrada.valores + CR + CR;
    else
      texto += CR;
    trace_.escrever(texto);
    return n;
  }

  // Splits a schema at its first "=": the left side joins `atributos`, the
  // right side `valores` (comma-separated after the first schema).
  static void acrescentar_esquema(meta_lexico& entrada, const std::string& esquema, bool separar) {
    size_t igual = esquema.find('=');
    if (separar) {
      entrada.atributos += ',';
      entrada.valores += ',';
    }
    entrada.atributos += esquema.substr(0, igual);
    if (igual != std::string::npos) entrada.valores += esquema.substr(igual + 1);
  }

  // Returns the index of the last line the rule (or its disjunction) used.
  // A rule left out still takes its alternatives' lines, as it would stored.
  size_t extrair_regra(size_t n, const std::string& cabeca, size_t pos, bool deixar) {
    const std::string& linha = lidas_.linhas[n];
    while (pos < linha.size() && (linha[pos] == '-' || linha[pos] == '>' || linha[pos] == ' ')) ++pos;
    bool disjuncao = pos < linha.size() && linha[pos] == '{';
    if (disjuncao) ++pos;
    if (deixar) {
      deixar_de_fora(n, kMotivoCabecaEsvaziada);
      while (disjuncao && n + 1 < lidas_.linhas.size()) {
        const std::string& alternativa = lidas_.linhas[++n];
        trace_.marcar_linha(lidas_.no_arquivo[n], kMotivoCabecaEsvaziada);
        disjuncao = !fecha_disjuncao(alternativa);
      }
      return n;
    }

    iniciar_regra(n, cabeca);
    while (pos < linha.size()) {
      pular_brancos(linha, pos);
      const size_t inicio = pos;
      Termo termo = ler_termo(linha, pos, false);
      pular_brancos(linha, pos);
      guardar_termo(termo, inicio);
    }
    while (disjuncao && n + 1 < lidas_.linhas.size()) {
      const std::string& alternativa = lidas_.linhas[++n];
      iniciar_regra(n, cabeca);
      size_t p = 0;
      pular_brancos(alternativa, p);
      while (p < alternativa.size()) {
        const size_t inicio = p;
        Termo termo = ler_termo(alternativa, p, true);
        pular_brancos(alternativa, p);
        if (p < alternativa.size() && alternativa[p] == '}') {
          disjuncao = false;
          ++p;
        }
        guardar_termo(termo, inicio);
      }
    }
    return n;
  }

  // Starts rule r (one more alternative, or a rule of its own) with its head.
  void iniciar_regra(size_t n, const std::string& cabeca) {
    comecar_regra(regra_ + 1, n);
    if (regra_ > MAX_REGRAS) {
      ++regras_ignoradas_;
      trace_.marcar_linha(no_arquivo_, "regra além das 100 primeiras: não foi extraída");
      return;
    }
    trace_.escrever(secao_da_regra(n + 1));
    guardar_no_proximo_slot(Termo{cabeca, ""}, 0);
    trace_.escrever("categoria: " + cabeca + CR + CR);
  }

  void guardar_termo(const Termo& termo, size_t inicio) {
    if (regra_ > MAX_REGRAS || !guardar_no_proximo_slot(termo, inicio)) return;
    std::string texto;
    acrescentar_termo(texto, termo, "esquemas");
    trace_.escrever(texto);
  }

  void relatar_limites() {
    trace_.relatar_limites({
        {static_cast<size_t>(lidas_.alem_do_limite), kLinhasIgnoradas},
        {static_cast<size_t>(regras_ignoradas_), "regra(s) além das 100 primeiras não foram extraídas"},
        {static_cast<size_t>(termos_ignorados_), kTermosIgnorados},
        {static_cast<size_t>(entradas_ignoradas_), "item(ns) lexical(is) além dos 100 primeiros não foram extraídos"},
    });
  }

  int regras_ignoradas_ = 0;
  int entradas_ignoradas_ = 0;
};

}  // namespace

void extrai_lfg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial) {
  LeitorLfg(gramatica, armazem, tutorial).executar();
}

}  // namespace velcora
