// The result window.
#include "app/formalismo_form.h"

#include <QAction>
#include <QMenu>
#include <filesystem>

#include "analise/prolog.h"
#include "app/comando.h"
#include "app/memo.h"
#include "app/texto_editor.h"

namespace velcora {

// Shows the generated grammar in the shared text frame, saves the edited text and turns the
// generated file into a Prolog program. Both saves take their extension from sufixo(), which
// follows the target held in the working state, and both clear the memo's modified flag, which the
// frame reads when the window closes. The export reads the generated file on disk and not the
// memo, so edits that were not saved do not reach it.
TFormalismoForm::TFormalismoForm(Plataforma& plataforma, EstadoTrabalho& estado, QWidget* pai)
    : JanelaTexto(plataforma, estado, QStringLiteral("Formalismo"), pai) {
  ExportarProlog1 = Arquivo1->addAction(QStringLiteral("Exportar para Prolog..."));
  connect(ExportarProlog1, &QAction::triggered, this, &TFormalismoForm::ExportarProlog1Click);
}

// Salvar1Click builds its path from this shared name, so it has to be set at each showing, before
// the user can save.
void TFormalismoForm::FormShow() { estado_.nome_gerado = "formalismo_gerado"; }

// "." and the target's name in capitals, always appended.
std::string TFormalismoForm::sufixo() const {
  return estado_.alvo() ? extensao_do_resultado(*estado_.alvo()) : std::string(".");
}

void TFormalismoForm::Salvar1Click() {
  executar_comando(plataforma_, this, [this] {
    Memo1->gravar(estado_.pasta_da_reducao() / (estado_.nome_gerado + sufixo()));
    // Reached only when gravar returns; if it throws, the text stays marked as modified and
    // JanelaTexto::reject keeps the window open.
    Memo1->document()->setModified(false);
  });
}

void TFormalismoForm::SalvarComo1Click() {
  executar_comando(plataforma_, this, [this] {
    std::optional<QString> escolhido = executar_SaveDialog(plataforma_, this, estado_);
    if (!escolhido) return;
    // The suffix is added after the dialog has closed, so pode_gravar must be asked about this
    // completed path and not about the name the user chose.
    const std::filesystem::path arquivo = caminho_de(*escolhido + QString::fromStdString(sufixo()));
    if (!pode_gravar(plataforma_, arquivo)) return;
    Memo1->gravar(arquivo);
    Memo1->document()->setModified(false);
  });
}

void TFormalismoForm::ExportarProlog1Click() {
  executar_comando(plataforma_, this, [this] {
    if (!estado_.alvo()) return;  // nothing generated yet
    // Named before the dialog, which may choose another working folder.
    std::filesystem::path gerado = estado_.pasta_da_reducao() / "formalismo_gerado";
    std::optional<QString> escolhido =
        executar_SaveDialog(plataforma_, this, estado_, false, QStringLiteral("formalismo_gerado.pl"));
    if (!escolhido) return;
    QString destino = *escolhido;
    // The test is case-sensitive: "x.pl" stays as it is, while "x" becomes "x.pl" and "x.PL"
    // becomes "x.PL.pl".
    if (!destino.endsWith(QStringLiteral(".pl"))) destino += QStringLiteral(".pl");
    const std::filesystem::path arquivo = caminho_de(destino);
    if (!pode_gravar(plataforma_, arquivo)) return;
    exportar_prolog(gerado, *estado_.alvo(), arquivo, LeituraDCG::reducao);
  });
}

}  // namespace velcora
