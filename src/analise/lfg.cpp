// LFG f-structures of one derivation. Every node gets an f-structure: the
// root a fresh one, a term its own one tied to its mother's by the term's
// schemas (i=! when it has none), a word's entry adds its schemas to the
// f-structure of the node over it. Equations are solved by unification over
// a union-find of f-structure nodes; then completeness (every function a
// Pred governs is present) and coherence (a governable function is present
// only where its own Pred governs it) are checked.
#include <functional>

#include "analise/gramatica.h"
#include "store/cp1252.h"

namespace velcora::analise_interna {

namespace {

class Resolvedor {
 public:
  explicit Resolvedor(const Gramatica& g) : g_(g) {}

  SolucaoLFG resolver(const std::vector<NoDerivacao>& d) {
    SolucaoLFG s;
    std::vector<int> f(d.size(), -1);
    for (size_t k = 0; k < d.size(); ++k) {
      const NoDerivacao& no = d[k];
      if (no.pai < 0) {
        f[k] = novo();
      } else {
        const Regra& mae = g_.regras[d[no.pai].regra];
        if (mae.sem_esquema[no.slot]) {
          f[k] = f[no.pai];
        } else {
          f[k] = novo();
          for (const EsquemaLFG& e : mae.esquemas[no.slot])
            if (!aplicar(e, f[no.pai], f[k])) return recusa(s);
        }
      }
      if (no.entrada >= 0)
        for (const EsquemaLFG& e : g_.entradas[no.entrada].esquemas)
          if (!aplicar(e, f[k], f[k])) return recusa(s);
    }
    int raiz = achar(f[0]);
    if (!verificar(raiz)) return recusa(s);
    s.aceita = true;
    std::vector<int> caminho;
    s.estrutura = exportar(raiz, caminho);
    return s;
  }

 private:
  enum class Tipo { livre, estrutura, atomo, forma };
  struct No {
    int pai = 0;
    Tipo tipo = Tipo::livre;
    std::string texto;
    std::vector<std::string> governadas;
    std::vector<std::pair<std::string, int>> tracos;
  };

  SolucaoLFG& recusa(SolucaoLFG& s) {
    s.aceita = false;
    s.motivo = motivo_;
    return s;
  }

  int novo() {
    No n;
    n.pai = static_cast<int>(nos_.size());
    nos_.push_back(std::move(n));
    return static_cast<int>(nos_.size()) - 1;
  }

  int achar(int a) {
    while (nos_[a].pai != a) a = nos_[a].pai = nos_[nos_[a].pai].pai;
    return a;
  }

  // The value of `atributo` in f-structure f, made when missing.
  int atributo(int f, const std::string& nome) {
    f = achar(f);
    if (nos_[f].tipo == Tipo::livre) nos_[f].tipo = Tipo::estrutura;
    for (const auto& [a, v] : nos_[f].tracos)
      if (a == nome) return v;
    int v = novo();
    nos_[f].tracos.emplace_back(nome, v);
    return v;
  }

  std::string mostrar(int a) {
    const No& n = nos_[achar(a)];
    switch (n.tipo) {
      case Tipo::atomo: return n.texto;
      case Tipo::forma: return "'" + forma(n) + "'";
      default: return "[...]";
    }
  }

  static std::string forma(const No& n) {
    if (n.governadas.empty()) return n.texto;
    std::string s = n.texto + "<";
    for (size_t k = 0; k < n.governadas.size(); ++k) s += (k ? "," : "") + n.governadas[k];
    return s + ">";
  }

  bool unificar(int a, int b, const std::string& atributo) {
    a = achar(a);
    b = achar(b);
    if (a == b) return true;
    No& na = nos_[a];
    No& nb = nos_[b];
    if (nb.tipo == Tipo::livre) {
      nb.pai = a;
      return true;
    }
    if (na.tipo == Tipo::livre) {
      na.pai = b;
      return true;
    }
    bool iguais = na.tipo == nb.tipo && na.tipo != Tipo::forma &&
                  (na.tipo == Tipo::estrutura || na.texto == nb.texto);
    if (!iguais) {
      // Two semantic forms are one only when they are the same instance.
      motivo_ = "conflito em " + atributo + ": " + mostrar(a) + " e " + mostrar(b);
      return false;
    }
    nb.pai = a;
    if (na.tipo == Tipo::atomo) return true;
    std::vector<std::pair<std::string, int>> tracos = std::move(nb.tracos);
    for (const auto& [nome, v] : tracos) {
      int existente = -1;
      for (const auto& [a2, v2] : nos_[a].tracos)
        if (a2 == nome) existente = v2;
      if (existente < 0) nos_[a].tracos.emplace_back(nome, v);
      else if (!unificar(existente, v, nome)) return false;
    }
    return true;
  }

  int designar(const Designador& d, int mae, int filha) {
    int f = d.mae ? mae : filha;
    for (const std::string& a : d.caminho) f = atributo(f, a);
    return f;
  }

  bool aplicar(const EsquemaLFG& e, int mae, int filha) {
    int esquerda = designar(e.esquerda, mae, filha);
    int direita;
    if (e.direita_designador) {
      direita = designar(e.direita, mae, filha);
    } else {
      direita = novo();  // a fresh instance: a semantic form unifies only with itself
      nos_[direita].tipo = e.forma_semantica ? Tipo::forma : Tipo::atomo;
      nos_[direita].texto = e.valor;
      nos_[direita].governadas = e.governadas;
    }
    const Designador& nomeado = e.esquerda.caminho.empty() ? e.direita : e.esquerda;
    return unificar(esquerda, direita, nomeado.caminho.empty() ? std::string("i") : nomeado.caminho.back());
  }

  static bool eh_pred(const std::string& a) { return a == "Pred" || a == "PRED" || a == "pred"; }

  bool verificar(int raiz) {
    std::vector<int> estruturas;
    std::vector<bool> visto(nos_.size(), false);
    std::function<void(int)> coletar = [&](int f) {
      f = achar(f);
      if (visto[f]) return;
      visto[f] = true;
      if (nos_[f].tipo != Tipo::estrutura) return;
      estruturas.push_back(f);
      for (const auto& tv : nos_[f].tracos) coletar(tv.second);
    };
    coletar(raiz);
    for (int f : estruturas) {
      const No* pred = predicado(f);
      if (!pred) continue;
      for (const std::string& g : pred->governadas)
        if (!tem(f, g)) {
          motivo_ = "incompleta: falta " + g;
          return false;
        }
    }
    for (int f : estruturas) {
      const No* pred = predicado(f);
      for (const auto& tv : nos_[f].tracos) {
        if (!g_.governaveis.count(tv.first)) continue;
        bool governada = false;
        if (pred)
          for (const std::string& g : pred->governadas) governada = governada || g == tv.first;
        if (!governada) {
          motivo_ = "incoerente: " + tv.first;
          return false;
        }
      }
    }
    return true;
  }

  const No* predicado(int f) {
    for (const auto& [a, v] : nos_[f].tracos)
      if (eh_pred(a) && nos_[achar(v)].tipo == Tipo::forma) return &nos_[achar(v)];
    return nullptr;
  }

  bool tem(int f, const std::string& a) {
    for (const auto& tv : nos_[f].tracos)
      if (tv.first == a) return true;
    return false;
  }

  // A copy of the f-structure; a structure that contains itself is cut.
  EstruturaF exportar(int f, std::vector<int>& caminho) {
    EstruturaF e;
    caminho.push_back(f);
    for (const auto& [a, v0] : nos_[f].tracos) {
      int v = achar(v0);
      ValorF valor;
      const No& n = nos_[v];
      if (n.tipo == Tipo::atomo) {
        valor.texto = n.texto;
      } else if (n.tipo == Tipo::forma) {
        valor.tipo = ValorF::Tipo::forma_semantica;
        valor.texto = n.texto;
        valor.governadas = n.governadas;
      } else {
        valor.tipo = ValorF::Tipo::estrutura;
        if (std::find(caminho.begin(), caminho.end(), v) == caminho.end()) valor.estrutura = exportar(v, caminho);
      }
      e.tracos.push_back({a, std::move(valor)});
    }
    caminho.pop_back();
    return e;
  }

  const Gramatica& g_;
  std::vector<No> nos_;
  std::string motivo_;
};

}  // namespace

SolucaoLFG resolver_lfg(const Gramatica& g, const std::vector<NoDerivacao>& derivacao) {
  return Resolvedor(g).resolver(derivacao);
}

}  // namespace velcora::analise_interna
