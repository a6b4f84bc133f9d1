// A dialog made once at start and reused keeps up with a switch of language.

#include <QPushButton>
#include <QTest>

#include "platform/fixed_dialog.h"
#include "platform/language.h"

namespace {

// Keeps the button that AddOkButton returns, so the test can read its label.
class OkDialog : public platform::FixedDialog {
 public:
  OkDialog() : FixedDialog(nullptr, "OkDialog", "Orvalin", {200, 100}) {
    ok = AddOkButton("OKBtn", {50, 50, 100, 30});
  }
  QPushButton* ok = nullptr;
};

}  // namespace

class FixedDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs even after a failed check, so a test that stops while in English doesn't pass that on.
  void cleanup() { platform::SetLanguage("th"); }

  // The same dialog lives through both switches, so its label has to change in place. The first
  // check counts on Thai being the language at the start.
  void OkButtonFollowsTheLanguage() {
    OkDialog dialog;
    QCOMPARE(dialog.ok->text(), QString("ตกลง"));
    QVERIFY(platform::SetLanguage("en"));
    QCOMPARE(dialog.ok->text(), QString("OK"));
    QVERIFY(platform::SetLanguage("th"));
    QCOMPARE(dialog.ok->text(), QString("ตกลง"));
  }
};

QTEST_MAIN(FixedDialogTest)
#include "fixed_dialog_test.moc"
