/*
 * Checks which paper size goes with a region. On Windows the country code is passed straight to
 * CountryPaper; elsewhere LC_PAPER is switched for the length of one LocalePaper call.
 */
#include <QPageSize>
#include <QTest>
#include <optional>

#include "platform/locale_paper.h"

#ifndef Q_OS_WIN
#include <clocale>
#endif

Q_DECLARE_METATYPE(std::optional<QPageSize>)

class LocalePaperTest : public QObject {
  Q_OBJECT

 private slots:
  void paperOfTheRegion_data();
  void paperOfTheRegion();
#ifdef Q_OS_WIN
  void unknownCountryHasNoPaper_data();
  void unknownCountryHasNoPaper();
#endif
};

void LocalePaperTest::paperOfTheRegion_data() {
  // A locale of the region, language_COUNTRY: on Linux its LC_PAPER, on Windows its country.
  QTest::addColumn<QString>("locale");
  // The rows hold both A4 and Letter, so one fixed answer can't pass.
  QTest::addColumn<QPageSize::PageSizeId>("paper");
  QTest::newRow("Thailand") << "th_TH" << QPageSize::A4;
  QTest::newRow("Germany") << "de_DE" << QPageSize::A4;
  QTest::newRow("United Kingdom") << "en_GB" << QPageSize::A4;
  QTest::newRow("United States") << "en_US" << QPageSize::Letter;
  QTest::newRow("Canada, in French") << "fr_CA" << QPageSize::Letter;
  QTest::newRow("Philippines") << "en_PH" << QPageSize::Letter;
  QTest::newRow("Mexico") << "es_MX" << QPageSize::Letter;
}

void LocalePaperTest::paperOfTheRegion() {
  QFETCH(QString, locale);
  QFETCH(QPageSize::PageSizeId, paper);
#ifdef Q_OS_WIN
  // Drops the language and the underscore: "th_TH" becomes "th". Lower case here, while a row
  // below uses upper case.
  const std::optional<QPageSize> found = platform::CountryPaper(locale.mid(3).toLower());
  QVERIFY(found);
  QCOMPARE(found->id(), paper);
#else
  // Copied into a QByteArray, because a later setlocale call may overwrite the string it returned.
  const QByteArray saved = std::setlocale(LC_PAPER, nullptr);
  if (!std::setlocale(LC_PAPER, (locale + ".UTF-8").toUtf8().constData()))
    QSKIP("the locale is not installed (Debian: locales-all)");
  const QPageSize found = platform::LocalePaper();
  // Put back before the comparison, which leaves the function at once when it fails.
  std::setlocale(LC_PAPER, saved.constData());
  QCOMPARE(found.id(), paper);
#endif
}

#ifdef Q_OS_WIN
void LocalePaperTest::unknownCountryHasNoPaper_data() {
  QTest::addColumn<QString>("country");
  // A null string stands for a country that isn't known at all.
  QTest::newRow("none") << QString();
  QTest::newRow("not a country") << "XX";
}

void LocalePaperTest::unknownCountryHasNoPaper() {
  QFETCH(QString, country);
  QVERIFY(!platform::CountryPaper(country));
}
#endif

// Page sizes need no windows, so the test runs without a display.
QTEST_GUILESS_MAIN(LocalePaperTest)
#include "locale_paper_test.moc"
