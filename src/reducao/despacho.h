// The reduction commands: which reader and which writer serve a pair
// (source, target), the road of one reduction from "tutorial" to the end, and
// a grammar read into a store without writing any file. Only this layer
// knows files by their fixed names: it builds the sinks the readers and
// writers write to.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reducao/contexto.h"
#include "store/fonte_gramatica.h"
#include "store/saida.h"
#include "store/tutorial.h"

namespace velcora {

enum class Formalismo { DCG, LFG, GPSG };

// "DCG", "LFG" or "GPSG".
std::string nome_formalismo(Formalismo f);

// The formalism of a grammar file from its name: the text after the first "."
// of the last path component, "dcg"/"DCG", "lfg"/"LFG" or "gps"/"GPS".
std::optional<Formalismo> formalismo_da_extensao(const std::filesystem::path& arquivo);

// "DCG", "LFG" or "GPSG" in any letter case.
std::optional<Formalismo> formalismo_do_nome(std::string_view nome);

// The extension a grammar of formalism `f` is saved with: ".dcg", ".lfg" or
// ".gps" (formalismo_da_extensao reads it back).
std::string extensao_de(Formalismo f);

// A reader fills the store from the grammar; a writer reads the store (the
// writer to GPSG also changes it) and writes the target grammar to `gerado`.
using Leitor = void (*)(const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial);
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

// The reader of a formalism.
Leitor leitor_de(Formalismo fonte);

// The pair's reader and writer; throws std::invalid_argument for source == target.
const ParDeReducao& par_de_reducao(Formalismo fonte, Formalismo alvo);

// One reduction on the sinks given: begins `tutorial`, runs the pair's reader
// on `gramatica` and then its writer, ends `tutorial`. An error propagates
// with the sinks as they were; releasing them is the caller's.
void executar_reducao(const ParDeReducao& par, const FonteGramatica& gramatica, Armazem& armazem, Tutorial& tutorial,
                      Saida& gerado, Dialogos& dialogos);

// Creates "tutorial", runs the reader on ctx.arquivo_atual and then the writer,
// closes "tutorial". On failure every file is released, what was written stays,
// and the error propagates. The store is left as the writer left it.
void reduzir(ContextoReducao& ctx, Formalismo fonte, Formalismo alvo);
// The same, the reader reading `gramatica` (bytes already read from
// ctx.arquivo_atual) instead of the file.
void reduzir(ContextoReducao& ctx, Formalismo fonte, Formalismo alvo, const FonteGramatica& gramatica);

// What reading a grammar leaves besides the store: the reader's trace
// (Windows-1252, CR line ends, as "tutorial" would begin) and the limits of
// the tables that the grammar exceeded (UTF-8 lines, as the front ends show them).
struct Leitura {
  std::string tutorial;
  std::vector<std::string> limites_excedidos;
  // The lines the reader left out whole, each with why (UTF-8).
  std::vector<std::string> linhas_deixadas_de_fora;
};

// Clears `armazem` and reads `gramatica`, of formalism `fonte`, into it, as
// a reduction's reader does. Writes no file and reads none but the grammar's
// own; the trace goes to memory. A grammar file that cannot be read throws
// ErroES; the store is then cleared and nothing else is returned.
Leitura ler_gramatica(Formalismo fonte, const FonteGramatica& gramatica, Armazem& armazem);

}  // namespace velcora
