#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "model/factors.h"
#include "model/patient_note.h"
#include "ui/main/form1_windows.h"
#include "ui/notes/notes_command.h"

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class TMaskEdit;
class TPieFlytt;
class TSpinButton;

// What the main window reads of its screen; tests give both explicitly.
struct DisplayFacts {
  int bitsPerPixel;
  int screenWidth;
};

// The main window: toolbar, the ten factor rows, the settings and the result area. The
// windows its commands open come from `windows`, which must outlive it.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRows = static_cast<int>(model::kFactorCount);

  explicit TForm1(Form1Windows& windows, std::optional<DisplayFacts> display = std::nullopt);
  ~TForm1() override;

  // Shows the result while the missing count leaves one and both settings are chosen.
  void PaintPie(std::uint8_t missingCount);

  // Checks one factor field and, when its text is accepted, updates the model and the display.
  void Recompute(TMaskEdit* edit, int maximum, std::uint8_t row);
  void Recompute(model::Factor factor);
  void SpinUp(TMaskEdit* edit, int maximum);
  void SpinDown(TMaskEdit* edit);

  // The ten factor texts in row order, " " for a factor not entered.
  std::array<QString, kRows> FactorTexts() const;

  const model::PatientNote& Note() const { return note_; }

  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void ComboBox1Change();
  void ComboBox2Change();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct ChartRule;

  void CreateToolbar();
  void CreateFactorRows();
  QWidget* CreateCaption(int i);
  void CreateFactorRow(int i);
  void CreateResultArea();
  void OrderTabStops();
  void FormCreate();
  QSize MinimumClientSize() const;
  void CreationLayout();
  void ResizeLayout();
  void SetPanel2Width(int width);
  void LayOutResultArea(const ChartRule& rule);
  void DockPanels();
  int BitsPerPixel() const;
  int ScreenWidth() const;
  bool BuildAdviceText();
  bool TakesFocus(TMaskEdit* edit);
  bool ReportsOutOfRangeField();

  Form1Windows& windows_;
  std::optional<DisplayFacts> display_;
  int panel2Width_ = 253;
  model::PatientNote note_;

  QFrame* Panel3 = nullptr;
  QFrame* Panel5 = nullptr;
  QFrame* Panel2 = nullptr;
  QFrame* Panel4 = nullptr;
  QFrame* Panel6 = nullptr;
  QFrame* Panel7 = nullptr;
  QFrame* Panel12 = nullptr;
  TPieFlytt* PieFlytt1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  std::array<TMaskEdit*, kRows> maskEdits_{};
  NoteLabels noteLabels_{};
  QToolButton* SpeedButton5 = nullptr;
  QToolButton* SpeedButton7 = nullptr;
};
