// How the names of the kept lines were written: the letters the reader's
// filter dropped from a name, put back where they stood.
#pragma once

#include "readers/linhas.h"
#include "store/grafias.h"

namespace velcora {

// Notes in `grafias`, in file order, every name of the lines kept in
// `lidas` (cut with `modo`, lidas.texto holding the grammar as read): the
// name as the reader holds it, and its spelling. The name is a run of
// identifier characters ended by a kept sign, or by a kept blank where the
// reader keeps blanks between names; a dropped character joins its two
// sides, as the reader joins them. The spelling puts back the dropped
// letters, and the dropped visible characters that stand inside the name
// ("d'água", not the quotes of "'ela'"). Letters are those of Windows-1252
// with diacritics (and ª º µ ß); a grammar whose bytes are valid UTF-8 is
// read as UTF-8 here, as the window's editor opens it, and a character
// Windows-1252 lacks is left out, as the reader leaves it out.
void anotar_grafias(const LinhasLidas& lidas, const ModoDeCorte& modo, Grafias& grafias);

}  // namespace velcora
