// Answer lines read from a descriptor in blocks, a line handed out as soon as
// its LF has arrived, so a pipe is never read further than it has written.
#include "cli/linhas_de_respostas.h"

#include <cerrno>

#include "store/arquivo_texto.h"
#include "store/plataforma.h"

namespace velcora {

namespace {
constexpr size_t kMaximoLinha = size_t{64} << 20;
}  // namespace

LinhasDeRespostas::LinhasDeRespostas(const std::string& nome) {
  if (nome == "-") {
    fd_ = plataforma::entrada_padrao();
    nome_ = "/dev/stdin";
  } else {
    nome_ = plataforma::caminho(nome);
    fd_ = plataforma::abrir_para_ler(nome_);
    if (fd_ < 0) throw erro_es("abrir", nome_, errno);
    proprio_ = true;
  }
  if (int codigo = plataforma::conferir_leitura(fd_)) {
    if (proprio_) plataforma::fechar(fd_);
    throw erro_es("ler", nome_, codigo);
  }
}

LinhasDeRespostas::~LinhasDeRespostas() {
  if (proprio_) plataforma::fechar(fd_);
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
    long lidos = plataforma::ler(fd_, bloco, sizeof bloco);
    if (lidos < 0) throw erro_es("ler", nome_, errno);
    if (lidos == 0) fim_ = true;
    pendente_.append(bloco, static_cast<size_t>(lidos));
  }
}

}  // namespace velcora
