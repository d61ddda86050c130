// The working state that the main window owns and the secondary windows
// read: the source and target formalisms, the grammar's file, the New answer.
#pragma once

#include <QString>

namespace velcora {

struct EstadoTrabalho {
  QString formalismo_fonte;  // "DCG", "LFG", "GPSG", or "nada" after an unrecognised Open
  QString formalismo_alvo;   // target of the last reduction, or "nada"
  QString arquivo_atual;     // the grammar's file: a dialog's full path, or "novo" (+ extension)
  QString escolha_novo;      // the New dialog's answer: "nada", "DCG", "LFG" or "GPSG"
  QString nome_gerado;       // "formalismo_gerado" once the result window has been shown
  QString nome_tutorial;     // "tutorial" once the trace window has been shown
};

}  // namespace velcora
