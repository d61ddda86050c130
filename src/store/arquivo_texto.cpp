// Checked file operations with Portuguese error messages.
#include "store/arquivo_texto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace velcora {

namespace {

std::string causa(int codigo) {
  switch (codigo) {
    case ENOENT: return "arquivo ou diretório inexistente";
    case EACCES: return "permissão negada";
    case EPERM: return "operação não permitida";
    case EISDIR: return "é um diretório";
    case ENOTDIR: return "um componente do caminho não é um diretório";
    case ENOSPC: return "não há espaço livre no dispositivo";
    case EROFS: return "sistema de arquivos somente para leitura";
    case EEXIST: return "o arquivo já existe";
    case EMFILE:
    case ENFILE: return "arquivos abertos demais";
    case ENAMETOOLONG: return "nome de arquivo longo demais";
    case EIO: return "erro de entrada/saída do dispositivo";
    case EDQUOT: return "cota de disco excedida";
    case EFBIG: return "arquivo grande demais";
    case 0: return "erro desconhecido";
    default: return std::strerror(codigo);
  }
}

// Past this size without a byte 26 a grammar is refused, so that a link to an
// endless device cannot fill the memory. The largest grammar the store can
// hold is far smaller.
constexpr size_t kMaximoGramatica = size_t{64} << 20;

}  // namespace

ErroES erro_es(const std::string& operacao, const std::filesystem::path& nome, int codigo) {
  return erro_es(operacao, nome, causa(codigo));
}

ErroES erro_es(const std::string& operacao, const std::filesystem::path& nome, const std::string& motivo) {
  return ErroES("Erro de entrada/saída ao " + operacao + " o arquivo \"" + nome.string() + "\": " + motivo + ".");
}

void ArquivoSaida::abrir(const std::filesystem::path& nome, const std::filesystem::path& nome_exibido) {
  liberar();
  nome_ = nome_exibido.empty() ? nome : nome_exibido;
  // Opened without blocking and only then looked at: opening a FIFO for
  // writing waits for a reader, maybe forever. A regular file is emptied once
  // it is known to be one; a character device (/dev/null, /dev/full) is taken
  // as it is; anything else is refused before a byte is written.
  const char* const kNaoComum = "não é um arquivo comum nem um dispositivo de caracteres";
  struct stat estado {};
  if (::stat(nome.c_str(), &estado) == 0 && !S_ISREG(estado.st_mode) && !S_ISCHR(estado.st_mode) &&
      !S_ISDIR(estado.st_mode))
    throw erro_es("criar", nome_, kNaoComum);
  int fd = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) throw erro_es("criar", nome_, errno);
  int codigo = 0;
  if (::fstat(fd, &estado) != 0) {
    codigo = errno;
  } else if (!S_ISREG(estado.st_mode) && !S_ISCHR(estado.st_mode)) {
    ::close(fd);
    throw erro_es("criar", nome_, kNaoComum);
  } else if ((S_ISREG(estado.st_mode) && ::ftruncate(fd, 0) != 0) ||
             ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    codigo = errno;
  } else if (!(arquivo_ = ::fdopen(fd, "wb"))) {
    codigo = errno;
  }
  if (!arquivo_) {
    ::close(fd);
    throw erro_es("criar", nome_, codigo);
  }
}

void ArquivoSaida::adotar(int fd, const std::filesystem::path& nome_exibido) {
  liberar();
  nome_ = nome_exibido;
  if (!(arquivo_ = ::fdopen(fd, "wb"))) {
    const int codigo = errno;
    ::close(fd);
    throw erro_es("criar", nome_, codigo);
  }
}

void ArquivoSaida::escrever(std::string_view texto) {
  if (!arquivo_) throw erro_es("gravar", nome_, EBADF);
  errno = 0;
  size_t escritos = std::fwrite(texto.data(), 1, texto.size(), arquivo_);
  if (escritos != texto.size() || std::fflush(arquivo_) != 0 || std::ferror(arquivo_))
    throw erro_es("gravar", nome_, errno);
}

void ArquivoSaida::fechar() {
  if (!arquivo_) return;
  std::FILE* f = arquivo_;
  arquivo_ = nullptr;
  errno = 0;
  if (std::fclose(f) != 0) throw erro_es("fechar", nome_, errno);
}

void ArquivoSaida::liberar() {
  if (arquivo_) std::fclose(arquivo_);
  arquivo_ = nullptr;
}

std::string ler_arquivo_gramatica(const std::filesystem::path& nome) {
  // Read in blocks as they come (a FIFO gives what was sent so far) and no
  // further than the first byte 26, so a stream that goes on after it, or
  // never ends, is not waited for.
  int fd = ::open(nome.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw erro_es("abrir", nome, errno);
  std::string conteudo;
  char bloco[65536];
  for (;;) {
    ssize_t lidos = ::read(fd, bloco, sizeof bloco);
    if (lidos < 0 && errno == EINTR) continue;
    if (lidos < 0) {
      int codigo = errno;
      ::close(fd);
      throw erro_es("ler", nome, codigo);
    }
    if (lidos == 0) break;
    const void* fim = std::memchr(bloco, '\x1A', static_cast<size_t>(lidos));
    size_t uteis = fim ? static_cast<size_t>(static_cast<const char*>(fim) - bloco) : static_cast<size_t>(lidos);
    if (conteudo.size() + uteis > kMaximoGramatica) {
      ::close(fd);
      throw erro_es("ler", nome, "passa de 64 MiB sem um byte 26 (fim de arquivo), grande demais para uma gramática");
    }
    conteudo.append(bloco, uteis);
    if (fim) break;
  }
  if (::close(fd) != 0) throw erro_es("fechar", nome, errno);
  return conteudo;
}

bool mesmo_arquivo(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code erro;
  const bool mesmo = std::filesystem::equivalent(a, b, erro);
  return !erro && mesmo;
}

void recusar_saida_que_eh_a_gramatica(const std::filesystem::path& gramatica, const std::filesystem::path& saida) {
  if (mesmo_arquivo(gramatica, saida))
    throw ErroES("A gramática \"" + gramatica.string() + "\" é o mesmo arquivo que \"" + saida.string() +
                 "\", onde se grava: nada foi gravado, para não destruir a gramática.");
}

Temporario criar_temporario_ao_lado(const std::filesystem::path& destino, std::optional<unsigned> modo) {
  // O_EXCL with O_CREAT fails on any existing name, a symbolic link
  // included; O_NOFOLLOW says so again for systems that would follow it. The
  // suffix comes from the system's entropy, so no one can place a link there
  // beforehand, and a name already taken is simply drawn again.
  std::random_device entropia;
  int codigo = EEXIST;
  for (int tentativa = 0; tentativa < 100 && codigo == EEXIST; ++tentativa) {
    char sufixo[32];
    std::snprintf(sufixo, sizeof sufixo, ".velcora-%08x%08x", entropia(), entropia());
    std::filesystem::path nome = destino;
    nome += sufixo;
    const int fd = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      codigo = errno;
      continue;
    }
    if (modo && ::fchmod(fd, static_cast<mode_t>(*modo)) != 0) {
      codigo = errno;
      ::close(fd);
      ::unlink(nome.c_str());
      break;
    }
    return {fd, std::move(nome)};
  }
  throw erro_es("criar", destino, codigo);
}

namespace {

void gravar_no_lugar(const std::filesystem::path& nome, std::string_view bytes) {
  ArquivoSaida arquivo;
  arquivo.abrir(nome);
  arquivo.escrever(bytes);
  arquivo.fechar();
}

}  // namespace

void gravar_arquivo(const std::filesystem::path& nome, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::error_code erro;
  fs::path destino = fs::is_symlink(nome, erro) ? fs::weakly_canonical(nome, erro) : nome;
  if (erro) destino = nome;
  fs::file_status estado = fs::status(destino, erro);
  if (fs::exists(estado) && !fs::is_regular_file(estado)) return gravar_no_lugar(nome, bytes);

  std::optional<unsigned> modo;
  if (fs::exists(estado)) modo = static_cast<unsigned>(estado.permissions() & fs::perms::mask);
  Temporario criado;
  try {
    criado = criar_temporario_ao_lado(destino, modo);
  } catch (const ErroES&) {
    return gravar_no_lugar(nome, bytes);
  }
  const fs::path temporario = criado.nome;
  ArquivoSaida arquivo;
  try {
    arquivo.adotar(criado.fd, nome);
    arquivo.escrever(bytes);
    arquivo.fechar();
    fs::rename(temporario, destino, erro);
    if (erro) throw erro_es("gravar", nome, erro.value());
  } catch (...) {
    arquivo.liberar();
    fs::remove(temporario, erro);
    throw;
  }
}

}  // namespace velcora
