// The DCG reader: fills the store from a DCG grammar file, marks the
// pre-terminals, recovers each word's argument names, and traces every step.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "readers/indice_termos.h"
#include "readers/leitores.h"
#include "readers/leitor_de_linhas.h"
#include "readers/pre_terminais.h"
#include "readers/termo.h"
#include "store/caracteres.h"
#include "store/tutorial.h"

namespace velcora {

namespace {

constexpr int MAX_POSICOES = 100;  // argument positions of one lexical category

// Where a term's argument positions past the 100th begin in its kept line
// and where its argument text ends; `de` npos when it has no more than 100.
struct ArgumentosAlem {
  size_t de = std::string::npos;
  size_t ate = 0;
  int virgulas = 0;
};

// Appends to `termo` the argument text from `pos` up to the next ")" or the
// end of the line, leaving `pos` there, and notes in `alem` where the
// positions past the 100th lie.
void ler_argumentos(const std::string& linha, size_t& pos, Termo& termo, ArgumentosAlem& alem) {
  for (; pos < linha.size() && linha[pos] != ')'; ++pos) {
    termo.argumentos += linha[pos];
    if (linha[pos] == ',' && ++alem.virgulas == MAX_POSICOES) alem.de = pos + 1;
    alem.ate = pos + 1;
  }
}

// Reads a head or a lexical category from the start of the line up to the
// first "-" outside parentheses; the text inside parentheses is the term's
// argument text, the parentheses themselves are dropped. Leaves `pos` on that
// "-", or at the end of the line when there is none.
Termo ler_lado_esquerdo(const std::string& linha, size_t& pos, ArgumentosAlem& alem) {
  Termo termo;
  pos = 0;
  while (pos < linha.size() && linha[pos] != '-') {
    if (linha[pos] == '(') {
      ++pos;
      ler_argumentos(linha, pos, termo, alem);
      if (pos < linha.size()) ++pos;  // the ")"
    } else {
      termo.categoria += linha[pos++];
    }
  }
  return termo;
}

// Moves past the arrow (and a lexical clause's "[") to the first identifier character.
void pular_ate_identificador(const std::string& linha, size_t& pos) {
  while (pos < linha.size() && !eh_identificador(linha[pos])) ++pos;
}

// A term's block in the trace, its argument text named "argumentos".
void acrescentar_campos(std::string& bloco, const Termo& termo) { acrescentar_termo(bloco, termo, "argumentos"); }

// Cuts an argument text at its commas; the end of the text ends the last piece.
std::vector<std::string> pedacos(const std::string& argumentos) {
  std::vector<std::string> resultado(1);
  for (char c : argumentos) {
    if (c == ',') resultado.emplace_back();
    else resultado.back() += c;
  }
  return resultado;
}

bool minuscula(char c) { return c >= 'a' && c <= 'z'; }
bool maiuscula(char c) { return c >= 'A' && c <= 'Z'; }

class LeitorDcg : LeitorDeLinhas {
 public:
  LeitorDcg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial)
      : LeitorDeLinhas(gramatica, armazem, tutorial) {}

  void executar() {
    comecar_leitura(69, "EXTRAÇÃO DAS INFORMAÇÕES DA DCG", kCorteDcg);
    extrair();
    // Both passes visit, for each entry, the slots of its category.
    const std::vector<std::string> categorias = categorias_do_lexico(armazem_, num_lexico_);
    const IndiceDeTermos indice(armazem_, categorias);
    recuperar_pre_terminais(indice, armazem_, trace_, num_lexico_, kPreTerminaisDcg);
    secao(trace_, "Recuperação dos argumentos dos itens lexicais");
    recuperar_argumentos(indice);
    relatar_limites();
  }

 private:
  // Every kept line is one clause: lexical when it holds a "[", a rule otherwise.
  // With at most 100 lines there are at most 100 rules and 100 entries.
  void extrair() {
    for (size_t n = 0; n < lidas_.linhas.size(); ++n) {
      no_arquivo_ = lidas_.no_arquivo[n];
      if (contem_caractere('[', lidas_.linhas[n])) extrair_item_lexical(n, lidas_.linhas[n]);
      else extrair_regra(n, lidas_.linhas[n]);
    }
  }

  // A clause whose word comes out empty, "v --> []." or "v --> [é]." alike,
  // is left out: an empty word would end the lexicon.
  void extrair_item_lexical(size_t n, const std::string& linha) {
    size_t pos = 0;
    ArgumentosAlem alem;
    Termo categoria = ler_lado_esquerdo(linha, pos, alem);
    pular_ate_identificador(linha, pos);
    std::string item;
    while (pos < linha.size() && linha[pos] != ']') item += linha[pos++];
    if (item.empty()) {
      const size_t abre = linha.find('[');
      const size_t fecha = linha.find(']', abre);
      deixar_de_fora(n, esvaziado(n, abre + 1, fecha == std::string::npos ? linha.size() : fecha)
                            ? kMotivoPalavraEsvaziada
                            : kMotivoProducaoVazia);
      return;
    }
    meta_lexico& entrada = armazem_.lexico(++num_lexico_);
    trace_.escrever(secao_do_item_lexical(n + 1));
    entrada.categoria = categoria.categoria;
    entrada.valores = categoria.argumentos;
    entrada.item = item;

    std::string texto = "item: " + entrada.item + CR;
    acrescentar_campos(texto, categoria);
    trace_.escrever(texto);
  }

  // A body term is complete when the character after it is "," or "."; a
  // last term without one is stored but not traced. The rule's block goes to
  // the trace in one write.
  // A rule whose head the filter emptied is left out; a head written empty
  // is stored as it is and ends the rule list.
  void extrair_regra(size_t n, const std::string& linha) {
    size_t pos = 0;
    ArgumentosAlem alem;
    Termo cabeca = ler_lado_esquerdo(linha, pos, alem);
    // Emptied: the filter took characters where the name stands, before its arguments.
    if (cabeca.categoria.empty() && esvaziado(n, 0, std::min(pos, linha.find('(')))) {
      deixar_de_fora(n, kMotivoCabecaEsvaziada);
      return;
    }
    comecar_regra(regra_ + 1, n);
    std::string bloco = secao_da_regra(n + 1);
    guardar(cabeca, 0, alem);
    acrescentar_campos(bloco, cabeca);

    Termo termo;
    alem = ArgumentosAlem{};
    pular_ate_identificador(linha, pos);
    size_t inicio = pos;
    while (pos < linha.size()) {
      if (linha[pos] == '(') {
        ++pos;
        ler_argumentos(linha, pos, termo, alem);
      } else {
        termo.categoria += linha[pos];
      }
      ++pos;
      if (pos < linha.size() && (linha[pos] == ',' || linha[pos] == '.')) {
        if (guardar(termo, inicio, alem)) acrescentar_campos(bloco, termo);
        termo = Termo{};
        alem = ArgumentosAlem{};
        inicio = ++pos;
      }
    }
    if (!termo.categoria.empty() || !termo.argumentos.empty()) guardar(termo, inicio, alem);
    trace_.escrever(bloco);
  }

  // guardar_no_proximo_slot, noting where a term stored with more than 100
  // argument positions has them, for the mark of the ones not recovered.
  bool guardar(const Termo& termo, size_t inicio, const ArgumentosAlem& alem) {
    if (!guardar_no_proximo_slot(termo, inicio)) return false;
    if (alem.de != std::string::npos) argumentos_alem_[{regra_, termo_}] = {lida_, alem.de, alem.ate};
    return true;
  }

  // The argument names of an entry come from the argument texts of the terms
  // of its category, position by position: the first value met stays, except
  // that a later variable (upper-case initial) replaces a constant
  // (lower-case initial). Nothing of this is traced.
  void recuperar_argumentos(const IndiceDeTermos& indice) {
    for (int j = 1; j <= num_lexico_; ++j) {
      meta_lexico& entrada = armazem_.lexico(j);
      std::array<std::string, MAX_POSICOES> posicoes;
      bool cortados = false;
      for (const OcorrenciaDeTermo& o : indice.de(entrada.categoria)) {
        if (o.slot->argumentos.empty()) continue;
        std::vector<std::string> lista = pedacos(o.slot->argumentos);
        for (size_t p = 0; p < lista.size(); ++p) {
          const std::string& pedaco = lista[p];
          if (pedaco.empty()) continue;  // an empty piece never replaces a value
          if (p >= posicoes.size()) {
            cortados = true;
            marcar_argumentos_alem(o);
            continue;
          }
          std::string& valor = posicoes[p];
          if (valor.empty() || (minuscula(valor[0]) && maiuscula(pedaco[0]))) valor = pedaco;
        }
      }
      if (cortados) ++itens_com_argumentos_ignorados_;
      std::string atributos;
      for (const std::string& valor : posicoes) {
        if (valor.empty()) break;
        if (!atributos.empty()) atributos += ',';
        atributos += valor;
      }
      entrada.atributos = atributos;
    }
  }

  void relatar_limites() {
    trace_.relatar_limites({
        {static_cast<size_t>(lidas_.alem_do_limite), kLinhasIgnoradas},
        {static_cast<size_t>(termos_ignorados_), kTermosIgnorados},
        {static_cast<size_t>(itens_com_argumentos_ignorados_), "item(ns) lexical(is) com argumentos além dos 100 primeiros não recuperados"},
    });
  }

  // Marks the argument positions past the 100th of the slot's term.
  void marcar_argumentos_alem(const OcorrenciaDeTermo& o) {
    const char* motivo = "argumentos cortados: os além dos 100 primeiros de um termo não foram recuperados";
    const auto t = argumentos_alem_.find({o.regra, o.termo});
    if (t != argumentos_alem_.end()) marcar_posicoes(t->second.lida, t->second.de, t->second.ate, motivo);
  }

  // A kept line and two positions in it.
  struct Trecho {
    size_t lida, de, ate;
  };
  // For each (rule, slot) whose term has more than 100 argument positions.
  std::map<std::pair<int, int>, Trecho> argumentos_alem_;
  int itens_com_argumentos_ignorados_ = 0;
};

}  // namespace

void extrai_dcg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial) {
  LeitorDcg(gramatica, armazem, tutorial).executar();
}

}  // namespace velcora
