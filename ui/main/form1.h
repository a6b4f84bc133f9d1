#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "file/assessment_file.h"
#include "file/file_stamp.h"
#include "model/factors.h"
#include "model/patient_note.h"
#include "platform/accessibility.h"
#include "print/result_print_data.h"
#include "ui/main/form1_windows.h"
#include "ui/notes/notes_command.h"

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class TMaskEdit;
class TPieFlytt;
class TSpinButton;

namespace pie {
class TEarlierVisit;
}  // namespace pie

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

  // The assessment as a file keeps it: the factor fields, the model's settings and the note.
  file::Assessment Entries() const;
  // Replaces the assessment and the note with those of the file at `path`, through the factor
  // fields and setting boxes as if typed, and ends a comparison; a file that is not good in
  // every part changes nothing and shows what is wrong. True once opened.
  bool OpenFile(const QString& path);
  // Opens the file as Open does once it has asked about unsaved entries.
  void OpenAfterAsking(const QString& path);
  // Whether the assessment holds anything the user entered that is not saved: a change since
  // it was opened or saved, or since the window was new or cleared.
  bool HoldsUnsavedEntries() const;
  // Takes `entries` in as an assessment never saved, as a recovery copy brings them back.
  void BringBack(const file::Assessment& entries);

 signals:
  // After every change of the entries, their file or their saved state.
  void EntriesChanged();
  // The window closed for good; whatever it held was saved or given up.
  void Closed();

 public:
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void ComboBox1Change();
  void ComboBox2Change();
  // The assessment file commands: open, save, save as, compare with an earlier visit, export a
  // research table.
  void SpeedButton9Click();
  void SpeedButton10Click();
  void SpeedButton11Click();
  void SpeedButton12Click();
  void SpeedButton13Click();
  void CloseComparison();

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
  QString MissingSettingMessage() const;
  void AnnounceResult(bool shown, std::uint8_t missingCount, const QString& settingMessage);
  bool ReportsRefusedField(bool notANumberToo);
  void CreateFileShortcuts();
  void LoadEntries(const file::Assessment& entries);
  void SetSetting(QComboBox* box, std::uint8_t index);
  bool Save();
  bool SaveAs();
  bool SaveTo(const QString& path);
  bool MayOverwrite(const QString& path);
  bool MayReplaceAssessment();
  void ShowFileInTitle();
  void ShowComparison(const print::EarlierVisit& earlier);

  Form1Windows& windows_;
  std::optional<DisplayFacts> display_;
  int panel2Width_ = 253;
  model::PatientNote note_;
  // The file the assessment came from or was last saved to, and what it held then.
  QString filePath_;
  std::optional<file::FileStamp> fileStamp_;
  // The entries as they were opened or saved, or as the window was new or cleared.
  file::Assessment cleanEntries_;
  std::optional<print::EarlierVisit> earlier_;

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
  platform::Announcer announcer_{this};
  // The result a screen reader was last told of, empty while none is shown.
  QString announcedResult_;
  pie::TEarlierVisit* EarlierVisit = nullptr;
};
