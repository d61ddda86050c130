// Compiling a store into the analyser's grammar: one symbol per category
// (per name and arity for DCG, as Prolog tells predicates apart), the heads
// H[n] of GPSG replaced by the category whose SUBCAT value is n, DCG
// arguments as variables and atoms, LFG schemas parsed.
#include <algorithm>

#include "analise/gramatica.h"
#include "analise/leitor_prolog.h"
#include "analise/nucleo_gpsg.h"
#include "analise/numeros_prolog.h"
#include "analise/perfil.h"
#include "store/cp1252.h"

namespace velcora::analise_interna {

namespace {

// Turns a store or a parsed Prolog program into the same Gramatica, with symbols, words and atoms
// as numbers. Compilador hands out the symbol and atom numbers, one per distinct key, so equal
// names meet in one number across rules and entries. Both compilations read the rules first, then
// sort the vocabulary, then build the entries, which need the word numbers. The derived tables
// come last, since they are sized by the final count of symbols. Words met after compilation are
// appended without renumbering the others.
std::string aparar(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// Splits at each comma whatever brackets surround it. Empty pieces are kept, so "a,,b" gives three
// pieces and "a," gives two; an empty text gives none.
std::vector<std::string> dividir_virgulas(const std::string& texto) {
  std::vector<std::string> pecas;
  if (texto.empty()) return pecas;
  size_t ini = 0;
  for (;;) {
    size_t v = texto.find(',', ini);
    pecas.push_back(texto.substr(ini, v == std::string::npos ? std::string::npos : v - ini));
    if (v == std::string::npos) break;
    ini = v + 1;
  }
  return pecas;
}

// "i", "!", "(i A B)" or "(! A)"; false for anything else.
bool ler_designador(const std::string& texto, Designador& d) {
  std::string t = aparar(texto);
  if (t == "i" || t == "!") {
    // An arrow alone stands for the structure itself, hence the empty path.
    d = {t == "i", {}};
    return true;
  }
  if (t.size() < 3 || t.front() != '(' || t.back() != ')') return false;
  std::vector<std::string> partes;
  std::string atual;
  for (char c : t.substr(1, t.size() - 2)) {
    if (c == ' ') {
      if (!atual.empty()) partes.push_back(atual);
      atual.clear();
    } else {
      atual += c;
    }
  }
  if (!atual.empty()) partes.push_back(atual);
  // A parenthesised designator needs an arrow and at least one name, so "(i)" is refused. `d` is
  // written only on success.
  if (partes.size() < 2 || (partes[0] != "i" && partes[0] != "!")) return false;
  d.mae = partes[0] == "i";
  d.caminho.assign(partes.begin() + 1, partes.end());
  return true;
}

bool eh_pred(const std::string& atributo) { return atributo == "Pred" || atributo == "PRED" || atributo == "pred"; }

// The functions inside a semantic form's angle brackets: the last name of
// each parenthesised designator, or the names themselves when bare.
std::vector<std::string> governadas(const std::string& dentro) {
  // In "(i Suj),(i Obj)" the blank inside the parentheses discards "i", and the closing one stores
  // "Suj", then likewise "Obj". A bare "Suj,Obj" gives the same list, since outside parentheses
  // blanks and commas end a name.
  std::vector<std::string> funcoes;
  std::string atual;
  bool em_parenteses = false;
  auto fechar = [&] {
    if (!atual.empty()) funcoes.push_back(atual);
    atual.clear();
  };
  for (char c : dentro) {
    if (c == '(') {
      fechar();
      em_parenteses = true;
    } else if (c == ')') {
      fechar();
      em_parenteses = false;
    } else if (c == ' ' || c == ',') {
      if (em_parenteses) atual.clear();  // keep only the last name of a path
      else fechar();
    } else {
      atual += c;
    }
  }
  fechar();
  // An arrow can survive as a name of its own, as in "(i)" or a bare "i Suj"; it is no function,
  // so it is taken out.
  funcoes.erase(std::remove_if(funcoes.begin(), funcoes.end(), [](const std::string& f) { return f == "i" || f == "!"; }),
                funcoes.end());
  return funcoes;
}

bool ler_esquema(const std::string& esquerda, const std::string& direita, EsquemaLFG& e) {
  if (!ler_designador(esquerda, e.esquerda)) return false;
  // The right side is tried as a designator first; what does not parse as one is a value, with or
  // without angle brackets.
  if (ler_designador(direita, e.direita)) {
    e.direita_designador = true;
    return true;
  }
  std::string v = aparar(direita);
  size_t lt = v.find('<');
  // The attribute is the last name of the left path, so "(i Obj Pred)" counts as a predicate too.
  bool pred = !e.esquerda.caminho.empty() && eh_pred(e.esquerda.caminho.back());
  if (lt != std::string::npos) {
    size_t gt = v.rfind('>');
    e.forma_semantica = true;
    e.valor = aparar(v.substr(0, lt));
    // Without a closing bracket after the opening one, everything to the end of the text is taken
    // as the governed list.
    e.governadas = governadas(v.substr(lt + 1, gt == std::string::npos || gt < lt ? std::string::npos : gt - lt - 1));
  } else {
    // A predicate without brackets is still a semantic form, one that governs nothing: "(i
    // Pred)=caiu" gives value "caiu" and an empty list.
    e.forma_semantica = pred;
    e.valor = v;
  }
  return true;
}

std::vector<EsquemaLFG> esquemas_do_termo(const std::string& argumentos) {
  std::vector<EsquemaLFG> r;
  for (const std::string& s : dividir_fora(argumentos)) {
    // The cut is at the first equals sign: "(i Suj)=!" gives the mother's path Suj on the left and
    // the daughter with an empty path on the right. A piece without the sign, or whose left side
    // is no designator, is skipped.
    size_t igual = s.find('=');
    if (igual == std::string::npos) continue;
    EsquemaLFG e;
    if (ler_esquema(s.substr(0, igual), s.substr(igual + 1), e)) r.push_back(std::move(e));
  }
  return r;
}

// The entry's left sides paired with its right sides; right sides split at
// the commas outside angle brackets, surplus pieces joined to the last one.
std::vector<EsquemaLFG> esquemas_da_entrada(const meta_lexico& m) {
  std::vector<EsquemaLFG> r;
  std::vector<std::string> esquerdas = dividir_fora(m.atributos);
  std::vector<std::string> direitas = dividir_fora(m.valores);
  // With two left sides and right pieces a, b, c, the last two are rejoined as "b,c", so that the
  // value keeps its comma. Joining runs from the end, which leaves the earlier pairs in place.
  while (direitas.size() > esquerdas.size() && direitas.size() > 1) {
    direitas[direitas.size() - 2] += "," + direitas.back();
    direitas.pop_back();
  }
  // Left sides beyond the last right side have no partner and yield no schema.
  for (size_t k = 0; k < esquerdas.size() && k < direitas.size(); ++k) {
    EsquemaLFG e;
    if (ler_esquema(esquerdas[k], direitas[k], e)) r.push_back(std::move(e));
  }
  return r;
}

// Only ASCII capitals and the underscore open a variable; a name starting with an accented capital
// is an atom.
bool eh_variavel(const std::string& nome) { return !nome.empty() && ((nome[0] >= 'A' && nome[0] <= 'Z') || nome[0] == '_'); }

// A number by its value, as Prolog reads it (007 and 7, 1.0 and 1.00, 0x1F
// and 31 are one value); any other name as it stands.
std::string normalizar_atomo(const std::string& nome) { return numero_prolog(nome).value_or(nome); }

class Compilador {
 public:
  Compilador(Gramatica& g) : g_(g) {}

  int simbolo(const std::string& nome, int aridade) {
    std::string chave = nome;
    // With DCG arguments in force sn/1 and sn/2 are two symbols. Otherwise the name alone is the
    // key, and the arity recorded is that of the first use.
    if (perfil_de(g_.formalismo).argumentos && !g_.sem_restricoes) chave += "/" + std::to_string(aridade);
    auto [it, novo] = simbolos_.emplace(chave, g_.simbolos());
    if (novo) {
      g_.nomes.push_back(nome);
      g_.aridade.push_back(aridade);
    }
    return it->second;
  }

  // Atoms from a store are keyed by the bare name, those of a Prolog program by the overload below
  // with a kind prefix; a compilation uses one of the two. The three atom vectors are indexed by
  // the same number and must grow together.
  int atomo(const std::string& nome) {
    auto [it, novo] = atomos_.emplace(nome, static_cast<int>(g_.atomos.size()));
    if (novo) {
      g_.atomos.push_back(nome);
      g_.aridade_atomo.push_back(0);
      g_.termo_atomo.push_back(TermoProlog::atomo(nome));
    }
    return it->second;
  }

  // An atomic term, or the functor of a compound one, of a grammar read as
  // Prolog: told apart by kind (the atom '1' is not the number 1) and arity.
  int atomo(const TermoProlog& t) {
    using T = TermoProlog::Tipo;
    // The kind goes in front of the key: the atom '1' becomes "a1", the number 1 "n1", and the
    // functor of f(X,Y) "af/2".
    const char tipo = t.tipo == T::numero ? 'n' : t.tipo == T::texto ? 's' : 'a';
    std::string chave = std::string(1, tipo) + t.nome;
    if (t.tipo == T::composto) chave += "/" + std::to_string(t.args.size());
    auto [it, novo] = atomos_.emplace(chave, static_cast<int>(g_.atomos.size()));
    if (novo) {
      // Only the functor is stored, without its arguments; these live in the flattened form of
      // each argument that uses it.
      TermoProlog so{t.tipo, t.nome, {}};
      g_.atomos.push_back(t.tipo == T::composto ? escrever_atomo(t.nome) : escrever_termo(so));
      g_.aridade_atomo.push_back(static_cast<int>(t.args.size()));
      g_.termo_atomo.push_back(std::move(so));
    }
    return it->second;
  }

  // A term of a clause read as Prolog; `variaveis` maps its named variables.
  ArgumentoDCG argumento(const TermoProlog& t, std::unordered_map<std::string, int>& variaveis, int& contador) {
    ArgumentoDCG a;
    if (t.tipo == TermoProlog::Tipo::variavel) {
      a.variavel = variavel(t.nome, variaveis, contador);
      return a;
    }
    a.atomo = atomo(t);
    // A compound argument keeps its functor in `atomo` and the whole term in `plano`. For f(X,a)
    // with X as variable 0, `plano` holds the number of f/2, then -1, then the number of a.
    if (t.tipo == TermoProlog::Tipo::composto) {
      g_.compostos = true;
      plano(t, variaveis, contador, a.plano);
    }
    return a;
  }

  // The symbol of a non-terminal of a grammar read as Prolog.
  int simbolo(const TermoProlog& t) {
    return simbolo(escrever_atomo(t.nome), static_cast<int>(t.args.size()));
  }

  // The symbol of a terminal word of a body, over that word.
  int simbolo_da_palavra(const std::string& palavra) {
    // The control byte in front keeps the key of a word apart from that of a category with the
    // same name; the brackets are put in the displayed name alone.
    auto [it, novo] = simbolos_.emplace("\x01" + palavra, g_.simbolos());
    if (novo) {
      g_.nomes.push_back("[" + palavra + "]");
      g_.aridade.push_back(0);
    }
    return it->second;
  }

  // The clause's arguments; `variaveis` maps its named variables.
  std::vector<ArgumentoDCG> argumentos(const std::string& texto, std::unordered_map<std::string, int>& variaveis,
                                       int& contador) {
    std::vector<ArgumentoDCG> r;
    for (const std::string& p : dividir_virgulas(texto)) {
      ArgumentoDCG a;
      // The blank variable is tested first because eh_variavel accepts it as well, which would tie
      // all the blanks of a clause together. From a counter of 0, "A,_,A" gives variables 0, 1, 0
      // and leaves the counter at 2.
      if (p == "_") {
        a.variavel = contador++;
      } else if (eh_variavel(p)) {
        auto [it, novo] = variaveis.emplace(p, contador);
        if (novo) ++contador;
        a.variavel = it->second;
      } else {
        a.atomo = atomo(normalizar_atomo(p));
      }
      r.push_back(a);
    }
    return r;
  }

 private:
  static int variavel(const std::string& nome, std::unordered_map<std::string, int>& variaveis, int& contador) {
    auto [it, novo] = variaveis.emplace(nome, contador);
    if (novo) ++contador;
    return it->second;
  }

  // Writes the term in preorder. A variable v goes in as -v - 1, so variable 0 is -1 and cannot be
  // mistaken for atom 0; the functor's recorded arity tells where a subterm ends.
  void plano(const TermoProlog& t, std::unordered_map<std::string, int>& variaveis, int& contador,
             std::vector<int>& saida) {
    if (t.tipo == TermoProlog::Tipo::variavel) {
      saida.push_back(-variavel(t.nome, variaveis, contador) - 1);
      return;
    }
    saida.push_back(atomo(t));
    for (const TermoProlog& a : t.args) plano(a, variaveis, contador, saida);
  }

  Gramatica& g_;
  std::unordered_map<std::string, int> simbolos_;
  std::unordered_map<std::string, int> atomos_;
};

// Agrees with the number of pieces dividir_virgulas makes: 0 for an empty text, otherwise the
// commas plus one.
int aridade_de(const std::string& argumentos) {
  return argumentos.empty() ? 0 : static_cast<int>(std::count(argumentos.begin(), argumentos.end(), ',')) + 1;
}

}  // namespace

// A comma inside parentheses or angle brackets does not split: "dar<Suj,Obj>,sg" gives two pieces.
// Both kinds of bracket share one depth, and a stray closing one at depth 0 is ignored, so that
// later commas still split.
std::vector<std::string> dividir_fora(const std::string& texto) {
  std::vector<std::string> pecas;
  if (texto.empty()) return pecas;
  std::string atual;
  int profundidade = 0;
  for (char c : texto) {
    if (c == '(' || c == '<') ++profundidade;
    if ((c == ')' || c == '>') && profundidade > 0) --profundidade;
    if (c == ',' && profundidade == 0) {
      pecas.push_back(atual);
      atual.clear();
    } else {
      atual += c;
    }
  }
  pecas.push_back(atual);
  return pecas;
}

namespace {

// What every grammar derives from its rules: the rules each symbol heads
// and the nullable symbols, a fixpoint over the rules (words are never
// empty).
void concluir(Gramatica& g) {
  g.regras_de.assign(g.simbolos(), {});
  for (size_t r = 0; r < g.regras.size(); ++r) g.regras_de[g.regras[r].cabeca].push_back(static_cast<int>(r));
  g.anulavel.assign(g.simbolos(), false);
  for (bool mudou = true; mudou;) {
    mudou = false;
    for (const Regra& r : g.regras)
      if (!g.anulavel[r.cabeca] && std::all_of(r.corpo.begin(), r.corpo.end(), [&](int s) { return g.anulavel[s]; })) {
        g.anulavel[r.cabeca] = true;
        mudou = true;
      }
  }
}

}  // namespace

Gramatica compilar(const Armazem& armazem, Formalismo formalismo, bool sem_restricoes) {
  Gramatica g;
  g.formalismo = formalismo;
  g.sem_restricoes = sem_restricoes;
  Compilador c(g);
  const PerfilDeAnalise& perfil = perfil_de(formalismo);
  // Without constraints both are false and just the context-free skeleton is compiled, with
  // argument texts kept but not parsed.
  const bool dcg = perfil.argumentos && !sem_restricoes;
  const bool lfg = perfil.esquemas && !sem_restricoes;
  const int nlex = armazem.num_lexico();

  // The name a GPSG term stands for (analise/nucleo_gpsg.h); a head that
  // stands for nothing keeps its features, a name no entry or rule has.
  auto nome_do_termo = [&](const meta_regras& m) {
    if (!perfil.categorias_por_tracos) return m.categoria;
    return categoria_gpsg(armazem, m).value_or(m.categoria + m.argumentos);
  };

  for (int r = 1, nr = armazem.num_regras(); r <= nr; ++r) {
    Regra regra;
    regra.numero = r;
    // One map for the whole rule: a variable named in the head and in the body gets the same
    // number, which is how agreement passes between them.
    std::unordered_map<std::string, int> variaveis;
    for (int t = 1, nt = armazem.num_termos(r); t <= nt; ++t) {
      const meta_regras& m = armazem.regras(r, t);
      int s = c.simbolo(nome_do_termo(m), aridade_de(m.argumentos));
      if (t == 1) regra.cabeca = s;
      else regra.corpo.push_back(s);
      // These four vectors have one element per term, the head included, so the data of corpo[k]
      // are at index k + 1.
      regra.argumentos.push_back(m.argumentos);
      regra.dcg.push_back(dcg ? c.argumentos(m.argumentos, variaveis, regra.variaveis) : std::vector<ArgumentoDCG>{});
      // Schemas are read from the body terms; the head at t == 1 gets an empty list.
      regra.esquemas.push_back(lfg && t > 1 ? esquemas_do_termo(m.argumentos) : std::vector<EsquemaLFG>{});
      regra.sem_esquema.push_back(regra.esquemas.back().empty());
      if (dcg && !m.argumentos.empty()) g.restricoes = true;
    }
    g.regras.push_back(std::move(regra));
  }
  // The grammar starts from the head of the first rule.
  if (!g.regras.empty()) g.inicio = g.regras[0].cabeca;

  // The vocabulary in the byte order of its UTF-8 text.
  std::vector<std::string> itens;
  for (int j = 1; j <= nlex; ++j) itens.push_back(armazem.lexico(j).item);
  // The words are Windows-1252, whose byte order differs from that of UTF-8, hence the conversion
  // in the comparison. Sorting also brings repeated items together for the removal that follows.
  std::sort(itens.begin(), itens.end(), [](const std::string& a, const std::string& b) { return utf8(a) < utf8(b); });
  itens.erase(std::unique(itens.begin(), itens.end()), itens.end());
  g.palavras = itens;
  for (size_t k = 0; k < itens.size(); ++k) g.palavra_id.emplace(itens[k], static_cast<int>(k));
  g.entradas_de.assign(itens.size(), {});

  for (int j = 1; j <= nlex; ++j) {
    const meta_lexico& m = armazem.lexico(j);
    Entrada e;
    e.numero = j;
    e.item = m.item;
    e.palavra = g.palavra_id.at(m.item);
    if (perfil.categorias_por_tracos) e.tracos = m.atributos;
    // In formalisms without arguments `valores` holds something else, so it must not count towards
    // the arity.
    std::string args = perfil.argumentos ? m.valores : std::string();
    e.simbolo = c.simbolo(m.categoria, aridade_de(args));
    if (dcg) {
      // Variables are local to an entry, so the map starts empty each time.
      std::unordered_map<std::string, int> variaveis;
      e.dcg = c.argumentos(args, variaveis, e.variaveis);
      if (!args.empty()) g.restricoes = true;
    }
    if (lfg) e.esquemas = esquemas_da_entrada(m);
    // A word listed several times in the lexicon has one number and several entries; the index is
    // taken before the entry is appended.
    g.entradas_de[e.palavra].push_back(static_cast<int>(g.entradas.size()));
    g.entradas.push_back(std::move(e));
  }

  if (lfg) {
    g.restricoes = true;
    // A function is governable once any semantic form, in a rule or an entry, names it; so this
    // waits until both have been read.
    auto anotar = [&](const std::vector<EsquemaLFG>& es) {
      for (const EsquemaLFG& e : es)
        for (const std::string& f : e.governadas) g.governaveis.insert(f);
    };
    for (const Regra& r : g.regras)
      for (const auto& es : r.esquemas) anotar(es);
    for (const Entrada& e : g.entradas) anotar(e.esquemas);
  }

  concluir(g);
  return g;
}

Gramatica compilar(const ProgramaDCG& programa, bool sem_restricoes) {
  Gramatica g;
  g.formalismo = Formalismo::DCG;
  g.sem_restricoes = sem_restricoes;
  Compilador c(g);
  const bool dcg = !sem_restricoes;
  // A clause whose body is one word is a lexical entry, as the reduction
  // reads it; every other clause a rule, its words symbols of their own.
  auto palavra = [](const TermoProlog& t) { return t.nome; };
  auto lexical = [](const RegraDCG& r) {
    return r.corpo.size() == 1 && r.corpo[0].terminal && r.corpo[0].termo.tipo != TermoProlog::Tipo::variavel;
  };
  std::vector<std::pair<int, std::string>> entradas;  // (symbol, word), the body words' entries
  std::vector<std::string> itens;
  // The start symbol first, so that it is symbol of rule 1's rank.
  if (programa.inicio) c.simbolo(*programa.inicio);
  // The symbol for a variable in terminal position is made at its first use; -1 means that no rule
  // has one.
  int qualquer = -1;
  for (const RegraDCG& rd : programa.regras) {
    if (lexical(rd)) continue;
    Regra regra;
    regra.numero = rd.clausula;
    std::unordered_map<std::string, int> variaveis;
    auto termo = [&](int s, const std::vector<TermoProlog>& args) {
      // The first call for a rule fills the head. The test relies on every call adding to
      // `regra.argumentos`, even an empty text for a term without arguments.
      if (regra.argumentos.empty()) regra.cabeca = s;
      else regra.corpo.push_back(s);
      std::vector<ArgumentoDCG> dcg_args;
      std::string texto;
      for (const TermoProlog& a : args) {
        if (dcg) dcg_args.push_back(c.argumento(a, variaveis, regra.variaveis));
        texto += (texto.empty() ? "" : ",") + escrever_termo(a);
      }
      if (dcg && !args.empty()) g.restricoes = true;
      regra.argumentos.push_back(texto);
      regra.dcg.push_back(std::move(dcg_args));
      regra.esquemas.emplace_back();
      regra.sem_esquema.push_back(true);
    };
    termo(c.simbolo(rd.cabeca), rd.cabeca.args);
    for (const ItemDCG& i : rd.corpo) {
      if (!i.terminal) {
        termo(c.simbolo(i.termo), i.termo.args);
      } else if (i.termo.tipo == TermoProlog::Tipo::variavel) {
        // Under constraints this symbol has one argument, the word itself, so a variable in
        // brackets is bound to the word and shared with the rest of the clause.
        if (qualquer < 0) qualquer = c.simbolo("[_]", dcg ? 1 : 0);
        termo(qualquer, dcg ? std::vector<TermoProlog>{i.termo} : std::vector<TermoProlog>{});
      } else {
        const int s = c.simbolo_da_palavra(palavra(i.termo));
        // A word used in several bodies is recorded once per use; the duplicates go before the
        // entries are made.
        entradas.push_back({s, palavra(i.termo)});
        itens.push_back(palavra(i.termo));
        termo(s, {});
      }
    }
    g.regras.push_back(std::move(regra));
  }
  if (!g.regras.empty()) g.inicio = g.regras[0].cabeca;
  // A declared start symbol takes precedence over the first rule's head. With neither a rule nor a
  // declaration the start is -1, for which gerar_por_prefixos returns no sentences.
  if (programa.inicio) g.inicio = c.simbolo(*programa.inicio);
  if (g.regras.empty() && !programa.inicio) g.inicio = -1;
  g.qualquer_palavra = qualquer;

  for (const RegraDCG& rd : programa.regras)
    if (lexical(rd)) itens.push_back(palavra(rd.corpo[0].termo));
  std::sort(itens.begin(), itens.end(), [](const std::string& a, const std::string& b) { return utf8(a) < utf8(b); });
  itens.erase(std::unique(itens.begin(), itens.end()), itens.end());
  g.palavras = itens;
  for (size_t k = 0; k < itens.size(); ++k) g.palavra_id.emplace(itens[k], static_cast<int>(k));
  g.entradas_de.assign(itens.size(), {});

  auto entrada = [&](int numero, int simbolo, const std::string& item, const std::vector<TermoProlog>& args) {
    Entrada e;
    e.numero = numero;
    e.item = item;
    e.palavra = g.palavra_id.at(item);
    e.simbolo = simbolo;
    if (dcg) {
      std::unordered_map<std::string, int> variaveis;
      for (const TermoProlog& a : args) e.dcg.push_back(c.argumento(a, variaveis, e.variaveis));
      if (!args.empty()) g.restricoes = true;
    }
    g.entradas_de[e.palavra].push_back(static_cast<int>(g.entradas.size()));
    g.entradas.push_back(std::move(e));
  };
  for (const RegraDCG& rd : programa.regras)
    if (lexical(rd)) entrada(rd.clausula, c.simbolo(rd.cabeca), palavra(rd.corpo[0].termo), rd.cabeca.args);
  std::sort(entradas.begin(), entradas.end());
  // Keeps one entry for each symbol and word; a duplicate would give the same word a second,
  // identical derivation.
  entradas.erase(std::unique(entradas.begin(), entradas.end()), entradas.end());
  for (const auto& [s, w] : entradas) entrada(0, s, w, {});
  // Every word of the vocabulary also becomes an entry of the any-word symbol, with its own atom
  // as argument under constraints. These entries, like those of body words, have number 0, as no
  // clause wrote them.
  if (qualquer >= 0)
    for (const std::string& w : itens) entrada(0, qualquer, w, dcg ? std::vector<TermoProlog>{TermoProlog::atomo(w)} : std::vector<TermoProlog>{});
  concluir(g);
  return g;
}

// New words take numbers after the existing ones, outside the sorted order, so the numbers already
// in use stay valid. A word already known, or repeated in the list, is passed over.
void acrescentar_palavras(Gramatica& g, const std::vector<std::string>& palavras) {
  for (const std::string& w : palavras) {
    if (g.palavra_id.count(w)) continue;
    const int id = static_cast<int>(g.palavras.size());
    g.palavras.push_back(w);
    g.palavra_id.emplace(w, id);
    g.entradas_de.emplace_back();
    // Without an any-word symbol the word gets a number but no entry, so no rule can derive it.
    if (g.qualquer_palavra < 0) continue;
    Entrada e;
    e.palavra = id;
    e.item = w;
    e.simbolo = g.qualquer_palavra;
    // The arity is 1 when the grammar was compiled with constraints; otherwise the entry carries
    // no argument.
    if (g.aridade[g.qualquer_palavra] == 1) {
      const TermoProlog t = TermoProlog::atomo(w);
      ArgumentoDCG a;
      // An existing atom is reused, so that the word keeps one number wherever it occurs. A failed
      // search yields the length of the vector, which is the number the new atom then takes.
      a.atomo = static_cast<int>(std::find(g.termo_atomo.begin(), g.termo_atomo.end(), t) - g.termo_atomo.begin());
      if (a.atomo == static_cast<int>(g.atomos.size())) {
        g.atomos.push_back(escrever_termo(t));
        g.aridade_atomo.push_back(0);
        g.termo_atomo.push_back(t);
      }
      e.dcg.push_back(a);
    }
    g.entradas_de[id].push_back(static_cast<int>(g.entradas.size()));
    g.entradas.push_back(std::move(e));
  }
}

}  // namespace velcora::analise_interna
