// The remembered folder and recent files, in the user's settings file
// (~/.config/velcora/velcora.conf on Linux).
#include "app/preferencias.h"

#include <QDir>
#include <QSettings>

namespace velcora {

namespace {

// Each call opens a fresh QSettings, and its destruction at the end of the caller's statement
// writes pending changes out.
QSettings configuracoes() { return QSettings(QStringLiteral("velcora"), QStringLiteral("velcora")); }

}  // namespace

QString Preferencias::ultima_pasta() {
  const QString pasta = configuracoes().value(QStringLiteral("ultima_pasta")).toString();
  // Only the answer is blanked when the folder is missing; the stored value stays, so the folder
  // counts again once it reappears.
  return !pasta.isEmpty() && QDir(pasta).exists() ? pasta : QString();
}

void Preferencias::lembrar_pasta(const QString& pasta) {
  configuracoes().setValue(QStringLiteral("ultima_pasta"), pasta);
}

QStringList Preferencias::recentes() {
  return configuracoes().value(QStringLiteral("recentes")).toStringList().mid(0, kMaxRecentes);
}

void Preferencias::lembrar_recente(const QString& arquivo) {
  QStringList lista = recentes();
  // Removing before prepending keeps entries unique: C used again in [A, B, C] gives [C, A, B]. A
  // seventh file pushes out the oldest.
  lista.removeAll(arquivo);
  lista.prepend(arquivo);
  configuracoes().setValue(QStringLiteral("recentes"), lista.mid(0, kMaxRecentes));
}

void Preferencias::esquecer_recente(const QString& arquivo) {
  QStringList lista = recentes();
  lista.removeAll(arquivo);
  configuracoes().setValue(QStringLiteral("recentes"), lista);
}

}  // namespace velcora
