#include "platform/text_warm_up.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <QThread>
#include <thread>

#ifdef ORVALIN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {
namespace {

// Joined when finished or, at the latest, when the program ends.
std::jthread fontConfiguration;
std::jthread thaiDictionary;

void LoadThaiDictionary() {
  // Finding Thai word boundaries is what makes Qt load the dictionary, once per process.
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, QStringLiteral("ความเสี่ยง"));
  words.toNextBoundary();
}

}  // namespace

void StartTextWarmUp() {
  // Qt takes the first thread that uses it for its main thread, and finding the dictionary
  // creates a QObject: this thread, which goes on to make the QApplication, must come first.
  QThread::currentThread();
#ifdef ORVALIN_HAVE_FONTCONFIG
  // Qt asks fontconfig again for the same configuration; fontconfig keeps one per process.
  fontConfiguration = std::jthread([] { FcInit(); });
#endif
  thaiDictionary = std::jthread(LoadThaiDictionary);
}

void FinishTextWarmUp() {
  if (fontConfiguration.joinable()) fontConfiguration.join();
  if (thaiDictionary.joinable()) thaiDictionary.join();
}

}  // namespace platform
