// The reduction commands: which reader and which writer serve a pair
// (source, target) and the road of one reduction from "tutorial" to the end.
// Only this layer knows files by their fixed names: it builds the sinks the
// readers and writers write to.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "readers/leitores.h"
#include "reducao/contexto.h"
#include "store/fonte_gramatica.h"
#include "store/formalismos.h"
#include "store/saida.h"
#include "store/tutorial.h"

namespace velcora {

// A writer reads the store (the writer to GPSG also changes it) and writes
// the target grammar to `gerado`; the readers are those of readers/leitores.h.
using Escritor = void (*)(Armazem& armazem, Tutorial& tutorial, Saida& gerado, Dialogos& dialogos);
struct ParDeReducao {
  Formalismo fonte;
  Formalismo alvo;
  Leitor leitor;
  Escritor escritor;
};

// The six pairs, in the order of the commands: to DCG from LFG and from
// GPSG, to LFG from DCG and from GPSG, to GPSG from DCG and from LFG.
std::span<const ParDeReducao> pares_de_reducao();

// The pair's reader and writer; throws std::invalid_argument for source == target.
const ParDeReducao& par_de_reducao(Formalismo fonte, Formalismo alvo);

// One reduction on the sinks given: begins `tutorial`, runs the pair's reader
// on `gramatica` and then its writer, ends `tutorial`. An error propagates
// with the sinks as they were; releasing them is the caller's.
void executar_reducao(const ParDeReducao& par, const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial,
                      Saida& gerado, Dialogos& dialogos);

// Throws ErroES when `entrada`, a file read during the reduction, is the same
// file (a hard link, or a symbolic link either way) as "tutorial" or
// "formalismo_gerado" of `ctx`: the reduction empties both before it reads
// the grammar or asks its questions. `qual` and `perda` word the message
// (recusar_saida_que_eh_entrada). reduzir does this for the grammar; a caller
// that reads the answers to the questions from a file does it for that file.
void recusar_entrada_que_eh_saida(const ContextoReducao& ctx, const std::filesystem::path& entrada,
                                  std::string_view qual, std::string_view perda);

// Creates "tutorial", runs the reader on ctx.arquivo_atual and then the writer,
// closes "tutorial". On failure every file is released, what was written stays,
// and the error propagates. The store is left as the writer left it.
void reduzir(ContextoReducao& ctx, Formalismo fonte, Formalismo alvo);
// The same, the reader reading `gramatica` (bytes already read from
// ctx.arquivo_atual) instead of the file.
void reduzir(ContextoReducao& ctx, Formalismo fonte, Formalismo alvo, const FonteGramatica& gramatica);

}  // namespace velcora
