// Opening closed standard descriptors on /dev/null.
#include "store/descritores.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace velcora {

// open() takes the lowest free number, which is the one found closed.
void abrir_descritores_padrao() {
  for (int fd = 0; fd <= 2; ++fd)
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

}  // namespace velcora
