// Fuzz target: the GPSG reader on arbitrary bytes as the grammar file.
// Each run rereads the store from scratch; any crash, sanitizer report or exception is a finding.
#include "fuzz_comum.h"
#include "readers/leitores.h"

// One run of the reader on the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  velcora::fuzz::executar_leitor(velcora::extrai_gpsg, dados, tamanho);
  return 0;
}
