// Runs the window tests inside a QApplication, offscreen unless told
// otherwise, with Qt's Portuguese texts as the program loads them and the
// settings kept apart from the user's and from every other test process
// (ctest runs them side by side, and a shared settings file made the recent
// files of one test show up in another).
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/traducao.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir pessoal;
  if (!pessoal.isValid()) return 1;
  for (const char* variavel : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    qputenv(variavel, pessoal.path().toLocal8Bit() + "/" + variavel);
  QStandardPaths::setTestModeEnabled(true);
  QApplication aplicacao(argc, argv);
  velcora::carregar_traducoes(aplicacao);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
