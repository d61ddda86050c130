// The tables' limits on every reduction: generated grammars at each limit and
// just beyond it. At the limit nothing is reported; beyond it, what fits gives
// the very files the fitting grammar gives, and the trace says what was left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "store/cp1252.h"
#include "store/tutorial.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

using Linhas = std::vector<std::string>;

// Grammar lines in each source's own notation.
std::string regra(Formalismo f, const std::string& cabeca, const Linhas& corpo) {
  std::string texto = cabeca + " -->";
  for (size_t i = 0; i < corpo.size(); ++i) {
    if (f == Formalismo::LFG) texto += " " + corpo[i];
    else texto += (i ? ", " : " ") + corpo[i];
  }
  return f == Formalismo::DCG ? texto + "." : texto;
}

std::string item(Formalismo f, const std::string& palavra, const std::string& categoria) {
  switch (f) {
    case Formalismo::DCG: return categoria + " --> [" + palavra + "].";
    case Formalismo::LFG: return palavra + ": " + categoria;
    case Formalismo::GPSG: return "< " + palavra + ", " + categoria + " >";
  }
  return "";
}

std::string numerado(const std::string& prefixo, int n) { return prefixo + std::to_string(n); }

Linhas repetido(const std::string& termo, int vezes) { return Linhas(vezes, termo); }

std::string texto(const Linhas& linhas) {
  std::string t;
  for (const auto& l : linhas) t += l + "\r\n";
  return t;
}

// The trace with the reader's limit lines where the reader writes them: after
// its last section, each line and then one empty line, before the writer's banner.
std::string com_avisos_do_leitor(const std::string& tutorial, const Linhas& avisos) {
  std::string banner = std::string(44, '-') + CR + cp1252("PROCESSO DE REDUÇÃO");
  size_t pos = tutorial.find(banner);
  std::string linhas;
  for (const auto& a : avisos) linhas += cp1252(a) + CR;
  return tutorial.substr(0, pos) + linhas + CR + tutorial.substr(pos);
}

// A " --> " line of the generated grammar is a rule (or, in DCG, a lexical rule).
int linhas_com_seta(const std::string& gerado) {
  int n = 0;
  for (size_t pos = 0; (pos = gerado.find(" --> ", pos)) != std::string::npos; ++pos) ++n;
  return n;
}

struct CasoDeLimite {
  const char* nome;
  std::vector<Formalismo> fontes;
  // The grammar at the limit (false) and just beyond it (true).
  std::function<Linhas(Formalismo, bool)> gramatica;
  Linhas avisos;             // what the reader reports beyond the limit
  // Beyond: the store's rules and the trace are the fitting grammar's (plus
  // the report); false where the left-out part is kept as text in a rule.
  bool mesma_leitura;
  int regras, termos, lexico;  // the store at the limit: rules, slots of rule 1, entries
};

const std::vector<Formalismo> kTodas = {Formalismo::DCG, Formalismo::LFG, Formalismo::GPSG};

// Every body holds at most one pre-terminal and no two different sisters, so
// that the GPSG writer adds no rule and states no precedence: only the
// reader's limits are at play.
const CasoDeLimite kCasos[] = {
    {"cem_linhas", kTodas,
     [](Formalismo f, bool alem) {
       Linhas g;
       for (int k = 1; k <= 99; ++k) g.push_back(regra(f, numerado("r", k), {"x", numerado("y", k)}));
       g.push_back(item(f, "w", "x"));
       if (alem) g.insert(g.end(), {item(f, "w101", "x"), item(f, "w102", "z")});
       return g;
     },
     {"limite excedido: 2 linha(s) além das 100 primeiras não foram lidas"}, true, 99, 3, 1},
    {"cem_regras", kTodas,
     [](Formalismo f, bool alem) {
       Linhas g;
       for (int k = 1; k <= (alem ? 101 : 100); ++k) g.push_back(regra(f, numerado("r", k), {numerado("y", k)}));
       return g;
     },
     {"limite excedido: 1 linha(s) além das 100 primeiras não foram lidas"}, true, 100, 2, 0},
    {"cem_itens_lexicais", kTodas,
     [](Formalismo f, bool alem) {
       Linhas g;
       for (int k = 1; k <= (alem ? 101 : 100); ++k) g.push_back(item(f, numerado("w", k), numerado("c", k)));
       return g;
     },
     {"limite excedido: 1 linha(s) além das 100 primeiras não foram lidas"}, true, 0, 0, 100},
    {"cem_termos_numa_regra", kTodas,
     [](Formalismo f, bool alem) {
       Linhas corpo = repetido("y", alem ? 101 : 98);
       corpo.insert(corpo.begin(), "x");
       return Linhas{regra(f, "s", corpo), item(f, "w", "x")};
     },
     {"limite excedido: 3 termo(s) além dos 99 do corpo de uma regra não foram extraídos"}, true, 1, 100, 1},
    // The alternatives of a disjunction are rules of one head.
    {"disjuncao_de_cem_alternativas", {Formalismo::LFG},
     [](Formalismo, bool alem) {
       Linhas g = {"s --> { y1"};
       for (int k = 2; k <= (alem ? 101 : 100); ++k) g.push_back(numerado("y", k));
       g.back() += " }";
       return g;
     },
     {"limite excedido: 1 linha(s) além das 100 primeiras não foram lidas"}, true, 100, 2, 0},
    // The schema lines of the last entry past the hundredth line are not its.
    {"esquemas_alem_da_linha_cem", {Formalismo::LFG},
     [](Formalismo f, bool alem) {
       Linhas g;
       for (int k = 1; k <= 98; ++k) g.push_back(regra(f, numerado("r", k), {"x"}));
       g.insert(g.end(), {"w: x, (i A)=a", "(i B)=b"});
       if (alem) g.push_back("(i C)=c");
       return g;
     },
     {"limite excedido: 1 linha(s) além das 100 primeiras não foram lidas"}, true, 98, 2, 1},
    // A lexical category used with 100 argument positions; its rule keeps
    // the whole argument text, in the store and in the trace.
    {"cem_posicoes_de_argumento", {Formalismo::DCG},
     [](Formalismo, bool alem) {
       std::string argumentos;
       for (int p = 1; p <= (alem ? 101 : 100); ++p) argumentos += (p > 1 ? ",A" : "A") + std::to_string(p);
       return Linhas{"s --> x(" + argumentos + ").", "x --> [w]."};
     },
     {"limite excedido: 1 item(ns) lexical(is) com argumentos além dos 100 primeiros não recuperados"}, false, 1, 2,
     1},
};

struct Combinacao {
  const CasoDeLimite* caso;
  Formalismo fonte;
  Formalismo alvo;
};

void PrintTo(const Combinacao& c, std::ostream* os) {
  *os << c.caso->nome << " " << nome_formalismo(c.fonte) << "->" << nome_formalismo(c.alvo);
}

std::vector<Combinacao> combinacoes() {
  std::vector<Combinacao> todas;
  for (const auto& caso : kCasos)
    for (Formalismo fonte : caso.fontes)
      for (Formalismo alvo : kTodas)
        if (alvo != fonte) todas.push_back({&caso, fonte, alvo});
  return todas;
}

class LimitesDoLeitor : public ::testing::TestWithParam<Combinacao> {};

TEST_P(LimitesDoLeitor, NoLimiteTudoCabeEAlemOQueCabeEhMantido) {
  const auto& [caso, fonte, alvo] = GetParam();
  Reducao no_limite = reduzir_gramatica(fonte, alvo, texto(caso->gramatica(fonte, false)));
  EXPECT_TRUE(no_limite.limites_excedidos.empty());
  EXPECT_EQ(no_limite.tutorial.find("limite excedido"), std::string::npos);
  EXPECT_EQ(no_limite.tutorial.substr(no_limite.tutorial.size() - 41), CR + std::string(40, '-'));
  const Armazem& a = no_limite.armazem;
  EXPECT_EQ(a.num_regras(), caso->regras);
  if (caso->regras > 0) {
    EXPECT_EQ(a.num_termos(1), caso->termos);
  }
  EXPECT_EQ(a.num_lexico(), caso->lexico);
  // Every rule reaches the generated grammar, and in DCG every word too.
  EXPECT_EQ(linhas_com_seta(no_limite.gerado), caso->regras + (alvo == Formalismo::DCG ? caso->lexico : 0));

  Reducao alem = reduzir_gramatica(fonte, alvo, texto(caso->gramatica(fonte, true)));
  EXPECT_EQ(alem.limites_excedidos, caso->avisos);
  EXPECT_EQ(alem.gerado, no_limite.gerado);
  EXPECT_EQ(descrever_lexico(alem.armazem), descrever_lexico(no_limite.armazem));
  if (caso->mesma_leitura) {
    EXPECT_EQ(descrever_regras(alem.armazem), descrever_regras(no_limite.armazem));
    EXPECT_EQ(alem.tutorial, com_avisos_do_leitor(no_limite.tutorial, caso->avisos));
  } else {
    for (const auto& aviso : caso->avisos)
      EXPECT_NE(alem.tutorial.find(cp1252(aviso) + CR + CR + std::string(44, '-')), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Reducoes, LimitesDoLeitor, ::testing::ValuesIn(combinacoes()), [](const auto& info) {
  return std::string(info.param.caso->nome) + "_" + nome_formalismo(info.param.fonte) + "_" +
         nome_formalismo(info.param.alvo);
});

TEST(LimitesDoLeitor, CemPosicoesDeArgumentoViramCemEquacoes) {
  std::string argumentos;
  for (int p = 1; p <= 101; ++p) argumentos += (p > 1 ? ",A" : "A") + std::to_string(p);
  Reducao r = reduzir_gramatica(Formalismo::DCG, Formalismo::LFG, texto({"s --> x(" + argumentos + ").", "x --> [w]."}));
  EXPECT_EQ(r.armazem.lexico(1).atributos, argumentos.substr(0, argumentos.rfind(',')));
  const std::string lexico = r.gerado.substr(r.gerado.find("w: x, "));
  EXPECT_EQ(std::count(lexico.begin(), lexico.end(), CR), 100);
  EXPECT_NE(lexico.find(cr("(i A100)=\n")), std::string::npos);
  EXPECT_EQ(lexico.find("A101"), std::string::npos);
}

// The GPSG writer's own tables, reached through the DCG and the LFG readers.
class LimitesDoEscritorGpsg : public ::testing::TestWithParam<Formalismo> {};

// Two rules and 98 words: the first rule's pre-terminals c2..c98 and the
// second's c1 get 98 intermediate rules, which fill the table's last row. A
// reader cannot go further: every intermediate rule needs a word of its
// category, so rules read and rules appended never pass the 100 kept lines.
TEST_P(LimitesDoEscritorGpsg, IntermediariasEnchemATabelaDeRegras) {
  Formalismo f = GetParam();
  Linhas corpo;
  for (int k = 1; k <= 98; ++k) corpo.push_back(numerado("c", k));
  Linhas g = {regra(f, "s", corpo), regra(f, "t", {"c2", "c1"})};
  for (int k = 1; k <= 98; ++k) g.push_back(item(f, numerado("w", k), numerado("c", k)));
  Reducao r = reduzir_gramatica(f, Formalismo::GPSG, texto(g));
  EXPECT_TRUE(r.limites_excedidos.empty());
  EXPECT_EQ(r.armazem.regras(100, 1).categoria, "c1_TI98");
  EXPECT_EQ(r.armazem.regras(100, 2).categoria, "c1");
  const std::string regras = r.gerado.substr(0, r.gerado.find("\r\r"));
  EXPECT_EQ(std::count(regras.begin(), regras.end(), CR), 99);  // 100 lines
  EXPECT_NE(r.gerado.find(cr("t --> c2, c1_TI98\nc2_TI1 --> c2\n")), std::string::npos);
  EXPECT_NE(r.gerado.find(cr("c98_TI97 --> c98\nc1_TI98 --> c1\n\n")), std::string::npos);
}

// 14 sisters give 91 statements and nine rules of two one more each: 100.
// A tenth such rule states the 101st, which is reported and not written; the
// rule itself is kept.
TEST_P(LimitesDoEscritorGpsg, CemDeclaracoesDePrecedencia) {
  Formalismo f = GetParam();
  auto gramatica = [f](int pares) {
    Linhas corpo;
    for (int k = 1; k <= 14; ++k) corpo.push_back(numerado("a", k));
    Linhas g = {regra(f, "s", corpo)};
    for (int k = 1; k <= pares; ++k) g.push_back(regra(f, numerado("t", k), {numerado("b", k), numerado("d", k)}));
    return texto(g);
  };
  auto declaracoes = [](const std::string& gerado) {
    size_t de = gerado.find("\r\r") + 2;
    return gerado.substr(de, gerado.find("[SUBCAT]") - de);
  };
  Reducao no_limite = reduzir_gramatica(f, Formalismo::GPSG, gramatica(9));
  EXPECT_TRUE(no_limite.limites_excedidos.empty());
  std::string cem = declaracoes(no_limite.gerado);
  EXPECT_EQ(std::count(cem.begin(), cem.end(), CR), 100);
  EXPECT_EQ(cem.substr(cem.size() - 8), cr("b9 < d9\n"));

  Reducao alem = reduzir_gramatica(f, Formalismo::GPSG, gramatica(10));
  const std::string aviso = "limite excedido: 1 declaração(ões) de precedência além das 100 primeiras não foram registradas";
  EXPECT_EQ(alem.limites_excedidos, Linhas{aviso});
  EXPECT_EQ(declaracoes(alem.gerado), cem);
  std::string esperado = no_limite.gerado;
  esperado.insert(esperado.find("\r\r") + 1, cr("t10 --> b10, d10\n"));
  EXPECT_EQ(alem.gerado, esperado);
  const std::string fim = cr("***** Montagem da GPSG *****\n\n" + aviso + "\n\n" + std::string(40, '-') +
                             "\nREDUÇÃO FINALIZADA\n" + std::string(40, '-'));
  EXPECT_EQ(alem.tutorial.substr(alem.tutorial.size() - fim.size()), fim);
}

INSTANTIATE_TEST_SUITE_P(Fontes, LimitesDoEscritorGpsg, ::testing::Values(Formalismo::DCG, Formalismo::LFG),
                         [](const auto& info) { return nome_formalismo(info.param); });

}  // namespace
}  // namespace velcora::testing
