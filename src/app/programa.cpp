// Program start: the six windows in their order.
#include "app/programa.h"

#include <QIcon>
#include <QStandardPaths>

#include "app/ajuda_form.h"
#include "app/formalismo_form.h"
#include "app/icones.h"
#include "app/main_form.h"
#include "app/novo_main.h"
#include "app/preferencias.h"
#include "app/texto_editor.h"
#include "app/sobre_form.h"
#include "app/tutorial_form.h"

// The icon lives in the library's resources, which a static link would drop
// unless something names them.
static void carregar_recursos() { Q_INIT_RESOURCE(velcora); }

namespace velcora {

namespace {

std::filesystem::path pasta_inicial() {
  const QString lembrada = Preferencias::ultima_pasta();
  return lembrada.isEmpty() ? std::filesystem::current_path() : caminho_de(lembrada);
}

}  // namespace

Ambiente ambiente_do_usuario() {
  return {caminho_de(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))};
}

// `estado` is built before the windows, which receive it by reference, and as the first member it
// is destroyed after MainForm.
Programa::Programa(Plataforma& plataforma, Ambiente ambiente)
    : estado(pasta_inicial(), ambiente.pasta_do_usuario, ambiente.gravavel) {
  // The resources must be registered before icone_do_programa is called below.
  carregar_recursos();
  MainForm = std::make_unique<TMainForm>(plataforma, estado);
  MainForm->setWindowIcon(icone_do_programa());
  SobreForm = new TSobreForm(MainForm.get());
  NovoMain = new TNovoMain(MainForm.get());
  TutorialForm = new TTutorialForm(plataforma, estado, MainForm.get());
  FormalismoForm = new TFormalismoForm(plataforma, estado, MainForm.get());
  AjudaForm = new TAjudaForm(MainForm.get());
  // The windows are linked only here, once all five pointers are set. MainForm, as their Qt
  // parent, deletes them, so the raw pointers need no cleanup.
  MainForm->ligar_janelas(SobreForm, NovoMain, TutorialForm, FormalismoForm, AjudaForm);
}

// Defined here because the header only forward-declares TMainForm, and unique_ptr needs the
// complete type to delete it.
Programa::~Programa() = default;

}  // namespace velcora
