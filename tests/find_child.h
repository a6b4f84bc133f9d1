#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// Finds a control by its object name, and stops the test run at once if it is missing, so a
// renamed control fails loudly instead of dereferencing null.
template <typename T = QWidget>
T* FindChild(const QObject& parent, const QString& name) {
  T* child = parent.findChild<T*>(name);
  if (child == nullptr) qFatal("no control %s", qPrintable(name));
  return child;
}
