// The recovery passes of the GPSG reader: lexical categories from N and V
// features, and the subcategorization value of each category.
#include "readers/recupera_gpsg.h"

#include <array>

#include "store/cp1252.h"
#include "store/tutorial.h"

namespace velcora {

namespace {

// True when the entry's features form a bundle the passes read.
bool tem_pacote(const meta_lexico& entrada) { return !entrada.atributos.empty() && entrada.atributos[0] == '['; }

// The four word classes, in the order their trace lines are written.
const std::array<std::string, 4>& classes() {
  static const std::array<std::string, 4> nomes = {"substantivo", "verbo", "adjetivo", cp1252("preposição")};
  return nomes;
}

}  // namespace

std::vector<std::string> features_do_pacote(const std::string& pacote) {
  std::vector<std::string> features;
  std::string atual;
  for (size_t i = 1; i < pacote.size(); ++i) {
    atual += pacote[i];
    if (pacote[i] == ']') {
      features.push_back(atual);
      atual.clear();
    }
  }
  return features;
}

std::optional<std::string> categoria_das_features(const std::string& pacote) {
  struct FeatureNV {
    const char* texto;
    bool n;
    bool v;
  };
  // Negative features count towards the two but set nothing.
  static const FeatureNV tabela[] = {{"[+N]", true, false}, {"[N+]", true, false}, {"[-N]", false, false},
                                     {"[N-]", false, false}, {"[+V]", false, true}, {"[V+]", false, true},
                                     {"[-V]", false, false}, {"[V-]", false, false}};
  int contados = 0;
  bool n = false;
  bool v = false;
  for (const std::string& feature : features_do_pacote(pacote)) {
    for (const FeatureNV& f : tabela) {
      if (feature != f.texto) continue;
      ++contados;
      n = n || f.n;
      v = v || f.v;
    }
    if (contados == 2) {
      if (n && v) return "adjetivo";
      if (n) return "substantivo";
      if (v) return "verbo";
      return classes()[3];
    }
  }
  return std::nullopt;
}

std::optional<std::string> subcat_do_pacote(const std::string& pacote) {
  for (const std::string& feature : features_do_pacote(pacote)) {
    // The feature's own "[" is skipped; its last character is the "]".
    size_t inicio = feature[0] == '[' ? 1 : 0;
    std::string nome = feature.substr(inicio, 6);
    if (nome == "SUBCAT" || nome == "subcat" || nome == "Subcat") {
      size_t valor = inicio + 6;
      return feature.size() - 1 > valor ? feature.substr(valor, feature.size() - 1 - valor) : std::string();
    }
  }
  return std::nullopt;
}

void recuperar_categorias(Armazem& armazem, Saida& tutorial, int n) {
  secao(tutorial, "Recuperação das categorias dos itens lexicais");
  for (int j = 1; j <= n; ++j) {
    meta_lexico& entrada = armazem.lexico(j);
    if (tem_pacote(entrada))
      if (auto categoria = categoria_das_features(entrada.atributos)) entrada.categoria = *categoria;
    tutorial.escrever("item: " + entrada.item + CR + "categoria: " + entrada.categoria + CR + CR);
  }
}

void recuperar_subcategorizacoes(Armazem& armazem, Saida& tutorial, int n) {
  Armazem& a = armazem;
  for (int j = 1; j <= n; ++j) {
    if (!tem_pacote(a.lexico(j))) continue;
    std::optional<std::string> valor = subcat_do_pacote(a.lexico(j).atributos);
    if (!valor) continue;
    // The first entry of a category that carries a value gives it to the whole category.
    const std::string categoria = a.lexico(j).categoria;
    for (int k = 1; k <= n; ++k)
      if (a.lexico(k).categoria == categoria && a.lexico(k).valores.empty()) a.lexico(k).valores = *valor;
  }

  Saida& trace = tutorial;
  secao(trace, "Recuperação das subcategorizações");
  std::array<bool, 4> escrita{};
  bool alguma = false;
  for (int j = 1; j <= n; ++j) {
    const meta_lexico& entrada = a.lexico(j);
    if (entrada.valores.empty()) continue;
    for (size_t c = 0; c < classes().size(); ++c) {
      if (escrita[c] || entrada.categoria != classes()[c]) continue;
      escrita[c] = true;
      alguma = true;
      trace.escrever(classes()[c] + " -> " + entrada.valores + CR);
    }
  }
  if (alguma) trace.escrever(CR);
}

}  // namespace velcora
