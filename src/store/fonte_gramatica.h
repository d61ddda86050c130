// The grammar a reader reads: a file, or bytes already in memory.
#pragma once

#include <filesystem>
#include <string>

namespace velcora {

class FonteGramatica {
 public:
  // A file, read whole only when the reader comes to it, so that a failed
  // read leaves the trace as far as the reader had written it.
  static FonteGramatica arquivo(std::filesystem::path caminho);
  // Bytes held by the caller (the file's contents as they would be read).
  static FonteGramatica bytes(std::string conteudo);

  // The grammar's bytes up to the first byte 26, which counts as the end of
  // the file. A file that cannot be read throws ErroES naming it.
  std::string ler() const;

 private:
  FonteGramatica() = default;
  bool de_arquivo_ = false;
  std::filesystem::path caminho_;
  std::string conteudo_;
};

}  // namespace velcora
