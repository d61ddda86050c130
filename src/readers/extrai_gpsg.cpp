// The GPSG reader: reads a GPSG grammar file into the store (rules with their
// features, lexical entries with their feature bundles) and traces every step.
#include <algorithm>
#include <string>
#include <vector>

#include "readers/leitores.h"
#include "readers/leitor_de_linhas.h"
#include "readers/pre_terminais.h"
#include "readers/termo.h"
#include "readers/recupera_gpsg.h"
#include "store/caracteres.h"
#include "store/tutorial.h"

namespace velcora {

namespace {

// Moves `pos` past every character of `caracteres`.
void pular(const std::string& linha, size_t& pos, const char* caracteres) {
  while (pos < linha.size() && contem_caractere(linha[pos], caracteres)) ++pos;
}

// Reads the non-blank characters from `pos` up to the first of `fim` (or the
// end of the line) and splits them at the first "[".
Termo ler_termo(const std::string& linha, size_t& pos, const char* fim) {
  Termo termo;
  for (; pos < linha.size() && !contem_caractere(linha[pos], fim); ++pos) {
    char c = linha[pos];
    if (c == ' ') continue;
    if (c == '[' || !termo.argumentos.empty()) termo.argumentos += c;
    else termo.categoria += c;
  }
  return termo;
}

class LeitorGpsg : LeitorDeLinhas {
 public:
  LeitorGpsg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial)
      : LeitorDeLinhas(gramatica, armazem, tutorial) {}

  // Banner, clearing, reading, extraction, the three recovery passes, and
  // the limits that the grammar exceeded.
  void executar() {
    comecar_leitura(72, "EXTRAÇÃO DAS INFORMAÇÕES DA GPSG", kCorteGpsg);
    extrair();
    recuperar_categorias(armazem_, trace_, num_lexico_);
    // The head daughters "H" are marked in every sweep too.
    std::vector<std::string> categorias = categorias_do_lexico(armazem_, num_lexico_);
    categorias.push_back("H");
    recuperar_pre_terminais(IndiceDeTermos(armazem_, categorias), armazem_, trace_, num_lexico_, kPreTerminaisGpsg);
    recuperar_subcategorizacoes(armazem_, trace_, num_lexico_);
    relatar_limites();
  }

 private:
  // Every kept line is a lexical line (first non-blank "<") or a rule line.
  // At most 100 lines are kept, so both tables always have room.
  void extrair() {
    for (size_t n = 0; n < lidas_.linhas.size(); ++n) {
      const std::string& linha = lidas_.linhas[n];
      no_arquivo_ = lidas_.no_arquivo[n];
      size_t pos = 0;
      pular(linha, pos, " ");
      if (pos < linha.size() && linha[pos] == '<') extrair_item_lexical(n, linha, pos + 1);
      else extrair_regra(n, linha, pos);
    }
  }

  // "< word, category[features] ...": the word ends at the first comma, the
  // second field at "," or ">". A line without a comma holds only a word,
  // which then ends at ">" (or at the end of the line).
  // A line whose word the filter emptied is left out: empty, the word would
  // end the lexicon.
  void extrair_item_lexical(size_t n, const std::string& linha, size_t pos) {
    const char* fim_da_palavra = contem_caractere(',', linha) ? "," : ",>";
    const size_t inicio = pos;
    std::string item;
    for (; pos < linha.size() && !contem_caractere(linha[pos], fim_da_palavra); ++pos)
      if (linha[pos] != ' ') item += linha[pos];
    if (item.empty() && esvaziado(n, inicio, pos)) {
      deixar_de_fora(n, kMotivoPalavraEsvaziada);
      return;
    }
    trace_.escrever(secao_do_item_lexical(n + 1));
    meta_lexico& entrada = armazem_.lexico(++num_lexico_);
    entrada.item = item;
    if (pos < linha.size() && linha[pos] == ',') {
      ++pos;
      Termo campo = ler_termo(linha, pos, ",>");
      entrada.categoria = campo.categoria;
      entrada.atributos = campo.argumentos;
    }
    std::string texto = "item: " + entrada.item + CR;
    if (!entrada.categoria.empty()) texto += "categoria: " + entrada.categoria + CR;
    texto += entrada.atributos.empty() ? std::string(1, CR) : "features: " + entrada.atributos + CR + CR;
    trace_.escrever(texto);
  }

  // "head --> term, term, ...": the head ends at the first "-", the arrow is
  // the run of "-", ">" and blanks after it, terms are separated by commas.
  // The first body term is stored even when empty (as for "s -->").
  // A rule whose head the filter emptied is left out; a head written empty
  // is stored as it is and ends the rule list.
  void extrair_regra(size_t n, const std::string& linha, size_t pos) {
    Termo cabeca = ler_termo(linha, pos, "-");
    // Emptied: the filter took characters where the category stands, before the features.
    if (cabeca.categoria.empty() && esvaziado(n, 0, std::min(pos, linha.find('[')))) {
      deixar_de_fora(n, kMotivoCabecaEsvaziada);
      return;
    }
    trace_.escrever(secao_da_regra(n + 1));
    comecar_regra(regra_ + 1, n);
    guardar_termo(cabeca, 0);
    pular(linha, pos, "-> ");
    do {
      const size_t inicio = pos;
      guardar_termo(ler_termo(linha, pos, ","), inicio);
      pular(linha, pos, ", ");
    } while (pos < linha.size());
  }

  // Stores the term in the next slot of the current rule and traces it; a
  // term past the last slot is only counted.
  void guardar_termo(const Termo& termo, size_t inicio) {
    if (!guardar_no_proximo_slot(termo, inicio)) return;
    std::string texto;
    acrescentar_termo(texto, termo, "features");
    trace_.escrever(texto);
  }

  // One trace line per limit exceeded, then an empty line.
  void relatar_limites() {
    trace_.relatar_limites({
        {static_cast<size_t>(lidas_.alem_do_limite), kLinhasIgnoradas},
        {static_cast<size_t>(termos_ignorados_), kTermosIgnorados},
    });
  }

};

}  // namespace

void extrai_gpsg(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial) {
  LeitorGpsg(gramatica, armazem, tutorial).executar();
}

}  // namespace velcora
