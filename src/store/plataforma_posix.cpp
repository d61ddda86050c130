// The operating system on POSIX systems: descriptors, stat and device/inode
// identity, as the C library gives them.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <random>

#include "store/plataforma.h"

namespace velcora::plataforma {

std::filesystem::path caminho(std::string_view utf8) { return std::filesystem::path(utf8); }

std::string texto(const std::filesystem::path& caminho) { return caminho.string(); }

std::vector<std::string> argumentos(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

// open() takes the lowest free number, which is the one found closed.
void preparar_descritores_padrao() {
  for (int fd = 0; fd <= 2; ++fd)
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

bool entrada_interativa() { return ::isatty(STDIN_FILENO) != 0; }

namespace {

// Checks what `fd` (opened without blocking) turned out to be, empties a
// regular file, restores blocking writes and wraps it in a FILE; closes it on
// any failure.
Abertura adotar(int fd) {
  Abertura resultado;
  struct stat estado {};
  if (::fstat(fd, &estado) != 0) {
    resultado.codigo = errno;
  } else if (!S_ISREG(estado.st_mode) && !S_ISCHR(estado.st_mode)) {
    resultado.nao_comum = true;
  } else if ((S_ISREG(estado.st_mode) && ::ftruncate(fd, 0) != 0) ||
             ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    resultado.codigo = errno;
  } else if (!(resultado.arquivo = ::fdopen(fd, "wb"))) {
    resultado.codigo = errno;
  }
  if (!resultado.arquivo) ::close(fd);
  return resultado;
}

}  // namespace

Abertura abrir_para_gravar(const std::filesystem::path& nome) {
  // Opened without blocking and only then looked at: opening a FIFO for
  // writing waits for a reader, maybe forever. The look beforehand names the
  // refusal of a FIFO that has no reader, which open() would report as ENXIO.
  struct stat estado {};
  if (::stat(nome.c_str(), &estado) == 0 && !S_ISREG(estado.st_mode) && !S_ISCHR(estado.st_mode) &&
      !S_ISDIR(estado.st_mode))
    return Abertura{nullptr, 0, true};
  int fd = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return Abertura{nullptr, errno, false};
  return adotar(fd);
}

Abertura criar_temporario(const std::filesystem::path& destino, std::optional<unsigned> modo,
                          std::filesystem::path& criado) {
  std::random_device fonte;
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    criado = nome_temporario(destino, fonte);
    // O_EXCL with O_CREAT fails on any existing name, a symbolic link
    // included; O_NOFOLLOW says so again for systems that would follow it.
    int fd = ::open(criado.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0 && modo && ::fchmod(fd, static_cast<mode_t>(*modo)) != 0) {
      const int codigo = errno;
      ::close(fd);
      ::unlink(criado.c_str());
      return Abertura{nullptr, codigo, false};
    }
    if (fd >= 0) return adotar(fd);
    if (errno != EEXIST) return Abertura{nullptr, errno, false};
  }
  return Abertura{nullptr, EEXIST, false};
}

bool eh_dispositivo(const std::filesystem::path& nome) {
  struct stat estado {};
  return ::stat(nome.c_str(), &estado) == 0 && (S_ISCHR(estado.st_mode) || S_ISBLK(estado.st_mode));
}

bool saida_padrao_eh_o_arquivo(const std::filesystem::path& nome) {
  struct stat saida {}, arquivo {};
  return ::fstat(STDOUT_FILENO, &saida) == 0 && S_ISREG(saida.st_mode) && ::stat(nome.c_str(), &arquivo) == 0 &&
         saida.st_dev == arquivo.st_dev && saida.st_ino == arquivo.st_ino;
}

bool leitor_saiu(int codigo) { return codigo == EPIPE; }

void ignorar_sinais_de_gravacao() {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

int abrir_para_ler(const std::filesystem::path& nome) { return ::open(nome.c_str(), O_RDONLY | O_CLOEXEC); }

int entrada_padrao() { return STDIN_FILENO; }

int conferir_leitura(int fd) {
  struct stat estado {};
  if (::fstat(fd, &estado) != 0) return errno;
  return S_ISDIR(estado.st_mode) ? EISDIR : 0;
}

long ler(int fd, char* destino, std::size_t tamanho) {
  for (;;) {
    ssize_t lidos = ::read(fd, destino, tamanho);
    if (lidos < 0 && errno == EINTR) continue;
    return static_cast<long>(lidos);
  }
}

int fechar(int fd) { return ::close(fd); }

bool mesmo_arquivo(const std::filesystem::path& a, const std::filesystem::path& b) {
  struct stat ea {}, eb {};
  return ::stat(a.c_str(), &ea) == 0 && ::stat(b.c_str(), &eb) == 0 && ea.st_dev == eb.st_dev &&
         ea.st_ino == eb.st_ino;
}

}  // namespace velcora::plataforma

#endif  // !_WIN32
