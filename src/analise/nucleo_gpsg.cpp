// The head daughters of GPSG resolved by the entries' subcategorization values.
#include "analise/nucleo_gpsg.h"

#include <algorithm>

#include "readers/recupera_gpsg.h"
#include "store/cp1252.h"

namespace velcora {

std::optional<std::string> categoria_gpsg(const Armazem& armazem, const meta_regras& termo) {
  const std::string& f = termo.argumentos;
  // Three characters is the shortest bracketed value, as in "[2]", so a bare "H", or an "H" with
  // "[]", returns its own category like any other term.
  if (termo.categoria != "H" || f.size() < 3 || f.front() != '[' || f.back() != ']') return termo.categoria;
  const std::string valor = f.substr(1, f.size() - 2);
  // Entries count from 1, and the lowest-numbered match wins; the comparison is of exact text, so
  // "2" does not match "02".
  for (int j = 1, n = armazem.num_lexico(); j <= n; ++j)
    if (armazem.lexico(j).valores == valor) return armazem.lexico(j).categoria;
  return std::nullopt;
}

std::vector<std::string> avisos_dos_nucleos(const Armazem& armazem) {
  std::vector<std::string> avisos;
  const int n = armazem.num_lexico();
  for (int j = 1; j <= n; ++j) {
    const meta_lexico& e = armazem.lexico(j);
    if (e.atributos.empty() || e.atributos[0] != '[') continue;
    const std::optional<std::string> propria = subcat_do_pacote(e.atributos);
    if (!propria || *propria == e.valores) continue;
    // The entry of the category whose value it got.
    std::string primeira;
    // Entry j passes these tests itself, so the scan goes no further than k = j unless its item is
    // empty.
    for (int k = 1; k <= n && primeira.empty(); ++k) {
      const meta_lexico& f = armazem.lexico(k);
      if (f.categoria == e.categoria && !f.atributos.empty() && f.atributos[0] == '[' && subcat_do_pacote(f.atributos))
        primeira = f.item;
    }
    avisos.push_back("\"" + utf8(e.item) + "\" tem SUBCAT " + utf8(*propria) + ", mas a categoria " +
                     utf8(e.categoria) + " tem SUBCAT " + utf8(e.valores) + ", o de \"" + utf8(primeira) +
                     "\", a primeira palavra da categoria com SUBCAT: um núcleo H[" + utf8(e.valores) + "] é \"" +
                     utf8(e.item) + "\", e um H[" + utf8(*propria) + "] não é");
  }
  // Keyed by the bracketed text: if rules 3 and 7 both hold an unresolved H[5], only rule 3 is
  // named.
  std::vector<std::string> vistos;
  for (int r = 1, nr = armazem.num_regras(); r <= nr; ++r)
    for (int t = 1, nt = armazem.num_termos(r); t <= nt; ++t) {
      const meta_regras& m = armazem.regras(r, t);
      // Only nullopt counts as unresolved, not an empty category. Since categoria_gpsg gives
      // nullopt only after its bracket test, the substr below removes exactly the two brackets.
      if (categoria_gpsg(armazem, m) || std::find(vistos.begin(), vistos.end(), m.argumentos) != vistos.end()) continue;
      vistos.push_back(m.argumentos);
      avisos.push_back("H" + utf8(m.argumentos) + " (regra " + std::to_string(r) +
                       ") não deriva nada: nenhuma categoria tem SUBCAT " +
                       utf8(m.argumentos.substr(1, m.argumentos.size() - 2)));
    }
  return avisos;
}

}  // namespace velcora
