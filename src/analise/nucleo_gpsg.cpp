// The head daughters of GPSG resolved by the entries' subcategorization values.
#include "analise/nucleo_gpsg.h"

namespace velcora {

std::optional<std::string> categoria_gpsg(const Armazem& armazem, const meta_regras& termo) {
  const std::string& f = termo.argumentos;
  if (termo.categoria != "H" || f.size() < 3 || f.front() != '[' || f.back() != ']') return termo.categoria;
  const std::string valor = f.substr(1, f.size() - 2);
  for (int j = 1, n = armazem.num_lexico(); j <= n; ++j)
    if (armazem.lexico(j).valores == valor) return armazem.lexico(j).categoria;
  return std::nullopt;
}

}  // namespace velcora
