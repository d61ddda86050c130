// The program's windows, created once in a fixed order and living for the
// whole run, with the working state they share.
#pragma once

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

class Programa {
 public:
  // Creates MainForm (the application's main window, whose closing ends the
  // program), then SobreForm, NovoMain, TutorialForm, FormalismoForm and
  // AjudaForm. The secondary windows belong to the main window.
  explicit Programa(Plataforma& plataforma);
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
