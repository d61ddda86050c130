// The LFG search. The enumeration walks the trees depth first; this file
// gives it the LFG solver as the constraints it checks on the way: each node
// is opened in the solver as the walk picks how it is made (a rule's
// daughters get their f-structures and term schemas at once), and before a
// rule's next term is fixed the solver is asked whether any way to make that
// term fits (the term schemas of the rule it would use, or its word's entry)
// with what is known. Equations only add, so a clash found on a part of a
// tree refuses every tree with that part, and the walk goes back to the
// last choice inside it; going back takes the solver back to the mark of
// that choice. A tree that comes out whole is consistent and is checked for
// completeness and coherence.
//
// So the count is exact when the walk ends: every tree was either visited
// and checked, or cut with a part that no tree can have. A sentence whose
// every tree is refused keeps, for the reader, the refused tree that got
// furthest; the enumeration finishes a cut tree the shallowest way.
#include "analise/busca_lfg.h"

#include <limits>

#include "analise/enumeracao.h"
#include "analise/lfg.h"

namespace velcora::analise_interna {

namespace {

class PodaLFG : public Restricoes {
 public:
  PodaLFG(const Gramatica& g, bool guardar_recusada) : resolvedor_(g), guardar_(guardar_recusada) {}

  Marca marca() const override {
    const ResolvedorLFG::Marca m = resolvedor_.marca();
    return {m.trilha, m.nos};
  }
  void desfazer(Marca m) override { resolvedor_.desfazer({m.a, m.b}); }
  bool entrar(const std::vector<NoDerivacao>& d, int k) override { return resolvedor_.abrir(d, k); }
  bool admite(const Tabelas& t, int no, const std::vector<NoDerivacao>&, int pai, int slot) override {
    for (int e : t.arestas_de(no)) {
      const ArestaTabela& a = t.aresta(e);
      if (resolvedor_.admite(pai, slot, a.a >= 0 ? t.no(a.a).s : a.regra, a.entrada)) return true;
    }
    return false;
  }
  void recusada(std::size_t avanco, const std::function<std::vector<NoDerivacao>()>& completar) override {
    ++recusadas_;
    if (!guardar_ || (!melhor_.empty() && avanco <= avanco_)) return;
    avanco_ = avanco;
    melhor_ = completar();
  }

  ResolvedorLFG& resolvedor() { return resolvedor_; }
  std::vector<NoDerivacao>& melhor() { return melhor_; }
  std::uint64_t recusadas() const { return recusadas_; }

 private:
  ResolvedorLFG resolvedor_;
  bool guardar_;
  std::size_t avanco_ = 0;
  std::uint64_t recusadas_ = 0;
  std::vector<NoDerivacao> melhor_;
};

}  // namespace

BuscaLFG buscar_lfg(const Gramatica& g, const Tabelas& tabelas, bool ciclica, Orcamento& orcamento, std::size_t limite,
                    bool so_aceitar) {
  BuscaLFG b;
  PodaLFG poda(g, !so_aceitar);
  bool parou_na_primeira = false;
  const bool terminou = enumerar(
      tabelas, ciclica, orcamento,
      [&](const std::vector<NoDerivacao>& d) {
        if (!orcamento.gastar(d.size())) return true;
        if (!poda.resolvedor().verificar()) {
          poda.recusada(std::numeric_limits<std::size_t>::max(), [&] { return d; });
          return false;
        }
        ++b.aceitas;
        if (b.primeiras.size() < limite) b.primeiras.push_back(d);
        parou_na_primeira = so_aceitar;
        return so_aceitar;
      },
      &poda);
  b.examinadas = b.aceitas + poda.recusadas();
  b.completa = terminou && !orcamento.parou() && !parou_na_primeira;
  if (b.aceitas == 0) b.melhor_recusada = std::move(poda.melhor());
  return b;
}

}  // namespace velcora::analise_interna
