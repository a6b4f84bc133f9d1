#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>

#include "print/print_dlg.h"
#include "tests/find_child.h"

// Drives the print options dialog the way a person does, for tests that run the print command.

// Once the dialog runs modally and is active, `act` drives it. A failed check closes the
// dialog, so the command returns instead of waiting for a person.
inline void WhenOpen(TPrintDlg& dialog, std::function<void()> act) {
  QTimer::singleShot(0, &dialog, [&dialog, act] {
    [&] {
      QVERIFY(dialog.isVisible());
      QCOMPARE(QApplication::activeModalWidget(), &dialog);
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      act();
    }();
    if (QTest::currentTestFailed() && dialog.isVisible()) dialog.reject();
  });
}

inline void Click(QAbstractButton* button) {
  // On the indicator side, where a check box or radio button takes the click.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

inline void SetChoice(TPrintDlg& dialog, bool result, bool advice, bool colour) {
  auto* checkBox1 = FindChild<QCheckBox>(dialog, "CheckBox1");
  auto* checkBox2 = FindChild<QCheckBox>(dialog, "CheckBox2");
  if (checkBox1->isChecked() != result) Click(checkBox1);
  if (checkBox2->isChecked() != advice) Click(checkBox2);
  Click(FindChild<QRadioButton>(dialog, colour ? "RadioButton2" : "RadioButton1"));
}

inline void PressOk(TPrintDlg& dialog) {
  QTest::mouseClick(FindChild<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
}
