// Resolution by recursion over the goal list, bindings undone through a
// trail; a tree may have at most max_nos nonterminal nodes.
#include "testing/analise_ingenua.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace velcora::testing {

namespace {

// A term of a clause as read. For a terminal, nome is the word without its brackets and args stays
// empty.
struct Termo {
  std::string nome;
  std::vector<std::string> args;
  bool terminal = false;
};

struct Clausula {
  Termo cabeca;
  std::vector<Termo> corpo;
};

// Drops blanks anywhere in the line, not only at its ends, so the parsing below needs no blank
// handling and a CR LF file reads like an LF one.
std::string limpo(std::string s) {
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\r' || c == '\t'; }), s.end());
  return s;
}

// Expects text already through limpo. "np(N,G)" has its parenthesis at 2 and length 7, so the 3
// characters from 3 on, "N,G", are split into two arguments. The split ignores nesting: arguments
// are plain atoms or variables.
Termo ler_termo(const std::string& t) {
  Termo r;
  if (!t.empty() && t[0] == '[') {
    r.terminal = true;
    r.nome = t.substr(1, t.size() - 2);
    return r;
  }
  size_t p = t.find('(');
  r.nome = t.substr(0, p);
  if (p == std::string::npos) return r;
  std::string dentro = t.substr(p + 1, t.size() - p - 2), atual;
  for (char c : dentro) {
    if (c == ',') {
      r.args.push_back(atual);
      atual.clear();
    } else {
      atual += c;
    }
  }
  r.args.push_back(atual);
  return r;
}

// Lines without an arrow are skipped. The order of the clauses is kept, and it matters: the first
// one's head is what both classes below prove.
std::vector<Clausula> ler(const std::string& texto) {
  std::vector<Clausula> cs;
  std::istringstream linhas(texto);
  for (std::string linha; std::getline(linhas, linha);) {
    linha = limpo(linha);
    size_t seta = linha.find("-->");
    if (seta == std::string::npos) continue;
    Clausula c;
    c.cabeca = ler_termo(linha.substr(0, seta));
    std::string corpo = linha.substr(seta + 3);
    if (!corpo.empty() && corpo.back() == '.') corpo.pop_back();
    std::string atual;
    // Bracket depth, so that only commas between terms split the body: in "np(N,G),vp(N)" the
    // comma after N is at depth 1 and stays, the one after the parenthesis is at depth 0 and
    // splits.
    int prof = 0;
    for (char ch : corpo) {
      if (ch == '(' || ch == '[') ++prof;
      if (ch == ')' || ch == ']') --prof;
      if (ch == ',' && prof == 0) {
        c.corpo.push_back(ler_termo(atual));
        atual.clear();
      } else {
        atual += ch;
      }
    }
    if (!atual.empty()) c.corpo.push_back(ler_termo(atual));
    cs.push_back(std::move(c));
  }
  return cs;
}

bool variavel(const std::string& a) { return !a.empty() && (a[0] == '_' || (a[0] >= 'A' && a[0] <= 'Z')); }

// Depth-first proof with backtracking. Arguments are cells, indices into liga_ and atomo_: a cell
// is linked to another, holds an atom, or is free (-1 in both). Each clause tried binds cells,
// recurses, and has its bindings undone before the next clause.
class Prova {
 public:
  Prova(std::vector<Clausula> cs, const std::vector<std::string>& w, bool sem, int max_nos, std::uint64_t max_passos)
      : cs_(std::move(cs)), w_(w), sem_(sem), max_nos_(max_nos), max_passos_(max_passos) {}

  AnaliseIngenua executar() {
    if (cs_.empty()) return r_;
    Objetivo inicio{&cs_[0].cabeca, {}};
    // The start goal gets free cells, not the first head's own arguments, since other clauses of
    // the same symbol may prove it too. raiz_ keeps these cells so that registrar can read them
    // after each proof.
    if (!sem_)
      for (size_t k = 0; k < cs_[0].cabeca.args.size(); ++k) inicio.celulas.push_back(nova(-1));
    raiz_ = inicio.celulas;
    resolver({inicio}, 0, 0);
    return r_;
  }

 private:
  struct Objetivo {
    const Termo* termo;
    std::vector<int> celulas;
  };

  // Cells are only ever added; backtracking resets links but leaves the cells. liga_ and atomo_
  // must grow together, as one index serves both.
  int nova(int atomo) {
    liga_.push_back(-1);
    atomo_.push_back(atomo);
    return static_cast<int>(liga_.size()) - 1;
  }
  int deref(int c) const {
    while (liga_[c] >= 0) c = liga_[c];
    return c;
  }
  int atomo_id(const std::string& a) {
    auto it = std::find(atomos_.begin(), atomos_.end(), a);
    if (it != atomos_.end()) return static_cast<int>(it - atomos_.begin());
    atomos_.push_back(a);
    return static_cast<int>(atomos_.size()) - 1;
  }
  bool unir(int a, int b) {
    a = deref(a);
    b = deref(b);
    // Besides being a shortcut, this keeps a free cell from being linked to itself, which would
    // make deref loop forever.
    if (a == b) return true;
    if (atomo_[a] < 0) {
      liga_[a] = b;
      // Each link made goes on the trail; one left out would survive backtracking and leak into
      // the next clause's attempt.
      trilha_.push_back(a);
      return true;
    }
    if (atomo_[b] < 0) {
      liga_[b] = a;
      trilha_.push_back(b);
      return true;
    }
    return atomo_[a] == atomo_[b];
  }

  // Free cells are lettered by first appearance, so shared variables show: one cell in both
  // arguments gives "s(_A,_A)", two cells "s(_A,_B)". Proofs with equal bindings fall together in
  // the set, which may therefore be smaller than arvores.
  void registrar() {
    std::string s = cs_[0].cabeca.nome;
    if (!raiz_.empty()) {
      std::vector<int> vistas;
      s += "(";
      for (size_t k = 0; k < raiz_.size(); ++k) {
        int c = deref(raiz_[k]);
        if (k) s += ",";
        if (atomo_[c] >= 0) {
          s += atomos_[atomo_[c]];
        } else {
          auto it = std::find(vistas.begin(), vistas.end(), c);
          if (it == vistas.end()) {
            vistas.push_back(c);
            it = vistas.end() - 1;
          }
          s += "_";
          s += static_cast<char>('A' + (it - vistas.begin()));
        }
      }
      s += ")";
    }
    r_.ligacoes.insert(s);
  }

  // pos counts the words consumed and nos the nonterminals expanded on this branch. passos_ counts
  // calls over all branches and isn't given back on backtracking; once it passes the limit,
  // abandonada makes every pending call return.
  void resolver(std::vector<Objetivo> objetivos, size_t pos, int nos) {
    if (r_.abandonada) return;
    if (++passos_ > max_passos_) {
      r_.abandonada = true;
      return;
    }
    if (objetivos.empty()) {
      if (pos == w_.size()) {
        ++r_.arvores;
        if (!sem_) registrar();
      }
      return;
    }
    Objetivo o = objetivos.front();
    std::vector<Objetivo> resto(objetivos.begin() + 1, objetivos.end());
    if (o.termo->terminal) {
      if (pos < w_.size() && w_[pos] == o.termo->nome) resolver(resto, pos + 1, nos);
      return;
    }
    for (const Clausula& c : cs_) {
      if (c.cabeca.nome != o.termo->nome) continue;
      if (!sem_ && c.cabeca.args.size() != o.termo->args.size()) continue;
      // Without this bound a left-recursive clause such as "s --> s, a" would expand forever
      // without consuming a word. With max_nos 30 the 31st expansion is refused; cortada then says
      // that larger trees may exist.
      if (nos + 1 > max_nos_) {
        r_.cortada = true;
        continue;
      }
      const size_t marca = trilha_.size();
      std::vector<std::pair<std::string, int>> locais;
      // Gives the clause fresh variables at each use. A name maps to one cell throughout head and
      // body, which carries agreement from one term to another; "_" gets a new cell every time.
      auto celula = [&](const std::string& a) {
        if (a == "_") return nova(-1);
        if (!variavel(a)) return nova(atomo_id(a));
        for (auto& [nome, cel] : locais)
          if (nome == a) return cel;
        locais.push_back({a, nova(-1)});
        return locais.back().second;
      };
      bool ok = true;
      if (!sem_)
        for (size_t k = 0; k < c.cabeca.args.size() && ok; ++k) ok = unir(o.celulas[k], celula(c.cabeca.args[k]));
      if (ok) {
        std::vector<Objetivo> novos;
        for (const Termo& t : c.corpo) {
          Objetivo f{&t, {}};
          if (!sem_)
            for (const std::string& a : t.args) f.celulas.push_back(celula(a));
          novos.push_back(std::move(f));
        }
        // The body goes before the remaining goals, which keeps the proof leftmost first and
        // matches words in sentence order.
        novos.insert(novos.end(), resto.begin(), resto.end());
        resolver(novos, pos, nos + 1);
      }
      // Runs after a failed head too, since unir may have bound the first arguments before a later
      // one clashed.
      while (trilha_.size() > marca) {
        liga_[trilha_.back()] = -1;
        trilha_.pop_back();
      }
    }
  }

  std::vector<Clausula> cs_;
  const std::vector<std::string>& w_;
  bool sem_;
  int max_nos_;
  std::uint64_t max_passos_, passos_ = 0;
  std::vector<int> liga_, atomo_, trilha_, raiz_;
  std::vector<std::string> atomos_;
  AnaliseIngenua r_;
};

// The skeleton's trees by plain recursion over symbols, spans and splits.
class Arvores {
 public:
  Arvores(std::vector<Clausula> cs, const std::vector<std::string>& w, size_t maximo)
      : cs_(std::move(cs)), w_(w), maximo_(maximo) {}

  ArvoresIngenuas executar() {
    ArvoresIngenuas r;
    if (!cs_.empty()) r.arvores = de(cs_[0].cabeca.nome, 0, static_cast<int>(w_.size()));
    r.cortada = cortada_;
    return r;
  }

 private:
  std::vector<std::string> de(const std::string& s, int i, int j) {
    std::vector<std::string> r;
    const std::string chave = s + "/" + std::to_string(i) + "/" + std::to_string(j);
    // A symbol already open over this same span yields nothing, which ends cycles: for "s --> s"
    // over 0..1, the inner call finds "s/0/1" and returns empty. The key is erased on leaving, so
    // sibling branches may use it again.
    if (abertos_.count(chave)) return r;
    abertos_.insert(chave);
    for (const Clausula& c : cs_) {
      if (c.cabeca.nome != s) continue;
      if (c.corpo.size() == 1 && c.corpo[0].terminal) {
        if (j == i + 1 && w_[i] == c.corpo[0].nome) r.push_back(s + "[" + w_[i] + "]");
        continue;
      }
      // Every split of i..j among the terms, each term's trees in turn.
      dividir(c, 0, i, j, "", r, s);
    }
    abertos_.erase(chave);
    return r;
  }

  // Trees of c's terms t.. over k..j, appended to `feito` (the earlier
  // terms' trees), each finished tree of s pushed onto r.
  void dividir(const Clausula& c, size_t t, int k, int j, const std::string& feito, std::vector<std::string>& r,
               const std::string& s) {
    if (t == c.corpo.size()) {
      if (k == j) guardar(r, s + "(" + feito + ")");
      return;
    }
    // Tries each end m for term t. For "s --> a, b" over two words, a takes 0..1 and b 1..2, and
    // the tree is kept because k has reached j.
    for (int m = k; m <= j; ++m)
      for (const std::string& a : de(c.corpo[t].nome, k, m))
        dividir(c, t + 1, m, j, feito.empty() ? a : feito + "," + a, r, s);
  }

  // The limit holds for the list being filled, inner ones included, so a cut deep down can also
  // cost trees at the root; cortada_ is shared by all of them for that reason.
  void guardar(std::vector<std::string>& r, std::string a) {
    if (r.size() >= maximo_) {
      cortada_ = true;
      return;
    }
    r.push_back(std::move(a));
  }

  std::vector<Clausula> cs_;
  const std::vector<std::string>& w_;
  size_t maximo_;
  std::set<std::string> abertos_;
  bool cortada_ = false;
};

}  // namespace

// Arvores, like Prova, holds palavras by reference; the object lives only within this statement,
// so the caller's vector outlasts it.
ArvoresIngenuas arvores_ingenuas(const std::string& texto, const std::vector<std::string>& palavras, size_t maximo) {
  return Arvores(ler(texto), palavras, maximo).executar();
}

AnaliseIngenua analisar_ingenuo(const std::string& texto, const std::vector<std::string>& palavras, bool sem_argumentos,
                                int max_nos, std::uint64_t max_passos) {
  return Prova(ler(texto), palavras, sem_argumentos, max_nos, max_passos).executar();
}

}  // namespace velcora::testing
