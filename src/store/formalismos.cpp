// The table of the formalisms and what is read from it.
#include "store/formalismos.h"

#include <cctype>
#include <stdexcept>

#include "store/plataforma.h"

namespace velcora {

namespace {

const DadosDeFormalismo kFormalismos[] = {
    {Formalismo::DCG, "DCG", ".dcg", {"dcg", "DCG"}},
    {Formalismo::LFG, "LFG", ".lfg", {"lfg", "LFG"}},
    {Formalismo::GPSG, "GPSG", ".gps", {"gps", "GPS"}},
};

// The formalism whose extension a grammar without one is saved with.
constexpr Formalismo kFormalismoSemEscolha = Formalismo::GPSG;

// The row of each formalism in kFormalismos; a formalism added to the
// enumeration stops the build here until it has its row.
constexpr std::size_t indice_de(Formalismo f) {
  switch (f) {
    case Formalismo::DCG: return 0;
    case Formalismo::LFG: return 1;
    case Formalismo::GPSG: return 2;
  }
  return std::size(kFormalismos);  // not a formalism
}

}  // namespace

std::span<const DadosDeFormalismo> formalismos() { return kFormalismos; }

const DadosDeFormalismo& dados_de(Formalismo f) {
  const std::size_t i = indice_de(f);
  if (i >= std::size(kFormalismos) || kFormalismos[i].formalismo != f) throw std::invalid_argument("formalismo desconhecido");
  return kFormalismos[i];
}

std::string nome_formalismo(Formalismo f) { return dados_de(f).nome; }

std::string extensao_de(Formalismo f) { return dados_de(f).extensao; }

std::string extensao_para_salvar(std::optional<Formalismo> f) { return extensao_de(f.value_or(kFormalismoSemEscolha)); }

std::string extensao_do_resultado(Formalismo f) { return std::string(".") + dados_de(f).nome; }

std::optional<Formalismo> formalismo_da_extensao(const std::filesystem::path& arquivo) {
  // The name as UTF-8 on every system (a wide name on Windows).
  const std::string nome = plataforma::texto(arquivo.filename());
  const size_t ponto = nome.find('.');
  if (ponto == std::string::npos) return std::nullopt;
  const std::string_view extensao = std::string_view(nome).substr(ponto + 1);
  for (const DadosDeFormalismo& d : kFormalismos)
    for (const char* grafia : d.reconhecidas)
      if (extensao == grafia) return d.formalismo;
  return std::nullopt;
}

std::optional<Formalismo> formalismo_do_nome(std::string_view nome) {
  std::string maiusculo;
  for (char c : nome) maiusculo += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const DadosDeFormalismo& d : kFormalismos)
    if (maiusculo == d.nome) return d.formalismo;
  return std::nullopt;
}

std::string extensoes_aceitas() {
  std::string texto;
  const size_t n = std::size(kFormalismos);
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) texto += i + 1 == n ? " e " : ", ";
    texto += kFormalismos[i].extensao;
  }
  return texto;
}

std::string padroes_de_gramatica() {
  std::string texto;
  for (int grafia = 0; grafia < 2; ++grafia)
    for (const DadosDeFormalismo& d : kFormalismos) {
      if (!texto.empty()) texto += ' ';
      texto += std::string("*.") + d.reconhecidas[grafia];
    }
  return texto;
}

}  // namespace velcora
