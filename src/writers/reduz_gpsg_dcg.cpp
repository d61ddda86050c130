// Placeholder until this writer lands.
#include <stdexcept>

#include "writers/escritores.h"

namespace velcora {

void reduz_gpsg_dcg(ContextoReducao&) { throw std::runtime_error("Esta redução ainda não está disponível."); }

}  // namespace velcora
