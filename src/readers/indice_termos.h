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
  // Files every slot of every rule, heads included, in the order of the
  // store's end-of-list walk. The rules' categories must stay as they are
  // while the index is in use; the marks may change.
  explicit IndiceDeTermos(Armazem& armazem);

  // The slots whose category is `categoria`, in walk order: what a walk over
  // the whole table comparing every slot with it would meet.
  const std::pmr::vector<OcorrenciaDeTermo>& de(const std::string& categoria) const;

 private:
  // Up to 10,000 categories of one slot each: their lists and nodes come
  // from one arena, given back at once, and the keys are the store's texts.
  std::pmr::monotonic_buffer_resource arena_;
  std::pmr::unordered_map<std::string_view, std::pmr::vector<OcorrenciaDeTermo>> por_categoria_{&arena_};
};

}  // namespace velcora
