// What the reader tests share.
#include "testing/leitores.h"

#include "store/cp1252.h"

namespace velcora::testing {

// Both checks are EXPECT, so a difference in the rules does not hide one in the lexicon.
void CasosDoLeitor::verificar_armazem(const Reducao& lida) const {
  EXPECT_EQ(descrever_regras(lida.armazem), cp1252(GetParam().regras));
  EXPECT_EQ(descrever_lexico(lida.armazem), cp1252(GetParam().lexico));
}

std::string nome_do_caso(const ::testing::TestParamInfo<CasoLeitor>& info) { return info.param.nome; }

std::string extracao(const std::string& tutorial, const std::string& fim) {
  const std::string inicio = cr("***** Formatação do arquivo para leitura *****\n\n");
  const size_t de = tutorial.find(inicio) + inicio.size();
  // The search for the end starts after the heading, so an earlier `fim` is not taken; with none
  // after it, the rest is returned.
  return tutorial.substr(de, tutorial.find(fim, de) - de);
}

}  // namespace velcora::testing
