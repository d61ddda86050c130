// The LFG writer for a GPSG source: the rules go through the shared LFG stages,
// a subcategorized body term becomes the category of its value's lexical entries.
#include <string>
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

// A lexical entry that carries a subcategorization value: its category and
// the forms that name its value.
struct EntradaComValor {
  std::string categoria;
  std::vector<std::string> formas;
};

// The entries with a value, in store order up to the first empty word; built
// once per run, since every featured term is compared with all of them.
std::vector<EntradaComValor> entradas_com_valor(const Armazem& a) {
  std::vector<EntradaComValor> entradas;
  for (int j = 1, n = a.num_lexico(); j <= n; ++j)
    if (!a.lexico(j).valores.empty())
      entradas.push_back({a.lexico(j).categoria, formas_da_subcat(a.lexico(j).valores)});
  return entradas;
}

// The label of a body term: the category of the first entry with a value that
// some group of the term's features names, else the term's own category.
std::string rotulo_termo(const std::vector<EntradaComValor>& entradas, const nregras& termo) {
  std::vector<std::string> grupos = grupos_de_colchetes(termo.argumentos);
  for (const EntradaComValor& entrada : entradas)
    for (const std::string& forma : entrada.formas)
      for (const std::string& grupo : grupos)
        if (grupo == forma) return entrada.categoria;
  return termo.categoria;
}

}  // namespace

void reduz_gpsg_lfg(ContextoReducao& ctx) {
  ArquivoSaida& trace = ctx.arq_tutorial;
  ArquivoSaida& saida = ctx.arq_gramatica;
  const Armazem& a = ctx.armazem;

  banner_inicio_escritor(trace);
  EstadoLfg estado;
  ordenar_regras(ctx, estado);
  associar_esquemas(ctx, estado);
  verificar_disjuncoes(ctx, estado);

  // Created only now, so the previous reduction's file stays until the dialogue is over.
  saida.abrir(ctx.caminho("formalismo_gerado"));
  const std::vector<EntradaComValor> entradas = entradas_com_valor(a);
  escrever_regras_lfg(ctx, estado, [&entradas](const EstadoLfg& e, int linha, int termo) {
    return rotulo_termo(entradas, e.regras_ordenadas(linha, termo));
  });
  // The lexicon as bare "word: category" lines; features are not carried over.
  for (int j = 1, n = a.num_lexico(); j <= n; ++j) saida.escrever(a.lexico(j).item + ": " + a.lexico(j).categoria + CR);

  secao(trace, "Montagem da LFG");
  banner_fim_escritor(trace);
  saida.fechar();
}

}  // namespace velcora
