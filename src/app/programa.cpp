// Program start: the six windows in their order.
#include "app/programa.h"

#include <QIcon>

#include "app/ajuda_form.h"
#include "app/formalismo_form.h"
#include "app/main_form.h"
#include "app/novo_main.h"
#include "app/sobre_form.h"
#include "app/tutorial_form.h"

// The icon lives in the library's resources, which a static link would drop
// unless something names them.
static void carregar_recursos() { Q_INIT_RESOURCE(velcora); }

namespace velcora {

Programa::Programa(Plataforma& plataforma) : estado(std::filesystem::current_path()) {
  carregar_recursos();
  MainForm = std::make_unique<TMainForm>(plataforma, estado);
  MainForm->setWindowIcon(QIcon(QStringLiteral(":/velcora/velcora.png")));
  SobreForm = new TSobreForm(MainForm.get());
  NovoMain = new TNovoMain(MainForm.get());
  TutorialForm = new TTutorialForm(plataforma, estado, MainForm.get());
  FormalismoForm = new TFormalismoForm(plataforma, estado, MainForm.get());
  AjudaForm = new TAjudaForm(MainForm.get());
  MainForm->ligar_janelas(SobreForm, NovoMain, TutorialForm, FormalismoForm, AjudaForm);
}

Programa::~Programa() = default;

}  // namespace velcora
