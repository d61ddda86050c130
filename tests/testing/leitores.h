// What the tests of the three readers share: a table of input shapes, each
// with the store the reader must leave, run as one parameterised test per
// row; and the reader's own part of the trace.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "testing/testing.h"

namespace velcora::testing {

struct CasoLeitor {
  const char* nome;       // the test's name
  const char* gramatica;  // UTF-8; each reader's test says how line ends are written
  const char* regras;     // descrever_regras, UTF-8 (the store holds Windows-1252)
  const char* lexico;     // descrever_lexico, likewise
};

// The fixture of a reader's table: a file names it with `using`, reads the
// row's grammar in a TEST_P and hands the reduction to `verificar_armazem`.
class CasosDoLeitor : public ::testing::TestWithParam<CasoLeitor> {
 protected:
  // The store that `lida` left is the row's rules and lexicon.
  void verificar_armazem(const Reducao& lida) const;
};

// The row's `nome`, for INSTANTIATE_TEST_SUITE_P.
std::string nome_do_caso(const ::testing::TestParamInfo<CasoLeitor>& info);

// The reader's trace after its "Formatação do arquivo para leitura" heading,
// up to `fim` (by default the writer's banner).
std::string extracao(const std::string& tutorial, const std::string& fim = std::string(44, '-'));

}  // namespace velcora::testing
