// The grammar store written as a Prolog module of DCG clauses.
//
// What the file says is what the store says, walked by its end-of-list
// conventions: rule 1's head is the start symbol; each rule becomes a clause
// head --> body; each lexical entry a clause categoria --> [item]. For a DCG
// source every term keeps its arguments, cut at the commas: a name that begins
// with an upper-case letter or "_" is a variable of its clause ("_" alone is
// anonymous), a number in Prolog's syntax is that number, any other name an
// atom, so the clauses unify as the grammar's own would. LFG and GPSG keep
// only the categories; GPSG's subcategorized heads (H[2]) become the category
// that analise/nucleo_gpsg.h gives them.
//
// What makes the text load without a message in SWI-Prolog:
// - every atom that is not a plain lower-case name is quoted, and an atom that
//   is a standard operator is put in parentheses where it stands alone;
// - variables are renamed V1, V2 ... per clause, and one that occurs once is "_";
// - the clauses live in a module, and a category that the system would read
//   as its own -- a control construct of a DCG body (",", "!", call ...), a
//   built-in predicate at the arity of the nonterminal (== with no arguments
//   is ==/2, length//0 is length/2) or a hook the module runs on its own
//   clauses (term_expansion, goal_expansion) -- is renamed, with a comment
//   naming the original (the table is in prolog_reservados.cpp);
// - every nonterminal is tabled, which makes left recursion and cycles
//   (a --> a) terminate, and declared discontiguous, since the clauses keep
//   the grammar's order;
// - what cannot be a clause (a rule whose head H[n] maps to no entry, what
//   the store holds past the end of a list) is a comment that names its rule
//   or entry.
#include "analise/prolog.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "analise/grafia.h"
#include "analise/nucleo_gpsg.h"
#include "analise/numeros_prolog.h"
#include "analise/perfil.h"
#include "analise/prolog_reservados.h"
#include "analise/sessao.h"
#include "store/arquivo_texto.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

namespace fs = std::filesystem;

// The atoms that the standard operator table of a fresh SWI-Prolog holds.
const std::set<std::string> kOperadores = {
    "$",  "*",   "**",    "*->",   "+",   ",",   "-",   "-->", "->",  ".",   "/",   "//",  "/\\", ":",
    ":-", ":<",  ":=",    ";",     "<",   "<<",  "=",   "=..", "=:=", "=<",  "==",  "=>",  "=@=", "=\\=",
    ">",  ">:<", ">=",    ">>",    "?-",  "@<",  "@=<", "@>",  "@>=", "\\",  "\\+", "\\/", "\\=", "\\==",
    "\\=@=", "^", "as",   "discontiguous", "div", "dynamic", "initialization", "is", "meta_predicate",
    "mod", "module_transparent", "multifile", "public", "rdiv", "rem", "table", "thread_initialization",
    "thread_local", "volatile", "xor", "|"};

// Names that a DCG body or the clause compiler reads as control, never as a
// nonterminal of the grammar.
const std::set<std::string> kReservados = {",", ";", "|", "->", "*->", "\\+", "!", ":", "{}", "[]", ".", "=", "call"};

bool eh_minuscula(char c) { return c >= 'a' && c <= 'z'; }
bool eh_alfanumerico(char c) {
  return eh_minuscula(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A Prolog atom for `nome` (UTF-8): plain when it is a lower-case name,
// quoted otherwise, in parentheses when it is an operator.
std::string atomo(const std::string& nome) {
  bool simples = !nome.empty() && eh_minuscula(nome[0]) && std::all_of(nome.begin(), nome.end(), eh_alfanumerico);
  std::string texto;
  if (simples) {
    texto = nome;
  } else {
    texto = "'";
    for (size_t i = 0; i < nome.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(nome[i]);
      unsigned char seguinte = i + 1 < nome.size() ? static_cast<unsigned char>(nome[i + 1]) : 0;
      static const char kHex[] = "0123456789abcdef";
      if (c == '\\' || c == '\'') {
        texto += '\\';
        texto += static_cast<char>(c);
      } else if (c < 0x20 || c == 0x7f || (c == 0xc2 && seguinte >= 0x80 && seguinte <= 0x9f)) {
        // Control characters, C1 included (U+0080..U+009F), as escapes.
        unsigned codigo = c == 0xc2 ? seguinte : c;
        if (c == 0xc2) ++i;
        texto += "\\x";
        texto += kHex[codigo >> 4];
        texto += kHex[codigo & 15];
        texto += '\\';
      } else {
        texto += static_cast<char>(c);
      }
    }
    texto += "'";
  }
  return kOperadores.count(nome) ? "(" + texto + ")" : texto;
}

// An argument of a DCG term: a variable of its clause, a number or an atom.
struct Argumento {
  bool variavel;
  std::string nome;  // UTF-8; a number as numero_prolog writes it
  bool numero = false;
};

struct Termo {
  std::string categoria;  // UTF-8
  std::vector<Argumento> argumentos;
};

// A clause to write, or a comment in its place.
struct Clausula {
  Termo cabeca;
  std::vector<Termo> corpo;
  std::vector<std::string> palavras;  // a lexical clause's terminal
  bool lexical = false;
  std::string comentario;             // when not empty, written instead
};

// The arguments of a DCG term: its text cut at each ",".
std::vector<Argumento> argumentos_dcg(const std::string& texto) {
  std::vector<Argumento> argumentos;
  if (texto.empty()) return argumentos;
  size_t inicio = 0;
  for (;;) {
    size_t virgula = texto.find(',', inicio);
    std::string nome = utf8(texto.substr(inicio, virgula == std::string::npos ? std::string::npos : virgula - inicio));
    bool variavel = !nome.empty() && ((nome[0] >= 'A' && nome[0] <= 'Z') || nome[0] == '_');
    // A number is written by its value, as Prolog reads it: 007 is 7, 0x1F is 31.
    std::optional<std::string> numero = variavel ? std::nullopt : numero_prolog(nome);
    argumentos.push_back({variavel, numero.value_or(nome), numero.has_value()});
    if (virgula == std::string::npos) break;
    inicio = virgula + 1;
  }
  return argumentos;
}

// The term of a rule slot as the grammar's formalism reads it; nullopt for a
// GPSG head whose value no entry has.
std::optional<Termo> termo_da_regra(const Armazem& armazem, Formalismo formalismo, const meta_regras& slot) {
  if (perfil_de(formalismo).argumentos) return Termo{utf8(slot.categoria), argumentos_dcg(slot.argumentos)};
  if (perfil_de(formalismo).categorias_por_tracos) {
    std::optional<std::string> categoria = categoria_gpsg(armazem, slot);
    if (!categoria) return std::nullopt;
    return Termo{utf8(*categoria), {}};
  }
  return Termo{utf8(slot.categoria), {}};
}

std::string numero(int n) { return std::to_string(n); }

// True when no slot of rules `desde`..100 holds anything.
bool regras_vazias(const Armazem& armazem, int desde) {
  for (int r = desde; r <= MAX_REGRAS; ++r)
    for (int t = 1; t <= MAX_TERMOS; ++t)
      if (!armazem.regras(r, t).categoria.empty() || !armazem.regras(r, t).argumentos.empty()) return false;
  return true;
}

// The clauses of the rules, in order, with comments for what the store holds
// past the end of a rule or of the rule list.
void clausulas_das_regras(const Armazem& armazem, Formalismo formalismo, std::vector<Clausula>& clausulas) {
  int n = armazem.num_regras();
  for (int r = 1; r <= n; ++r) {
    Clausula c;
    int termos = armazem.num_termos(r);
    for (int t = 1; t <= termos && c.comentario.empty(); ++t) {
      const meta_regras& slot = armazem.regras(r, t);
      std::optional<Termo> termo = termo_da_regra(armazem, formalismo, slot);
      if (!termo) {
        c.comentario = "regra " + numero(r) + ": " + utf8(slot.categoria + slot.argumentos) +
                       " não corresponde a nenhum item do léxico; a regra fica de fora";
      } else if (t == 1) {
        c.cabeca = *termo;
      } else {
        c.corpo.push_back(*termo);
      }
    }
    clausulas.push_back(c);
    for (int t = termos + 1; t <= MAX_TERMOS; ++t)
      if (!armazem.regras(r, t).categoria.empty() || !armazem.regras(r, t).argumentos.empty()) {
        clausulas.push_back({{}, {}, {}, false,
                             "regra " + numero(r) + ": o termo " + numero(termos) +
                                 " do corpo não tem categoria; ele e os seguintes ficam fora da regra"});
        break;
      }
  }
  if (n < MAX_REGRAS && !regras_vazias(armazem, n + 1))
    clausulas.push_back({{}, {}, {}, false,
                         "regra " + numero(n + 1) + ": sem cabeça; ela e as regras seguintes ficam de fora"});
}

// The clauses of the lexicon, in order, with comments for entries without a
// category and for what lies past the first entry without a word.
void clausulas_do_lexico(const Armazem& armazem, Formalismo formalismo, std::vector<Clausula>& clausulas) {
  int n = armazem.num_lexico();
  for (int j = 1; j <= n; ++j) {
    const meta_lexico& e = armazem.lexico(j);
    Clausula c;
    c.lexical = true;
    c.cabeca.categoria = utf8(e.categoria);
    if (perfil_de(formalismo).argumentos) c.cabeca.argumentos = argumentos_dcg(e.valores);
    c.palavras.push_back(utf8(e.item));
    clausulas.push_back(c);
  }
  bool resto_vazio = true;
  for (int j = n + 1; j <= MAX_LEXICO; ++j) {
    const meta_lexico& e = armazem.lexico(j);
    resto_vazio = resto_vazio && e.item.empty() && e.categoria.empty() && e.valores.empty();
  }
  if (!resto_vazio)
    clausulas.push_back({{}, {}, {}, false,
                         "item lexical " + numero(n + 1) + ": sem palavra; ele e os itens seguintes ficam de fora"});
}

// A nonterminal: its name and number of arguments.
using Nao_terminal = std::pair<std::string, size_t>;

// The names the file gives the nonterminals: the category itself, or, for a
// category that the system would read as its own -- a control construct of a
// DCG body, a built-in predicate or a hook at the arity of one of its uses
// (k arguments make arity k + 2) -- the category followed by enough "_" to be
// neither another category nor the system's.
std::map<std::string, std::string> nomes_escritos(const std::vector<Nao_terminal>& usados) {
  std::set<std::string> categorias;
  std::set<std::string> do_sistema;
  for (const auto& nt : usados) {
    categorias.insert(nt.first);
    if (kReservados.count(nt.first) || predicado_do_sistema(nt.first, nt.second + 2)) do_sistema.insert(nt.first);
  }
  // Taken: another category, or the system's at an arity `categoria` is used with.
  auto ocupado = [&](const std::string& categoria, const std::string& nome) {
    if (categorias.count(nome)) return true;
    for (const auto& nt : usados)
      if (nt.first == categoria && predicado_do_sistema(nome, nt.second + 2)) return true;
    return false;
  };
  std::map<std::string, std::string> nomes;
  for (const auto& categoria : categorias) {
    std::string nome = categoria;
    if (do_sistema.count(categoria))
      do nome += '_';
      while (ocupado(categoria, nome));
    nomes[categoria] = nome;
  }
  return nomes;
}

// The variables of one clause: V1, V2 ... by first occurrence, "_" for one
// that occurs once and for "_" itself.
std::map<std::string, std::string> nomes_das_variaveis(const Clausula& c) {
  std::vector<std::string> ordem;
  std::map<std::string, int> vezes;
  auto contar = [&](const Termo& t) {
    for (const auto& a : t.argumentos)
      if (a.variavel && a.nome != "_") {
        if (vezes[a.nome]++ == 0) ordem.push_back(a.nome);
      }
  };
  contar(c.cabeca);
  for (const auto& t : c.corpo) contar(t);
  std::map<std::string, std::string> nomes;
  int proximo = 1;
  for (const auto& nome : ordem) nomes[nome] = vezes[nome] > 1 ? "V" + numero(proximo++) : "_";
  return nomes;
}

std::string escrever_termo(const Termo& t, const std::map<std::string, std::string>& nomes,
                           const std::map<std::string, std::string>& variaveis) {
  const std::string& nome = nomes.at(t.categoria);
  if (t.argumentos.empty()) return atomo(nome);
  // Functional notation: the name right before "(" is never read as an operator.
  std::string texto = atomo(nome);
  if (texto.front() == '(') texto = texto.substr(1, texto.size() - 2);
  texto += '(';
  for (size_t i = 0; i < t.argumentos.size(); ++i) {
    const Argumento& a = t.argumentos[i];
    if (i > 0) texto += ", ";
    if (a.variavel) texto += a.nome == "_" ? "_" : variaveis.at(a.nome);
    else texto += a.numero ? a.nome : atomo(a.nome);
  }
  return texto + ')';
}

// Name//Arity, as the declarations take it.
std::string indicador(const Nao_terminal& nt, const std::map<std::string, std::string>& nomes) {
  return atomo(nomes.at(nt.first)) + "//" + numero(static_cast<int>(nt.second));
}

// The items joined by commas, one per line after the first.
std::string lista(const std::vector<std::string>& itens) {
  std::string texto;
  for (size_t i = 0; i < itens.size(); ++i) texto += (i == 0 ? "" : ",\n   ") + itens[i];
  return texto;
}

}  // namespace

std::string exportar_prolog(const Armazem& armazem, Formalismo formalismo, const Grafias* grafias) {
  const Grafias sem_grafias;
  const Grafias& g = grafias ? *grafias : sem_grafias;
  // A name in a comment (UTF-8) as the user wrote it.
  auto escrito = [&g](const std::string& texto) { return utf8(grafar(g, cp1252(texto))); };
  std::vector<Clausula> clausulas;
  clausulas_das_regras(armazem, formalismo, clausulas);
  clausulas_do_lexico(armazem, formalismo, clausulas);

  // The nonterminals in order of first appearance, the start symbol first.
  std::vector<Nao_terminal> usados;
  auto usar = [&](const Termo& t) {
    Nao_terminal nt{t.categoria, t.argumentos.size()};
    if (std::find(usados.begin(), usados.end(), nt) == usados.end()) usados.push_back(nt);
  };
  std::optional<Termo> inicial;
  if (armazem.num_regras() > 0)
    inicial = termo_da_regra(armazem, formalismo, armazem.regras(1, 1));
  if (inicial) usar(*inicial);
  for (const auto& c : clausulas) {
    if (!c.comentario.empty()) continue;
    usar(c.cabeca);
    for (const auto& t : c.corpo) usar(t);
  }
  std::map<std::string, std::string> nomes = nomes_escritos(usados);

  std::string texto;
  texto += "% Gramática " + nome_formalismo(formalismo) + " exportada pelo Velcora como cláusulas DCG";
  texto += perfil_de(formalismo).argumentos ? ".\n" : " (só as categorias).\n";
  texto += "% frase(Palavras): Palavras é uma lista de palavras aceita pela gramática;\n";
  texto += "% com Palavras sem comprimento fixo, as frases vêm em ordem de tamanho.\n";
  texto += ":- module(gramatica, [frase/1]).\n";
  texto += ":- encoding(utf8).\n";
  for (const auto& [categoria, nome] : nomes)
    if (categoria != nome)
      texto += "% A categoria " + escrito(categoria) + " se chama " + nome + " aqui: o nome é do sistema Prolog.\n";
  // The clauses hold the names as the reader cut them; the comments say how
  // the grammar writes them.
  for (const Grafias::NomeGrafado& n : g.grafadas())
    texto += "% " + utf8(n.nome) + " é " + utf8(n.grafia) +
             " na gramática, sem os caracteres que o leitor descarta.\n";
  for (const std::string& aviso : avisos_de_grafias(g)) texto += "% " + aviso + ".\n";
  texto += "\n";

  if (!usados.empty()) {
    std::vector<std::string> indicadores;
    for (const auto& nt : usados) indicadores.push_back(indicador(nt, nomes));
    texto += ":- table " + lista(indicadores) + ".\n";
    texto += ":- discontiguous " + lista(indicadores) + ".\n";
    texto += "\n";
  }

  for (const auto& c : clausulas) {
    if (!c.comentario.empty()) {
      texto += "% " + escrito(c.comentario) + "\n";
      continue;
    }
    std::map<std::string, std::string> variaveis = nomes_das_variaveis(c);
    texto += escrever_termo(c.cabeca, nomes, variaveis) + " --> ";
    if (c.lexical) {
      texto += "[" + atomo(c.palavras.front()) + "]";
    } else if (c.corpo.empty()) {
      texto += "[]";
    } else {
      for (size_t i = 0; i < c.corpo.size(); ++i)
        texto += (i == 0 ? "" : ", ") + escrever_termo(c.corpo[i], nomes, variaveis);
    }
    texto += ".\n";
  }

  texto += "\n";
  if (!inicial) {
    texto += "% Sem símbolo inicial, a gramática não aceita nenhuma frase.\n";
    texto += "frase(_) :- fail.\n";
  } else {
    // The start symbol called directly, its arguments free, after length/2 of
    // the system: the grammar may define a length of its own.
    std::string chamada = atomo(nomes.at(inicial->categoria));
    if (chamada.front() == '(') chamada = chamada.substr(1, chamada.size() - 2);
    chamada += '(';
    for (size_t i = 0; i < inicial->argumentos.size(); ++i) chamada += "_, ";
    chamada += "Palavras, [])";
    texto += "frase(Palavras) :- system:length(Palavras, _), " + chamada + ".\n";
  }
  return texto;
}

void exportar_prolog(const fs::path& gramatica, Formalismo formalismo, const fs::path& destino) {
  recusar_saida_que_eh_a_gramatica(gramatica, destino);
  gravar_arquivo(destino, Sessao(FonteGramatica::arquivo(gramatica), formalismo).prolog());
}

}  // namespace velcora
