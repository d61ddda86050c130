// DCG clauses brought to plain rules, and the lines the reduction reads
// otherwise.
//
// A grammar clause head --> body keeps its head (an atom or a compound
// term). Its body is brought to a disjunctive form: a conjunction's
// alternatives are the products of its parts' alternatives, a disjunction's
// (";" or "|") the union of theirs, a list one alternative of its terminals,
// a string one of its codes, "[]" and {true} one empty alternative, {fail}
// none, and {X = Y} an alternative that carries the equation. Each
// alternative's equations are then solved at once over the whole clause,
// with the occurs check, and the clause's terms rewritten with the solution;
// one whose equations clash is dropped, as Prolog fails it whatever the
// sentence. Pure unification has no effect but its bindings, so solving it
// before the body runs gives the answers, and the proofs, that running it in
// place gives. Every other construct (a cut, a negation, call//N, a
// pushback, a goal that is not a unification, a variable as a body) is
// refused: the clause is left out and said so.
//
// The reduction's reading of a line is what its own reader stores for that
// line alone; it is compared with the Prolog clause on the same lines, both
// written in the reduction's notation (arguments written as Prolog writes
// them, numbers by value).
#include "analise/dcg_prolog.h"

#include <algorithm>
#include <map>

#include "analise/numeros_prolog.h"
#include "readers/leitores.h"
#include "readers/linhas.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

// Alternatives beyond which a clause's body is refused: a body of n
// disjunctions in sequence has 2^n.
constexpr size_t kMaxAlternativas = 1024;

struct Recusa {
  std::string texto;  // UTF-8
};

using Substituicao = std::map<std::string, TermoProlog>;

// Gives each "_" a name of its own.
void nomear_anonimas(TermoProlog& t, int& contador) {
  if (t.tipo == TermoProlog::Tipo::variavel && t.nome == "_") t.nome = "_" + std::to_string(contador++) + "_";
  for (TermoProlog& a : t.args) nomear_anonimas(a, contador);
}

const TermoProlog& deref(const TermoProlog& t, const Substituicao& s) {
  const TermoProlog* p = &t;
  while (p->tipo == TermoProlog::Tipo::variavel) {
    auto it = s.find(p->nome);
    if (it == s.end()) break;
    p = &it->second;
  }
  return *p;
}

bool ocorre(const std::string& v, const TermoProlog& t, const Substituicao& s) {
  const TermoProlog& d = deref(t, s);
  if (d.tipo == TermoProlog::Tipo::variavel) return d.nome == v;
  for (const TermoProlog& a : d.args)
    if (ocorre(v, a, s)) return true;
  return false;
}

bool unificar(const TermoProlog& a0, const TermoProlog& b0, Substituicao& s) {
  const TermoProlog& a = deref(a0, s);
  const TermoProlog& b = deref(b0, s);
  if (a.tipo == TermoProlog::Tipo::variavel && b.tipo == TermoProlog::Tipo::variavel && a.nome == b.nome) return true;
  if (a.tipo == TermoProlog::Tipo::variavel) {
    if (ocorre(a.nome, b, s)) return false;
    s[a.nome] = b;
    return true;
  }
  if (b.tipo == TermoProlog::Tipo::variavel) return unificar(b, a, s);
  if (a.tipo != b.tipo || a.nome != b.nome || a.args.size() != b.args.size()) return false;
  for (size_t k = 0; k < a.args.size(); ++k)
    if (!unificar(a.args[k], b.args[k], s)) return false;
  return true;
}

TermoProlog aplicar(const TermoProlog& t, const Substituicao& s) {
  const TermoProlog& d = deref(t, s);
  TermoProlog r{d.tipo, d.nome, {}};
  r.args.reserve(d.args.size());
  for (const TermoProlog& a : d.args) r.args.push_back(aplicar(a, s));
  return r;
}

struct Alternativa {
  std::vector<ItemDCG> itens;
  std::vector<std::pair<TermoProlog, TermoProlog>> equacoes;
};
using Alternativas = std::vector<Alternativa>;

std::string citar(const TermoProlog& t) { return utf8(escrever_termo(t)); }

Alternativas produto(const Alternativas& a, const Alternativas& b) {
  if (a.size() * b.size() > kMaxAlternativas)
    throw Recusa{"alternativas demais no corpo (mais de " + std::to_string(kMaxAlternativas) + ")"};
  Alternativas r;
  for (const Alternativa& x : a)
    for (const Alternativa& y : b) {
      Alternativa z = x;
      z.itens.insert(z.itens.end(), y.itens.begin(), y.itens.end());
      z.equacoes.insert(z.equacoes.end(), y.equacoes.begin(), y.equacoes.end());
      r.push_back(std::move(z));
    }
  return r;
}

Alternativas uniao(Alternativas a, const Alternativas& b) {
  if (a.size() + b.size() > kMaxAlternativas)
    throw Recusa{"alternativas demais no corpo (mais de " + std::to_string(kMaxAlternativas) + ")"};
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The alternatives of a goal inside {}.
Alternativas objetivo(const TermoProlog& g) {
  if (g.eh(",", 2)) return produto(objetivo(g.args[0]), objetivo(g.args[1]));
  if (g.eh(";", 2) && !g.args[0].eh("->", 2) && !g.args[0].eh("*->", 2))
    return uniao(objetivo(g.args[0]), objetivo(g.args[1]));
  if (g.eh("|", 2)) return uniao(objetivo(g.args[0]), objetivo(g.args[1]));
  if (g.eh("true", 0)) return {Alternativa{}};
  if (g.eh("fail", 0) || g.eh("false", 0)) return {};
  if (g.eh("=", 2)) {
    Alternativa a;
    a.equacoes.push_back({g.args[0], g.args[1]});
    return {a};
  }
  if (g.tipo == TermoProlog::Tipo::variavel) throw Recusa{"objetivo variável em {}: " + citar(g)};
  throw Recusa{"objetivo que a análise não executa em {}: " + citar(g) +
               " (só =, true, fail e suas conjunções e disjunções)"};
}

// The alternatives of a body.
Alternativas corpo(const TermoProlog& b) {
  using T = TermoProlog::Tipo;
  if (b.tipo == T::variavel) throw Recusa{"não-terminal variável no corpo: " + citar(b)};
  if (b.tipo == T::numero) throw Recusa{"número no lugar de um não-terminal: " + citar(b)};
  if (b.tipo == T::texto) {
    // A string in a body is the list of its codes.
    Alternativa a;
    for (unsigned char c : b.nome) {
      const std::string u = utf8(std::string(1, static_cast<char>(c)));
      int codigo = static_cast<unsigned char>(u[0]);
      if (u.size() == 2) codigo = ((codigo & 0x1F) << 6) | (static_cast<unsigned char>(u[1]) & 0x3F);
      if (u.size() == 3)
        codigo = ((codigo & 0x0F) << 12) | ((static_cast<unsigned char>(u[1]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(u[2]) & 0x3F);
      a.itens.push_back({true, {T::numero, std::to_string(codigo), {}}});
    }
    return {a};
  }
  if (b.eh(",", 2)) return produto(corpo(b.args[0]), corpo(b.args[1]));
  if (b.eh("->", 2) || b.eh("*->", 2)) throw Recusa{"condicional (->) no corpo: " + citar(b)};
  if (b.eh(";", 2) || b.eh("|", 2)) {
    if (b.args[0].eh("->", 2) || b.args[0].eh("*->", 2)) throw Recusa{"condicional (->) no corpo: " + citar(b)};
    return uniao(corpo(b.args[0]), corpo(b.args[1]));
  }
  if (b.eh("[]", 0)) return {Alternativa{}};
  if (b.eh("[|]", 2)) {
    Alternativa a;
    const TermoProlog* p = &b;
    for (; p->eh("[|]", 2); p = &p->args[1]) {
      const TermoProlog& w = p->args[0];
      if (w.tipo == T::composto || w.tipo == T::texto)
        throw Recusa{"terminal que não é uma palavra: " + citar(w)};
      a.itens.push_back({true, w});
    }
    if (!p->eh("[]", 0)) throw Recusa{"lista de terminais que não termina em []: " + citar(b)};
    return {a};
  }
  if (b.eh("{}", 1)) return objetivo(b.args[0]);
  if (b.eh("!", 0)) throw Recusa{"corte (!) no corpo"};
  if (b.eh("\\+", 1)) throw Recusa{"negação (\\+) no corpo: " + citar(b)};
  if (b.nome == "call" && b.tipo == T::composto) throw Recusa{"call//N no corpo: " + citar(b)};
  if (b.eh("{}", 0)) throw Recusa{"{} sem objetivo no corpo"};
  return {Alternativa{{ItemDCG{false, b}}, {}}};
}

std::string texto_do_aviso_de_clausula(const ClausulaProlog& c) {
  return "cláusula da linha " + std::to_string(c.linha);
}

}  // namespace

bool ProgramaDCG::recusado() const {
  return std::any_of(avisos.begin(), avisos.end(), [](const AvisoDCG& a) {
    return a.tipo == AvisoDCG::Tipo::sintaxe || a.tipo == AvisoDCG::Tipo::recusa;
  });
}

ProgramaDCG ler_programa_dcg(std::string_view texto) {
  ProgramaDCG p;
  LeituraProlog lida = ler_prolog(texto);
  for (const ErroProlog& e : lida.erros)
    p.avisos.push_back({AvisoDCG::Tipo::sintaxe, e.linha,
                        "linha " + std::to_string(e.linha) + ": " + e.mensagem + "; a cláusula foi deixada de fora",
                        e.mensagem + "; a cláusula foi deixada de fora"});
  p.clausulas = std::move(lida.clausulas);
  p.gramatical.assign(p.clausulas.size(), false);
  std::optional<TermoProlog> primeira_cabeca;
  for (size_t k = 0; k < p.clausulas.size(); ++k) {
    const ClausulaProlog& c = p.clausulas[k];
    TermoProlog t = c.termo;
    auto avisar = [&](AvisoDCG::Tipo tipo, const std::string& o_que) {
      p.avisos.push_back({tipo, c.linha, texto_do_aviso_de_clausula(c) + ": " + o_que, o_que});
    };
    if (!t.eh("-->", 2)) {
      if (t.eh(":-", 1)) avisar(AvisoDCG::Tipo::ignorada, "diretiva ignorada pela análise: " + citar(t));
      else avisar(AvisoDCG::Tipo::ignorada, "não é uma regra de gramática (-->), ignorada pela análise: " + citar(t));
      continue;
    }
    int contador = 0;
    nomear_anonimas(t, contador);
    const TermoProlog& cabeca = t.args[0];
    try {
      if (cabeca.eh(",", 2)) throw Recusa{"pushback (cabeça com ',') : " + citar(c.termo.args[0])};
      if (cabeca.tipo == TermoProlog::Tipo::variavel || cabeca.tipo == TermoProlog::Tipo::numero ||
          cabeca.tipo == TermoProlog::Tipo::texto)
        throw Recusa{"cabeça que não é um não-terminal: " + citar(c.termo.args[0])};
      if (cabeca.eh("[|]", 2) || cabeca.eh("[]", 0) || cabeca.eh("{}", 1) || cabeca.eh(";", 2) || cabeca.eh("|", 2) ||
          cabeca.eh("!", 0) || cabeca.eh("\\+", 1))
        throw Recusa{"cabeça que não é um não-terminal: " + citar(c.termo.args[0])};
      Alternativas alternativas = corpo(t.args[1]);
      p.gramatical[k] = true;
      for (Alternativa& a : alternativas) {
        Substituicao s;
        bool ok = true;
        for (const auto& [x, y] : a.equacoes) ok = ok && unificar(x, y, s);
        if (!ok) continue;
        RegraDCG r;
        r.cabeca = aplicar(cabeca, s);
        for (ItemDCG& i : a.itens) r.corpo.push_back({i.terminal, aplicar(i.termo, s)});
        r.clausula = static_cast<int>(k) + 1;
        r.linha = c.linha;
        for (const ItemDCG& i : r.corpo)
          if (i.terminal && i.termo.tipo == TermoProlog::Tipo::composto)
            throw Recusa{"terminal que não é uma palavra: " + citar(i.termo)};
        p.regras.push_back(std::move(r));
      }
      // The start symbol: the head of the first clause that is not a lone
      // word list, as the reduction takes rule 1's head.
      const bool palavras = !t.args[1].eh("[]", 0) && t.args[1].eh("[|]", 2);
      if (!palavras && !p.inicio) p.inicio = cabeca;
      if (!primeira_cabeca) primeira_cabeca = cabeca;
    } catch (const Recusa& r) {
      p.gramatical[k] = false;
      avisar(AvisoDCG::Tipo::recusa, r.texto + "; a cláusula foi deixada de fora");
    }
  }
  if (!p.inicio) p.inicio = primeira_cabeca;
  std::stable_sort(p.avisos.begin(), p.avisos.end(), [](const AvisoDCG& a, const AvisoDCG& b) { return a.linha < b.linha; });
  return p;
}

namespace {

// A term of a clause in the reduction's notation: name(arguments), the
// arguments written as Prolog writes them, numbers by value.
std::string notacao(const TermoProlog& t) {
  std::string s = t.nome;
  if (t.tipo != TermoProlog::Tipo::composto) return s;
  s += "(";
  for (size_t k = 0; k < t.args.size(); ++k) {
    if (k) s += ",";
    s += escrever_termo(t.args[k]);
  }
  return s + ")";
}

// The same for the reduction's reading: its argument text cut at commas,
// each piece a number by value when it is one.
std::string notacao(const std::string& categoria, const std::string& argumentos) {
  if (argumentos.empty()) return categoria;
  std::string s = categoria + "(";
  size_t ini = 0;
  for (bool primeiro = true;; primeiro = false) {
    size_t v = argumentos.find(',', ini);
    std::string peca = argumentos.substr(ini, v == std::string::npos ? std::string::npos : v - ini);
    if (!primeiro) s += ",";
    s += numero_prolog(peca).value_or(peca);
    if (v == std::string::npos) break;
    ini = v + 1;
  }
  return s + ")";
}

// The Prolog clause in the reduction's notation, or empty when it has none
// (a body that is not a plain conjunction of non-terminals, or a lone word).
std::string notacao_prolog(const TermoProlog& c) {
  if (!c.eh("-->", 2)) return {};
  const TermoProlog& cabeca = c.args[0];
  if (cabeca.tipo != TermoProlog::Tipo::atomo && cabeca.tipo != TermoProlog::Tipo::composto) return {};
  const TermoProlog& b = c.args[1];
  if (b.eh("[|]", 2) && b.args[1].eh("[]", 0)) {
    const TermoProlog& w = b.args[0];
    if (w.tipo != TermoProlog::Tipo::atomo && w.tipo != TermoProlog::Tipo::numero) return {};
    return notacao(cabeca) + "-->[" + w.nome + "]";
  }
  std::vector<const TermoProlog*> termos;
  const TermoProlog* p = &b;
  while (p->eh(",", 2)) {
    termos.push_back(&p->args[0]);
    p = &p->args[1];
  }
  termos.push_back(p);
  std::string s = notacao(cabeca) + "-->";
  for (size_t k = 0; k < termos.size(); ++k) {
    const TermoProlog& t = *termos[k];
    if (t.tipo != TermoProlog::Tipo::atomo && t.tipo != TermoProlog::Tipo::composto) return {};
    if (t.eh("[]", 0) || t.eh("[|]", 2) || t.eh("{}", 1) || t.eh(";", 2) || t.eh("|", 2) || t.eh("!", 0) ||
        t.eh("->", 2) || t.eh("\\+", 1))
      return {};
    s += (k ? "," : "") + notacao(t);
  }
  return s;
}

// The first terminal of `corpo` that is a variable ([X]), or null.
const TermoProlog* terminal_variavel(const TermoProlog& corpo) {
  if (corpo.eh("[|]", 2)) {
    if (corpo.args[0].tipo == TermoProlog::Tipo::variavel) return &corpo.args[0];
    return terminal_variavel(corpo.args[1]);
  }
  if (corpo.eh(",", 2) || corpo.eh(";", 2) || corpo.eh("|", 2)) {
    if (const TermoProlog* v = terminal_variavel(corpo.args[0])) return v;
    return terminal_variavel(corpo.args[1]);
  }
  return nullptr;
}

// What the reduction's reader makes of one kept line, in its notation; empty
// when it leaves the line out.
std::string leitura_da_reducao(const std::string& linha) {
  Armazem a;
  ler_gramatica(Formalismo::DCG, FonteGramatica::bytes(linha), a);
  if (a.num_regras() > 0) {
    std::string s = notacao(a.regras(1, 1).categoria, a.regras(1, 1).argumentos) + "-->";
    for (int t = 2, n = a.num_termos(1); t <= n; ++t)
      s += (t > 2 ? "," : "") + notacao(a.regras(1, t).categoria, a.regras(1, t).argumentos);
    return s;
  }
  if (a.num_lexico() > 0) {
    const meta_lexico& e = a.lexico(1);
    return notacao(e.categoria, e.valores) + "-->[" + e.item + "]";
  }
  return {};
}

// The line (counting LF, CR LF and CR as an editor does) of each offset.
class Linhas {
 public:
  explicit Linhas(std::string_view t) {
    inicios_.push_back(0);
    for (size_t p = 0; p < t.size(); ++p) {
      if (t[p] == '\r' && p + 1 < t.size() && t[p + 1] == '\n') ++p;
      if (t[p] == '\r' || t[p] == '\n') inicios_.push_back(p + 1);
    }
  }
  int de(size_t offset) const {
    return static_cast<int>(std::upper_bound(inicios_.begin(), inicios_.end(), offset) - inicios_.begin());
  }

 private:
  std::vector<size_t> inicios_;
};

}  // namespace

std::vector<AvisoDCG> diferencas_da_reducao(std::string_view texto, const ProgramaDCG& programa) {
  std::vector<AvisoDCG> r;
  const std::string conteudo(texto);
  const LinhasLidas lidas = cortar_linhas(conteudo, kCorteDcg);
  const Linhas linhas(texto);
  std::vector<const ClausulaProlog*> divididas;
  for (size_t n = 0; n < lidas.linhas.size(); ++n) {
    // The lines of the file, as Prolog counts them, that this kept line spans.
    size_t inicio = n < lidas.inicio_no_texto.size() ? lidas.inicio_no_texto[n] : 0;
    while (inicio < conteudo.size() && conteudo[inicio] == '\n') ++inicio;  // the LF of a CR LF before it
    size_t fim = conteudo.find('\r', inicio);
    if (fim == std::string::npos) fim = conteudo.size();
    const int l1 = linhas.de(inicio), l2 = linhas.de(fim == 0 ? 0 : fim - 1);
    std::vector<const ClausulaProlog*> aqui;
    for (const ClausulaProlog& c : programa.clausulas)
      if (c.linha <= l2 && c.linha_fim >= l1) aqui.push_back(&c);
    const std::string reducao = leitura_da_reducao(lidas.linhas[n]);
    const std::string lida = reducao.empty() ? "nada (deixada de fora)" : utf8(reducao);
    auto avisar = [&](int linha, const std::string& porque) {
      const std::string motivo = "a redução lê esta linha como " + lida + " (" + porque + ")";
      r.push_back({AvisoDCG::Tipo::reducao, linha, "linha " + std::to_string(linha) + ": " + motivo, motivo});
    };
    if (aqui.empty()) {
      if (!reducao.empty()) avisar(l1, "para o Prolog não há cláusula aqui: comentário ou texto fora de cláusula");
      continue;
    }
    if (aqui.size() > 1) {
      avisar(l1, "o Prolog lê " + std::to_string(aqui.size()) + " cláusulas aqui");
      continue;
    }
    const ClausulaProlog& c = *aqui[0];
    if (c.linha < l1 || c.linha_fim > l2) {
      // One notice for a clause over several lines, on its first.
      if (std::find(divididas.begin(), divididas.end(), &c) != divididas.end()) continue;
      divididas.push_back(&c);
      avisar(std::max(c.linha, l1), "o Prolog lê uma só cláusula nas linhas " + std::to_string(c.linha) + " a " +
                                        std::to_string(c.linha_fim));
      continue;
    }
    // Letters with diacritics are dropped from names alike everywhere, which
    // renames a category without changing what it means.
    std::string prolog = notacao_prolog(c.termo);
    prolog.erase(std::remove_if(prolog.begin(), prolog.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; }),
                 prolog.end());
    if (prolog == reducao) continue;
    const std::string escrito = utf8(escrever_termo(c.termo));
    if (escrito != lida) avisar(c.linha, "o Prolog lê " + escrito);
    else if (const TermoProlog* v = terminal_variavel(c.termo.args[1]))
      avisar(c.linha, "para o Prolog, [" + utf8(v->nome) + "] é uma palavra qualquer, que " + utf8(v->nome) + " recebe");
    else avisar(c.linha, "o Prolog lê o mesmo texto com outro sentido");
  }
  return r;
}

}  // namespace velcora
