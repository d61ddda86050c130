// The analysis windows over a grammar file as saved: the parser's results
// turned into what the windows show.
#pragma once

#include <QString>
#include <filesystem>

#include "app/analise_vista.h"
#include "analise/dcg_prolog.h"
#include "app/verificacao_form.h"
#include "reducao/despacho.h"

namespace velcora {

struct Analise;
struct NoArvore;
struct ResultadoAnalise;

// A parse tree as the drawing shows it: DCG categories with their arguments
// as bound, GPSG leaves with their entry's features under the word.
NoDesenho no_desenho(const NoArvore& arvore, Formalismo formalismo);

// What the analysis window shows of a parse: its analyses from the one
// numbered `primeira` (0-based) on; LFG f-structures numbered, and each tree
// node numbered with its f-structure where its schemas say which that is.
AnalisesDaFrase analises_da_frase(const ResultadoAnalise& resultado, std::size_t primeira = 0);

// The grammar read once: the analyses of a sentence and the sentences up to
// n words. Reading the file does not touch "tutorial" or "formalismo_gerado"
// (ErroES when it cannot be read).
struct GramaticaParaAnalise {
  FuncaoAnalisar analisar;
  FuncaoGerar gerar;
};
// A DCG the user wrote is read as Prolog reads it; one a reduction wrote
// (LeituraDCG::reducao), by the reduction's reader.
GramaticaParaAnalise ler_para_analise(const std::filesystem::path& arquivo, Formalismo formalismo,
                                      LeituraDCG leitura_dcg = LeituraDCG::prolog);

// What a reduction kept: the sentences of 1 to n words of the source grammar
// and of the generated one compared, first each under its own formalism's
// constraints, then as context-free skeletons. Up to 10 sentences on each
// side, each with one analysis from the grammar that accepts it.
// `cancelar`, when set, stops the comparison part-way (the report is then
// not the answer).
std::vector<LinhaRelatorio> relatorio_da_reducao(const std::filesystem::path& fonte, Formalismo formalismo_fonte,
                                                 const std::filesystem::path& gerado, Formalismo alvo, int n,
                                                 const std::atomic<bool>* cancelar = nullptr);

}  // namespace velcora
