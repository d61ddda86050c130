// The plain solver of lfg_referencia.h, written as directly as the rules
// read; slow on purpose where speed would need cleverness.
#include "testing/lfg_referencia.h"

#include <algorithm>
#include <functional>
#include <map>

namespace velcora::testing {

using namespace analise_interna;

namespace {

// A node of the graph. Attributes lead to other nodes by their index in `v_`, so structures can be
// shared or cyclic. `esquema` points at a schema of the grammar, which owns it. A `livre` node has
// no value yet and takes the kind of whatever it is merged with.
struct Valor {
  enum class Tipo { livre, estrutura, atomo, forma } tipo = Tipo::livre;
  const EsquemaLFG* esquema = nullptr;  // atomo, forma
  std::map<std::string, int> tracos;
};

// Serves one derivation: `resolver` resets `f_` but not `v_`, where nodes are only added. Node
// numbers therefore stay valid throughout, even for nodes merged away.
class Referencia {
 public:
  explicit Referencia(const Gramatica& g) : g_(g) {}

  SolucaoLfgReferencia resolver(const std::vector<NoDerivacao>& d) {
    SolucaoLfgReferencia s;
    f_.assign(d.size(), -1);
    // Mothers must come before their daughters in `d`, as each step reads the mother's `f_` entry
    // and uses it at once.
    for (size_t k = 0; k < d.size(); ++k) {
      const NoDerivacao& no = d[k];
      if (no.pai < 0) {
        f_[k] = novo(Valor::Tipo::estrutura);
      } else {
        const Regra& mae = g_.regras[d[no.pai].regra];
        if (mae.sem_esquema[no.slot]) {
          f_[k] = f_[no.pai];
        } else {
          f_[k] = novo(Valor::Tipo::livre);
          // `f_` is read afresh for every schema, because applying the previous one may have
          // merged either node into another and rewritten the entries.
          for (const EsquemaLFG& e : mae.esquemas[no.slot])
            if (!aplicar(e, f_[no.pai], f_[k])) return recusa(s, "conflito");
        }
      }
      // For an entry both designators mean the node's own f-structure, hence the same argument
      // twice.
      if (no.entrada >= 0)
        for (const EsquemaLFG& e : g_.entradas[no.entrada].esquemas)
          if (!aplicar(e, f_[k], f_[k])) return recusa(s, "conflito");
    }
    // Completeness and coherence wait for the whole derivation, since a later node may still
    // supply a governed attribute or the predicate.
    std::string falha = verificar();
    if (!falha.empty()) return recusa(s, falha);
    s.aceita = true;
    // The graph as a table, to write each node's f-structure canonically.
    std::map<int, int> indice;
    EstruturasF tabela;
    // Copies the graph reached from `n` into the table and returns its index there. The index is
    // recorded before the attributes are visited, so a cycle ends at the lookup and a shared node
    // gets one number.
    std::function<int(int)> numerar = [&](int n) {
      auto it = indice.find(n);
      if (it != indice.end()) return it->second;
      int k = static_cast<int>(tabela.estruturas.size());
      indice[n] = k;
      tabela.estruturas.emplace_back();
      for (const auto& [a, v] : v_[n].tracos) {
        ValorF valor;
        const Valor& x = v_[v];
        if (x.tipo == Valor::Tipo::atomo || x.tipo == Valor::Tipo::forma) {
          valor.tipo = x.tipo == Valor::Tipo::atomo ? ValorF::Tipo::atomo : ValorF::Tipo::forma_semantica;
          valor.texto = x.esquema->valor;
          if (x.tipo == Valor::Tipo::forma) valor.governadas = x.esquema->governadas;
        } else {
          valor.tipo = ValorF::Tipo::estrutura;
          valor.estrutura = numerar(v);
        }
        // The row is indexed again here instead of being held by reference, because the recursive
        // call may grow the vector and move its rows.
        tabela.estruturas[static_cast<size_t>(k)].tracos.push_back({a, valor});
      }
      return k;
    };
    for (size_t k = 0; k < d.size(); ++k) {
      const Valor& x = v_[f_[k]];
      // A node still `livre` counts as a structure without attributes, so its canonical text is
      // "{#0}".
      bool simples = x.tipo == Valor::Tipo::atomo || x.tipo == Valor::Tipo::forma;
      s.grupo.push_back(simples ? -1 : numerar(f_[k]));
    }
    // The texts are written after all numbering, when the table is complete. Each starts its own
    // count at 0, so texts of different nodes can be compared whatever their place in the table.
    for (int grupo : s.grupo) s.por_no.push_back(grupo < 0 ? "atomo" : canonica_f(tabela, grupo));
    return s;
  }

 private:
  static SolucaoLfgReferencia& recusa(SolucaoLfgReferencia& s, const std::string& falha) {
    s.aceita = false;
    s.falha = falha;
    return s;
  }

  int novo(Valor::Tipo tipo, const EsquemaLFG* esquema = nullptr) {
    Valor x;
    x.tipo = tipo;
    x.esquema = esquema;
    v_.push_back(x);
    return static_cast<int>(v_.size()) - 1;
  }

  // Every reference to node `de`, in every node and in the nodes' table,
  // becomes a reference to `para`.
  void substituir(int de, int para) {
    // After both loops nothing refers to `de` any more; it stays in `v_` as an unreachable node.
    for (Valor& x : v_)
      for (auto& [a, v] : x.tracos)
        if (v == de) v = para;
    for (int& f : f_)
      if (f == de) f = para;
  }

  // Merges `b` into `a`, except when only `a` is free, where `a` goes into `b`. False means a
  // conflict and leaves the graph half merged, which is fine because the callers then give up the
  // whole derivation.
  bool unir(int a, int b) {
    if (a == b) return true;
    Valor::Tipo ta = v_[a].tipo, tb = v_[b].tipo;
    if (tb == Valor::Tipo::livre) {
      substituir(b, a);
      return true;
    }
    if (ta == Valor::Tipo::livre) {
      substituir(a, b);
      return true;
    }
    // Two separate semantic forms conflict even with equal texts; only the same node, caught by
    // the first test, unites with itself.
    if (ta != tb || ta == Valor::Tipo::forma) return false;
    if (ta == Valor::Tipo::atomo) {
      if (v_[a].esquema->valor != v_[b].esquema->valor) return false;
      substituir(b, a);
      return true;
    }
    // References move before the attributes are merged, so that a cycle leading back to `b`
    // already points at `a` and the recursion meets equal nodes.
    substituir(b, a);
    // The names are copied first, so the loop does not walk a map that the recursion may be
    // changing.
    std::vector<std::string> nomes;
    for (const auto& [n, v] : v_[b].tracos) nomes.push_back(n);
    for (const std::string& n : nomes) {
      int de_b = v_[b].tracos[n];  // read again: merges below may have rewritten it
      auto it = v_[a].tracos.find(n);
      if (it == v_[a].tracos.end()) v_[a].tracos[n] = de_b;
      else if (!unir(it->second, de_b)) return false;
    }
    return true;
  }

  // Finds the attribute or creates it with a free value, turning a free `f` into a structure.
  // Atoms and semantic forms have no attributes and give -1.
  int atributo(int f, const std::string& nome) {
    if (v_[f].tipo == Valor::Tipo::atomo || v_[f].tipo == Valor::Tipo::forma) return -1;
    v_[f].tipo = Valor::Tipo::estrutura;
    auto it = v_[f].tracos.find(nome);
    if (it != v_[f].tracos.end()) return it->second;
    int v = novo(Valor::Tipo::livre);
    v_[f].tracos[nome] = v;
    return v;
  }

  // Follows the path from the mother's or the daughter's node, creating what is missing: a path of
  // two attributes on a free node makes two new nodes. An empty path gives the starting node
  // itself.
  int designar(const Designador& d, int mae, int filha) {
    int f = d.mae ? mae : filha;
    for (const std::string& a : d.caminho) {
      f = atributo(f, a);
      if (f < 0) return -1;
    }
    return f;
  }

  // Each constant gets a new node, so applying one semantic-form schema twice to the same place is
  // a conflict, while repeating an atom is not.
  bool aplicar(const EsquemaLFG& e, int mae, int filha) {
    int esquerda = designar(e.esquerda, mae, filha);
    if (esquerda < 0) return false;
    int direita = e.direita_designador ? designar(e.direita, mae, filha)
                                       : novo(e.forma_semantica ? Valor::Tipo::forma : Valor::Tipo::atomo, &e);
    return direita >= 0 && unir(esquerda, direita);
  }

  // Looks only at structures reachable from node 0, the root, and returns an empty string when
  // nothing fails.
  std::string verificar() {
    std::vector<int> estruturas;
    std::function<void(int)> coletar = [&](int n) {
      if (v_[n].tipo != Valor::Tipo::estrutura) return;
      // Without this test a cyclic structure would recurse forever.
      if (std::find(estruturas.begin(), estruturas.end(), n) != estruturas.end()) return;
      estruturas.push_back(n);
      for (const auto& [a, v] : v_[n].tracos) coletar(v);
    };
    coletar(f_[0]);
    auto pred = [&](int n) -> const EsquemaLFG* {
      // Only a semantic form counts as the predicate; an attribute of that name holding an atom is
      // passed over.
      for (const auto& [a, v] : v_[n].tracos)
        if ((a == "Pred" || a == "PRED" || a == "pred") && v_[v].tipo == Valor::Tipo::forma) return v_[v].esquema;
      return nullptr;
    };
    // Completeness is checked on every structure before coherence on any, so a derivation that
    // fails both is reported as "incompleta".
    for (int n : estruturas)
      if (const EsquemaLFG* p = pred(n))
        for (const std::string& g : p->governadas)
          if (!v_[n].tracos.count(g)) return "incompleta";
    for (int n : estruturas) {
      const EsquemaLFG* p = pred(n);
      // A structure without a predicate licenses nothing, so one governable attribute is enough to
      // make it incoherent.
      for (const auto& [a, v] : v_[n].tracos)
        if (g_.governaveis.count(a) && (!p || std::find(p->governadas.begin(), p->governadas.end(), a) == p->governadas.end()))
          return "incoerente";
    }
    return "";
  }

  const Gramatica& g_;
  std::vector<Valor> v_;
  std::vector<int> f_;
};

}  // namespace

SolucaoLfgReferencia resolver_lfg_referencia(const Gramatica& g, const std::vector<NoDerivacao>& derivacao) {
  return Referencia(g).resolver(derivacao);
}

// A structure with Num sg and a Suj pointing back to itself gives "{#0 Num:sg Suj:@0}".
std::string canonica_f(const EstruturasF& e, int indice) {
  std::map<int, int> vistas;
  std::function<std::string(int)> escrever = [&](int k) {
    auto it = vistas.find(k);
    if (it != vistas.end()) return "@" + std::to_string(it->second);
    int n = static_cast<int>(vistas.size());
    // Numbered before its attributes are written, so a reference back from inside becomes "@n" and
    // the recursion ends.
    vistas[k] = n;
    std::vector<const TracoF*> tracos;
    for (const TracoF& t : e.estruturas[static_cast<size_t>(k)].tracos) tracos.push_back(&t);
    std::sort(tracos.begin(), tracos.end(), [](const TracoF* a, const TracoF* b) { return a->atributo < b->atributo; });
    std::string s = "{#" + std::to_string(n);
    for (const TracoF* t : tracos) {
      s += " " + t->atributo + ":";
      if (t->valor.tipo == ValorF::Tipo::estrutura) {
        s += escrever(t->valor.estrutura);
      } else if (t->valor.tipo == ValorF::Tipo::atomo) {
        s += t->valor.texto;
      } else {
        s += "'" + t->valor.texto;
        for (const std::string& g : t->valor.governadas) s += "," + g;
        s += "'";
      }
    }
    return s + "}";
  };
  return escrever(indice);
}

}  // namespace velcora::testing
