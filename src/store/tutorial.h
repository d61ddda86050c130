// The recurring lines of the trace: banners, section headings, field lines.
// Titles are given in UTF-8 and written in Windows-1252.
#pragma once

#include <string>

#include "store/arquivo_texto.h"

namespace velcora {

constexpr char CR = '\r';

// n dashes, the title, n dashes, then two CRs: a reader's opening banner.
void banner_leitor(ArquivoSaida& tutorial, int tracos, const std::string& titulo);

// 44 dashes, "PROCESSO DE REDUÇÃO", 44 dashes and two CRs: every writer's start.
void banner_inicio_escritor(ArquivoSaida& tutorial);

// 40 dashes, "REDUÇÃO FINALIZADA", 40 dashes and no line end: every writer's end.
void banner_fim_escritor(ArquivoSaida& tutorial);

// "***** " + title + " *****" and two CRs.
void secao(ArquivoSaida& tutorial, const std::string& titulo);

}  // namespace velcora
