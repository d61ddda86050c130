// Reading a grammar file into a store for the analysis, without touching
// "tutorial" or "formalismo_gerado".
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analise/analise.h"
#include "analise/dcg_prolog.h"
#include "analise/frase.h"

#include "readers/leitores.h"
#include "store/armazem.h"

namespace velcora {

// The store as `formalismo`'s reader leaves it for `arquivo`. The reader's
// trace is discarded; the lines on limits the grammar exceeded and on lines
// the reader left out (an empty production among them, which the analysis
// does not support) are added to `avisos` (UTF-8) when given. Throws ErroES when the file cannot be read.
Armazem ler_gramatica_para_analise(const std::filesystem::path& arquivo, Formalismo formalismo,
                                   std::vector<std::string>* avisos = nullptr);
// The same for a grammar given as a FonteGramatica (bytes already read, so
// that a command that reads a grammar twice reads its file once).
Armazem ler_gramatica_para_analise(const FonteGramatica& gramatica, Formalismo formalismo,
                                   std::vector<std::string>* avisos = nullptr);

// A grammar ready for the analysis. A DCG is read as Prolog reads it
// (dcg_prolog.h); LFG and GPSG by their reader into a store.
struct GramaticaLida {
  Formalismo formalismo = Formalismo::DCG;
  Armazem armazem;                              // as the formalism's reader fills it (a DCG's too)
  std::shared_ptr<const ProgramaDCG> programa;  // DCG
  // What the front ends show before any result (UTF-8): a DCG's clauses
  // left out or ignored and the lines the reduction reads otherwise; the
  // other readers' limits and lines left out.
  std::vector<std::string> avisos;
  // The notices of a DCG, with their lines, for an editor to mark.
  std::vector<AvisoDCG> avisos_dcg;

  // Whether the analysis can answer for this grammar: false when some DCG
  // clause could not be read or runs a construct the analysis refuses.
  bool analisavel() const { return !programa || !programa->recusado(); }
};

// What a front end says of a grammar that is not analysable (UTF-8).
inline constexpr const char* kGramaticaRecusada =
    "a gramática tem cláusulas que a análise não lê ou não executa (ver acima); nada foi analisado.";

// What a verification says when the source is such a grammar: it compares
// the reduction's own reading of it.
inline constexpr const char* kVerificacaoPelaReducao =
    "a fonte não pode ser lida como o Prolog a lê (ver acima); a verificação compara com a leitura da própria redução.";

// Reads `gramatica` of formalism `formalismo` for the analysis. Throws
// ErroES when the file cannot be read.
GramaticaLida ler_gramatica_lida(const FonteGramatica& gramatica, Formalismo formalismo);
GramaticaLida ler_gramatica_lida(const std::filesystem::path& arquivo, Formalismo formalismo);

// A typed sentence read as the grammar was: a DCG read as Prolog keeps
// every character of its words, so the words stay as typed; the others go
// through their reader's filter (frase.h).
FraseLida ler_frase(std::string_view frase_utf8, const GramaticaLida& gramatica);

// The analyser of a grammar so read.
Analisador analisador_de(const GramaticaLida& gramatica, const OpcoesAnalise& opcoes = {});

}  // namespace velcora
