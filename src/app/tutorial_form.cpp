// The trace window.
#include "app/tutorial_form.h"

#include "app/comando.h"
#include "app/memo.h"

namespace velcora {

TTutorialForm::TTutorialForm(Plataforma& plataforma, EstadoTrabalho& estado, QWidget* pai)
    : JanelaTexto(plataforma, estado, QStringLiteral("Tutorial"), pai) {}

// Salvar1Click builds its path from this name, so it is set on every show.
void TTutorialForm::FormShow() { estado_.nome_tutorial = "tutorial"; }

void TTutorialForm::Salvar1Click() {
  executar_comando(plataforma_, this, [this] {
    Memo1->gravar(estado_.pasta_da_reducao() / estado_.nome_tutorial);
    // Reached only when gravar returns: an exception leaves the text marked as modified.
    Memo1->document()->setModified(false);
  });
}

void TTutorialForm::SalvarComo1Click() {
  executar_comando(plataforma_, this, [this] {
    std::optional<QString> escolhido = executar_SaveDialog(plataforma_, this, estado_);
    // No name chosen: neither the file nor the modified mark is touched.
    if (!escolhido) return;
    const std::filesystem::path arquivo = caminho_de(*escolhido);
    if (!pode_gravar(plataforma_, arquivo)) return;
    Memo1->gravar(arquivo);
    // The chosen name is not stored in nome_tutorial here.
    Memo1->document()->setModified(false);
  });
}

}  // namespace velcora
