// SWI-Prolog runs for the tests.
#include "testing/swipl.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

#include "testing/testing.h"

namespace velcora::testing {

namespace fs = std::filesystem;

bool tem_swipl() { return std::system("command -v swipl >/dev/null 2>&1") == 0; }

SaidaSwipl executar_swipl(const fs::path& arquivo, const std::string& objetivo) {
  PastaTemporaria pasta;
  // --on-warning/--on-error make halt report a printed message in the exit code.
  std::string programa = "set_stream(user_output, encoding(utf8)), consult(" + citar(arquivo.string()) + "), " +
                         objetivo + ", halt";
  std::string comando = "swipl --on-warning=status --on-error=status -q -g " + citar(programa) +
                        " -t 'halt(1)' >" + citar((pasta / "saida").string()) + " 2>" +
                        citar((pasta / "erros").string()) + " </dev/null";
  int estado = std::system(comando.c_str());
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, ler(pasta / "saida"), ler(pasta / "erros")};
}

std::vector<std::string> frases_swipl(const fs::path& arquivo, const std::string& chamada, int max_palavras,
                                      std::string* mensagens) {
  std::string objetivo = "forall((between(1, " + std::to_string(max_palavras) + ", N), length(L, N), " + chamada +
                         "), (atomic_list_concat(L, ' ', F), write(F), nl))";
  SaidaSwipl s = executar_swipl(arquivo, objetivo);
  if (mensagens) *mensagens = s.mensagens + (s.codigo == 0 ? "" : "(saída " + std::to_string(s.codigo) + ")");
  std::set<std::string> vistas;
  std::vector<std::string> frases;
  std::istringstream linhas(s.saida);
  for (std::string linha; std::getline(linhas, linha);)
    if (vistas.insert(linha).second) frases.push_back(linha);
  auto palavras = [](const std::string& f) { return std::count(f.begin(), f.end(), ' '); };
  std::sort(frases.begin(), frases.end(), [&](const std::string& a, const std::string& b) {
    return palavras(a) != palavras(b) ? palavras(a) < palavras(b) : a < b;
  });
  return frases;
}

}  // namespace velcora::testing
