// The LFG writer for a GPSG source: the rules go through the shared LFG stages,
// a subcategorized body term becomes the category of its value's lexical entries.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/tutorial.h"
#include "writers/escritores.h"
#include "writers/estagios_lfg.h"

namespace velcora {

namespace {

// The bracket groups of a feature text: each "[" opens a group that runs to
// the next "]" (a "[" inside is an ordinary character); a group that meets no
// "]" runs to the end and is closed all the same. Text outside groups is
// ignored: "[[+N][SUBCAT2]]" gives "[[+N]" and "[SUBCAT2]".
std::vector<std::string> grupos_de_colchetes(const std::string& features) {
  std::vector<std::string> grupos;
  size_t pos = 0;
  while ((pos = features.find('[', pos)) != std::string::npos) {
    size_t fecha = features.find(']', pos + 1);
    size_t fim = fecha == std::string::npos ? features.size() : fecha;
    grupos.push_back(features.substr(pos, fim - pos) + "]");
    pos = fim == features.size() ? fim : fim + 1;
  }
  return grupos;
}

// The fourteen ways a feature may name the subcategorization value v.
std::vector<std::string> formas_da_subcat(const std::string& v) {
  return {"[" + v + "]",          "[ " + v + " ]",       "[SUBCAT" + v + "]",   "[Subcat" + v + "]",
          "[subcat" + v + "]",    "[" + v + "SUBCAT]",   "[" + v + "Subcat]",   "[" + v + "subcat]",
          "[SUBCAT " + v + "]",   "[Subcat " + v + "]",  "[subcat " + v + "]",  "[" + v + " SUBCAT]",
          "[" + v + " Subcat]",   "[" + v + " subcat]"};
}

// The entries that carry a subcategorization value (in store order, up to
// the first empty word) and, for every form that names a value, the first of
// them whose value it names. Built once per run: every featured body term is
// looked up in it, group by group, instead of going through every entry.
struct EntradasComValor {
  std::vector<std::string> categorias;
  std::unordered_map<std::string, size_t> primeira_da_forma;
};

EntradasComValor entradas_com_valor(const Armazem& a) {
  EntradasComValor entradas;
  for (int j = 1, n = a.num_lexico(); j <= n; ++j) {
    if (a.lexico(j).valores.empty()) continue;
    for (const std::string& forma : formas_da_subcat(a.lexico(j).valores))
      entradas.primeira_da_forma.try_emplace(forma, entradas.categorias.size());
    entradas.categorias.push_back(a.lexico(j).categoria);
  }
  return entradas;
}

// The label of a body term: the category of the first entry with a value that
// some group of the term's features names, else the term's own category.
std::string rotulo_termo(const EntradasComValor& entradas, const nregras& termo) {
  size_t primeira = entradas.categorias.size();
  for (const std::string& grupo : grupos_de_colchetes(termo.argumentos))
    if (auto f = entradas.primeira_da_forma.find(grupo); f != entradas.primeira_da_forma.end())
      primeira = std::min(primeira, f->second);
  return primeira < entradas.categorias.size() ? entradas.categorias[primeira] : termo.categoria;
}

}  // namespace

void reduz_gpsg_lfg(const Armazem& a, Tutorial& trace, Saida& saida, Dialogos& dialogos) {
  const EntradasComValor entradas = entradas_com_valor(a);
  auto rotulo = [&entradas](const EstadoLfg& e, int linha, int termo) {
    return rotulo_termo(entradas, e.regras_ordenadas(linha, termo));
  };
  // The lexicon as bare "word: category" lines; features are not carried over.
  auto entrada = [](const meta_lexico& e) { return e.item + ": " + e.categoria + CR; };
  reduzir_a_lfg(a, trace, saida, dialogos, rotulo, entrada);
}

}  // namespace velcora
