// The names of predicates that the Prolog export must not define: which a
// category would clash with at a given arity.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velcora {

// True when a predicate `nome`/`aridade` (UTF-8) belongs to the system, as a
// built-in, a control construct or a hook run on the module's own clauses.
bool predicado_do_sistema(const std::string& nome, size_t aridade);

// The listed ones, "nome/aridade", sorted by byte (for tests).
std::span<const std::string_view> predicados_do_sistema();

}  // namespace velcora
