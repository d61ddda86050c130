// The names of a grammar as its user wrote them. A reader's filter drops the
// letters with diacritics ("sentença" is held as "sentena"), as the
// reductions require; beside the store, the reader keeps here how each name
// it cut was written, so that the analysis can show the user's own spelling.
// Nothing here reaches the store, a trace or a reduction's output.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velcora {

class Grafias {
 public:
  // One name of the store written in more than one way: its spellings in
  // the order first met (the first is the one shown).
  struct NomeComGrafias {
    std::string nome;
    std::vector<std::string> grafias;
  };

  // Notes that the name `nome` (Windows-1252, as the store holds it) was
  // written `grafia` at the next place of the file. A name never noted is
  // shown as the store holds it.
  void anotar(std::string_view nome, std::string_view grafia);

  // The first spelling of `nome` when it differs from the name, else nullptr.
  const std::string* de(std::string_view nome) const;

  // True when some name was written other than the store holds it.
  bool alguma() const { return alteradas_ > 0; }

  // The names shown other than the store holds them, each with the spelling
  // shown, in the order of their first occurrence.
  struct NomeGrafado {
    std::string nome, grafia;
  };
  std::vector<NomeGrafado> grafadas() const;

  // The names written in more than one way, in the order of their first
  // occurrence.
  std::vector<NomeComGrafias> com_varias_grafias() const;

 private:
  std::vector<NomeComGrafias> nomes_;
  std::unordered_map<std::string, std::size_t> indice_;
  std::size_t alteradas_ = 0;
};

}  // namespace velcora
