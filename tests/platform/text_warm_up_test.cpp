#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <chrono>
#include <thread>

#include "platform/text_warm_up.h"

namespace {

QStringList warnings;

void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) warnings << message;
}

// As at start-up: the application is made while the helpers are still loading. Each test runs
// in a process of its own, so nothing has used Qt before.
TEST(TextWarmUp, LeavesTheToolkitToTheThreadThatStartedIt) {
  qInstallMessageHandler(KeepWarning);
  platform::StartTextWarmUp();
  // Long enough for a helper to reach Qt, well short of the dictionary's loading time.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  int argc = 1;
  char name[] = "text_warm_up_tests";
  char* argv[] = {name, nullptr};
  const QCoreApplication application(argc, argv);
  platform::FinishTextWarmUp();
  EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join('\n'));

  // Thai words are told apart with the dictionary the helper loaded: ความ | เสี่ยง | สูง.
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, QStringLiteral("ความเสี่ยงสูง"));
  EXPECT_EQ(words.toNextBoundary(), 4);
  EXPECT_EQ(words.toNextBoundary(), 10);
  EXPECT_EQ(words.toNextBoundary(), 13);
}

}  // namespace
