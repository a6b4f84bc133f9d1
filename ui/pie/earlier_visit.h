#pragma once

#include <QFrame>
#include <QString>
#include <array>
#include <optional>

#include "model/sectors.h"

class QLabel;
class QPushButton;

namespace pie {

using Percentages = std::array<double, model::kSectorCount>;

// Beside the result: an earlier visit's date and five percentages, read-only, with each
// sector's change to the current result ("+8", "−3"). Its close button emits Closed. A change of
// the program's language shows the same visit in the new language.
class TEarlierVisit : public QFrame {
  Q_OBJECT

 public:
  explicit TEarlierVisit(QWidget* parent);

  void ShowVisit(const QString& date, const Percentages& earlier);
  // The result now shown, or nothing while the chart is hidden (the changes then read "–").
  void SetCurrent(const std::optional<Percentages>& current);

  // What the panel shows, one line each, as a screen reader reads it.
  QString Summary() const;
  // What a screen reader says as the comparison appears: the earlier date, its chance to avoid
  // new caries, today's and the change.
  QString Announcement() const;
  // The chance's earlier value and change, said after a result that changed while comparing.
  QString ChanceChange() const;

 signals:
  void Closed();
  // Its texts are in a new language and may need another width.
  void Relabelled();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  void ShowDate();
  void ShowChanges();

  QLabel* title_ = nullptr;
  QLabel* date_ = nullptr;
  QLabel* earlierHeading_ = nullptr;
  QLabel* changeHeading_ = nullptr;
  std::array<QLabel*, model::kSectorCount> names_{};
  std::array<QLabel*, model::kSectorCount> earlier_{};
  std::array<QLabel*, model::kSectorCount> changes_{};
  QPushButton* close_ = nullptr;
  std::optional<QString> visitDate_;
  Percentages earlierPercentages_{};
  std::optional<Percentages> current_;
};

}  // namespace pie
