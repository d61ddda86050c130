// What every window command shares: the one place where a failed command is
// reported, and the file dialogs that choose the working folder.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/estado.h"
#include "app/plataforma.h"

class QWidget;

namespace velcora {

// Runs one command of `janela`. A failure (ErroES or any other exception)
// abandons the command where it happened and is shown in the standard error
// box with its message; the program goes on.
void executar_comando(Plataforma& plataforma, QWidget* janela, const std::function<void()>& passos);

// Runs the file-open or file-save dialog, starting in the working folder of
// `estado` (with `nome` suggested; with the grammar filters when
// `gramaticas`). When the user chooses a file, its folder becomes the working
// folder and is remembered for the next run; its full path is returned.
std::optional<QString> executar_OpenDialog(Plataforma& plataforma, QWidget* janela, EstadoTrabalho& estado,
                                           bool gramaticas = false);
std::optional<QString> executar_SaveDialog(Plataforma& plataforma, QWidget* janela, EstadoTrabalho& estado,
                                           bool gramaticas = false, const QString& nome = QString());

// Asks whether to replace `arquivo` when it exists, naming it; true when it
// does not exist or the user answers Yes.
bool pode_gravar(Plataforma& plataforma, const std::filesystem::path& arquivo);

// A file's full path as the messages show it.
QString exibir(const std::filesystem::path& arquivo);

}  // namespace velcora
