// The slots of the store's rules filed by category, for the readers' passes
// that visit, entry after entry, every slot of the entry's category.
#pragma once

#include <scoped_allocator>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/arena.h"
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
  std::span<const OcorrenciaDeTermo> de(const std::string& categoria) const;

 private:
  // The lists and nodes come from one arena, given back at once; the keys
  // are the texts of categorias_, which never changes.
  const std::vector<std::string> categorias_;
  Arena arena_;
  using Lista = std::vector<OcorrenciaDeTermo, AlocadorDeArena<OcorrenciaDeTermo>>;
  // The scoped adaptor hands the arena on to the lists the map makes.
  using AlocadorDoMapa = std::scoped_allocator_adaptor<AlocadorDeArena<std::pair<const std::string_view, Lista>>>;
  std::unordered_map<std::string_view, Lista, std::hash<std::string_view>, std::equal_to<std::string_view>,
                     AlocadorDoMapa>
      por_categoria_{0, std::hash<std::string_view>(), std::equal_to<std::string_view>(), AlocadorDoMapa(arena_)};
};

// The categories of lexical entries 1..n, as the index is asked for them.
std::vector<std::string> categorias_do_lexico(const Armazem& armazem, int n);

}  // namespace velcora
