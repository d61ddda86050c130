// The Prolog export: SWI-Prolog consults every exported file without a
// message, and frase/1 accepts the grammar's sentences and no others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "analise/analise.h"
#include "analise/leitura.h"
#include "analise/prolog.h"
#include "analise/prolog_reservados.h"
#include "testing/dcg_aleatoria.h"
#include "testing/swipl.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

namespace fs = std::filesystem;

#define EXIGIR_SWIPL() \
  if (!tem_swipl()) GTEST_SKIP() << "swipl not installed (./test installs swi-prolog-nox)"

// What frase/1 and the analysis accept for one grammar file, 1 to 5 words.
struct Frases {
  std::vector<std::string> prolog;   // the export's frase/1, through SWI-Prolog
  std::vector<std::string> analise;  // --gerar 5 (LFG: its context-free skeleton)
  std::string mensagens;             // what SWI-Prolog printed
  std::string texto;                 // the exported file
};

// Exports `gramatica` (bytes, a file of formalism `formalismo`) and gathers
// both lists of sentences.
Frases frases_de(Formalismo formalismo, const std::string& gramatica) {
  PastaTemporaria pasta;
  const std::string nome = "g" + extensao_de(formalismo);
  gravar(pasta / nome, gramatica);
  exportar_prolog(pasta / nome, formalismo, pasta / "g.pl", LeituraDCG::reducao);
  Frases f;
  f.texto = ler(pasta / "g.pl");
  f.prolog = frases_swipl(pasta / "g.pl", "frase(L)", 5, &f.mensagens);
  OpcoesAnalise opcoes;
  opcoes.limite = 0;
  opcoes.sem_restricoes = formalismo == Formalismo::LFG;
  std::istringstream linhas(texto_geracao(gerar(ler_gramatica_para_analise(pasta / nome, formalismo), formalismo, 5, opcoes)));
  for (std::string linha; std::getline(linhas, linha);) f.analise.push_back(linha);
  return f;
}

struct Caso {
  const char* nome;
  Formalismo formalismo;
  const char* gramatica;  // UTF-8 with "\n"; saved as Windows-1252 with CR LF
  std::vector<std::string> frases;
};

// Grammars whose DCG text, written as the reductions write it, SWI-Prolog
// cannot load or reads otherwise; each sentence list checked by hand.
const Caso kCasos[] = {
    {"categorias_maiusculas_e_recursao_a_esquerda", Formalismo::DCG,
     "S --> NP, VP.\nNP --> NP, PP.\nNP --> [Ana].\nVP --> [ri].\nPP --> [de].\n",
     {"Ana ri", "Ana de ri", "Ana de de ri", "Ana de de de ri"}},
    {"ciclo_e_nomes_acentuados", Formalismo::DCG,
     "sentença --> sentença.\nsentença --> ação(Número).\nação(singular) --> [ação].\n", {"ao"}},
    {"termo_vazio_da_dcg_gerada", Formalismo::DCG,
     "s --> a, , b.\ns --> a,.\ns --> b.\na --> [x].\nb --> [y].\n", {"y"}},
    {"nomes_de_predicados_e_operadores", Formalismo::DCG,
     "length --> is, dynamic, call, mod.\nis --> [is].\ndynamic --> [dynamic].\ncall --> [mod].\nmod --> [table].\n",
     {"is dynamic mod table"}},
    {"argumentos_concordancia_e_anonimas", Formalismo::DCG,
     "s --> np(N, _), vp(N).\nnp(N, G) --> det(N, G), n(N, G).\ndet(sg, _G) --> [o].\ndet(pl, _) --> [os].\n"
     "n(sg, m) --> [menino].\nn(pl, m) --> [meninos].\nvp(sg) --> [caiu].\nvp(pl) --> [caíram].\n"
     "vp(X) --> v(X, X, sg, 007).\nvp(X) --> v(X, pl, X, 7).\nv(sg, Y, Y, 7) --> [corre].\n",
     {"o menino caiu", "o menino corre", "os meninos caram"}},
    {"linguagem_vazia_e_categoria_sem_regras", Formalismo::DCG, "s --> s.\ns --> t, u.\nu --> [x].\n", {}},
    {"producao_vazia_fica_de_fora", Formalismo::DCG, "s --> a.\ns --> b.\na --> [].\nb --> [y].\n", {"y"}},
    // Categories the system would read as its own: hooks the module would run
    // on its own clauses, built-in tests the compiler inlines.
    {"ganchos_do_modulo", Formalismo::DCG,
     "s --> term_expansion(a, b), goal_expansion.\nterm_expansion(X, Y) --> [c].\ngoal_expansion --> [d].\n", {"c d"}},
    {"gancho_na_lfg", Formalismo::LFG, "s --> goal_expansion x\nc: goal_expansion\nd: x\n", {"c d"}},
    {"teste_embutido_na_lfg", Formalismo::LFG, "== --> x w\nx: x\nw: w\n", {"x w"}},
    {"predicados_do_sistema", Formalismo::DCG,
     "length --> atom(a), call(b, c), is, findall(a, b).\natom(X) --> [a].\ncall(X, Y) --> [b].\nis --> [c].\n"
     "findall(X, Y) --> [d].\n",
     {"a b c d"}},
    {"lfg_esqueleto_com_disjuncao", Formalismo::LFG,
     "S --> SN<(i Suj)=!> SV<i=!>\nSN --> { Det N\nPro }\nSV --> V\no: Det, (i Num)=sg\nmenino: N\nela: Pro\n"
     "caiu: V, (i Pred)='caiu<(i Suj)>'\n",
     {"ela caiu", "o menino caiu"}},
    {"gpsg_nucleos_e_preposicao", Formalismo::GPSG,
     "sp --> H[3], H[9]\nsp --> H[3], sn\nsn --> H[1]\n< de, [[-N][-V][SUBCAT 3]], {}, de' >\n"
     "< casa, [[+N][-V][SUBCAT 1]], {}, casa' >\n",
     {"de casa"}},
    // A feature bundle on a body term is a feature constraint, which neither
    // applies: det[+PLU] is det, v[2] is v; only H[n] goes by SUBCAT.
    {"gpsg_tracos_no_corpo_sao_a_categoria", Formalismo::GPSG,
     "s --> sn, sv\ns --> v[2]\nsn --> det[+PLU], n\nsv --> H[2]\n< os, det[[+PLU]], {}, os' >\n"
     "< gatos, n, {}, gatos' >\n< dormem, [[-N][+V][SUBCAT 2]], {}, dormem' >\n< corre, v >\n",
     {"corre", "os gatos dormem"}},
    {"numeros_pelo_valor", Formalismo::DCG,
     "s --> a(X), b(X).\na(1.0) --> [um].\na(0x1F) --> [trinta].\na(1) --> [inteiro].\na(-0.0) --> [menos].\n"
     "b(1.00) --> [ponto].\nb(31) --> [e].\nb(0.0) --> [zero].\nb(1_000) --> [mil].\n",
     {"trinta e", "um ponto"}},
};

void PrintTo(const Caso& caso, std::ostream* saida) { *saida << caso.nome; }

class Exportacao : public ::testing::TestWithParam<Caso> {};

TEST_P(Exportacao, ConsultaSemMensagemEAceitaAsFrasesDaAnalise) {
  EXIGIR_SWIPL();
  const Caso& caso = GetParam();
  Frases f = frases_de(caso.formalismo, crlf(caso.gramatica));
  EXPECT_EQ(f.mensagens, "") << f.texto;
  EXPECT_EQ(f.prolog, caso.frases) << f.texto;
  EXPECT_EQ(f.analise, caso.frases);
}

INSTANTIATE_TEST_SUITE_P(Casos, Exportacao, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// What the export says about what is not a clause, and the names it changes.
TEST(Exportacao, ComentaOQueNaoEClausulaERenomeiaOsReservados) {
  EXIGIR_SWIPL();
  Frases f = frases_de(Formalismo::DCG, crlf("s --> a,.\n --> b.\nb --> [y].\n"));
  EXPECT_EQ(f.mensagens, "");
  EXPECT_NE(f.texto.find(":- encoding(utf8)."), std::string::npos);
  EXPECT_NE(f.texto.find("% A categoria . se chama ._ aqui"), std::string::npos) << f.texto;
  EXPECT_NE(f.texto.find("s --> a, '._'."), std::string::npos) << f.texto;
  EXPECT_NE(f.texto.find("% regra 2: sem cabeça"), std::string::npos) << f.texto;
  // A word written empty (a DCG reader leaves "z --> []." out; an LFG one keeps ": v").
  f = frases_de(Formalismo::LFG, crlf("s --> v\n: v\nx: v\n"));
  EXPECT_EQ(f.mensagens, "");
  EXPECT_NE(f.texto.find("% item lexical 1: sem palavra"), std::string::npos) << f.texto;
  f = frases_de(Formalismo::GPSG, crlf("s --> H[4]\ns --> H[2]\n< x, [[+N][-V][SUBCAT 1]] >\n< y, [[SUBCAT 2]] >\n"));
  EXPECT_EQ(f.mensagens, "");
  EXPECT_NE(f.texto.find("% regra 1: H[4] não corresponde a nenhum item do léxico"), std::string::npos) << f.texto;
  // An entry without category is one category of its own, that H[2] stands for.
  EXPECT_NE(f.texto.find("'' --> [y]."), std::string::npos) << f.texto;
  EXPECT_EQ(f.prolog, std::vector<std::string>{"y"});
  EXPECT_EQ(f.analise, f.prolog);
}

// Random ASCII grammars read the same way by Prolog and by Velcora: the
// export accepts what SWI-Prolog's phrase/2 accepts on the grammar itself,
// and what the analysis generates.
TEST(Exportacao, GramaticasAleatoriasAceitamOQuePhraseEAAnaliseAceitam) {
  EXIGIR_SWIPL();
  for (unsigned semente = 1; semente <= 30; ++semente) {
    DcgAleatoria g = dcg_aleatoria(semente);
    SCOPED_TRACE("semente " + std::to_string(semente) + ":\n" + g.prolog);
    PastaTemporaria pasta;
    gravar(pasta / "original.pl", g.prolog);
    std::vector<std::string> esperadas = frases_swipl(pasta / "original.pl", "phrase(" + g.inicial + ", L)", 5);
    Frases f = frases_de(Formalismo::DCG, g.texto);
    EXPECT_EQ(f.prolog, esperadas);
    EXPECT_EQ(f.analise, esperadas);
    EXPECT_EQ(f.mensagens, "");
  }
}

// Random grammars whose categories are named after the system's own
// predicates, control constructs and hooks: each export consults without a
// message, and frase/1 accepts what the analysis generates.
TEST(Exportacao, GramaticasAleatoriasComNomesDoSistema) {
  EXIGIR_SWIPL();
  for (unsigned semente = 1; semente <= 30; ++semente) {
    DcgAleatoria g = dcg_aleatoria(semente, true);
    SCOPED_TRACE("semente " + std::to_string(semente) + ":\n" + g.texto);
    Frases f = frases_de(Formalismo::DCG, g.texto);
    EXPECT_EQ(f.mensagens, "") << f.texto;
    EXPECT_EQ(f.prolog, f.analise) << f.texto;
  }
}

// Every name in the table of the system's predicates, at its own arity, as
// a category: the export renames it, with a comment naming the original, and
// loads without a message. DCG names are identifiers; the others go in LFG,
// whose names keep "=" and "!" (arity 2 only).
TEST(Exportacao, TabelaDosPredicadosDoSistema) {
  EXIGIR_SWIPL();
  std::vector<std::string> dcg, lfg;
  size_t palavra = 0;
  for (std::string_view entrada : predicados_do_sistema()) {
    const size_t barra = entrada.rfind('/');
    const std::string nome(entrada.substr(0, barra));
    const int aridade = std::stoi(std::string(entrada.substr(barra + 1)));
    const bool identificador =
        std::islower(static_cast<unsigned char>(nome[0])) &&
        std::all_of(nome.begin(), nome.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    const std::string w = "w" + std::to_string(palavra++);
    if (identificador) {
      std::string termo = nome;
      for (int i = 0; i < aridade - 2; ++i) termo += (i == 0 ? "(a" : ", a");
      if (aridade > 2) termo += ")";
      dcg.push_back("s --> " + termo + ".\n" + termo + " --> [" + w + "].\n");
    } else if (aridade == 2 && nome.find_first_not_of("=!") == std::string::npos) {
      lfg.push_back("s --> " + nome + "\n" + w + ": " + nome + "\n");
    }
  }
  ASSERT_GT(dcg.size(), 300u);
  ASSERT_FALSE(lfg.empty());
  for (const auto& [formalismo, linhas] : {std::pair{Formalismo::DCG, dcg}, std::pair{Formalismo::LFG, lfg}})
    for (size_t inicio = 0; inicio < linhas.size(); inicio += 45) {
      std::string gramatica;
      std::vector<std::string> palavras;
      for (size_t i = inicio; i < std::min(linhas.size(), inicio + 45); ++i) gramatica += linhas[i];
      Frases f = frases_de(formalismo, crlf(gramatica));
      SCOPED_TRACE(f.texto);
      EXPECT_EQ(f.mensagens, "");
      EXPECT_EQ(f.prolog, f.analise);
      EXPECT_EQ(f.prolog.size(), std::min(linhas.size(), inicio + 45) - inicio);
      EXPECT_NE(f.texto.find("% A categoria "), std::string::npos);
    }
}

// Every grammar the project ships, and what the reductions to DCG make of it:
// each export consults without a message.
TEST(Exportacao, CorpusReduzidoADcgConsultaSemMensagem) {
  EXIGIR_SWIPL();
  PastaTemporaria sementes;
  // The fuzz seeds at the store's limits, made by the fuzz script's own function.
  std::string comando = "bash -c " + citar("eval \"$(sed -n '/^gerar_gramaticas_de_limite()/,/^}/p' " +
                                           std::string(VELCORA_EXEMPLOS) + "/../fuzz/executar.sh)\" && " +
                                           "gerar_gramaticas_de_limite " + citar(sementes.caminho().string()));
  ASSERT_EQ(std::system(comando.c_str()), 0);
  std::vector<fs::path> gramaticas;
  for (const auto& pasta : {fs::path(VELCORA_EXEMPLOS), fs::path(VELCORA_FIXTURES), sementes.caminho()})
    for (const auto& e : fs::directory_iterator(pasta))
      if (formalismo_da_extensao(e.path())) gramaticas.push_back(e.path());
  ASSERT_GE(gramaticas.size(), 7u);
  for (const auto& arquivo : gramaticas) {
    SCOPED_TRACE(arquivo.string());
    Formalismo fonte = *formalismo_da_extensao(arquivo);
    EXPECT_EQ(frases_de(fonte, ler(arquivo)).mensagens, "");
    if (fonte == Formalismo::DCG) continue;
    Reducao r = reduzir_gramatica(fonte, Formalismo::DCG, ler(arquivo));
    Frases f = frases_de(Formalismo::DCG, r.gerado);
    EXPECT_EQ(f.mensagens, "");
    EXPECT_EQ(f.prolog, f.analise);
  }
}

// velcora-cli --prolog writes the file and nothing else; its errors.
TEST(Exportacao, LinhaDeComando) {
  EXIGIR_SWIPL();
  PastaTemporaria pasta;
  gravar(pasta / "g.lfg", exemplo("exemplo.lfg"));
  std::string erro;
  EXPECT_EQ(executar_cli({"--prolog", "g.pl", "g.lfg"}, pasta.caminho(), &erro), 0) << erro;
  EXPECT_EQ(frases_swipl(pasta / "g.pl", "frase(L)", 5), (std::vector<std::string>{"ela caiu", "o menino caiu"}));
  EXPECT_FALSE(fs::exists(pasta / "tutorial"));
  EXPECT_FALSE(fs::exists(pasta / "formalismo_gerado"));
  struct Falha {
    std::vector<std::string> argumentos;
    int codigo;
    const char* mensagem;
  };
  const Falha falhas[] = {
      {{"--prolog", "g.pl"}, 2, "pede uma gramática"},
      {{"--prolog"}, 2, "pede o nome do arquivo Prolog"},
      {{"--prolog", "g.pl", "g.txt"}, 2, "formato de arquivo não reconhecido"},
      {{"--prolog", "g.pl", "g.lfg", "DCG"}, 2, "pede uma gramática, e só uma"},
      {{"--prolog", "g.pl", "falta.dcg"}, 1, "falta.dcg"},
      {{"--prolog", "nao/existe/g.pl", "g.lfg"}, 1, "g.pl"},
  };
  for (const Falha& f : falhas) {
    EXPECT_EQ(executar_cli(f.argumentos, pasta.caminho(), &erro), f.codigo) << f.mensagem;
    EXPECT_NE(erro.find(f.mensagem), std::string::npos) << erro;
  }
}

}  // namespace
}  // namespace velcora::testing
