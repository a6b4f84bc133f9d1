/*
 * Checks what a screen reader learns from TPieFlytt: one chart object with a static-text child for
 * each wedge. Each test starts with a fresh visible chart from init, feeds it names and lines,
 * then reads the interface tree through Chart(). A child's name joins the wedge's name and its
 * label with a comma, and the chart's description is those names one per line. Later tests change,
 * hide or destroy the chart and look again at objects taken before.
 */
#include <QAccessible>
#include <QTest>

#include "ui/pie/legend.h"
#include "ui/pie/pie_flytt.h"
#include "ui/pie/result_display.h"

namespace {

QStringList ChildNames(QAccessibleInterface* chart) {
  QStringList names;
  for (int i = 0; i < chart->childCount(); ++i) names << chart->child(i)->text(QAccessible::Name);
  return names;
}

}  // namespace

class PieFlyttAccessibleTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TPieFlytt> chart;
  // Asks Qt anew at each call instead of keeping the pointer, since the interface dies with the
  // chart.
  QAccessibleInterface* Chart() const { return QAccessible::queryAccessibleInterface(chart.get()); }

 private slots:
  void init() {
    chart = std::make_unique<TPieFlytt>();
    chart->resize(300, 300);
    chart->show();
  }
  void cleanup() { chart.reset(); }

  void IsAChartWithATextChildPerWedge_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("children");

    QTest::newRow("named wedges") << QStringList{"โอกาส", "อาหาร"}
                                  << QStringList{"60 60%", "40 40%"}
                                  << QStringList{"โอกาส, 60%", "อาหาร, 40%"};
    // Names pair with wedges by position, so the second wedge, having none, is called by its label
    // alone, without a comma.
    QTest::newRow("fewer names than wedges")
        << QStringList{"โอกาส"} << QStringList{"60 60%", "40 40%"}
        << QStringList{"โอกาส, 60%", "40%"};
    QTest::newRow("a wedge without a label says its name")
        << QStringList{"โอกาส", "อาหาร"} << QStringList{"60", "40 40%"}
        << QStringList{"โอกาส", "อาหาร, 40%"};
    // "x 10%" is dropped before names are dealt out, so the first name goes to the 60 wedge and
    // not to the dropped line.
    QTest::newRow("lines that are not numbers make no wedge")
        << QStringList{"โอกาส", "อาหาร"} << QStringList{"x 10%", "60 60%", "40 40%"}
        << QStringList{"โอกาส, 60%", "อาหาร, 40%"};
    QTest::newRow("no names") << QStringList{} << QStringList{"25 25%", "75 75%"}
                              << QStringList{"25%", "75%"};
    QTest::newRow("no data") << QStringList{"โอกาส"} << QStringList{} << QStringList{};
  }

  void IsAChartWithATextChildPerWedge() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, children);

    chart->SetWedgeNames(names);
    chart->SetData(lines);
    QAccessibleInterface* iface = Chart();
    QCOMPARE(iface->role(), QAccessible::Chart);
    QCOMPARE(ChildNames(iface), children);
    QCOMPARE(iface->text(QAccessible::Description), children.join(u'\n'));
    for (int i = 0; i < iface->childCount(); ++i) {
      QAccessibleInterface* wedge = iface->child(i);
      QCOMPARE(wedge->role(), QAccessible::StaticText);
      QCOMPARE(wedge->parent(), iface);
      QCOMPARE(iface->indexOfChild(wedge), i);
      QVERIFY(!wedge->state().invisible);
    }
    // One past the last index must give null and not a spare wedge object.
    QCOMPARE(iface->child(iface->childCount()), nullptr);
  }

  // The same object stands for the same wedge across results, now with its new text.
  void AWedgeKeepsItsObjectWhenTheDataChanges() {
    chart->SetWedgeNames({"ก", "ข", "ค"});
    chart->SetData({"50 50%", "30 30%", "20 20%"});
    QAccessibleInterface* first = Chart()->child(0);
    QAccessibleInterface* third = Chart()->child(2);

    chart->SetData({"70 70%", "30 30%"});
    QCOMPARE(Chart()->child(0), first);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("ก, 70%"));
    // With two wedges left, the object of the former third wedge no longer counts as a child.
    QCOMPARE(Chart()->indexOfChild(third), -1);
    QCOMPARE(Chart()->childCount(), 2);

    // The names outlive SetData: the third wedge gets its old name back, while the fourth never
    // had one and shows only its label.
    chart->SetData({"40 40%", "30 30%", "20 20%", "10 10%"});
    QCOMPARE(ChildNames(Chart()), (QStringList{"ก, 40%", "ข, 30%", "ค, 20%", "10%"}));
  }

  void NamesGivenAfterTheDataReachTheWedges() {
    chart->SetData({"50 50%", "50 50%"});
    // Taken before any name exists, so the object must answer with the chart's present names, not
    // with text stored when it was made.
    QAccessibleInterface* second = Chart()->child(1);
    chart->SetWedgeNames({"ก", "ข"});
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("ข, 50%"));
    QCOMPARE(Chart()->text(QAccessible::Description), QStringLiteral("ก, 50%\nข, 50%"));
  }

  void WedgesOfAHiddenChartAreInvisible() {
    chart->SetData({"50 50%", "50 50%"});
    chart->hide();
    QVERIFY(Chart()->state().invisible);
    QVERIFY(Chart()->child(1)->state().invisible);
  }

  void WedgesOutliveNoChart() {
    chart->SetData({"50 50%", "50 50%"});
    // The id is kept because the interface pointer itself must not be used once the chart is gone.
    const QAccessible::Id wedgeId = QAccessible::uniqueId(Chart()->child(0));
    chart.reset();
    QCOMPARE(QAccessible::accessibleInterface(wedgeId), nullptr);
  }

  // The main window's chart names its wedges as the legend's captions do, in wedge order.
  void TheResultChartNamesTheSectors() {
    pie::ApplyChartFormSettings(*chart);
    // No names are set here, so they must come from ApplyChartFormSettings. Each percentage is
    // rounded by itself: 36.2391 gives 36% and 8.9052 gives 9%, and the five labels add up to 99.
    chart->SetData({pie::ChartLine(36.2391), pie::ChartLine(8.9052), pie::ChartLine(18.2853),
                    pie::ChartLine(18.2853), pie::ChartLine(18.2853)});
    QCOMPARE(Chart()->text(QAccessible::Name), QStringLiteral("แผนภูมิผลการประเมิน"));
    QCOMPARE(ChildNames(Chart()),
             (QStringList{"โอกาสเลี่ยงการเกิดฟันผุใหม่, 36%", "สภาวะแวดล้อม, 9%",
                          "ความไวต่อการเกิดโรคฟันผุ, 18%", "แบคทีเรีย, 18%", "อาหาร, 18%"}));
  }
};

QTEST_MAIN(PieFlyttAccessibleTest)
#include "pie_flytt_accessible_test.moc"
