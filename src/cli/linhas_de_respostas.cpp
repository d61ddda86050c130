// Answer lines read from a descriptor in blocks, a line handed out as soon as
// its LF has arrived, so a pipe is never read further than it has written.
#include "cli/linhas_de_respostas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/arquivo_texto.h"

namespace velcora {

namespace {
constexpr size_t kMaximoLinha = size_t{64} << 20;
}  // namespace

LinhasDeRespostas::LinhasDeRespostas(const std::string& nome) {
  if (nome == "-") {
    fd_ = STDIN_FILENO;
    nome_ = "/dev/stdin";
  } else {
    nome_ = nome;
    fd_ = ::open(nome.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw erro_es("abrir", nome_, errno);
    proprio_ = true;
  }
  struct stat estado {};
  int codigo = ::fstat(fd_, &estado) != 0 ? errno : S_ISDIR(estado.st_mode) ? EISDIR : 0;
  if (codigo != 0) {
    if (proprio_) ::close(fd_);
    throw erro_es("ler", nome_, codigo);
  }
}

LinhasDeRespostas::~LinhasDeRespostas() {
  if (proprio_) ::close(fd_);
}

std::optional<std::string> LinhasDeRespostas::proxima() {
  size_t procurado = 0;  // where the search for LF resumes
  for (;;) {
    size_t lf = pendente_.find('\n', procurado);
    if (lf != std::string::npos || (fim_ && !pendente_.empty())) {
      std::string linha = pendente_.substr(0, lf);
      pendente_.erase(0, lf == std::string::npos ? lf : lf + 1);
      if (!linha.empty() && linha.back() == '\r') linha.pop_back();
      return linha;
    }
    if (fim_) return std::nullopt;
    if (pendente_.size() > kMaximoLinha) throw erro_es("ler", nome_, "uma linha passa de 64 MiB");
    procurado = pendente_.size();
    char bloco[4096];
    ssize_t lidos = ::read(fd_, bloco, sizeof bloco);
    if (lidos < 0 && errno == EINTR) continue;
    if (lidos < 0) throw erro_es("ler", nome_, errno);
    if (lidos == 0) fim_ = true;
    pendente_.append(bloco, static_cast<size_t>(lidos));
  }
}

}  // namespace velcora
