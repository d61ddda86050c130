// The walk over an answer's f-structures that every renderer follows; the
// tagging rule is explained in the header.
#include "analise/matriz_f.h"

#include <algorithm>

#include "analise/grafia.h"
#include "store/cp1252.h"

namespace velcora {

std::string texto_do_valor(const ValorF& valor) {
  if (valor.tipo == ValorF::Tipo::forma_semantica) return "'" + utf8(forma_semantica(valor.texto, valor.governadas)) + "'";
  return utf8(valor.texto);
}

DesenhoDeEstruturas::DesenhoDeEstruturas(const EstruturasF& estruturas)
    : e_(estruturas), nomes_(estruturas.estruturas.size(), 0), desenhada_(estruturas.estruturas.size(), false) {
  if (!nomes_.empty()) nomes_[0] = 1;
  for (const EstruturaF& f : e_.estruturas)
    for (const TracoF& t : f.tracos)
      if (t.valor.tipo == ValorF::Tipo::estrutura) ++nomes_[static_cast<std::size_t>(t.valor.estrutura)];
}

void DesenhoDeEstruturas::desenhar(int raiz, Visitante& visitante, bool por_nome) {
  struct Aberta {
    int k;
    std::vector<const TracoF*> tracos;
    std::size_t proximo;
  };
  std::vector<Aberta> abertas;
  auto entrar = [&](int k) {
    // Met again: only a shared structure can be, or a matrix's own root
    // that contains itself, which its heading names.
    if (desenhada_[static_cast<std::size_t>(k)]) {
      visitante.etiqueta(k);
      return;
    }
    desenhada_[static_cast<std::size_t>(k)] = true;
    std::vector<const TracoF*> tracos;
    for (const TracoF& t : e_.estruturas[static_cast<std::size_t>(k)].tracos) tracos.push_back(&t);
    if (por_nome)
      std::sort(tracos.begin(), tracos.end(),
                [](const TracoF* a, const TracoF* b) { return utf8(a->atributo) < utf8(b->atributo); });
    visitante.abrir(k);
    abertas.push_back({k, std::move(tracos), 0});
  };
  entrar(raiz);
  while (!abertas.empty()) {
    Aberta& a = abertas.back();
    if (a.proximo == a.tracos.size()) {
      const int k = a.k;
      abertas.pop_back();
      visitante.fechar(k);
      continue;
    }
    const TracoF& t = *a.tracos[a.proximo++];
    visitante.atributo(t);
    if (t.valor.tipo == ValorF::Tipo::estrutura)
      entrar(t.valor.estrutura);
    else
      visitante.valor(t.valor);
  }
}

}  // namespace velcora
