// The slots of the store's rules filed by category, for the readers' passes
// that visit, entry after entry, every slot of the entry's category.
#pragma once

#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/armazem.h"

namespace velcora {

// A slot of the store: its rule and slot numbers.
struct OcorrenciaDeTermo {
  int regra;
  int termo;
  meta_regras* slot;
};

class IndiceDeTermos {
 public:
  // Files the slots of every rule, heads included, whose category is one of
  // `categorias` (the passes ask only for the lexicon's categories and "H"),
  // in the order of the store's end-of-list walk. The rules' categories must
  // stay as they are while the index is in use; the marks may change.
  IndiceDeTermos(Armazem& armazem, const std::vector<std::string>& categorias);

  // The slots whose category is `categoria`, in walk order: what a walk over
  // the whole table comparing every slot with it would meet. Empty for a
  // category not given to the constructor.
  const std::pmr::vector<OcorrenciaDeTermo>& de(const std::string& categoria) const;

 private:
  // The lists and nodes come from one arena, given back at once; the keys
  // are the texts of categorias_, which never changes.
  const std::vector<std::string> categorias_;
  std::pmr::monotonic_buffer_resource arena_;
  std::pmr::unordered_map<std::string_view, std::pmr::vector<OcorrenciaDeTermo>> por_categoria_{&arena_};
};

// The categories of lexical entries 1..n, as the index is asked for them.
std::vector<std::string> categorias_do_lexico(const Armazem& armazem, int n);

}  // namespace velcora
