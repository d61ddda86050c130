// Typed words through the reader's character filter.
#include "analise/frase.h"

#include "analise/analise.h"
#include "readers/leitores.h"
#include "store/cp1252.h"

namespace velcora {

// Splits the typed sentence and runs each word through the reader's filter, storing the filtered
// form unless the filter empties the word, which then goes in as typed.
FraseLida ler_frase(std::string_view frase_utf8, Formalismo formalismo, const Grafias* grafias) {
  FraseLida lida;
  for (std::string& palavra : dividir_frase(frase_utf8)) {
    std::string filtrada = filtrar_como_leitor(formalismo, palavra);
    if (filtrada == palavra) {
      lida.palavras.push_back(std::move(palavra));
    } else if (filtrada.empty()) {
      lida.avisos.push_back("\"" + utf8(palavra) +
                            "\" não pode ser palavra da gramática: o leitor não lê nenhum de seus caracteres");
      lida.palavras.push_back(std::move(palavra));
    } else {
      // Spellings are looked up by the filtered name. A word typed exactly as the grammar spells
      // it still enters in filtered form, but without a notice.
      const std::string* escrita = grafias ? grafias->de(filtrada) : nullptr;
      if (!escrita || *escrita != palavra)
        lida.avisos.push_back("\"" + utf8(palavra) + "\" lida como \"" + utf8(escrita ? *escrita : filtrada) +
                              "\", como na gramática");
      lida.palavras.push_back(std::move(filtrada));
    }
  }
  return lida;
}

}  // namespace velcora
