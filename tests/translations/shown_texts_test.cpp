// The walk that the window tests rely on: it hears every kind of text, leaves out what is not
// shown, and tells a cut or overlapping text from one that shows whole.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/hints.h"
#include "tests/shown_texts.h"

namespace {

using Build = std::function<void(QWidget&)>;

// The window owns the label through its parent. The geometry is set by hand, with no layout that
// could enlarge the label to suit its text, so a row can make it too small on purpose.
QLabel* Label(QWidget& window, const QString& text, QRect geometry, bool wrap = false) {
  auto* label = new QLabel(text, &window);
  label->setObjectName(QStringLiteral("Label"));
  label->setGeometry(geometry);
  label->setWordWrap(wrap);
  return label;
}

// Works for widgets built from a text and a parent, here QPushButton and QCheckBox.
template <typename Button>
void Place(QWidget& window, const QString& text, QRect geometry) {
  auto* button = new Button(text, &window);
  button->setObjectName(QStringLiteral("Button"));
  button->setGeometry(geometry);
}

const QString kLong = QStringLiteral("A text much too long for its place");

}  // namespace

// Lets a Build function be the type of a test data column. The macro has to stand at global scope,
// hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Build)

class ShownTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void HearsEveryKindOfText();
  void FindsWhatDoesNotShowWhole_data();
  void FindsWhatDoesNotShowWhole();
};

// Gives each kind of text a wording of its own, so that a missing one can be named in the failure
// message.
void ShownTextsTest::HearsEveryKindOfText() {
  QWidget window;
  window.setObjectName(QStringLiteral("Window"));
  window.setWindowTitle(QStringLiteral("title"));
  // The expected text is plain "label": the tags must be gone from what the walk reports.
  QLabel* label = Label(window, QStringLiteral("<b>label</b>"), {0, 0, 200, 30});
  label->setToolTip(QStringLiteral("tip"));
  label->setAccessibleDescription(QStringLiteral("description"));
  auto* box = new QGroupBox(QStringLiteral("group"), &window);
  // The button sits inside the group box, so the walk has to go deeper than the window's direct
  // children. The "&" marks a shortcut letter and must not be reported.
  auto* button = new QPushButton(QStringLiteral("&button"), box);
  platform::SetHint(button, QStringLiteral("hint@line"));
  auto* combo = new QComboBox(&window);
  // Both items are expected, although a closed combo box displays only the current one.
  combo->addItems({QStringLiteral("first"), QStringLiteral("second")});
  // Hidden explicitly before the window is shown, so showing the window does not bring it back.
  Label(window, QStringLiteral("hidden"), {0, 40, 200, 30})->hide();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QStringList texts;
  for (const ShownText& shown : ShownTexts(window)) texts.append(shown.text);
  // QStringList::contains() compares whole strings, so "<b>label</b>" or "&button" would not pass
  // for the expected text.
  for (const char* text :
       {"title", "label", "tip", "description", "group", "button", "hint@line", "first", "second"})
    QVERIFY2(texts.contains(QString::fromLatin1(text)), text);
  QVERIFY(!texts.contains(QStringLiteral("hidden")));
}

// Each row builds its widgets in an empty window and gives the number of cut texts, then of
// overlapping ones. Most faults have a neighbouring row that fits, so that a check reporting
// everything would fail as well.
void ShownTextsTest::FindsWhatDoesNotShowWhole_data() {
  QTest::addColumn<Build>("build");
  QTest::addColumn<int>("cut");
  QTest::addColumn<int>("overlapping");
  QTest::newRow("label that fits") << Build([](QWidget& w) {
    Label(w, QStringLiteral("Save"), {0, 0, 200, 30});
  }) << 0 << 0;
  QTest::newRow("label too narrow") << Build([](QWidget& w) {
    Label(w, kLong, {0, 0, 60, 30});
  }) << 1 << 0;
  // The width is ample; only the height of 6 pixels cuts the text.
  QTest::newRow("label too low for its font") << Build([](QWidget& w) {
    Label(w, QStringLiteral("Save"), {0, 0, 200, 6});
  }) << 1 << 0;
  QTest::newRow("wrapped label tall enough") << Build([](QWidget& w) {
    Label(w, kLong, {0, 0, 80, 200}, true);
  }) << 0 << 0;
  // Same text and width as the row before, with the height down from 200 to 30, so the wrapped
  // lines no longer fit.
  QTest::newRow("wrapped label too low") << Build([](QWidget& w) {
    Label(w, kLong, {0, 0, 80, 30}, true);
  }) << 1 << 0;
  // The height would do for several lines, but a single word offers no place to wrap and is wider
  // than 60 pixels.
  QTest::newRow("wrapped word wider than the label") << Build([](QWidget& w) {
    Label(w, QStringLiteral("Unbreakablewordthatnevergoesby"), {0, 0, 60, 200}, true);
  }) << 1 << 0;
  QTest::newRow("button too narrow") << Build([](QWidget& w) {
    Place<QPushButton>(w, kLong, {0, 0, 80, 30});
  }) << 1 << 0;
  QTest::newRow("check box too narrow") << Build([](QWidget& w) {
    Place<QCheckBox>(w, kLong, {0, 0, 80, 30});
  }) << 1 << 0;
  QTest::newRow("check box that fits") << Build([](QWidget& w) {
    Place<QCheckBox>(w, QStringLiteral("Colour"), {0, 0, 200, 30});
  }) << 0 << 0;
  // "Low" is the current item, being the first added, and it fits. The count of 1 comes from the
  // item that shows only when chosen.
  QTest::newRow("combo box item too wide") << Build([](QWidget& w) {
    auto* combo = new QComboBox(&w);
    combo->addItems({QStringLiteral("Low"), kLong});
    combo->setGeometry(0, 0, 90, 30);
  }) << 1 << 0;
  QTest::newRow("group box title too wide")
      << Build([](QWidget& w) { (new QGroupBox(kLong, &w))->setGeometry(0, 0, 80, 60); }) << 1 << 0;
  // The second label starts at x = 40, where the first text is still running. The pair counts
  // once, not once for each label.
  QTest::newRow("labels whose texts overlap") << Build([](QWidget& w) {
    Label(w, QStringLiteral("Caries experience"), {0, 0, 200, 30});
    Label(w, QStringLiteral("Diet"), {40, 0, 160, 30});
  }) << 0 << 1;
  // The rectangles share x = 120 to 200, but "Diet" ends well before that. What counts is the
  // place of the text, not of the widget.
  QTest::newRow("labels that overlap only where they show nothing") << Build([](QWidget& w) {
    Label(w, QStringLiteral("Diet"), {0, 0, 200, 30});
    Label(w, QStringLiteral("Bacteria"), {120, 0, 200, 30});
  }) << 0 << 0;
  QTest::newRow("label over a button") << Build([](QWidget& w) {
    Label(w, QStringLiteral("Interpretation"), {0, 0, 200, 30});
    Place<QPushButton>(w, QStringLiteral("OK"), {20, 0, 80, 30});
  }) << 0 << 1;
}

void ShownTextsTest::FindsWhatDoesNotShowWhole() {
  QFETCH(Build, build);
  QWidget window;
  window.resize(400, 300);
  // Built before the window is shown: a child added to a visible window stays hidden until it is
  // shown itself, and the checks would then have nothing to find.
  build(window);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QStringList cut = CutTexts(window);
  const QStringList overlapping = OverlappingTexts(window);
  // QTEST reads the column as the type of its first argument, so the list's size has to become the
  // int that the column was declared with.
  QTEST(int(cut.size()), "cut");
  QTEST(int(overlapping.size()), "overlapping");
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(ShownTextsTest)
#include "shown_texts_test.moc"
