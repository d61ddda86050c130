// The program's windows, created once in a fixed order and living for the
// whole run, with the working state they share.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/estado.h"
#include "app/plataforma.h"

namespace velcora {

class TAjudaForm;
class TFormalismoForm;
class TMainForm;
class TNovoMain;
class TSobreForm;
class TTutorialForm;

// Where the program keeps what it writes for the user when the grammar's
// folder is not writable, and how it tells that a folder is writable.
struct Ambiente {
  std::filesystem::path pasta_do_usuario;
  std::function<bool(const std::filesystem::path&)> gravavel = pasta_gravavel;
};

// The user's own folder for the reductions' files: the per-user application
// data folder (QStandardPaths::AppLocalDataLocation, ~/.local/share/velcora
// on Linux).
Ambiente ambiente_do_usuario();

class Programa {
 public:
  // Creates MainForm (the application's main window, whose closing ends the
  // program), then SobreForm, NovoMain, TutorialForm, FormalismoForm and
  // AjudaForm. The secondary windows belong to the main window. The working
  // folder starts at the folder remembered from the last run, else at the
  // process's current directory.
  explicit Programa(Plataforma& plataforma, Ambiente ambiente = ambiente_do_usuario());
  ~Programa();

  EstadoTrabalho estado;
  std::unique_ptr<TMainForm> MainForm;
  TSobreForm* SobreForm;
  TNovoMain* NovoMain;
  TTutorialForm* TutorialForm;
  TFormalismoForm* FormalismoForm;
  TAjudaForm* AjudaForm;
};

}  // namespace velcora
