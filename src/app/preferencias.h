// What the program remembers between runs (QSettings): the folder of the
// last file dialog and the recently used grammar files.
#pragma once

#include <QString>
#include <QStringList>

namespace velcora {

class Preferencias {
 public:
  static constexpr int kMaxRecentes = 6;

  // The last folder chosen in a file dialog; empty when none is remembered
  // or it no longer exists.
  static QString ultima_pasta();
  static void lembrar_pasta(const QString& pasta);
  // Full paths, most recent first, at most kMaxRecentes.
  static QStringList recentes();
  // Puts `arquivo` first among the recent files.
  static void lembrar_recente(const QString& arquivo);
  static void esquecer_recente(const QString& arquivo);
};

}  // namespace velcora
