#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "platform/file_dialog.h"
#include "tests/find_child.h"
#include "ui/main/form1.h"
#include "ui/main/mask_edit.h"

// The patient's data of the visit, which no language changes.
inline const QStringList kPatientData{QStringLiteral("สมชาย"), QStringLiteral("ใจดี"),
                                      QStringLiteral("ทพ. สมหญิง"), QStringLiteral("HN 4711")};

// Presses the main window's toolbar button `button`.
inline void Press(TForm1& form, const char* button) {
  FindChild<QToolButton>(form, QString::fromLatin1(button))->click();
}

// Presses `button`; once the modal window it opens runs, `act` gets it, and then it is closed
// unless `act` closed it. The test fails when no window opened.
inline void WhileOpen(TForm1& form, const char* button, const std::function<void(QDialog&)>& act) {
  bool opened = false;
  QTimer::singleShot(0, &form, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    opened = true;
    act(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  Press(form, button);
  QVERIFY2(opened, button);
}

// A whole visit typed into the main window: the scores, the patient's note and, saved in
// `folder`, the same visit opened as the earlier one to compare with.
inline void EnterVisit(TForm1& form, const QString& folder) {
  const char* scores[] = {"2", "1", "2", "3", "1", "2", "0", "3", "1"};
  for (int row = 1; row <= 9; ++row)
    FindChild<TMaskEdit>(form, QStringLiteral("MaskEdit%1").arg(row))
        ->SetText(QString::fromLatin1(scores[row - 1]));
  WhileOpen(form, "SpeedButton8", [](QDialog& notes) {
    const char* fields[] = {"Edit1", "Edit5", "Edit4", "Edit2"};
    for (int i = 0; i < 4; ++i)
      FindChild<QLineEdit>(notes, QString::fromLatin1(fields[i]))->setText(kPatientData[i]);
    FindChild<QPushButton>(notes, "OKBtn")->click();
  });
  const QString file = QDir(folder).filePath(QStringLiteral("visit.orvalin"));
  platform::FileDialog::QueueAnswer(file);
  Press(form, "SaveAsButton");
  QVERIFY(QFile::exists(file));
  platform::FileDialog::QueueAnswer(file);
  Press(form, "CompareButton");
}
