// The table of the formalisms: which names open a grammar, with which
// extension a grammar and a result copy are saved, and the front ends' texts
// made from it.
#include <gtest/gtest.h>

#include <filesystem>

#include "readers/leitores.h"
#include "reducao/despacho.h"
#include "store/formalismos.h"

using namespace velcora;

TEST(Formalismos, ExtensaoReconhecidaSoInteiraEmMinusculasOuMaiusculas) {
  struct Caso {
    const char* arquivo;
    std::optional<Formalismo> esperado;
  } casos[] = {
      {"g.dcg", Formalismo::DCG},         {"g.DCG", Formalismo::DCG},   {"g.Dcg", std::nullopt},
      {"g.lfg", Formalismo::LFG},         {"g.LFG", Formalismo::LFG},   {"g.lFG", std::nullopt},
      {"g.gps", Formalismo::GPSG},        {"g.GPS", Formalismo::GPSG},  {"g.gpsg", std::nullopt},
      {"g.GPSG", std::nullopt},           {"g.dcg.bak", std::nullopt},  {"g", std::nullopt},
      {"/dados.antigos/g.dcg", Formalismo::DCG},  // the folder's "." is not the name's
      {"formalismo_gerado.GPSG", std::nullopt},   // a result copy does not open as a grammar
  };
  for (const Caso& c : casos) EXPECT_EQ(formalismo_da_extensao(c.arquivo), c.esperado) << c.arquivo;
}

TEST(Formalismos, CadaFormalismoVoltaPeloSeuNomeEPelaSuaExtensao) {
  ASSERT_EQ(formalismos().size(), 3u);
  for (const DadosDeFormalismo& d : formalismos()) {
    EXPECT_EQ(formalismo_do_nome(nome_formalismo(d.formalismo)), d.formalismo);
    EXPECT_EQ(formalismo_da_extensao("g" + extensao_de(d.formalismo)), d.formalismo);
    // The result copy carries the name in capitals, not the grammar's extension.
    EXPECT_EQ(extensao_do_resultado(d.formalismo), "." + nome_formalismo(d.formalismo));
  }
  EXPECT_EQ(extensao_de(Formalismo::GPSG), ".gps");
  EXPECT_EQ(extensao_do_resultado(Formalismo::GPSG), ".GPSG");
  EXPECT_EQ(formalismo_do_nome("gPsG"), Formalismo::GPSG);
  EXPECT_EQ(formalismo_do_nome("GPS"), std::nullopt);
}

TEST(Formalismos, GramaticaSemFormalismoSalvaComoGpsg) {
  EXPECT_EQ(extensao_para_salvar(std::nullopt), ".gps");
  EXPECT_EQ(extensao_para_salvar(Formalismo::DCG), ".dcg");
  EXPECT_EQ(extensao_para_salvar(Formalismo::LFG), ".lfg");
}

TEST(Formalismos, TextosDasExtensoesParaMensagensEFiltros) {
  EXPECT_EQ(extensoes_aceitas(), ".dcg, .lfg e .gps");
  EXPECT_EQ(padroes_de_gramatica(), "*.dcg *.lfg *.gps *.DCG *.LFG *.GPS");
}

// A formalism of the table that some layer lacks is caught here, beyond the
// switches the build checks: its reduction pairs to and from every other
// formalism, and its example grammar.
TEST(Formalismos, CadaFormalismoTemLeitorParesEExemplo) {
  for (const DadosDeFormalismo& d : formalismos()) {
    SCOPED_TRACE(d.nome);
    EXPECT_NE(leitor_de(d.formalismo), nullptr);
    for (const DadosDeFormalismo& outro : formalismos()) {
      if (outro.formalismo == d.formalismo) continue;
      EXPECT_NO_THROW(par_de_reducao(d.formalismo, outro.formalismo)) << "para " << outro.nome;
      EXPECT_NO_THROW(par_de_reducao(outro.formalismo, d.formalismo)) << "de " << outro.nome;
    }
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VELCORA_EXEMPLOS) / ("exemplo" + extensao_de(d.formalismo))));
  }
}
