// LFG f-structures: shared substructures solved once and written once with
// a tag, the chain whose copies used to double with every rule, an atom
// that cannot take attributes in either order, and the solver compared with
// a plain one on random derivations, also when a search undoes nodes, and
// the search that cuts refused parts compared with solving every tree.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <set>

#include "analise/analise.h"
#include "analise/carta.h"
#include "analise/enumeracao.h"
#include "analise/gramatica.h"
#include "analise/leitura.h"
#include "analise/lfg.h"
#include "analise/tabelas.h"
#include "testing/lfg_referencia.h"
#include "testing/testing.h"

using namespace velcora;
using namespace velcora::analise_interna;
using velcora::testing::PastaTemporaria;

namespace {

Armazem ler(const std::string& texto_utf8) {
  PastaTemporaria pasta;
  velcora::testing::gravar(pasta / "g.lfg", velcora::testing::crlf(texto_utf8));
  return ler_gramatica_para_analise(pasta / "g.lfg", Formalismo::LFG);
}

// x1 --> x2<(i A)=!,(i B)=!> ... xn --> xn+1<...>, a: xn+1: the root's A and
// B are one structure, whose A and B are one structure, and so on.
std::string cadeia(int n) {
  std::string g;
  for (int k = 1; k <= n; ++k)
    g += "x" + std::to_string(k) + " --> x" + std::to_string(k + 1) + "<(i A)=!,(i B)=!>\n";
  return g + "a: x" + std::to_string(n + 1) + "\n";
}

// The tree's f-structure indices in preorder.
std::vector<int> indices(const NoArvore& a) {
  std::vector<int> r{a.estrutura_f};
  for (const NoArvore& f : a.filhos)
    for (int k : indices(f)) r.push_back(k);
  return r;
}

const char* const kControle =
    "S --> NP<(i Suj)=!> VP<i=!>\n"
    "VP --> V VP2<(i Xcomp)=!>\n"
    "VP2 --> V2\n"
    "ela: NP, (i Pred)='ela'\n"
    "quer: V, (i Pred)='querer<(i Suj)(i Xcomp)>'\n"
    "  (i Xcomp Suj)=(i Suj)\n"
    "tenta: V, (i Pred)='tentar<(i Suj)(i Xcomp)>'\n"
    "correr: V2, (i Pred)='correr<(i Suj)>'\n";

}  // namespace

// The chain took seconds and hundreds of megabytes at 20 rules and doubled
// with each rule; shared, it is one structure per rule and one line per rule.
TEST(LfgCompartilhada, CadeiaDeRegrasLinearComEstruturaUnica) {
  for (int n : {20, 40}) {
    SCOPED_TRACE(n);
    Armazem g = ler(cadeia(n));
    auto inicio = std::chrono::steady_clock::now();
    ResultadoAnalise r = Analisador(g, Formalismo::LFG).analisar({"a"});
    std::string texto = texto_analise(r), json = json_analise(r);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_LT(ms, 1000.0);
    ASSERT_EQ(r.total, 1u);
    const EstruturasF& e = r.analises[0].estrutura_f;
    ASSERT_EQ(e.estruturas.size(), static_cast<size_t>(n + 1));
    for (int k = 0; k < n; ++k) {
      ASSERT_EQ(e.estruturas[k].tracos.size(), 2u);
      EXPECT_EQ(e.estruturas[k].valor("A")->estrutura, k + 1);
      EXPECT_EQ(e.estruturas[k].valor("B")->estrutura, k + 1);
    }
    EXPECT_TRUE(e.estruturas[n].tracos.empty());
    // Node x_k maps to structure k - 1; the leaf shares the last one.
    std::vector<int> esperados;
    for (int k = 0; k <= n; ++k) esperados.push_back(k);
    EXPECT_EQ(indices(r.analises[0].arvore), esperados);
    // One line per structure: each written once, then named by its tag.
    std::string matriz = texto_estrutura_f(e);
    EXPECT_EQ(std::count(matriz.begin(), matriz.end(), '\n'), n + 1);
    EXPECT_NE(matriz.find("B [" + std::to_string(n + 1) + "] ]"), std::string::npos);
    // In the JSON too: A holds structure k + 1 in full, B only its tag.
    nlohmann::json f = nlohmann::json::parse(json)["analises"][0]["estrutura_f"];
    for (int k = 1; k <= n; ++k) {
      ASSERT_EQ(f["B"], nlohmann::json({{"#", k + 1}}));
      f = f["A"];
      ASSERT_EQ(f["#"], k + 1);
    }
    EXPECT_EQ(f, nlohmann::json({{"#", n + 1}}));
  }
  EXPECT_EQ(texto_estrutura_f(analisar(ler(cadeia(3)), Formalismo::LFG, {"a"}).analises[0].estrutura_f),
            "[ A [2] [ A [3] [ A [4] [ ]\n"
            "                  B [4] ]\n"
            "          B [3] ]\n"
            "  B [2] ]\n");
}

// An atomic value has no attributes: a path through an atom or a semantic
// form is a clash, whichever equation comes first, also when the atom is
// reached through a shared structure.
TEST(LfgCompartilhada, AtomoNaoTemAtributosEmQualquerOrdem) {
  struct Caso {
    const char* lexico;
    const char* frase;
    const char* motivo;
  } casos[] = {
      {"x: p, (i Num)=sg\ny: q, (i Num Val)=v\n", "x y", "conflito em Num: sg e [...]"},
      {"x: p, (i Num)=sg\ny: q, (i Num Val)=v\n", "y x", "conflito em Num: [...] e sg"},
      {"x: p, (i Pred)='ela'\ny: q, (i Pred Num)=sg\n", "x y", "conflito em Pred: 'ela' e [...]"},
      {"x: p, (i Pred)='ela'\ny: q, (i Pred Num)=sg\n", "y x", "conflito em Pred: [...] e 'ela'"},
      {"x: p, (i Num)=(i Agr)\n  (i Agr Val)=v\ny: q, (i Num)=sg\n", "x y", "conflito em Num: [...] e sg"},
      {"x: p, (i Num)=(i Agr)\n  (i Agr Val)=v\ny: q, (i Num)=sg\n", "y x", "conflito em Agr: sg e [...]"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.lexico) + c.frase);
    ResultadoAnalise r = analisar(ler(std::string("s --> p q\ns --> q p\n") + c.lexico), Formalismo::LFG, dividir_frase(c.frase));
    EXPECT_EQ(r.total, 0u);
    EXPECT_EQ(r.posicao_falha, -1);
    EXPECT_EQ(r.motivo, c.motivo);
  }
  // The sentence's own f-structure is a structure: it cannot be an atom.
  ResultadoAnalise r = analisar(ler("s --> p\nx: p, i=sg\n"), Formalismo::LFG, {"x"});
  EXPECT_EQ(r.total, 0u);
  EXPECT_EQ(r.motivo, "conflito em i: [...] e sg");
}

// Functional control: the subject of the complement is the subject, one
// structure written once; completeness sees it through the sharing, and a
// verb without the control equation leaves the complement incomplete. The
// tree's nodes name their structures.
TEST(LfgCompartilhada, ControleEscritoUmaVezEmTextoEJson) {
  Analisador a(ler(kControle), Formalismo::LFG);
  ResultadoAnalise r = a.analisar(dividir_frase("ela quer correr"));
  ASSERT_EQ(r.total, 1u);
  EXPECT_EQ(texto_estrutura_f(r.analises[0].estrutura_f),
            "[ Suj   [2] [ Pred 'ela' ]\n"
            "  Pred  'querer<Suj,Xcomp>'\n"
            "  Xcomp [ Suj  [2]\n"
            "          Pred 'correr<Suj>' ] ]\n");
  EXPECT_EQ(indices(r.analises[0].arvore), (std::vector<int>{0, 1, 0, 0, 2, 2}));
  nlohmann::json j = nlohmann::json::parse(json_analise(r));
  EXPECT_EQ(j["analises"][0]["estrutura_f"], nlohmann::json::parse(R"({
      "Pred": "'querer<Suj,Xcomp>'",
      "Suj": {"#": 2, "Pred": "'ela'"},
      "Xcomp": {"Pred": "'correr<Suj>'", "Suj": {"#": 2}}})"));

  r = a.analisar(dividir_frase("ela tenta correr"));
  EXPECT_EQ(r.total, 0u);
  EXPECT_EQ(r.motivo, "incompleta: falta Suj");

  // Without sharing nothing is tagged, in the text or in the JSON.
  r = analisar(ler("S --> NP<(i Suj)=!> V\nela: NP, (i Pred)='ela'\ncorre: V, (i Pred)='correr<(i Suj)>'\n"),
               Formalismo::LFG, dividir_frase("ela corre"));
  ASSERT_EQ(r.total, 1u);
  EXPECT_EQ(texto_estrutura_f(r.analises[0].estrutura_f),
            "[ Suj  [ Pred 'ela' ]\n"
            "  Pred 'correr<Suj>' ]\n");
  EXPECT_EQ(nlohmann::json::parse(json_analise(r))["analises"][0]["estrutura_f"],
            nlohmann::json::parse(R"({"Pred": "'correr<Suj>'", "Suj": {"Pred": "'ela'"}})"));

  // A structure that contains itself is written with its tag inside.
  r = analisar(ler("s --> p\nx: p, (i Eu)=i\n"), Formalismo::LFG, {"x"});
  ASSERT_EQ(r.total, 1u);
  EXPECT_EQ(texto_estrutura_f(r.analises[0].estrutura_f), "[1] [ Eu [1] ]\n");
  EXPECT_EQ(nlohmann::json::parse(json_analise(r))["analises"][0]["estrutura_f"],
            nlohmann::json::parse(R"({"#": 1, "Eu": {"#": 1}})"));
}

namespace {

const char* const kConcordancia =
    "S --> NP<(i Suj)=!> VP<i=!>\n"
    "VP --> V\n"
    "VP --> V NP<(i Obj)=!>\n"
    "NP --> Det N\n"
    "NP --> Pron\n"
    "NP --> Pron<(! Caso)=obl>\n"
    "o: Det, (i Num)=sg\n"
    "os: Det, (i Num)=pl\n"
    "menino: N, (i Num)=sg\n"
    "  (i Pred)='menino'\n"
    "meninos: N, (i Num)=pl\n"
    "  (i Pred)='menino'\n"
    "caiu: V, (i Suj Num)=sg\n"
    "  (i Pred)='cair<(i Suj)>'\n"
    "viu: V, (i Pred)='ver<(i Suj)(i Obj)>'\n"
    "ela: Pron, (i Num)=sg\n"
    "  (i Pred)='ela'\n"
    "  (i Caso)=reto\n";

// The structure that a path of attributes reaches from the root.
int estrutura_em(const EstruturasF& e, const std::vector<std::string>& caminho) {
  int k = 0;
  for (const std::string& a : caminho) k = e.estruturas[static_cast<size_t>(k)].valor(a)->estrutura;
  return k;
}

}  // namespace

// A refused sentence keeps the tree that got furthest, its f-structures as
// far as they were built with the nodes numbered, and the attribute at
// fault: the one whose values clash, the function missing where a Pred
// governs it, the function that no Pred governs; the text marks its line.
TEST(LfgRecusa, ArvoreQueMaisAvancouEAtributoEmFalta) {
  struct Caso {
    const char* frase;
    const char* motivo;
    const char* arvore;
    RecusaLFG::Falta falta;
    std::vector<std::string> caminho;  // from the root to the structure at fault
    const char* atributo;
    const char* linha;  // the marked line of the text, as written
  } casos[] = {
      {"os meninos caiu", "conflito em Num: pl e sg", "(S (NP (Det os) (N meninos)) (VP (V caiu)))",
       RecusaLFG::Falta::conflito, {"Suj"}, "Num", "[ Suj [ Num  pl  <- conflito"},
      {"o meninos caiu", "conflito em Num: sg e pl", "(S (NP (Det o) (N meninos)) (VP (V caiu)))",
       RecusaLFG::Falta::conflito, {"Suj"}, "Num", "[ Suj [ Num sg ] ]  <- conflito"},
      {"ela viu", "incompleta: falta Obj", "(S (NP (Pron ela)) (VP (V viu)))", RecusaLFG::Falta::incompleta, {},
       "Obj", "  Obj  — ]  <- falta"},
      {"ela caiu o menino", "incoerente: Obj", "(S (NP (Pron ela)) (VP (V caiu) (NP (Det o) (N menino))))",
       RecusaLFG::Falta::incoerente, {}, "Obj", "  Obj  [ Num  sg  <- incoerente"},
  };
  Analisador a(ler(kConcordancia), Formalismo::LFG);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.frase);
    ResultadoAnalise r = a.analisar(dividir_frase(c.frase));
    ASSERT_EQ(r.desfecho, Desfecho::nenhuma);
    EXPECT_EQ(r.motivo, c.motivo);
    ASSERT_TRUE(r.recusa);
    const RecusaLFG& x = *r.recusa;
    EXPECT_EQ(texto_arvore(x.analise.arvore), c.arvore);
    EXPECT_EQ(x.falta, c.falta);
    EXPECT_EQ(x.estrutura_em_falta, estrutura_em(x.analise.estrutura_f, c.caminho));
    EXPECT_EQ(x.atributo_em_falta, c.atributo);
    // The root and the subject's node are numbered as in an analysis.
    EXPECT_EQ(x.analise.arvore.estrutura_f, 0);
    EXPECT_EQ(x.analise.arvore.filhos[0].estrutura_f, estrutura_em(x.analise.estrutura_f, {"Suj"}));
    const std::string texto = texto_analise(r);
    EXPECT_EQ(texto.rfind(std::string("nenhuma análise: ") + c.motivo + "\n", 0), 0u) << texto;
    EXPECT_NE(texto.find("\n" + std::string(c.linha) + "\n"), std::string::npos) << texto;
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '<'), 1 + (c.falta == RecusaLFG::Falta::conflito ? 0 : 1)) << texto;

    nlohmann::json j = nlohmann::json::parse(json_analise(r));
    EXPECT_EQ(j["falha"]["motivo"], c.motivo);  // as before
    const nlohmann::json& recusa = j["recusa"];
    EXPECT_EQ(recusa["texto"], c.arvore);
    EXPECT_EQ(recusa["atributo_em_falta"], c.atributo);
    nlohmann::json f = recusa["estrutura_f"];
    for (const std::string& passo : c.caminho) f = f[passo];
    EXPECT_EQ(f["#"], recusa["estrutura_em_falta"]);
    EXPECT_TRUE(f.contains(c.atributo));
  }
  // Accepted sentences carry no refusal, nor does a sentence the rules stop.
  EXPECT_FALSE(a.analisar(dividir_frase("ela caiu")).recusa);
  EXPECT_FALSE(a.analisar(dividir_frase("caiu ela")).recusa);
}

// Among refused trees: one refused whole (incomplete) before any clash,
// and among clashes the one met after more nodes; the reason given is the
// chosen tree's, whichever tree comes first.
TEST(LfgRecusa, EscolheAArvoreQueMaisAvancou) {
  const std::string base =
      "s --> x<(! F)=b> y\n"
      "s --> z y\n"
      "w: x, (i F)=a\n"
      "w: z, (i G)=d\n"
      "v: y, (i G)=c\n";
  ResultadoAnalise r = analisar(ler(base), Formalismo::LFG, dividir_frase("w v"));
  ASSERT_TRUE(r.recusa);
  EXPECT_EQ(texto_arvore(r.recusa->analise.arvore), "(s (z w) (y v))");
  EXPECT_EQ(r.motivo, "conflito em G: d e c");
  EXPECT_EQ(r.recusa->atributo_em_falta, "G");
  EXPECT_EQ(r.recusa->estrutura_em_falta, 0);

  r = analisar(ler(base + "s --> u y\nw: u, (i Pred)='p<(i Obj)>'\n"), Formalismo::LFG, dividir_frase("w v"));
  ASSERT_TRUE(r.recusa);
  EXPECT_EQ(texto_arvore(r.recusa->analise.arvore), "(s (u w) (y v))");
  EXPECT_EQ(r.motivo, "incompleta: falta Obj");
  EXPECT_EQ(r.recusa->falta, RecusaLFG::Falta::incompleta);
}

// A clash in a structure that no path from the root reaches is written
// apart, marked, in the text and in the JSON.
TEST(LfgRecusa, EstruturaForaDaRaiz) {
  ResultadoAnalise r = analisar(ler("s --> p<(! K)=u> q\nw: p, (i K)=v\nx: q\n"), Formalismo::LFG, dividir_frase("w x"));
  ASSERT_TRUE(r.recusa);
  EXPECT_EQ(r.motivo, "conflito em K: u e v");
  EXPECT_EQ(r.recusa->estrutura_em_falta, 1);
  const std::string texto = texto_analise(r);
  EXPECT_NE(texto.find("[ ]\nEstrutura [2], que a da frase não alcança:\n[ K u ]  <- conflito\n"), std::string::npos)
      << texto;
  nlohmann::json j = nlohmann::json::parse(json_analise(r));
  EXPECT_EQ(j["recusa"]["estrutura_da_falta"], nlohmann::json::parse(R"({"#": 2, "K": "u"})"));
}

namespace {

// Random derivations over rules and entries made for them, with schemas
// over a few attributes, two atoms, semantic forms and paths of up to two
// steps, so that sharing, cycles, clashes, incomplete and incoherent
// structures all occur.
class Aleatoria {
 public:
  explicit Aleatoria(unsigned semente) : rng_(semente) { g_.formalismo = Formalismo::LFG; }

  Gramatica& gramatica() { return g_; }

  std::vector<NoDerivacao> derivacao() {
    std::vector<NoDerivacao> d;
    no(d, -1, 0, 0);
    for (const Regra& r : g_.regras)
      for (const auto& es : r.esquemas) anotar(es);
    for (const Entrada& e : g_.entradas) anotar(e.esquemas);
    return d;
  }

  // A new entry for leaf k, so the same tree can be solved with other words.
  void trocar_entrada(std::vector<NoDerivacao>& d, size_t k) {
    d[k].entrada = entrada();
    anotar(g_.entradas.back().esquemas);
  }

 private:
  int n(int k) { return std::uniform_int_distribution<int>(0, k - 1)(rng_); }

  Designador designador(int max_passos) {
    static const char* const kAtributos[] = {"A", "B", "Suj", "Obj"};
    Designador d;
    d.mae = n(2) == 0;
    int passos = n(max_passos + 1);
    for (int k = 0; k < passos; ++k) d.caminho.push_back(kAtributos[n(4)]);
    return d;
  }

  EsquemaLFG esquema() {
    EsquemaLFG e;
    e.esquerda = designador(2);
    int tipo = n(10);
    if (tipo < 4) {
      e.direita_designador = true;
      e.direita = designador(2);
    } else if (tipo < 8) {
      if (e.esquerda.caminho.empty()) e.esquerda.caminho.push_back("A");
      e.valor = n(2) ? "x" : "y";
    } else {
      e.esquerda.caminho.push_back("Pred");
      e.forma_semantica = true;
      e.valor = "p" + std::to_string(n(3));
      if (n(2)) e.governadas.push_back("Suj");
      if (n(3) == 0) e.governadas.push_back("Obj");
    }
    return e;
  }

  std::vector<EsquemaLFG> esquemas(int max) {
    std::vector<EsquemaLFG> es;
    for (int k = n(max + 1); k > 0; --k) es.push_back(esquema());
    return es;
  }

  int entrada() {
    Entrada e;
    e.esquemas = esquemas(2);
    g_.entradas.push_back(e);
    return static_cast<int>(g_.entradas.size()) - 1;
  }

  void no(std::vector<NoDerivacao>& d, int pai, int slot, int profundidade) {
    NoDerivacao x;
    x.pai = pai;
    x.slot = slot;
    const int k = static_cast<int>(d.size());
    d.push_back(x);
    if (profundidade >= 3 || n(3) == 0) {
      d[k].entrada = entrada();
      return;
    }
    Regra r;
    const int m = 1 + n(3);
    r.corpo.assign(static_cast<size_t>(m), 0);
    r.esquemas.emplace_back();
    r.sem_esquema.push_back(true);
    for (int t = 1; t <= m; ++t) {
      bool sem = n(10) < 3;
      r.sem_esquema.push_back(sem);
      r.esquemas.push_back(sem ? std::vector<EsquemaLFG>{} : esquemas(2));
    }
    g_.regras.push_back(std::move(r));
    d[k].regra = static_cast<int>(g_.regras.size()) - 1;
    for (int t = 1; t <= m; ++t) no(d, k, t, profundidade + 1);
  }

  void anotar(const std::vector<EsquemaLFG>& es) {
    for (const EsquemaLFG& e : es)
      for (const std::string& f : e.governadas) g_.governaveis.insert(f);
  }

  std::mt19937 rng_;
  Gramatica g_;
};

// The solver's answer against the plain one's: the same verdict, the same
// kind of fault, each node's f-structure the same up to attribute order,
// and two nodes sharing one structure in one exactly when in the other.
void comparar(const SolucaoLFG& s, const velcora::testing::SolucaoLfgReferencia& ref, size_t nos) {
  ASSERT_EQ(s.aceita, ref.aceita) << s.motivo << " / " << ref.falha;
  if (!s.aceita) {
    EXPECT_EQ(s.motivo.substr(0, s.motivo.find_first_of(" :")), ref.falha) << s.motivo;
    return;
  }
  ASSERT_EQ(s.estrutura_de_no.size(), nos);
  for (size_t k = 0; k < nos; ++k) {
    int i = s.estrutura_de_no[k];
    EXPECT_EQ(i < 0 ? std::string("atomo") : velcora::testing::canonica_f(s.estrutura, i), ref.por_no[k]) << "node " << k;
    for (size_t l = 0; l < k; ++l)
      EXPECT_EQ(i >= 0 && i == s.estrutura_de_no[l], ref.grupo[k] >= 0 && ref.grupo[k] == ref.grupo[l]) << k << "," << l;
  }
}

}  // namespace

// Random derivations: the same answers as the plain solver; the kinds of
// answer all occur, so the comparison covers each.
TEST(LfgReferencia, DerivacoesAleatoriasIguaisAoResolvedorSimples) {
  std::map<std::string, int> vistos;
  for (unsigned semente = 1; semente <= 3000; ++semente) {
    SCOPED_TRACE(semente);
    Aleatoria a(semente);
    std::vector<NoDerivacao> d = a.derivacao();
    SolucaoLFG s = resolver_lfg(a.gramatica(), d);
    velcora::testing::SolucaoLfgReferencia ref = velcora::testing::resolver_lfg_referencia(a.gramatica(), d);
    comparar(s, ref, d.size());
    std::vector<int> referencias(s.estrutura.estruturas.size() + 1, 0);
    for (const EstruturaF& e : s.estrutura.estruturas)
      for (const TracoF& t : e.tracos)
        if (t.valor.tipo == ValorF::Tipo::estrutura) ++referencias[static_cast<size_t>(t.valor.estrutura)];
    bool compartilha = referencias[0] > 0 || *std::max_element(referencias.begin(), referencias.end()) > 1;
    ++vistos[s.aceita ? (compartilha ? "compartilhada" : "aceita") : ref.falha];
    if (::testing::Test::HasFailure()) break;
  }
  for (const char* tipo : {"aceita", "compartilhada", "conflito", "incompleta", "incoerente"}) EXPECT_GE(vistos[tipo], 30) << tipo;
}

// As a search uses it: a prefix entered, a mark, several continuations
// entered (clashing or not) and undone, each time back to the very state of
// the mark, then one more; the answer is that of this last derivation
// solved afresh.
TEST(LfgReferencia, DesfazerVoltaAoEstadoDaMarca) {
  int comparadas = 0;
  for (unsigned semente = 1; semente <= 2000; ++semente) {
    SCOPED_TRACE(semente);
    Aleatoria a(semente);
    std::vector<NoDerivacao> d = a.derivacao();
    const size_t m = 1 + semente % d.size();
    std::vector<std::vector<NoDerivacao>> continuacoes(4, d);
    for (auto& c : continuacoes)
      for (size_t k = m; k < d.size(); ++k)
        if (d[k].entrada >= 0) a.trocar_entrada(c, k);
    const Gramatica& g = a.gramatica();

    ResolvedorLFG r(g);
    bool prefixo = true;
    for (size_t k = 0; k < m && prefixo; ++k) prefixo = r.entrar(d, static_cast<int>(k));
    if (!prefixo) continue;
    ResolvedorLFG::Marca marca = r.marca();
    SolucaoLFG na_marca, depois;
    r.exportar(static_cast<int>(m), na_marca.estrutura, na_marca.estrutura_de_no);
    for (size_t c = 0; c + 1 < continuacoes.size(); ++c) {
      for (size_t k = m; k < d.size() && r.entrar(continuacoes[c], static_cast<int>(k)); ++k) {
      }
      r.desfazer(marca);
      r.exportar(static_cast<int>(m), depois.estrutura, depois.estrutura_de_no);
      ASSERT_EQ(depois.estrutura_de_no, na_marca.estrutura_de_no);
      for (size_t k = 0; k < m; ++k) {
        if (depois.estrutura_de_no[k] < 0) continue;
        ASSERT_EQ(velcora::testing::canonica_f(depois.estrutura, depois.estrutura_de_no[k]),
                  velcora::testing::canonica_f(na_marca.estrutura, na_marca.estrutura_de_no[k]));
      }
    }
    const std::vector<NoDerivacao>& outra = continuacoes.back();
    bool ok = true;
    for (size_t k = m; k < outra.size() && ok; ++k) ok = r.entrar(outra, static_cast<int>(k));
    ok = ok && r.verificar();
    SolucaoLFG nova = resolver_lfg(g, outra);
    ASSERT_EQ(ok, nova.aceita);
    if (!ok) {
      EXPECT_EQ(r.motivo(), nova.motivo);
      continue;
    }
    SolucaoLFG desfeita;
    desfeita.aceita = true;
    r.exportar(static_cast<int>(outra.size()), desfeita.estrutura, desfeita.estrutura_de_no);
    comparar(desfeita, velcora::testing::resolver_lfg_referencia(g, outra), outra.size());
    ++comparadas;
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GE(comparadas, 100);
}

namespace {

// Random LFG grammars as text: three phrase categories (unit cycles among
// them make forests with infinitely many trees), two word categories, terms
// and entries with schemas over a few attributes, atoms, semantic forms
// and paths, so that clashes met early and late, incomplete and incoherent
// structures, sharing and ambiguity all occur.
class GramaticaLfgAleatoria {
 public:
  explicit GramaticaLfgAleatoria(unsigned semente) : rng_(semente) {}

  std::string texto() {
    static const char* const kCategorias[] = {"s", "x", "y", "p", "q"};
    std::string g;
    const int regras = 2 + n(4);
    for (int r = 0; r < regras; ++r) {
      g += r == 0 ? "s" : kCategorias[n(3)];
      g += " -->";
      for (int t = 1 + n(3); t > 0; --t) {
        g += std::string(" ") + kCategorias[n(5)];
        if (n(10) < 6) {
          g += "<" + esquema(true);
          if (n(3) == 0) g += "," + esquema(true);
          g += ">";
        }
      }
      g += "\n";
    }
    for (int e = 0; e < 5; ++e) {
      g += "w" + std::to_string(n(3)) + ": " + kCategorias[1 + n(4)];
      for (int k = n(3); k > 0; --k) g += (k == 1 ? ", " : "") + esquema(false) + (k > 1 ? "\n  " : "");
      g += "\n";
    }
    return g;
  }

 private:
  int n(int k) { return std::uniform_int_distribution<int>(0, k - 1)(rng_); }

  std::string designador(bool termo, int min_passos) {
    static const char* const kAtributos[] = {"A", "B", "Suj", "Obj"};
    std::string d = termo && n(2) ? "!" : "i";
    const int passos = min_passos + n(3 - min_passos);
    if (passos == 0) return d;
    d = "(" + d;
    for (int k = 0; k < passos; ++k) d += std::string(" ") + kAtributos[n(4)];
    return d + ")";
  }

  std::string esquema(bool termo) {
    const int tipo = n(10);
    if (tipo < 4) return designador(termo, 0) + "=" + designador(termo, 0);
    if (tipo < 8) return designador(termo, 1) + "=" + (n(2) ? "u" : "v");
    std::string f = "'p" + std::to_string(n(3));
    if (n(2)) f += n(2) ? "<(i Suj)>" : "<(i Suj)(i Obj)>";
    return std::string(termo && n(2) ? "(!" : "(i") + " Pred)=" + f + "'";
  }

  std::mt19937 rng_;
};

// The plain way: every tree of the forest, in the enumeration's order,
// each decided by the plain solver.
struct Ingenua {
  bool completa = false;
  std::uint64_t aceitas = 0;
  std::vector<std::string> primeiras;  // the accepted trees, up to 100
  std::set<std::string> falhas;        // the kinds of refusal met
  std::map<std::string, std::string> recusadas;  // refused tree -> kind, up to 10000 trees
};

std::string texto_derivacao(const Gramatica& g, const std::vector<NoDerivacao>& d, int k) {
  const NoDerivacao& no = d[static_cast<size_t>(k)];
  std::string s = "(" + g.nomes[static_cast<size_t>(no.simbolo)];
  if (no.entrada >= 0) return s + " " + g.entradas[static_cast<size_t>(no.entrada)].item + ")";
  for (size_t f = static_cast<size_t>(k) + 1; f < d.size(); ++f)
    if (d[f].pai == k) s += " " + texto_derivacao(g, d, static_cast<int>(f));
  return s + ")";
}

Ingenua analisar_ingenuo(const Armazem& armazem, const std::vector<std::string>& palavras) {
  Ingenua r;
  Gramatica g = compilar(armazem, Formalismo::LFG, false);
  std::vector<int> w;
  for (const std::string& p : palavras) w.push_back(g.palavra_id.at(p));
  Carta c(g, w);
  if (c.analisar() >= 0 || !c.aceita()) {
    r.completa = true;
    return r;
  }
  OpcoesAnalise o;
  o.passos_maximos = 30'000;
  Orcamento orcamento(o);
  Tabelas t(g, c, w, false, orcamento);
  if (!t.construir()) return r;
  const bool ciclica = t.contar().infinito();
  const bool fim = enumerar(t, ciclica, orcamento, [&](const std::vector<NoDerivacao>& d) {
    velcora::testing::SolucaoLfgReferencia s = velcora::testing::resolver_lfg_referencia(g, d);
    if (!s.aceita) {
      r.falhas.insert(s.falha);
      if (r.recusadas.size() < 10000) r.recusadas.emplace(texto_derivacao(g, d, 0), s.falha);
    } else if (++r.aceitas <= 100) {
      r.primeiras.push_back(texto_derivacao(g, d, 0));
    }
    return false;
  });
  r.completa = fim && !orcamento.parou();
  return r;
}

}  // namespace

// Random grammars and sentences of their skeletons: the search that cuts
// refused parts accepts exactly the trees that the plain solver accepts
// among all trees, in the same order, with the same count; when every tree
// is refused, the reason is of a kind the plain solver met. Where the plain
// way runs out of budget (a cyclic forest has no end), what it found is a
// prefix of what the search lists. A refusal shows a tree of the sentence
// that the plain solver refuses for the same kind of fault.
TEST(LfgReferencia, BuscaComPodaIgualAEnumerarTodasAsArvores) {
  std::map<std::string, int> vistos;
  for (unsigned semente = 1; semente <= 300; ++semente) {
    SCOPED_TRACE(semente);
    const std::string texto = GramaticaLfgAleatoria(semente).texto();
    SCOPED_TRACE(texto);
    Armazem g = ler(texto);
    OpcoesAnalise esqueleto;
    esqueleto.sem_restricoes = true;
    esqueleto.limite = 12;
    OpcoesAnalise o;
    o.passos_maximos = 100'000;
    Analisador analisador(g, Formalismo::LFG, o);
    for (const std::vector<std::string>& frase : Analisador(g, Formalismo::LFG, esqueleto).gerar(5).frases) {
      std::string f;
      for (const std::string& p : frase) f += p + " ";
      SCOPED_TRACE(f);
      const Ingenua ingenua = analisar_ingenuo(g, frase);
      const ResultadoAnalise r = analisador.analisar(frase);
      std::vector<std::string> listadas;
      for (const Analise& a : r.analises) listadas.push_back(texto_arvore(a.arvore));
      if (ingenua.completa) {
        ASSERT_NE(r.desfecho, Desfecho::interrompida);
        ASSERT_EQ(r.total, ingenua.aceitas);
        ASSERT_EQ(listadas, ingenua.primeiras);
        if (ingenua.aceitas == 0) {
          ASSERT_EQ(r.posicao_falha, -1);
          const std::string tipo = r.motivo.substr(0, r.motivo.find_first_of(" :"));
          EXPECT_TRUE(ingenua.falhas.count(tipo)) << r.motivo;
          // The tree shown is one of the sentence's, refused by the plain
          // solver for the same kind of fault, which lies where it is said.
          ASSERT_TRUE(r.recusa);
          auto it = ingenua.recusadas.find(texto_arvore(r.recusa->analise.arvore));
          if (ingenua.recusadas.size() < 10000) {
            ASSERT_NE(it, ingenua.recusadas.end());
          }
          if (it != ingenua.recusadas.end()) {
            EXPECT_EQ(it->second, tipo);
          }
          const RecusaLFG& x = *r.recusa;
          const EstruturasF& e = x.analise.estrutura_f;
          if (x.falta != RecusaLFG::Falta::conflito || !x.atributo_em_falta.empty()) {
            ASSERT_GE(x.estrutura_em_falta, 0) << r.motivo;
            const EstruturaF& f = e.estruturas[static_cast<size_t>(x.estrutura_em_falta)];
            EXPECT_EQ(f.valor(x.atributo_em_falta) == nullptr, x.falta == RecusaLFG::Falta::incompleta) << r.motivo;
            const ValorF* pred = f.valor("Pred");
            const bool governa = pred && pred->tipo == ValorF::Tipo::forma_semantica &&
                                 std::count(pred->governadas.begin(), pred->governadas.end(), x.atributo_em_falta);
            if (x.falta != RecusaLFG::Falta::conflito) {
              EXPECT_EQ(governa, x.falta == RecusaLFG::Falta::incompleta);
            }
          }
          ++vistos["recusa_" + tipo];
        }
        ++vistos[ingenua.aceitas == 0 ? "nenhuma" : ingenua.aceitas == 1 ? "uma" : "varias"];
        if (ingenua.aceitas == 0 && ingenua.falhas.size() > 1) ++vistos["nenhuma_com_falhas_diversas"];
      } else {
        const size_t comum = std::min(listadas.size(), ingenua.primeiras.size());
        ASSERT_TRUE(std::equal(listadas.begin(), listadas.begin() + static_cast<long>(comum), ingenua.primeiras.begin()));
        if (r.desfecho != Desfecho::interrompida) {
          ASSERT_GE(r.total, ingenua.aceitas);
        }
        ++vistos[r.desfecho == Desfecho::interrompida ? "ambas_interrompidas" : "so_a_busca_decide"];
      }
    }
  }
  for (const auto& [tipo, n] : vistos) std::printf("%s: %d\n", tipo.c_str(), n);
  for (const char* tipo : {"nenhuma", "uma", "varias", "ambas_interrompidas", "recusa_conflito", "recusa_incompleta",
                           "recusa_incoerente"})
    EXPECT_GE(vistos[tipo], 10) << tipo;
}
