// Both printed pages, printed by the print command as the program runs it, keep every text
// inside its frame and off the column rules, on the page and clear of the other texts: in Thai
// as designed, and in the pseudo-language whose texts are 40 % longer.

#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "platform/file_dialog.h"
#include "platform/language.h"
#include "platform/message_box.h"
#include "print_dlg_driver.h"
#include "pseudo_language.h"
#include "recording_device.h"
#include "ui/main/program.h"
#include "visit_driver.h"

namespace {

constexpr int kDpi = 600;

// Hands each print command's documents to one recording printer that outlives it, noting
// where each document's texts and strokes begin.
class SharedPrinter final : public platform::Printer {
 public:
  SharedPrinter(RecordingDevicePrinter& target, QList<std::pair<qsizetype, qsizetype>>& starts)
      : target_(target), starts_(starts) {}

  QSize PageSize() override { return target_.PageSize(); }
  QPageSize Paper() override { return target_.Paper(); }
  void BeginDoc(const QString& name) override {
    starts_.append({target_.Engine().texts.size(), target_.Engine().strokes.size()});
    target_.BeginDoc(name);
  }
  void NewPage() override { target_.NewPage(); }
  void EndDoc() override { target_.EndDoc(); }
  platform::PrintCanvas& Canvas() override { return target_.Canvas(); }

 private:
  RecordingDevicePrinter& target_;
  QList<std::pair<qsizetype, qsizetype>>& starts_;
};

// One text as drawn: the engine gets a text in runs, one for each font that has its glyphs.
struct DrawnText {
  int page;
  QPointF baseline;
  QString text;
  QRectF ink;
};

// The runs of one document joined into the texts drawn: a run that goes on where the one
// before it on the same baseline ended belongs to the same text. Blanks put no ink.
QList<DrawnText> Joined(const QList<TextItem>& runs) {
  QList<DrawnText> texts;
  for (const TextItem& run : runs) {
    const QRectF ink = run.Ink();
    DrawnText* last = texts.isEmpty() ? nullptr : &texts.last();
    const double gap = run.font.pixelSize() > 0 ? run.font.pixelSize() : run.font.pointSizeF();
    if (last && last->page == run.page && last->baseline.y() == run.baseline.y() &&
        run.baseline.x() >= last->baseline.x() &&
        (last->ink.isNull() || run.baseline.x() - last->ink.right() < gap / 2)) {
      last->text += run.text;
      last->ink |= ink;
    } else {
      texts.append({run.page, run.baseline, run.text, ink});
    }
  }
  texts.removeIf([](const DrawnText& text) { return text.ink.isNull(); });
  return texts;
}

QString Described(const DrawnText& text) {
  const QRect ink = text.ink.toAlignedRect();
  return QStringLiteral("page %1 \"%2\" at %3,%4 %5x%6")
      .arg(text.page)
      .arg(text.text)
      .arg(ink.x())
      .arg(ink.y())
      .arg(ink.width())
      .arg(ink.height());
}

// What of one document's texts is not where it belongs: every text on the page; a text that
// starts inside a frame, inside the innermost such frame; none across a rule or over another.
QStringList Misplaced(const QList<DrawnText>& texts, const QList<Stroke>& strokes, QSize page) {
  QStringList misplaced;
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const DrawnText& text = texts[i];
    if (!QRectF(QPointF(0, 0), page).contains(text.ink))
      misplaced.append(Described(text) + QStringLiteral(" leaves the page"));
    std::optional<QRectF> frame;
    for (const Stroke& stroke : strokes) {
      if (stroke.page != text.page) continue;
      // Inside and outside the stroke's line.
      const double half = stroke.penWidth / 2;
      const QRectF inner = stroke.bounds.adjusted(half, half, -half, -half);
      const QRectF line = stroke.bounds.adjusted(-half, -half, half, half);
      if (stroke.kind == Stroke::Rectangle && inner.contains(text.baseline) &&
          (!frame || inner.width() * inner.height() < frame->width() * frame->height()))
        frame = inner;
      if (stroke.kind == Stroke::Line && line.intersects(text.ink))
        misplaced.append(Described(text) + QStringLiteral(" crosses a rule"));
    }
    if (frame && !frame->contains(text.ink))
      misplaced.append(Described(text) + QStringLiteral(" leaves its frame"));
    for (qsizetype j = i + 1; j < texts.size(); ++j)
      if (texts[j].page == text.page && texts[j].ink.intersects(text.ink))
        misplaced.append(Described(text) + QStringLiteral(" overlaps ") + Described(texts[j]));
  }
  return misplaced;
}

}  // namespace

class PrintedTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(RegisterPseudoLanguage());
    platform::MessageBox::AnswerAutomatically();
    platform::FileDialog::AnswerAutomatically();
  }
  void cleanup() { platform::SetLanguage(QStringLiteral("th")); }

  void BothPagesKeepTheirTextsInTheirFrames_data();
  void BothPagesKeepTheirTextsInTheirFrames();
};

void PrintedTextsTest::BothPagesKeepTheirTextsInTheirFrames_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<bool>("colour");
  QTest::newRow("Thai") << "th" << false;
  QTest::newRow("pseudo, black and white") << kPseudoLanguage << false;
  QTest::newRow("pseudo, colour") << kPseudoLanguage << true;
}

void PrintedTextsTest::BothPagesKeepTheirTextsInTheirFrames() {
  QFETCH(QString, language);
  QFETCH(bool, colour);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  RecordingDevicePrinter printer(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}).paintRectPixels(kDpi).size(),
      kDpi);
  QList<std::pair<qsizetype, qsizetype>> starts;
  Program program;
  program.UsePrinters([&] { return std::make_unique<SharedPrinter>(printer, starts); });
  program.Form1().show();
  QVERIFY(QTest::qWaitForWindowExposed(&program.Form1()));
  EnterVisit(program.Form1(), folder.path());
  QVERIFY(platform::SetLanguage(language));

  WhenOpen(program.PrintDlg(), [&] {
    SetChoice(program.PrintDlg(), true, true, colour);
    PressOk(program.PrintDlg());
  });
  Press(program.Form1(), "SpeedButton7");

  // The result document, then the advice document.
  QCOMPARE(starts.size(), 2);
  const RecordingEngine& engine = printer.Engine();
  starts.append({engine.texts.size(), engine.strokes.size()});
  QStringList misplaced;
  bool pseudo = false;
  for (qsizetype document = 0; document + 1 < starts.size(); ++document) {
    const auto [firstText, firstStroke] = starts[document];
    const auto [endText, endStroke] = starts[document + 1];
    const QList<DrawnText> texts = Joined(engine.texts.mid(firstText, endText - firstText));
    QVERIFY(!texts.isEmpty());
    for (const DrawnText& text : texts) pseudo = pseudo || text.text.contains(u'~');
    misplaced += Misplaced(texts, engine.strokes.mid(firstStroke, endStroke - firstStroke),
                           printer.PageSize());
  }
  QCOMPARE(pseudo, language == kPseudoLanguage);
  for (const QString& text : misplaced) qInfo().noquote() << text;
  QVERIFY2(misplaced.isEmpty(), qPrintable(QStringLiteral("%1 misplaced").arg(misplaced.size())));
}

QTEST_MAIN(PrintedTextsTest)
#include "printed_texts_test.moc"
