// How the names of the kept lines were written: the letters the reader's
// filter dropped from a name, put back where they stood.
#pragma once

#include "readers/linhas.h"
#include "store/grafias.h"

namespace velcora {

// Notes in `grafias`, in file order, every name of the lines kept in
// `lidas` (cut with `modo`, lidas.texto holding the grammar as read): the
// name as the reader holds it (a run of identifier characters that a kept
// sign ends, or a kept blank where the reader keeps blanks between names; a
// dropped character that is not a letter, such as a DCG blank or a quote,
// joins its two sides, as the reader joins them) and
// the same name with the dropped letters in place. Letters are those of
// Windows-1252 with diacritics (and ª º µ ß); a grammar whose bytes are valid
// UTF-8 is read as UTF-8 here, as the window's editor opens it, and a letter
// Windows-1252 lacks is left out as the reader leaves it out.
void anotar_grafias(const LinhasLidas& lidas, const ModoDeCorte& modo, Grafias& grafias);

}  // namespace velcora
