// Loading Qt's Portuguese translations.
#include "app/traducao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velcora {

bool carregar_traducoes(QCoreApplication& aplicacao) {
  const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  QList<QLocale> candidatos;
  // A system locale such as Portugal's goes ahead of Brazil's; when it has no translation file,
  // the loop still falls back to the Brazilian one.
  if (QLocale::system().language() == QLocale::Portuguese) candidatos.append(QLocale::system());
  candidatos.append(QLocale(QLocale::Portuguese, QLocale::Brazil));
  for (const QLocale& local : candidatos) {
    // The application owns the translator that loads and keeps it alive while installed; one that
    // fails to load is deleted at once.
    auto* traducao = new QTranslator(&aplicacao);
    if (traducao->load(local, QStringLiteral("qtbase"), QStringLiteral("_"), pasta)) {
      QCoreApplication::installTranslator(traducao);
      QLocale::setDefault(local);
      return true;
    }
    delete traducao;
  }
  return false;
}

}  // namespace velcora
