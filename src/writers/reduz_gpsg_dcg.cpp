// The DCG writer for a GPSG source: rules and lexicon become DCG rules without
// arguments, and a head daughter H[n] becomes the category of subcategorization n.
#include <string>

#include "store/cp1252.h"
#include "store/tutorial.h"
#include "writers/escritores.h"

namespace velcora {

namespace {

// The text written for a term: a pre-terminal with features is replaced by the
// category of the first lexical entry whose value is the text inside its
// brackets ("2" for "[2]"), or by nothing when no entry has that value; any
// other term is its category without features.
std::string texto_do_termo(const Armazem& a, const meta_regras& termo) {
  if (!termo.pre_terminal || termo.argumentos.empty()) return termo.categoria;
  const std::string& args = termo.argumentos;
  std::string valor = args.size() < 3 ? std::string() : args.substr(1, args.size() - 2);
  if (valor.empty()) return "";
  for (int j = 1, n = a.num_lexico(); j <= n; ++j)
    if (a.lexico(j).valores == valor) return a.lexico(j).categoria;
  return "";
}

}  // namespace

void reduz_gpsg_dcg(const Armazem& a, Tutorial& trace, Saida& saida) {

  banner_inicio_escritor(trace);
  saida.abrir();
  secao(trace, "Formatação das regras gramaticais");
  trace.escrever(cp1252("mapeamento das subcategorizações") + CR + CR);

  // "head --> t1, t2." per rule; a term mapped to nothing keeps its separators.
  for (int r = 1; r <= a.num_regras(); ++r) {
    int n = a.num_termos(r);
    std::string linha;
    for (int k = 1; k <= n; ++k) {
      linha += texto_do_termo(a, a.regras(r, k));
      if (k == 1) linha += " --> ";
      else if (k < n) linha += ", ";
    }
    saida.escrever(linha + "." + CR);
  }

  secao(trace, "Formatação do léxico");
  for (int j = 1, n = a.num_lexico(); j <= n; ++j)
    saida.escrever(a.lexico(j).categoria + " --> [" + a.lexico(j).item + "]." + CR);

  secao(trace, "Montagem da DCG");
  banner_fim_escritor(trace);
  saida.fechar();
}

}  // namespace velcora
