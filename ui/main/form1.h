#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "document/assessment_document.h"
#include "model/factors.h"
#include "platform/accessibility.h"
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

// The main window: toolbar, the ten factor rows, the settings and the result area, a view of
// its assessment document. The windows its commands open come from `windows`, which must
// outlive it.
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

  const document::AssessmentDocument& Document() const { return document_; }

  // Replaces the assessment and the note with those of the file at `path` and ends a
  // comparison; a file that is not good in every part changes nothing and shows what is wrong.
  // True once opened.
  bool OpenFile(const QString& path);
  // Opens the file as Open does once it has asked about unsaved entries.
  void OpenAfterAsking(const QString& path);
  // Takes `entries` in as unsaved entries without a file, as a recovery copy brings them back.
  void BringBack(const file::Assessment& entries);

 signals:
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
  // The assessment file commands.
  void OpenClick();
  void SaveClick();
  void SaveAsClick();
  // Compares the result with an earlier visit's, read from its file.
  void CompareClick();
  // Exports assessment files as a research table.
  void ExportClick();
  void CloseComparison();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct ChartRule;

  void CreateToolbar();
  void CreateLanguageButton(int x);
  // Every text, hint and accessible name in the program's language, with the controls that
  // hold them sized for it.
  void Retranslate();
  void RetranslateToolbar();
  void RetranslateFactorRows();
  void PlaceFactorColumns();
  void RetranslateSettings();
  void LayOutSettings();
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
  // The result as a screen reader hears it, with the chance's change while comparing.
  QString ResultText() const;
  void AnnounceResult(bool shown, std::uint8_t missingCount, const QString& settingMessage);
  void AnnounceState();
  bool ReportsRefusedField(bool notANumberToo);
  void Refuse(TMaskEdit* edit, const QString& message);
  void Redraw(document::AssessmentDocument::Change change);
  void ShowEntries();
  bool Save();
  bool SaveAs();
  bool SaveTo(const QString& path);
  bool MayOverwrite(const QString& path);
  bool MayReplaceAssessment();
  void ShowFileInTitle();
  void ShowComparison();

  Form1Windows& windows_;
  std::optional<DisplayFacts> display_;
  int panel2Width_ = 253;
  // How much wider than designed the factor captions' column is in the present language.
  int captionExtra_ = 0;
  document::AssessmentDocument document_;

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
  QToolButton* LanguageButton = nullptr;
  platform::Announcer announcer_{this};
  // The result a screen reader was last told of, empty while none is shown; nothing when the
  // next redraw must tell it whatever the result.
  std::optional<QString> announcedResult_;
  // The setting item just chosen, said with the result it gives.
  QString chosenSetting_;
  pie::TEarlierVisit* EarlierVisit = nullptr;
};
