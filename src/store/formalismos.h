// The formalisms as every layer names them: their names, the extension a
// grammar is saved with, the spellings of an extension that Open recognises,
// the extension of a grammar that has no formalism yet, and the extension of
// a copy saved from the result window. This is the one list of the
// formalisms; a new formalism is a new row of kFormalismos (formalismos.cpp),
// then a reader, its writers and the editor's highlighting.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velcora {

enum class Formalismo { DCG, LFG, GPSG };

struct DadosDeFormalismo {
  Formalismo formalismo;
  // "DCG", "LFG", "GPSG": the label of the main window, the caption of the
  // result window and, after a ".", the extension of a copy saved from it.
  const char* nome;
  // The extension of a grammar saved from the editor: ".dcg", ".lfg", ".gps".
  const char* extensao;
  // Open compares the whole extension, case-sensitively, with these two
  // spellings only: all lower case or all capitals ("dcg", "DCG"; "Dcg" is
  // not recognised).
  const char* reconhecidas[2];
};

// The formalisms in the order the program offers them: DCG, LFG, GPSG.
std::span<const DadosDeFormalismo> formalismos();

// The row of `f`.
const DadosDeFormalismo& dados_de(Formalismo f);

// "DCG", "LFG" or "GPSG".
std::string nome_formalismo(Formalismo f);

// The extension a grammar of formalism `f` is saved with: ".dcg", ".lfg" or
// ".gps" (formalismo_da_extensao reads it back).
std::string extensao_de(Formalismo f);

// The extension of a new grammar saved under "novo": that of its formalism,
// and ".gps" when it has none.
std::string extensao_para_salvar(std::optional<Formalismo> f);

// The extension of a copy saved from the result window: "." and the target's
// name in capitals (".GPSG", unlike the ".gps" of a grammar).
std::string extensao_do_resultado(Formalismo f);

// The formalism of a grammar file from its name: the text after the first "."
// of the last path component, compared as a whole with the recognised
// spellings ("dcg"/"DCG", "lfg"/"LFG", "gps"/"GPS").
std::optional<Formalismo> formalismo_da_extensao(const std::filesystem::path& arquivo);

// "DCG", "LFG" or "GPSG" in any letter case.
std::optional<Formalismo> formalismo_do_nome(std::string_view nome);

// The recognised extensions for a message: ".dcg, .lfg e .gps".
std::string extensoes_aceitas();

// The recognised spellings as file-name patterns: "*.dcg *.lfg *.gps *.DCG
// *.LFG *.GPS".
std::string padroes_de_gramatica();

}  // namespace velcora
