// LFG f-structures of one derivation. Every node gets an f-structure: the
// root a fresh one, a term its own one tied to its mother's by the term's
// schemas (i=! when it has none), a word's entry adds its schemas to the
// f-structure of the node over it. Then completeness (every function a Pred
// governs is present) and coherence (a governable function is present only
// where its own Pred governs it) are checked.
//
// The algorithm: f-structures are nodes of one shared graph, never copied.
// An equation unifies two nodes in a union-find: a free node (a value not
// yet known) joins the other's class; two atoms must be equal; two semantic
// forms are one only when they are the same instance (each schema that
// writes one makes a fresh one); two structures join and their attributes
// merge, the pairs of values under a common attribute unified in turn from
// a work list (no recursion on the machine stack). An atom or a semantic
// form has no attributes: a path through one is a clash, in whichever order
// the two equations come. So the cost is the size of the description times
// a near-constant find, whatever the sharing: a substructure reached by two
// paths is one node.
//
// Every change (a parent link, also those of path halving; a free node made
// a structure; an attribute added) is written on a trail, so a search that
// enters the nodes of a derivation one at a time can take back to a mark
// what the nodes entered after it did, in the reverse order, without a copy.
// A search opens a node (abrir) rather than entering it: a rule's term
// schemas are applied when the rule is picked, each daughter's f-structure
// made then and kept for the daughter, so that a clash between a term and
// its mother or sisters is met before any daughter's subtree is walked.
//
// The export walks the graph depth first from the root (attributes in the
// order they were first set), numbering each structure once where the walk
// first meets it; the renderers write a structure met again as its number.
#include "analise/lfg.h"

#include <algorithm>

#include "analise/grafia.h"

namespace velcora::analise_interna {

namespace {

bool eh_pred(const std::string& a) { return a == "Pred" || a == "PRED" || a == "pred"; }

}  // namespace

ResolvedorLFG::ResolvedorLFG(const Gramatica& g) : g_(g) {}

int ResolvedorLFG::novo(Tipo tipo, const EsquemaLFG* valor) {
  No n;
  n.pai = static_cast<int>(nos_.size());
  n.tipo = tipo;
  n.valor = valor;
  nos_.push_back(std::move(n));
  return static_cast<int>(nos_.size()) - 1;
}

int ResolvedorLFG::achar(int a) {
  while (nos_[a].pai != a) {
    int p = nos_[a].pai;
    int avo = nos_[p].pai;
    if (avo != p) {
      trilha_.push_back({Registro::Especie::pai, a, p});
      nos_[a].pai = avo;
    }
    a = avo;
  }
  return a;
}

int ResolvedorLFG::raiz_de(int a) const {
  while (nos_[a].pai != a) a = nos_[a].pai;
  return a;
}

void ResolvedorLFG::ligar(int filho, int pai) {
  trilha_.push_back({Registro::Especie::pai, filho, nos_[filho].pai});
  nos_[filho].pai = pai;
}

void ResolvedorLFG::estruturar(int no) {
  trilha_.push_back({Registro::Especie::conteudo, no});
  nos_[no].tipo = Tipo::estrutura;
}

void ResolvedorLFG::acrescentar(int no, int atributo, int valor) {
  trilha_.push_back({Registro::Especie::traco, no});
  nos_[no].tracos.emplace_back(atributo, valor);
}

void ResolvedorLFG::desfazer(Marca m) {
  while (trilha_.size() > m.trilha) {
    const Registro& r = trilha_.back();
    switch (r.especie) {
      case Registro::Especie::pai: nos_[r.no].pai = r.antigo; break;
      case Registro::Especie::conteudo: nos_[r.no].tipo = Tipo::livre; break;
      case Registro::Especie::traco: nos_[r.no].tracos.pop_back(); break;
    }
    trilha_.pop_back();
  }
  nos_.resize(m.nos);
}

int ResolvedorLFG::id(const std::string& atributo) {
  auto [it, novo_nome] = ids_.emplace(atributo, static_cast<int>(nomes_.size()));
  if (novo_nome) nomes_.push_back(atributo);
  return it->second;
}

std::string ResolvedorLFG::mostrar(int a) const {
  const No& n = nos_[raiz_de(a)];
  switch (n.tipo) {
    case Tipo::atomo: return n.valor->valor;
    case Tipo::forma: return "'" + forma_semantica(n.valor->valor, n.valor->governadas) + "'";
    default: return "[...]";
  }
}

// The node of attribute `nome` of f-structure f, made when missing; -1 (a
// clash named after `anterior`, the step that reached f) when f is an atom
// or a semantic form.
int ResolvedorLFG::atributo(int f, const std::string& nome, std::string_view anterior) {
  f = achar(f);
  if (nos_[f].tipo == Tipo::atomo || nos_[f].tipo == Tipo::forma) {
    motivo_ = "conflito em " + std::string(anterior) + ": " + mostrar(f) + " e [...]";
    return -1;
  }
  if (nos_[f].tipo == Tipo::livre) estruturar(f);
  const int a = id(nome);
  for (const auto& [a2, v] : nos_[f].tracos)
    if (a2 == a) return v;
  int v = novo(Tipo::livre);
  acrescentar(f, a, v);
  return v;
}

// The node a designator names; `dono` gets the structure whose attribute it
// is (-1 for a path of no step). -1 on a clash, with falta_ set.
int ResolvedorLFG::designar(const Designador& d, int mae, int filha, int& dono) {
  int f = d.mae ? mae : filha;
  dono = -1;
  std::string_view anterior = d.mae ? "i" : "!";
  for (const std::string& a : d.caminho) {
    const int proximo = atributo(f, a, anterior);
    if (proximo < 0) {
      // f is an atom or a semantic form: the attribute that holds it is at fault.
      falta_ = {RecusaLFG::Falta::conflito, dono, dono < 0 ? std::string() : std::string(anterior)};
      return -1;
    }
    dono = f;
    f = proximo;
    anterior = a;
  }
  return f;
}

bool ResolvedorLFG::aplicar(const EsquemaLFG& e, int mae, int filha) {
  int dono_esquerda, dono_direita = -1;
  int esquerda = designar(e.esquerda, mae, filha, dono_esquerda);
  if (esquerda < 0) return false;
  int direita;
  if (e.direita_designador) {
    direita = designar(e.direita, mae, filha, dono_direita);
    if (direita < 0) return false;
  } else {
    // A fresh instance: a semantic form unifies only with itself.
    direita = novo(e.forma_semantica ? Tipo::forma : Tipo::atomo, &e);
  }
  const bool pela_esquerda = !e.esquerda.caminho.empty();
  const Designador& nomeado = pela_esquerda ? e.esquerda : e.direita;
  return unificar(esquerda, direita, id(nomeado.caminho.empty() ? std::string("i") : nomeado.caminho.back()),
                  pela_esquerda ? dono_esquerda : dono_direita);
}

bool ResolvedorLFG::unificar(int a, int b, int atributo, int dono) {
  pendentes_.clear();
  pendentes_.push_back({a, b, atributo, dono});
  while (!pendentes_.empty()) {
    Par p = pendentes_.back();
    pendentes_.pop_back();
    int x = achar(p.a), y = achar(p.b);
    if (x == y) continue;
    const Tipo tx = nos_[x].tipo, ty = nos_[y].tipo;
    if (ty == Tipo::livre) {
      ligar(y, x);
      continue;
    }
    if (tx == Tipo::livre) {
      ligar(x, y);
      continue;
    }
    bool iguais = tx == ty && tx != Tipo::forma && (tx == Tipo::estrutura || nos_[x].valor->valor == nos_[y].valor->valor);
    if (!iguais) {
      motivo_ = "conflito em " + nomes_[p.atributo] + ": " + mostrar(x) + " e " + mostrar(y);
      falta_ = {RecusaLFG::Falta::conflito, p.dono, p.dono < 0 ? std::string() : nomes_[p.atributo]};
      if (p.dono < 0) falta_.no = tx == Tipo::estrutura ? x : ty == Tipo::estrutura ? y : -1;
      return false;
    }
    ligar(y, x);
    if (tx == Tipo::atomo) continue;
    // y's attributes join x's; common ones are unified in their order.
    const size_t base = pendentes_.size();
    const auto& de_y = nos_[y].tracos;
    for (size_t k = 0; k < de_y.size(); ++k) {
      const auto [nome, v] = de_y[k];
      int existente = -1;
      for (const auto& [a2, v2] : nos_[x].tracos)
        if (a2 == nome) existente = v2;
      if (existente < 0) acrescentar(x, nome, v);
      else pendentes_.push_back({existente, v, nome, x});
    }
    std::reverse(pendentes_.begin() + static_cast<long>(base), pendentes_.end());
  }
  return true;
}

bool ResolvedorLFG::entrar(const std::vector<NoDerivacao>& d, int k) {
  const NoDerivacao& no = d[k];
  if (f_.size() <= static_cast<size_t>(k)) f_.resize(static_cast<size_t>(k) + 1, -1);
  bool ok = true;
  // f_[k] is set before the schemas apply, so an observer sees the node.
  if (no.pai < 0)
    f_[k] = novo(Tipo::estrutura);  // the sentence's f-structure is a structure, not an atom
  else
    ok = filha(d[no.pai].regra, static_cast<size_t>(no.slot), f_[no.pai], f_[k]);
  return ok && (no.entrada < 0 || aplicar_entrada(no.entrada, f_[k]));
}

// The f-structure of the daughter in term t of rule `regra` under the
// mother's `mae`, in `f`: the mother's own when the term has no schema,
// else a new one that the term's schemas tie to it. False on a clash (`f`
// is set even then).
bool ResolvedorLFG::filha(int regra, size_t t, int mae, int& f) {
  const Regra& r = g_.regras[regra];
  if (r.sem_esquema[t]) {
    f = mae;
    return true;
  }
  f = novo(Tipo::livre);
  for (const EsquemaLFG& e : r.esquemas[t]) {
    const bool ok = aplicar(e, mae, f);
    if (observador_) [[unlikely]] observador_(e, ok);
    if (!ok) return false;
  }
  return true;
}

// Applies lexical entry `entrada`'s schemas to its word's f-structure f.
bool ResolvedorLFG::aplicar_entrada(int entrada, int f) {
  for (const EsquemaLFG& e : g_.entradas[entrada].esquemas) {
    const bool ok = aplicar(e, f, f);
    if (observador_) [[unlikely]] observador_(e, ok);
    if (!ok) return false;
  }
  return true;
}

// Makes the f-structures of rule `regra`'s daughters under the mother's f
// and applies their term schemas, appending them to filhas_.
bool ResolvedorLFG::abrir_filhas(int regra, int f) {
  for (size_t t = 1; t < g_.regras[regra].esquemas.size(); ++t) {
    int nova;
    const bool ok = filha(regra, t, f, nova);
    filhas_.push_back(nova);
    if (!ok) return false;
  }
  return true;
}

bool ResolvedorLFG::abrir(const std::vector<NoDerivacao>& d, int k) {
  const NoDerivacao& no = d[k];
  const size_t ku = static_cast<size_t>(k);
  if (f_.size() <= ku) {
    f_.resize(ku + 1, -1);
    primeira_filha_.resize(ku + 1, 0);
    fim_filhas_.resize(ku + 1, 0);
  }
  // The daughters of nodes after k-1 belong to a subtree taken back.
  filhas_.resize(k == 0 ? 0 : fim_filhas_[ku - 1]);
  primeira_filha_[ku] = fim_filhas_[ku] = filhas_.size();
  const int f = no.pai < 0 ? novo(Tipo::estrutura)
                           : filhas_[primeira_filha_[static_cast<size_t>(no.pai)] + static_cast<size_t>(no.slot) - 1];
  f_[ku] = f;
  bool ok = true;
  if (no.entrada >= 0)
    ok = aplicar_entrada(no.entrada, f);
  else if (no.regra >= 0)
    ok = abrir_filhas(no.regra, f);
  fim_filhas_[ku] = filhas_.size();
  return ok;
}

bool ResolvedorLFG::admite(int pai, int slot, int regra, int entrada) {
  const int f = filhas_[primeira_filha_[static_cast<size_t>(pai)] + static_cast<size_t>(slot) - 1];
  const Marca m = marca();
  const size_t filhas = filhas_.size();
  const bool ok = regra >= 0 ? abrir_filhas(regra, f) : aplicar_entrada(entrada, f);
  desfazer(m);
  filhas_.resize(filhas);
  return ok;
}

// Numbers in `indice` the structures that `raiz` reaches, depth first in
// the order of their attributes, each where the walk first meets it, and
// appends them to `ordem`.
void ResolvedorLFG::percorrer(int raiz, std::vector<int>& indice, std::vector<int>& ordem) const {
  struct Quadro {
    int no;
    size_t proximo;
  };
  indice[raiz] = static_cast<int>(ordem.size());
  ordem.push_back(raiz);
  std::vector<Quadro> pilha{{raiz, 0}};
  while (!pilha.empty()) {
    Quadro& q = pilha.back();
    const auto& tracos = nos_[q.no].tracos;
    if (nos_[q.no].tipo != Tipo::estrutura || q.proximo == tracos.size()) {
      pilha.pop_back();
      continue;
    }
    int v = raiz_de(tracos[q.proximo++].second);
    Tipo t = nos_[v].tipo;
    if ((t == Tipo::estrutura || t == Tipo::livre) && indice[v] < 0) {
      indice[v] = static_cast<int>(ordem.size());
      ordem.push_back(v);
      pilha.push_back({v, 0});
    }
  }
}

const ResolvedorLFG::No* ResolvedorLFG::predicado(int f) const {
  for (const auto& [a, v] : nos_[f].tracos)
    if (eh_pred(nomes_[a]) && nos_[raiz_de(v)].tipo == Tipo::forma) return &nos_[raiz_de(v)];
  return nullptr;
}

bool ResolvedorLFG::verificar() {
  std::vector<int> indice(nos_.size(), -1), estruturas;
  percorrer(raiz_de(f_[0]), indice, estruturas);
  auto tem = [&](int f, const std::string& a) {
    auto it = ids_.find(a);
    if (it == ids_.end()) return false;
    for (const auto& tv : nos_[f].tracos)
      if (tv.first == it->second) return true;
    return false;
  };
  for (int f : estruturas) {
    const No* pred = predicado(f);
    if (!pred) continue;
    for (const std::string& g : pred->valor->governadas)
      if (!tem(f, g)) {
        motivo_ = "incompleta: falta " + g;
        falta_ = {RecusaLFG::Falta::incompleta, f, g};
        return false;
      }
  }
  for (int f : estruturas) {
    const No* pred = predicado(f);
    for (const auto& tv : nos_[f].tracos) {
      const std::string& nome = nomes_[tv.first];
      if (!g_.governaveis.count(nome)) continue;
      bool governada = false;
      if (pred)
        for (const std::string& g : pred->valor->governadas) governada = governada || g == nome;
      if (!governada) {
        motivo_ = "incoerente: " + nome;
        falta_ = {RecusaLFG::Falta::incoerente, f, nome};
        return false;
      }
    }
  }
  return true;
}

void ResolvedorLFG::exportar(int nos, EstruturasF& estruturas, std::vector<int>& estrutura_de_no,
                             int* estrutura_em_falta) const {
  std::vector<int> indice(nos_.size(), -1), ordem;
  estrutura_de_no.assign(static_cast<size_t>(nos), -1);
  for (int k = 0; k < nos; ++k) {
    int r = raiz_de(f_[k]);
    Tipo t = nos_[r].tipo;
    if (t == Tipo::atomo || t == Tipo::forma) continue;
    if (indice[r] < 0) percorrer(r, indice, ordem);
    estrutura_de_no[k] = indice[r];
  }
  if (estrutura_em_falta) {
    *estrutura_em_falta = -1;
    if (falta_.no >= 0 && static_cast<size_t>(falta_.no) < nos_.size()) {
      const int r = raiz_de(falta_.no);
      if (nos_[r].tipo == Tipo::estrutura || nos_[r].tipo == Tipo::livre) {
        if (indice[r] < 0) percorrer(r, indice, ordem);
        *estrutura_em_falta = indice[r];
      }
    }
  }
  estruturas.estruturas.assign(ordem.size(), EstruturaF{});
  for (size_t k = 0; k < ordem.size(); ++k) {
    const No& n = nos_[ordem[k]];
    if (n.tipo != Tipo::estrutura) continue;
    for (const auto& [a, v0] : n.tracos) {
      const No& v = nos_[raiz_de(v0)];
      ValorF valor;
      if (v.tipo == Tipo::atomo) {
        valor.texto = v.valor->valor;
      } else if (v.tipo == Tipo::forma) {
        valor.tipo = ValorF::Tipo::forma_semantica;
        valor.texto = v.valor->valor;
        valor.governadas = v.valor->governadas;
      } else {
        valor.tipo = ValorF::Tipo::estrutura;
        valor.estrutura = indice[raiz_de(v0)];
      }
      estruturas.estruturas[k].tracos.push_back({nomes_[a], std::move(valor)});
    }
  }
}

SolucaoLFG resolver_lfg(const Gramatica& g, const std::vector<NoDerivacao>& derivacao) {
  SolucaoLFG s;
  ResolvedorLFG r(g);
  auto recusar = [&](int nos) {
    s.motivo = r.motivo();
    r.exportar(nos, s.estrutura, s.estrutura_de_no, &s.estrutura_em_falta);
    s.falta = r.falta().tipo;
    s.atributo_em_falta = r.falta().atributo;
    return s;
  };
  for (size_t k = 0; k < derivacao.size(); ++k)
    if (!r.entrar(derivacao, static_cast<int>(k))) return recusar(static_cast<int>(k) + 1);
  if (derivacao.empty()) return s;
  if (!r.verificar()) return recusar(static_cast<int>(derivacao.size()));
  s.aceita = true;
  r.exportar(static_cast<int>(derivacao.size()), s.estrutura, s.estrutura_de_no);
  return s;
}

void marcar_estruturas_f(NoArvore& arvore, const std::vector<int>& estrutura_de_no) {
  std::vector<NoArvore*> pilha{&arvore};
  size_t k = 0;
  while (!pilha.empty()) {
    NoArvore* no = pilha.back();
    pilha.pop_back();
    no->estrutura_f = k < estrutura_de_no.size() ? estrutura_de_no[k] : -1;
    ++k;
    for (auto it = no->filhos.rbegin(); it != no->filhos.rend(); ++it) pilha.push_back(&*it);
  }
}

}  // namespace velcora::analise_interna
