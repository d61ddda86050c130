// Runs the window tests inside a QApplication, offscreen unless told
// otherwise, with Qt's Portuguese texts as the program loads them and the
// settings kept apart from the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "app/traducao.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication aplicacao(argc, argv);
  velcora::carregar_traducoes(aplicacao);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
