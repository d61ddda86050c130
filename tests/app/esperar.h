// Waiting, with the event loop turning, for a window's work off its thread.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace velcora::testing {

// Turns the event loop until `janela` is idle (at most `limite_ms`); true
// when it is.
template <class Janela>
bool esperar(const Janela& janela, int limite_ms = 30000) {
  QElapsedTimer relogio;
  relogio.start();
  while (janela.ocupada() && relogio.elapsed() < limite_ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  QCoreApplication::processEvents();
  return !janela.ocupada();
}

}  // namespace velcora::testing
