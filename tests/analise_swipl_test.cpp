// Generation against SWI-Prolog: for each DCG grammar, the sentences of 1 to
// 5 words that --gerar gives must be those that phrase/2 accepts on the
// same file (CR LF line ends, which both read), with every nonterminal tabled (so left recursion and cycles
// end) and every nonterminal used but never defined declared dynamic (so
// it fails, as it derives nothing here). A table of grammars with the
// known hard cases, then seeded random grammars within a time budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <sstream>

#include "analise/analise.h"
#include "analise/leitura.h"
#include "testing/dcg_aleatoria.h"
#include "testing/testing.h"

using namespace velcora;
using velcora::testing::PastaTemporaria;

namespace {

// Both sides must use this same bound: prolog() puts it in between(1,5,N), and velcora_gera passes
// it to gerar.
constexpr int kPalavras = 5;

struct Termo {
  std::string nome;
  int aridade;
  // Name and then arity, so that a set keeps a and a(x) as two predicates, as Prolog does.
  bool operator<(const Termo& o) const { return std::tie(nome, aridade) < std::tie(o.nome, o.aridade); }
};

// "np(N,G)" -> {np, 2}.
Termo termo(std::string t) {
  // The head cut before the arrow ends in a space, and body terms after a comma start with one;
  // without this, " np" and "np" would be two names.
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  size_t p = t.find('(');
  if (p == std::string::npos) return {t, 0};
  // Arity is the number of commas plus one, so arguments must be plain atoms or variables: a comma
  // inside a nested term would be counted too.
  return {t.substr(0, p), static_cast<int>(std::count(t.begin(), t.end(), ',')) + 1};
}

// Splits a rule body at its top-level commas: "det(N,G), n(N)." gives "det(N,G)" and " n(N)". The
// full stop is dropped, and termo() removes the leading space.
std::vector<std::string> termos_do_corpo(const std::string& corpo) {
  std::vector<std::string> r;
  std::string atual;
  int prof = 0;
  for (char c : corpo) {
    if (c == '(') ++prof;
    if (c == ')') --prof;
    // At depth above zero the comma separates arguments, so it falls to the branch below and stays
    // in the term.
    if (c == ',' && prof == 0) {
      r.push_back(atual);
      atual.clear();
    } else if (c != '.') {
      atual += c;
    }
  }
  // No comma follows the last term, so it is still pending when the loop ends.
  if (!atual.empty()) r.push_back(atual);
  return r;
}

// What phrase/2 accepts, one sentence a line, by length and then bytes.
std::string prolog(const std::string& gramatica, const std::filesystem::path& pasta) {
  std::set<Termo> definidos, usados;
  std::string inicio;
  std::istringstream linhas(gramatica);
  for (std::string linha; std::getline(linhas, linha);) {
    size_t seta = linha.find("-->");
    if (seta == std::string::npos) continue;
    Termo cabeca = termo(linha.substr(0, seta));
    definidos.insert(cabeca);
    std::string corpo = linha.substr(seta + 3);
    // A rule with a terminal list defines its head but names no nonterminal to collect, and it is
    // passed over when choosing the start symbol.
    if (corpo.find('[') != std::string::npos) continue;
    // The first rule without a terminal list gives the start symbol. Its arguments become
    // anonymous variables, so s(N) is queried as s(_) and each binding is accepted.
    if (inicio.empty()) {
      inicio = cabeca.nome;
      if (cabeca.aridade > 0) {
        inicio += "(_";
        for (int k = 1; k < cabeca.aridade; ++k) inicio += ",_";
        inicio += ")";
      }
    }
    for (const std::string& t : termos_do_corpo(corpo)) usados.insert(termo(t));
  }
  std::string pl = ":- style_check(-singleton).\n";
  // The DCG translation adds two list arguments, so np(N) is declared as np/3. The table
  // directives must come before the include that loads the clauses.
  for (const Termo& t : definidos) pl += ":- table " + t.nome + "/" + std::to_string(t.aridade + 2) + ".\n";
  // Calling an unknown predicate raises an error in Prolog and would end the query; a dynamic one
  // without clauses just fails.
  for (const Termo& t : usados)
    if (!definidos.count(t)) pl += ":- dynamic " + t.nome + "/" + std::to_string(t.aridade + 2) + ".\n";
  pl += ":- include('" + (pasta / "g.dcg").string() + "').\n";
  // length(L,N) builds a list of N unbound words, which phrase/2 fills in on backtracking. sort/2
  // removes duplicates, so an ambiguous sentence is printed once.
  pl += "main :- forall(between(1," + std::to_string(kPalavras) + ",N), (length(L,N), findall(L, phrase(" +
        (inicio.empty() ? "nada" : inicio) +
        ", L), Ls), sort(Ls, S), forall(member(X,S), (atomic_list_concat(X,' ',A), writeln(A))))).\n";
  velcora::testing::gravar(pasta / "g.dcg", velcora::testing::crlf(gramatica));
  velcora::testing::gravar(pasta / "principal.pl", pl);
  std::string comando = "swipl -q -g main -t halt '" + (pasta / "principal.pl").string() + "' > '" +
                        (pasta / "saida").string() + "' 2> '" + (pasta / "erros").string() + "'";
  // EXPECT, since ASSERT cannot be used in a function that returns a value. The error output is
  // shown when the exit status is not zero.
  EXPECT_EQ(std::system(comando.c_str()), 0) << velcora::testing::ler(pasta / "erros");
  std::vector<std::string> frases;
  std::istringstream saida(velcora::testing::ler(pasta / "saida"));
  for (std::string f; std::getline(saida, f);) frases.push_back(f);
  // Prolog prints each length in its own term order, so the lines are sorted again to match the
  // generated text: fewer spaces means fewer words, and "b" comes before "a a".
  std::sort(frases.begin(), frases.end(), [](const std::string& a, const std::string& b) {
    auto n = [](const std::string& s) { return std::count(s.begin(), s.end(), ' '); };
    return n(a) != n(b) ? n(a) < n(b) : a < b;
  });
  std::string r;
  for (const std::string& f : frases) r += f + "\n";
  return r;
}

// Writes the same bytes to g.dcg as prolog() does, so the two can share a folder and run in either
// order, which matters where both are arguments of one comparison.
std::string velcora_gera(const std::string& gramatica, const std::filesystem::path& pasta) {
  velcora::testing::gravar(pasta / "g.dcg", velcora::testing::crlf(gramatica));
  Armazem a = ler_gramatica_para_analise(pasta / "g.dcg", Formalismo::DCG);
  OpcoesAnalise todas;
  todas.limite = 0;
  return texto_geracao(gerar(a, Formalismo::DCG, kPalavras, todas));
}

// For each sentence, "sentence|bindings|count": the start symbol's distinct
// bindings with free arguments (sorted, variables written _A, _B, ...) as
// tabled Prolog answers them, and the number of proofs as plain Prolog
// finds them ("?" when it does not end within an inference budget: left
// recursion and cycles loop there).
std::string respostas_prolog(const std::string& gramatica, const std::vector<std::string>& frases,
                             const std::filesystem::path& pasta) {
  // The returned sentences are not needed, but the call must come before principal.pl is read back
  // below. Its output files are overwritten by the second run.
  prolog(gramatica, pasta);  // writes g.dcg and principal.pl (tabled)
  std::string inicio;
  {
    // The start symbol is chosen as in prolog(), so both queries ask about the same predicate.
    std::istringstream linhas(gramatica);
    for (std::string linha; std::getline(linhas, linha);) {
      size_t seta = linha.find("-->");
      if (seta == std::string::npos || linha.find('[') != std::string::npos) continue;
      Termo t = termo(linha.substr(0, seta));
      inicio = t.nome;
      if (t.aridade > 0) {
        inicio += "(_";
        for (int k = 1; k < t.aridade; ++k) inicio += ",_";
        inicio += ")";
      }
      break;
    }
  }
  std::string lista;
  // Turns "o gato" into [o,gato]. Words are written without quotes, so they must be valid Prolog
  // atoms as they stand.
  for (const std::string& f : frases) {
    std::string l;
    std::istringstream p(f);
    for (std::string w; p >> w;) l += (l.empty() ? "" : ",") + w;
    lista += (lista.empty() ? "[" : ",[") + l + "]";
  }
  // escrever names the variables A, B, ... and puts an underscore before each capital, so s(A,A)
  // is written s(_A,_A). main prints one line per sentence, in list order: with s(N) --> a(N),
  // a(N) and a(x) --> [p], "p p" gives "p p|s(x)|1". Bindings come from the tabled predicates,
  // where equal texts merge. The count comes from the untabled module, where each proof is a
  // separate solution; an error or a spent budget gives "?".
  std::string consulta =
      "escrever(T) :- copy_term(T, C), numbervars(C, 0, _), with_output_to(string(S), print(C)), "
      "split_string(S, \"\", \"\", _), string_codes(S, Cs), foldl([X,A0,A]>>(X >= 0'A, X =< 0'Z -> "
      "append(A0, [0'_, X], A) ; append(A0, [X], A)), Cs, [], Ds), string_codes(R, Ds), write(R).\n"
      "main :- forall(member(L, [" + lista + "]), (S = " + inicio + ", findall(S, phrase(S, L), Ss0), "
      "maplist([T,Y]>>(copy_term(T,Y)), Ss0, Ss1), "
      "findall(Txt, (member(T, Ss1), with_output_to(string(Txt), escrever(T))), Ts), sort(Ts, Ord), "
      "atomic_list_concat(L, ' ', F), atomic_list_concat(Ord, ';', B), "
      "format('~w|~w|', [F, B]), "
      "(catch(call_with_inference_limit(aggregate_all(count, sem_tabela:phrase(" + inicio + ", L), N), 200000, R), _, fail), "
      "R \\== inference_limit_exceeded -> writeln(N) ; writeln('?')))).\n";
  // The untabled copy lives in its own module.
  std::string sem = ":- module(sem_tabela, []).\n:- style_check(-singleton).\n";
  std::set<Termo> usados, definidos;
  std::istringstream linhas(gramatica);
  for (std::string linha; std::getline(linhas, linha);) {
    size_t seta = linha.find("-->");
    if (seta == std::string::npos) continue;
    definidos.insert(termo(linha.substr(0, seta)));
    if (linha.find('[') == std::string::npos)
      for (const std::string& t : termos_do_corpo(linha.substr(seta + 3))) usados.insert(termo(t));
  }
  // Predicates belong to a module, so the dynamic declarations made for the tabled copy do not
  // reach this one and are repeated.
  for (const Termo& t : usados)
    if (!definidos.count(t)) sem += ":- dynamic " + t.nome + "/" + std::to_string(t.aridade + 2) + ".\n";
  sem += ":- discontiguous " + std::string("true/0") + ".\n";
  sem += ":- include('" + (pasta / "g.dcg").string() + "').\n";
  velcora::testing::gravar(pasta / "sem_tabela.pl", sem);
  std::string principal = velcora::testing::ler(pasta / "principal.pl");
  // Keeps the directives and the include but cuts off the old main. Left in, its clause would run
  // first and print the sentence list instead of the answers.
  principal = principal.substr(0, principal.find("main :-"));
  velcora::testing::gravar(pasta / "respostas.pl", principal + ":- use_module('" + (pasta / "sem_tabela.pl").string() +
                                                        "').\n" + consulta);
  std::string comando = "swipl -q -g main -t halt '" + (pasta / "respostas.pl").string() + "' > '" +
                        (pasta / "saida").string() + "' 2> '" + (pasta / "erros").string() + "'";
  EXPECT_EQ(std::system(comando.c_str()), 0) << velcora::testing::ler(pasta / "erros");
  return velcora::testing::ler(pasta / "saida");
}

// The same from the analysis: the bindings of the start symbol and the
// count, "?" where plain Prolog does not end (the count is infinite, or
// left recursion), so that the two compare.
std::string respostas_velcora(const std::string& gramatica, const std::vector<std::string>& frases,
                              const std::string& contagens_prolog, const std::filesystem::path& pasta) {
  velcora::testing::gravar(pasta / "g.dcg", velcora::testing::crlf(gramatica));
  // One tree is enough here: the comparison reads the total and the start bindings, not the listed
  // trees.
  Analisador a(ler_gramatica_para_analise(pasta / "g.dcg", Formalismo::DCG), Formalismo::DCG, [] {
    OpcoesAnalise o;
    o.limite = 1;
    return o;
  }());
  std::istringstream linhas_prolog(contagens_prolog);
  std::string r;
  for (const std::string& f : frases) {
    std::string linha_prolog;
    // Lines are paired with sentences by position, so the order of frases must be the one given to
    // respostas_prolog. If the output is short, the line stays empty and the final comparison
    // fails.
    std::getline(linhas_prolog, linha_prolog);
    ResultadoAnalise x = a.analisar(dividir_frase(f));
    std::vector<std::string> ligacoes = x.ligacoes_inicio;
    // Prolog prints arguments without a space after the comma, so spaces are removed before
    // sorting. Duplicates are not merged, so a binding reported twice shows up as a difference.
    for (std::string& l : ligacoes) l.erase(std::remove(l.begin(), l.end(), ' '), l.end());
    std::sort(ligacoes.begin(), ligacoes.end());
    std::string b;
    for (const std::string& l : ligacoes) b += (b.empty() ? "" : ";") + l;
    // Only the "?" is taken from Prolog's line. Where it gives a number, the analysis writes its
    // own total, and the two must agree.
    const bool prolog_contou = !linha_prolog.empty() && linha_prolog.back() != '?';
    r += f + "|" + b + "|" + (prolog_contou ? x.total.texto() : "?") + "\n";
  }
  return r;
}

// The name labels a failure in the trace; the grammar is the text given to both sides.
struct Caso {
  const char* nome;
  const char* gramatica;
};

// The helpers above read line by line, so each clause needs a line of its own. Example: in
// variaveis_ligadas_entre_si, p(X,X) against p(a,Y) binds Y to a, so q(a) applies and "v" is the
// one sentence.
const Caso kCasos[] = {
    {"recursao_a_esquerda",
     "s --> np, vp.\nnp --> np, pp.\nnp --> n.\npp --> p, np.\nvp --> v.\nn --> [joao].\nn --> [maria].\n"
     "p --> [de].\nv --> [corre].\n"},
    {"ciclo", "s --> a.\na --> a.\na --> b, b.\nb --> [x].\nb --> [y].\n"},
    {"ambiguidade", "s --> s, s.\ns --> [a].\ns --> [b].\n"},
    {"variaveis_partilhadas",
     "s --> np(N), vp(N).\nnp(N) --> det(N), n(N).\nvp(N) --> v(N).\ndet(sg) --> [o].\ndet(pl) --> [os].\n"
     "det(_) --> [um].\nn(sg) --> [gato].\nn(pl) --> [gatos].\nv(sg) --> [dorme].\nv(pl) --> [dormem].\n"},
    {"constantes_em_conflito", "s --> a(x), b(x).\ns --> a(y), b(Y).\na(x) --> [p].\na(y) --> [q].\nb(y) --> [r].\n"},
    {"linguagem_vazia", "s --> s, a.\na --> [x].\n"},
    {"regras_inalcancaveis", "s --> a.\na --> [x].\nz --> b.\nb --> [y].\n"},
    {"categoria_sem_definicao", "s --> a, c.\ns --> a.\na --> [x].\n"},
    {"variaveis_ligadas_entre_si", "s --> p(X,X).\np(a,Y) --> q(Y).\nq(b) --> [w].\nq(a) --> [v].\n"},
    {"aridades_distintas", "s --> a.\ns --> a(x), a.\na --> [p].\na(x) --> [q].\n"},
    {"variavel_anonima", "s --> a(_, _).\na(x, y) --> [p].\na(z, z) --> [q].\n"},
    {"ciclo_que_muda_argumentos", "s --> a(x).\na(x) --> a(y).\na(y) --> [w].\na(X) --> a(X).\na(z) --> b.\nb --> [v].\n"},
    {"inicio_com_argumentos", "s(N) --> a(N), a(N).\na(x) --> [p].\na(y) --> [q].\n"},
    {"ciclo_unitario_que_muda_argumentos", "s --> a(X, Y), b(Y).\na(P, y) --> a(P, Q).\na(z, z) --> [w].\nb(y) --> [v].\n"},
    {"ambiguidade_sem_recursao_a_esquerda",
     "s(A) --> x(A), s(A).\ns(A) --> x(A).\ns(B) --> y(A), y(A), s(B).\ns(A) --> y(A), y(A).\nx(a) --> [p].\n"
     "x(b) --> [p].\ny(a) --> [p].\ny(_) --> [p].\n"},
};

}  // namespace

TEST(AnaliseSwipl, TabelaDeGramaticas) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    // EXPECT lets the remaining grammars run after a mismatch, each in a new folder.
    EXPECT_EQ(velcora_gera(c.gramatica, pasta.caminho()), prolog(c.gramatica, pasta.caminho())) << c.gramatica;
  }
}

// Start-symbol bindings and counts on every sentence of up to kPalavras
// words, random grammars with unit rules that change arguments among them:
// the bindings against tabled Prolog, the counts against plain Prolog
// wherever it ends.
TEST(AnaliseSwipl, LigacoesEContagensAleatorias) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(40);
  int feitas = 0;
  std::vector<std::string> tabela;
  for (const Caso& c : kCasos) tabela.push_back(c.gramatica);
  // The table goes first, then random grammars until 40 are done or time runs out. With 15 table
  // entries, the first random one has k = 15 and seed 34, so a failure can be repeated.
  for (size_t k = 0; (k < tabela.size() || feitas < 40) && std::chrono::steady_clock::now() < fim; ++k, ++feitas) {
    std::string g = k < tabela.size() ? tabela[k] : velcora::testing::dcg_aleatoria(19 + static_cast<unsigned>(k)).clausulas;
    SCOPED_TRACE(g);
    PastaTemporaria pasta;
    std::vector<std::string> frases;
    std::istringstream geradas(velcora_gera(g, pasta.caminho()));
    for (std::string f; std::getline(geradas, f);) frases.push_back(f);
    // An empty language, as in linguagem_vazia, leaves nothing to ask. The grammar still counts in
    // feitas, since the loop header increments it.
    if (frases.empty()) continue;
    // Bounds the time for one grammar, as each sentence may use the whole inference budget. The
    // list runs by length, so the shortest sentences are kept.
    if (frases.size() > 30) frases.resize(30);
    // Prolog must answer first, because respostas_velcora needs its lines to know which counts to
    // replace by "?".
    std::string p = respostas_prolog(g, frases, pasta.caminho());
    ASSERT_EQ(respostas_velcora(g, frases, p, pasta.caminho()), p);
  }
  // Fails the test if the deadline passed before enough grammars were tried, instead of letting it
  // pass on very few.
  EXPECT_GE(feitas, 10);
}

TEST(AnaliseSwipl, GramaticasAleatorias) {
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int feitas = 0;
  for (; feitas < 60 && std::chrono::steady_clock::now() < fim; ++feitas) {
    // Seeds 1000 to 1059, apart from the range used by the test above, so the two tests draw on
    // different seeds.
    std::string g = velcora::testing::dcg_aleatoria(1000 + static_cast<unsigned>(feitas)).clausulas;
    SCOPED_TRACE(g);
    PastaTemporaria pasta;
    ASSERT_EQ(velcora_gera(g, pasta.caminho()), prolog(g, pasta.caminho()));
  }
  // A lower floor than in the test above, as this one has half the time.
  EXPECT_GE(feitas, 5);
}
