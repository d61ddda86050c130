// Where a reduction's text goes: a sink is begun, written and ended. Two
// kinds: the checked file that every write reaches at once, and a string in
// memory for callers that want the text without touching a file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "store/arquivo_texto.h"

namespace velcora {

class Saida {
 public:
  virtual ~Saida() = default;
  // Starts the text anew; a file is created (or truncated) at this moment,
  // so a writer that begins its output late leaves the old file until then.
  virtual void abrir() = 0;
  // Appends the bytes as they are; line ends are the caller's.
  virtual void escrever(std::string_view texto) = 0;
  void escrever(char c) { escrever(std::string_view(&c, 1)); }
  // Ends the text; a file is closed and checked.
  virtual void fechar() = 0;
  // Ends without checking, for abandoning a failed reduction.
  virtual void liberar() {}
};

// A file at a fixed path, every write flushed and checked (ArquivoSaida);
// errors are ErroES naming the file.
class SaidaArquivo : public Saida {
 public:
  explicit SaidaArquivo(std::filesystem::path caminho) : caminho_(std::move(caminho)) {}
  using Saida::escrever;
  void abrir() override { arquivo_.abrir(caminho_); }
  void escrever(std::string_view texto) override { arquivo_.escrever(texto); }
  void fechar() override { arquivo_.fechar(); }
  void liberar() override { arquivo_.liberar(); }

 private:
  std::filesystem::path caminho_;
  ArquivoSaida arquivo_;
};

// The text kept in a string. It never fails.
class SaidaMemoria : public Saida {
 public:
  using Saida::escrever;
  void abrir() override {
    texto_.clear();
    aberta_ = true;
  }
  void escrever(std::string_view texto) override { texto_.append(texto); }
  void fechar() override {}
  // What was written since the last abrir.
  const std::string& texto() const { return texto_; }
  // Whether abrir was ever called: a writer that stops before its output
  // begins leaves no text, as it would leave no file.
  bool aberta() const { return aberta_; }

 private:
  std::string texto_;
  bool aberta_ = false;
};

}  // namespace velcora
