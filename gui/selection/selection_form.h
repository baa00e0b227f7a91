#pragma once
// The selection window both filter series share: the operating conditions, the flow, the option
// rows, the "Suggest Filter" action with its calculations dialog, "Create Order Form ..." and the
// File/Edit/Options menus. THighPressureForm and TReturnLineForm are twins built on it; they add
// their own rows and option codes and the steps of the suggest action that differ by series.

#include "core/engine/selection_record.h"
#include "core/engine/suggest.h"
#include "core/units.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class RecentFiles;
class TApplicationFileCommands;
class TSelectionDialogue;
struct ShownAnswers;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TOptionCombo;
class TOptionField;
class TSpinField;
struct ComboItem;
struct SeriesDialogs;

// What differs between the twins at construction.
struct SelectionFormSetup {
  Series FilterSeries = Series::HighPressure;
  QString Caption;
  int MinTemperature = 0;
  int MaxTemperature = 0;
  QString SealCaption;    // "Seal" or "O-Ring Seal"
  QString ExitCaption;    // "E&xit" or "Exit"
  QString TrademarkName;  // object name of the registered-sign label
  bool ReadOnlyFieldsTabStops = false;
};

class TSelectionForm : public QWidget {
  Q_OBJECT
 public:
  // The unit system of the window: its labels, and the numbers typed into it. The program's at
  // start, then the one chosen in Options > Units or the one of a file opened.
  [[nodiscard]] UnitSystem Units() const { return units; }
  // Options > Units: the application converted to `to` as a saved file's conversion does (the
  // temperatures and the flow; viscosities and limits keep their cSt and bar), every unit text
  // and the flow's increment relabelled, the dialogs the window opens in `to`, and the suggestion
  // made again when one was shown. A part number that changes with it is said.
  void SwitchUnits(UnitSystem to);
  ~TSelectionForm() override;

  // Returns the window to "no suggestion": empty part number, sizes reset, order button disabled.
  void FilterMaterialEditChange();
  // "Suggest Filter".
  void TarnwickBtnClick();

 signals:
  // "Exit": the program ends as closing the start window ends it.
  void ExitRequested();
  // An input changed or a suggestion was made: what ReadApplication() gives may differ.
  void InputsChanged();
  // The application shown is about to give way to another (File > New, a file opened or dropped):
  // what the window shows from then on is not a change of it.
  void ApplicationLeaving();

 public:
  // The application as the controls hold it.
  [[nodiscard]] FilterApplication ReadApplication() const;
  // The reverse: every control takes the application's value as if typed or chosen (the series'
  // option codes, oil grade, order details and connection size with them), then the suggestion is
  // made again. The application's connection size answers the connection-size question; a
  // `chosenSize` (1..6) other than the size found is taken instead, as "Override" takes it. The
  // application must be of the window's series and in its unit system.
  void ShowApplication(const FilterApplication& application, int chosenSize = 0);
  // Every control takes the application's value as if typed or chosen, then "Suggest Filter"
  // runs as if pressed, with its dialogs (an alternative of the compare window taken).
  void TakeApplication(const FilterApplication& application);

  // The saved application the window shows: File menu, title and the question before closing
  // (application_file_commands.h). The recent-files list both windows share, and the window of
  // the other series (a file of that series opens there).
  void SetRecentFiles(RecentFiles* recent);
  void SetOtherSeriesWindow(std::function<TSelectionForm*()> other);
  // The file the application was last opened from or saved to; empty until then.
  [[nodiscard]] QString FilePath() const;
  // The application would be lost without a question: saving would write something other than
  // the file holds, or, untitled, the inputs differ from a fresh window's.
  [[nodiscard]] bool HasUnsavedChanges() const;
  // Before the application would be lost: with unsaved changes, asks Save, Discard or Cancel.
  // False when the user cancels or the file could not be saved.
  [[nodiscard]] bool MayDiscardApplication();
  // Opens a saved application in the window of its series and shows that window. A file that is
  // refused is named in an error box and nothing changes. True when the application was opened.
  bool OpenApplicationFile(const QString& path);
  // "Save" (to the file, or as "Save As..." without one) and "Save As...". True when written.
  bool SaveApplication();
  bool SaveApplicationAs();
  // "New": a fresh, untitled application, once the old one may go. True when it was started.
  bool NewApplication();

 protected:
  // Keeps the unit system in force and the setup; the controls are made by BuildControls().
  TSelectionForm(const SelectionFormSetup& setup, TSelectionRecord& record, UnitSystem units,
                 const SeriesDialogs& dialogs, QWidget* parent);
  // Makes the controls, once, called by each twin's constructor: the shared ones, then the series'
  // own (BuildSeriesRows).
  void BuildControls();
  virtual void BuildSeriesRows() {}

  // Rows between the flow and the filter, top to bottom; each twin fills the ones it has.
  enum OptionRow { MediaRow, SealRow, ConnectionRow, ValveRow, IndicatorRow, FeatureRow };
  // A read-only field of the media, indicator or features row is made wide enough for every text
  // the series' option dialog can write into it; the caption columns stay in line.
  void AddOptionRow(OptionRow row, const QString& caption, QWidget* field, QWidget* button = nullptr);
  // A read-only text field of an option row; a tab stop only where the series wants it.
  [[nodiscard]] TOptionField* MakeOptionField(const QString& objectName, const QString& sourceText);
  [[nodiscard]] TOptionCombo* MakeOptionCombo(const QString& objectName, const QVector<ComboItem>& items);
  [[nodiscard]] QPushButton* MakeChangeButton(const QString& objectName);
  // The combo shows the item of `code`; a text that is no item's (typed by the user) stands in
  // its field instead.
  static void ShowComboChoice(TOptionCombo* combo, const QVector<ComboItem>& items, QChar code,
                              const QString& text);
  // Tab order: the radio buttons and the conditions, then `seriesPart`, then the two buttons.
  void SetTabChain(const QList<QWidget*>& seriesPart);
  // The plain text fields of the Edit menu, in the order Cut and Copy examine them.
  void SetPlainTextFields(const QList<QLineEdit*>& fields);

  // The series' record as a value (option codes, order details, the last suggestion), and taking
  // back the record a suggestion sized.
  [[nodiscard]] virtual SeriesRecord RecordValue() const = 0;
  virtual void TakeRecord(const SeriesRecord& sized) = 0;
  // The series' own field texts of the application.
  virtual void ReadSeriesInputs(SuggestInputs& inputs) const = 0;
  // The series' own controls take the application's values (ShowApplication).
  virtual void ShowSeriesInputs(const SuggestInputs& inputs) = 0;
  // The item of the connection-size question a record's connection size answers; nullopt for a
  // series that asks none.
  [[nodiscard]] virtual std::optional<int> ConnectionSizeItemOf(const SeriesRecord& sized) const {
    Q_UNUSED(sized)
    return std::nullopt;
  }
  // The connection-size dialog of a suggestion that needs one: an item of its sizes, or nullopt.
  [[nodiscard]] virtual std::optional<int> AskConnectionSize(const SuggestOutcome& outcome) {
    Q_UNUSED(outcome)
    return std::nullopt;
  }
  // A new order form window of the series, for the record as it stands.
  [[nodiscard]] virtual std::unique_ptr<QDialog> MakeOrderForm() = 0;
  // Series part of clearing the suggestion, between resetting the sizes and disabling the button.
  virtual void ClearSeriesSuggestion() {}

  virtual void ConnectComboChange() = 0;
  virtual void FilterOptionBtnClick() = 0;
  virtual void IndicatorOptionBtnClick() = 0;

  // How often the suggestion has been cleared. The window stays live while a modal dialog of the
  // suggest action is open (a held spin arrow goes on stepping its field), so the action compares
  // this before and after each dialog and goes no further once the suggestion is gone.
  [[nodiscard]] int ClearCount() const { return clearCount; }

  const Series series;
  const bool readOnlyTabStops;
  TSelectionRecord& record;
  const SeriesDialogs& dialogs;
  UnitSystem units;
  const SelectionFormSetup setup;

  // The controls both series share, made together by BuildControls(), with the layouts and lists
  // the twins' rows are added to.
  struct Controls {
    QWidget* Image1 = nullptr;
    QLabel* Trademark = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QStackedWidget* Panels = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QLineEdit* OilEdit = nullptr;
    QPushButton* SelectOilBtn = nullptr;
    TSpinField* HotTempEdit = nullptr;
    TSpinField* ColdTempEdit = nullptr;
    QLabel* TemperatureLabel = nullptr;
    TSpinField* EHotViscosity = nullptr;
    TSpinField* EColdViscosity = nullptr;
    TSpinField* EFlowRate = nullptr;
    QLabel* FlowRateLabel = nullptr;
    TOptionField* FilterMaterialEdit = nullptr;
    QPushButton* FilterOptionBtn = nullptr;
    TOptionCombo* SealCombo = nullptr;
    TOptionCombo* ConnectCombo = nullptr;
    TOptionField* IndicatorEdit = nullptr;
    QPushButton* IndicatorOptionBtn = nullptr;
    QLineEdit* Filter = nullptr;
    QLineEdit* Element = nullptr;  // the element number of the suggestion
    QPushButton* TarnwickBtn = nullptr;
    QPushButton* OrderBtn = nullptr;

    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QMenu* Recent1 = nullptr;
    QAction* Close1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Cut1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    // Copies the part number whatever has the focus (the high-pressure part number field is no tab
    // stop, so a keyboard user cannot select it).
    QAction* CopyPartNumber1 = nullptr;
    QAction* StandardPressureLimits = nullptr;
    QAction* CustomPressureLimits = nullptr;
    QAction* ViewCalculations1 = nullptr;
    QAction* CompareSizes1 = nullptr;
    QMenu* Units1 = nullptr;
    QAction* MetricUnits1 = nullptr;
    QAction* UsUnits1 = nullptr;

    QGridLayout* OptionGrid = nullptr;
    QList<QGridLayout*> PanelGrids;
    QList<QLabel*> Captions;  // of the first column
    QList<QLineEdit*> PlainTextFields;
  };
  [[nodiscard]] Controls& Ui() { return controls_; }
  [[nodiscard]] const Controls& Ui() const { return controls_; }

  void keyPressEvent(QKeyEvent* event) override;
  // A dropped application file opens.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout(const SelectionFormSetup& setup);
  // A caption of the first column, of the window or of a condition panel.
  QLabel* AddCaption(QGridLayout* grid, int row, const QString& text, QWidget* buddy);
  // The first column as wide as its widest caption in the window and on both panels, so that the
  // panels' fields start where the window's own fields start.
  void AlignCaptionColumn();
  // "Suggest Filter" with its glyph and "Create Order Form ..." of one height, so that their texts
  // share a baseline.
  void MatchButtonHeights();
  void BuildMenus();
  // Options > "Compare Sizes...": the window of this selection window, made once, then raised.
  void CompareSizes1Click();
  void FormCreate();
  // The window in `to` without converting a number: its unit texts, the flow's increment, the
  // mark in Options > Units and the dialogs it opens.
  void UseUnits(UnitSystem to);
  void ShowUnits();

  void RadioButton1Click();
  void SelectOilBtnClick();
  void SealComboChange();
  void StandardPressureLimitsClick();
  void CustomPressureLimitsClick();
  void Edit1Click();
  void Cut1Click();
  void Copy1Click();
  void Paste1Click();
  void OrderBtnClick();
  void Close1Click();
  void Exit1Click();
  // The application may have changed: the document compares it, and the title follows.
  void UpdateTitle();

  friend class TApplicationFileCommands;
  friend class TSelectionDialogue;
  [[nodiscard]] TApplicationFileCommands& Files() const { return *files_; }
  // Every control takes the application's value (ShowApplication without the suggestion).
  void ShowFields(const FilterApplication& application);
  // "Suggest Filter"; with `answers`, no calculations or connection-size dialog opens.
  void RunSuggestion(const ShownAnswers* answers);
  [[nodiscard]] SuggestInputs ReadInputs() const;
  // Shows the checks' messages and writes their field texts, in the order the checks made them.
  void ShowChecks(const SuggestCheck& check);
  // The calculations dialog on the suggestion: the size to take instead ("Override"), or nullopt.
  [[nodiscard]] std::optional<int> ShowCalculations(const SuggestOutcome& outcome);
  void RememberFocus(QWidget* now);
  // The control that had the focus in this window last (a menu command does not move it).
  [[nodiscard]] QWidget* FocusedControl() const;

  Controls controls_;
  int clearCount = 0;
  QPointer<QWidget> lastFocused;
  TApplicationFileCommands* const files_;
  QPointer<QWidget> compareWindow;
};
