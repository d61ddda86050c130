// A running program for the window tests: the six windows on a scripted
// platform, with the working directory in a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QSettings>
#include <set>
#include <QPushButton>
#include <QAction>
#include <string>

#include "app/editor_gramatica.h"
#include "app/formalismo_form.h"
#include "app/main_form.h"
#include "app/memo.h"
#include "app/novo_main.h"
#include "app/programa.h"
#include "app/tutorial_form.h"
#include "plataforma_roteirizada.h"
#include "testing/testing.h"

namespace velcora::testing {

// Makes `pasta` the working directory for the life of the object.
class NaPasta {
 public:
  explicit NaPasta(const std::filesystem::path& pasta) : anterior_(std::filesystem::current_path()) {
    std::filesystem::current_path(pasta);
  }
  ~NaPasta() { std::filesystem::current_path(anterior_); }

 private:
  std::filesystem::path anterior_;
};

// "DCG", "LFG", "GPSG", or "nada" for none.
inline std::string nome(std::optional<Formalismo> f) { return f ? nome_formalismo(*f) : "nada"; }

// Forgets what earlier runs remembered (the last folder, the recent files).
struct SemLembrancas {
  SemLembrancas() { QSettings(QStringLiteral("velcora"), QStringLiteral("velcora")).clear(); }
};

class Cenario : public ::testing::Test {
 protected:
  static QString qs(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

  // The program's environment: the per-user folder in the scratch folder;
  // the folders listed in `somente_leitura` count as not writable (the tests
  // run as root, whom permission bits do not stop).
  Ambiente ambiente() {
    return {pasta / "usuario", [this](const std::filesystem::path& p) { return !somente_leitura.count(p); }};
  }

  // New, choosing the item (0 DCG, 1 LFG, 2 GPSG) and pressing OK.
  void novo(int item) {
    plataforma.nas_janelas.push_back([item](QDialog* d) {
      auto* novo = static_cast<TNovoMain*>(d);
      novo->setItemIndex(item);
      novo->BitBtn1Click();
    });
    janela.Novo1Click();
  }

  // Open, choosing `arquivo` in the dialog.
  void abrir(const std::filesystem::path& arquivo) {
    plataforma.abrir.push_back(qs(arquivo));
    janela.Abrir1Click();
  }

  // Types at the end of the editor, as the user would.
  void digitar(const QString& texto) {
    janela.Memo1->moveCursor(QTextCursor::End);
    janela.Memo1->insertPlainText(texto);
  }

  // The commands that are enabled, by name.
  std::string habilitados() const {
    std::string nomes;
    auto incluir = [&nomes](bool ligado, const char* nome) {
      if (!ligado) return;
      if (!nomes.empty()) nomes += ' ';
      nomes += nome;
    };
    incluir(janela.Memo1->isEnabled(), "Memo1");
    incluir(janela.Salvar1->isEnabled(), "Salvar1");
    incluir(janela.SalvarComo1->isEnabled(), "SalvarComo1");
    incluir(janela.BitBtn1->isEnabled(), "BitBtn1");
    incluir(janela.BitBtn2->isEnabled(), "BitBtn2");
    incluir(janela.BitBtn3->isEnabled(), "BitBtn3");
    incluir(janela.BitBtn4->isEnabled(), "BitBtn4");
    incluir(janela.BitBtn5->isEnabled(), "BitBtn5");
    return nomes;
  }

  PastaTemporaria pasta;
  NaPasta na_pasta{pasta.caminho()};  // the program starts there
  SemLembrancas sem_lembrancas;
  std::set<std::filesystem::path> somente_leitura;
  PlataformaRoteirizada plataforma;
  Programa programa{plataforma, ambiente()};
  TMainForm& janela = *programa.MainForm;
  EstadoTrabalho& estado = programa.estado;

};

}  // namespace velcora::testing
