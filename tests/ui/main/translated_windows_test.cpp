// The about, help and export windows in English: every text they show is English, each fits
// its control, and switching back gives the same Thai again.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/language.h"
#include "tests/find_child.h"
#include "ui/main/about_box.h"
#include "ui/main/export_dlg.h"
#include "ui/main/help_box.h"

using MakeWindow = std::function<std::unique_ptr<QDialog>()>;
Q_DECLARE_METATYPE(MakeWindow)

namespace {

// The language button's own text, the same in every language.
const QString kLanguageButton = QStringLiteral("ภาษา / Language");

// Every text the window shows or gives a screen reader, by control and kind; what the user
// types is data and left out.
QMap<QString, QString> ShownTexts(const QWidget& window) {
  QMap<QString, QString> texts;
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    const QString name = widget->objectName();
    const auto add = [&](const char* kind, const QString& text) {
      if (!text.isEmpty()) texts.insert(name + u'.' + QLatin1String(kind), text);
    };
    add("title", widget->windowTitle());
    add("toolTip", widget->toolTip());
    add("accessibleName", widget->accessibleName());
    add("accessibleDescription", widget->accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) add("text", label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
      add("text", button->text());
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
      add("text", memo->toPlainText());
  }
  return texts;
}

bool HoldsThai(QString text) {
  text.remove(kLanguageButton);
  static const QRegularExpression thai(QStringLiteral("[\\x{0E00}-\\x{0E7F}]"));
  return text.contains(thai);
}

// Why `widget`'s text does not fit its rectangle at its font, or nothing when it fits.
QString Cut(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
    if (label->wordWrap()) {
      return label->heightForWidth(label->width()) > label->height() ? QStringLiteral("wrapped")
                                                                     : QString();
    }
    QString ink = label->text();
    while (ink.endsWith(u' ')) ink.chop(1);
    return label->fontMetrics().horizontalAdvance(ink) > label->contentsRect().width()
               ? QStringLiteral("too wide")
               : QString();
  }
  if (const auto* box = qobject_cast<const QCheckBox*>(&widget)) {
    return box->sizeHint().width() > box->width() ? QStringLiteral("too wide") : QString();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    // A push button's size hint keeps to a minimum width of the style's; only the text and the
    // margin the style keeps beside it count.
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return text.width() + margin > button->width() || text.height() > button->height()
               ? QStringLiteral("text wider than the button")
               : QString();
  }
  return {};
}

}  // namespace

class TranslatedWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { platform::SetLanguage(QStringLiteral("th")); }
  void EnglishAndBack_data();
  void EnglishAndBack();
  void AboutBoxKeepsEnglishOnItsLines();
  void ExportDialogKeepsTheTypedKey();
};

void TranslatedWindowsTest::EnglishAndBack_data() {
  QTest::addColumn<MakeWindow>("make");
  QTest::addColumn<QStringList>("english");
  QTest::newRow("about") << MakeWindow([] { return std::make_unique<TAboutBox>(); })
                         << QStringList{"About Orvalin",
                                        "Internet edition",
                                        "Version",
                                        "Resolution",
                                        "OK",
                                        "judgement of dental professionals"};
  QTest::newRow("help") << MakeWindow([] { return std::make_unique<THelpBox1>(); })
                        << QStringList{"Help",
                                       "OK",
                                       "Chance to avoid new cavities",
                                       "Using the keyboard",
                                       "Ctrl+Shift+S Save as",
                                       "\"ภาษา / Language\" button",
                                       "--language en"};
  QTest::newRow("export") << MakeWindow([] { return std::make_unique<TExportDlg>(nullptr); })
                          << QStringList{"Export as a table",
                                         "Study key:",
                                         "at least 12 characters",
                                         "Include identifying data",
                                         "Choose files…",
                                         "Choose a whole folder…",
                                         "Cancel"};
}

// Made in Thai and shown, as the program makes its windows at start, then switched.
void TranslatedWindowsTest::EnglishAndBack() {
  QFETCH(MakeWindow, make);
  QFETCH(QStringList, english);
  const std::unique_ptr<QDialog> window = make();
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  const QMap<QString, QString> thai = ShownTexts(*window);

  QVERIFY(platform::SetLanguage(QStringLiteral("en")));
  QCoreApplication::processEvents();
  const QMap<QString, QString> texts = ShownTexts(*window);
  const QString all = QStringList(texts.values()).join(u'\n');
  for (const QString& expected : english) QVERIFY2(all.contains(expected), qPrintable(expected));
  for (auto text = texts.begin(); text != texts.end(); ++text)
    QVERIFY2(!HoldsThai(text.value()), qPrintable(text.key() + ": " + text.value()));
  QVERIFY2(QRect(QPoint(), window->size()).contains(window->childrenRect()),
           "the window is too small for its controls");
  for (const QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisible()) continue;
    const QString cut = Cut(*control);
    QVERIFY2(cut.isEmpty(), qPrintable(control->objectName() + ": " + cut));
  }

  QVERIFY(platform::SetLanguage(QStringLiteral("th")));
  QCOMPARE(ShownTexts(*window), thai);
}

// The lines of one text stay on the box's lines, in order, and no line is squeezed much to
// fit: the English was written for the box's width.
void TranslatedWindowsTest::AboutBoxKeepsEnglishOnItsLines() {
  TAboutBox box;
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QVERIFY(platform::SetLanguage(QStringLiteral("en")));
  QStringList paragraph;
  for (const char* name : {"Label1", "Label2", "Label6", "Label7", "Label8", "Label9", "Label10"}) {
    const auto* label = FindChild<QLabel>(box, name);
    paragraph << label->text();
    const int stretch = label->font().stretch();
    QVERIFY2(stretch == QFont::AnyStretch || stretch >= 90, name);
  }
  QCOMPARE(paragraph.join(u' '),
           "This educational program was developed to deepen the understanding of caries as a "
           "disease of many factors. The chart and the estimates show the \"caries risk\" and the "
           "factors behind it. The further aim is to prompt new measures for preventing caries. "
           "The program cannot, however, replace the judgement of dental professionals on a "
           "patient's caries risk.");
}

// A switch of language leaves what the user chose and typed as it was.
void TranslatedWindowsTest::ExportDialogKeepsTheTypedKey() {
  TExportDlg dialog(nullptr);
  dialog.show();
  auto* key = FindChild<QLineEdit>(dialog, "KeyEdit");
  QTest::keyClicks(key, "a study key 2027");
  QVERIFY(platform::SetLanguage(QStringLiteral("en")));
  QCOMPARE(key->text(), "a study key 2027");
  QVERIFY(FindChild<QPushButton>(dialog, "FilesBtn")->isEnabled());
  FindChild<QCheckBox>(dialog, "CheckBox1")->click();
  QVERIFY(platform::SetLanguage(QStringLiteral("th")));
  QVERIFY(FindChild<QCheckBox>(dialog, "CheckBox1")->isChecked());
  QVERIFY(!key->isEnabled());
}

QTEST_MAIN(TranslatedWindowsTest)
#include "translated_windows_test.moc"
