// The answers file of velcora-cli, read one line at a time as the questions
// come, so that an endless stream of answers (`yes sim |`) costs no memory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velcora {

class LinhasDeRespostas {
 public:
  // Opens `nome` ("-" is the standard input, named "/dev/stdin" in messages).
  // Throws ErroES naming the file and the cause when it cannot be opened or
  // is a directory.
  explicit LinhasDeRespostas(const std::string& nome);
  ~LinhasDeRespostas();
  LinhasDeRespostas(const LinhasDeRespostas&) = delete;
  LinhasDeRespostas& operator=(const LinhasDeRespostas&) = delete;

  // The next line without its LF (nor a CR before it), or nothing at the end
  // of the file. A last line without LF counts. Throws ErroES on a read
  // error and on a line longer than 64 MiB.
  std::optional<std::string> proxima();
  // The file read ("/dev/stdin" for the standard input).
  const std::filesystem::path& nome() const { return nome_; }

 private:
  int fd_ = -1;
  bool proprio_ = false;  // opened here, so closed here
  std::filesystem::path nome_;
  std::string pendente_;  // read but not yet returned
  bool fim_ = false;
};

}  // namespace velcora
