// Placeholder until this reader lands.
#include <stdexcept>

#include "readers/leitores.h"

namespace velcora {

void extrai_gpsg(ContextoReducao&) { throw std::runtime_error("Este leitor ainda não está disponível."); }

}  // namespace velcora
