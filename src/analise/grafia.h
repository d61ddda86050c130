// How the analysis writes its small recurring pieces, once for every
// renderer and front end: a semantic form, a variable the derivation left
// unbound, a sentence made of words; and the names as the user wrote them.
//
// The user's spelling: the analysis runs on the names as the reader holds
// them ("sentena"), and its answer is then spelled for the views: every name
// in it that the reader cut is replaced by the first spelling the grammar
// gave it ("sentença", store/grafias.h). A name is a run of identifier
// characters bounded by anything else, so the names inside an argument text,
// a schema, a feature bundle or a message are each spelled; a run that holds
// a letter outside ASCII is the system's own text, never a cut name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analise/analise.h"
#include "analise/passo_a_passo.h"
#include "store/grafias.h"

namespace velcora {

// A semantic form as written: "caiu<Suj>", "dar<Suj,Obj>", or the predicate
// alone when it governs nothing. Bytes in, the same bytes out (no quotes).
std::string forma_semantica(std::string_view predicado, const std::vector<std::string>& governadas);

// Appends the name of unbound variable number k (0-based): "_A" ... "_Z",
// then "_A1" ... "_Z1", "_A2" ...
void anexar_variavel(std::size_t k, std::string& s);

// The words (Windows-1252) as one UTF-8 sentence, one blank between two.
std::string frase_utf8(const std::vector<std::string>& palavras);

// `texto` (Windows-1252) with every name the reader cut spelled as the user
// wrote it.
std::string grafar(const Grafias& grafias, std::string_view texto);

// Every name in an answer spelled as the user wrote it: the words, the
// trees (categories, words, arguments), the f-structures (attributes, atoms,
// semantic forms), the DCG start symbol's bindings, the reason of a refusal
// and the diagnosis's words and categories. Nothing else changes.
void grafar(const Grafias& grafias, ResultadoAnalise& resultado);
void grafar(const Grafias& grafias, ResultadoGeracao& resultado);

// The f-structures alone, spelled so (to be drawn afterwards: the widths
// of a matrix are those of the names it shows).
void grafar(const Grafias& grafias, EstruturasF& estruturas);

// The steps of an analysis told step by step (UTF-8 texts), spelled as the
// user wrote them, but for their f-structures, which the recorder draws
// already spelled (PassoAPasso::grafias); the words and the result are the
// caller's.
void grafar(const Grafias& grafias, PassoAPasso& passos);

// Hands a generation on to `destino` with each word spelled as the user
// wrote it.
class GeracaoGrafada : public DestinoGeracao {
 public:
  GeracaoGrafada(const Grafias& grafias, DestinoGeracao& destino) : grafias_(grafias), destino_(destino) {}
  void frase(const std::vector<std::string_view>& palavras) override;
  void fim(const ResultadoGeracao& estado) override { destino_.fim(estado); }

 private:
  const Grafias& grafias_;
  DestinoGeracao& destino_;
  std::vector<std::string> grafadas_;
  std::vector<std::string_view> vistas_;
};

// One UTF-8 line for each name the grammar writes in more than one way:
// which spelling the views show, and the others.
std::vector<std::string> avisos_de_grafias(const Grafias& grafias);

}  // namespace velcora
