// The slots of the store's rules filed by category, for the readers' passes
// that visit, entry after entry, every slot of the entry's category.
#pragma once

#include <string>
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
  const std::vector<OcorrenciaDeTermo>& de(const std::string& categoria) const;

 private:
  std::unordered_map<std::string, std::vector<OcorrenciaDeTermo>> por_categoria_;
};

}  // namespace velcora
