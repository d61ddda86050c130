// Opening closed standard descriptors on the null device.
#include "store/descritores.h"

#include "store/plataforma.h"

namespace velcora {

void abrir_descritores_padrao() { plataforma::preparar_descritores_padrao(); }

}  // namespace velcora
