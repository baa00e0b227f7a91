// The selection window's controls, made once: the shared rows, the condition panels, the menus
// and what the window shows at creation, laid out in one grid whose columns the panels share.

#include "core/conditions/oil.h"
#include "core/engine/option_catalog.h"
#include "core/number_format.h"

#include "gui/conditions/pressure_options.h"
#include "gui/kit/maker_logo.h"
#include "gui/kit/named_control.h"
#include "gui/kit/option_combo.h"
#include "gui/kit/option_field.h"
#include "gui/kit/plain_text_field.h"
#include "gui/kit/screen_fit.h"
#include "gui/kit/spin_field.h"
#include "gui/selection/application_file_commands.h"
#include "gui/selection/selection_form.h"
#include "gui/selection/series_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Each range is handed to its spin field once, in BuildControls. ShowUnits changes the flow's
// increment but not its range, so 0 to 600 holds whether the flow reads l/min or gal/min.
// Viscosity is labelled cSt in both unit systems.
constexpr int MinViscosity = 1;
constexpr int MaxViscosity = 3000;
constexpr int MinFlow = 0;
constexpr int MaxFlow = 600;
// Through the logo row's size hint, this size also enters the minimum width of the extra column,
// in the window and on both panels (BuildLayout).
const QSize LogoSize(96, 28);

// Grid columns shared by the window and its two condition panels, so that their fields line up.
enum Column { CaptionColumn, SubCaptionColumn, FieldColumn, ExtraColumn };
// Grid rows 0 to 2 hold "Specify", the condition panels and the flow. An option row sits at
// FirstOptionRow plus its OptionRow value, so MediaRow lands in row 3 and FeatureRow in row 8.
constexpr int FirstOptionRow = 3;

// A line edit draws its text this far inside its contents rectangle on each side, and needs one
// pixel more than the text's advance for the cursor behind it; a text any wider is scrolled.
constexpr int LineEditTextMargin = 2;
constexpr int LineEditCursorWidth = 1;

// The width a line edit needs to show the widest of `texts` in full, at its own font.
int WidthToShow(const QLineEdit* field, const QStringList& texts) {
  // The field's own font decides the result, so a font set on the field later makes the width
  // stale. An empty list leaves `widest` at 0, and only the room for cursor, margins and frame is
  // returned.
  const QFontMetrics metrics = field->fontMetrics();
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));

  // What the style's frame takes from a line edit's width.
  QStyleOptionFrame option;
  // QLineEdit fills this option in a protected method, so it is rebuilt here from the field's
  // public state. It has to match what the field would pass to the style, or the measured frame is
  // not the one drawn.
  option.initFrom(field);
  // The width of 1000 is only a trial size. The style says how much of it is left for contents and
  // the difference is the frame: contents 994 wide mean a frame of 6. The trial width cancels out
  // as long as it is larger than the frame.
  option.rect = QRect(0, 0, 1000, field->sizeHint().height());
  option.lineWidth =
      field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  // Some styles may lay out a read-only field differently, so the flag follows the field. The
  // read-only state must therefore be set before the width is measured; SetUpReadOnly does that
  // when it creates the field.
  if (field->isReadOnly()) option.state |= QStyle::State_ReadOnly;
  option.features = QStyleOptionFrame::None;
  const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
  const int frame = option.rect.width() - contents.width();

  const QMargins margins = field->textMargins();
  // For example, a widest text of 120 pixels, no text margins and a frame of 6 give 120 + 1 + 2 *
  // 2 + 0 + 6 = 131.
  return widest + LineEditCursorWidth + 2 * LineEditTextMargin + margins.left() + margins.right() + frame;
}

// Only ever raises the minimum width, so several calls on one field add up to the widest need: a
// field already at 150 stays at 150 when the texts need 131. A shorter list never narrows it
// again.
void FitToTexts(QLineEdit* field, const QStringList& texts) {
  field->setMinimumWidth(std::max(field->minimumWidth(), WidthToShow(field, texts)));
}

// What the indicator field holds before an indicator is chosen: "No Indicator".
QString NoIndicatorText(Series series) {
  // Relies on the first entry of each series' indicator table being the "none" entry and on
  // neither table being empty, because constFirst() on an empty list is undefined.
  return series == Series::HighPressure ? HPIndicatorTypes().constFirst().Text
                                        : RLIndicatorTypes().constFirst().Text;
}

// Gathers the names of every brand into one list. Its order does not matter, since the result is
// only measured for its widest entry.
QStringList AllOilEntries() {
  QStringList entries;
  for (OilBrand brand : AllOilBrands) entries << OilList(brand);
  return entries;
}

// The buddy receives the focus when a mnemonic in the caption is pressed, and assistive technology
// names the control by the label. `buddy` may be null, which gives a plain label. The label
// belongs to `parent`.
QLabel* MakeLabel(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  if (buddy) label->setBuddy(buddy);
  return label;
}

// Makes a condition field with its range, step and starting text. The accessible name goes on the
// inner editor, because that is the widget ShowUnits later reads it from to add the unit.
TSpinField* MakeSpinField(const QString& objectName, int minimum, int maximum, int increment,
                          const QString& start, const QString& accessibleName, QWidget* parent) {
  auto* field = new TSpinField(parent);
  field->setObjectName(objectName);
  field->SetRange(minimum, maximum);
  field->SetIncrement(increment);
  field->SetText(start);
  field->Editor()->setAccessibleName(accessibleName);
  // The width comes from a sample of six characters plus 32 pixels, not from the range, so the
  // spin fields come out equally wide with the same font. The longest flow or viscosity limit,
  // 3000, needs only four of the six characters.
  const int width = field->Editor()->fontMetrics().horizontalAdvance(QStringLiteral("-00000")) + 32;
  field->setFixedWidth(width);
  return field;
}

// A template so that the caller gets back the type it passed in: MakeReadOnly uses it for a plain
// text field and NewOptionField for an option field. The field is also the context of the tooltip
// connection, which therefore ends with it.
template <class Field>
Field* SetUpReadOnly(Field* field, const QString& objectName, bool tabStop) {
  field->setObjectName(objectName);
  field->setReadOnly(true);
  // A field that is no tab stop still takes the focus by a click, so its text can be selected and
  // copied with the mouse. StrongFocus adds the Tab key to that.
  field->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  // The field is made wide enough for the texts the option dialogs write (AddOptionRow); should a
  // text still not fit, its beginning is shown, and the whole text is the tooltip.
  QObject::connect(field, &QLineEdit::textChanged, field,
                   [field](const QString& now) { field->setToolTip(now); });
  // The text given to the constructor was set before the connection existed and raised no signal
  // here, so the first tooltip is written by hand.
  field->setToolTip(field->text());
  return field;
}

QLineEdit* MakeReadOnly(const QString& objectName, bool tabStop, QWidget* parent) {
  return SetUpReadOnly(new TPlainTextField(QString(), parent), objectName, tabStop);
}

TOptionField* NewOptionField(const QString& objectName, const QString& sourceText, bool tabStop,
                             QWidget* parent) {
  return SetUpReadOnly(new TOptionField(sourceText, parent), objectName, tabStop);
}

// Options are added in the order of `items`, so an index into that list is also the index of the
// combo's item. FormCreate depends on this when it selects item 0 as the starting choice.
TOptionCombo* MakeCombo(const QString& objectName, const QVector<ComboItem>& items, QWidget* parent) {
  auto* combo = new TOptionCombo(parent);
  combo->setObjectName(objectName);
  for (const ComboItem& item : items) combo->AddOption(item.Text);
  return combo;
}

// A spin field followed by its unit.
QHBoxLayout* WithUnit(TSpinField* field, QLabel* unit) {
  // The row has no parent until the caller passes it to addLayout, which takes ownership. The
  // stretch at the end absorbs spare width, so the unit stays directly beside its field.
  auto* row = new QHBoxLayout;
  row->addWidget(field);
  row->addWidget(unit);
  row->addStretch();
  return row;
}

// Without margins the panel's columns begin at the same x as those of the window's grid, in which
// the panels span all four columns. Any margin here would shift the panel fields out of line.
QGridLayout* MakePanelGrid(QWidget* panel) {
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  return grid;
}

}  // namespace

// Works in a fixed order: controls, names, layout, menus, starting state, connections, the series'
// rows, and last the record of a fresh application. It has to be called from the twin's
// constructor, not the base's: during the base constructor the virtual BuildSeriesRows would still
// resolve to the empty version here.
void TSelectionForm::BuildControls() {
  Controls& ui = controls_;
  ui.Image1 = new TMakerLogo(LogoSize, this);
  ui.Trademark = new QLabel(QStringLiteral("\u00AE"), this);
  // Both radio buttons have the window as parent, and Qt makes radio buttons with the same parent
  // exclude each other. Another radio button parented directly to the window would join this
  // group.
  ui.RadioButton1 = new QRadioButton(tr("Oil"), this);
  ui.RadioButton2 = new QRadioButton(tr("Viscosity"), this);
  ui.Panels = new QStackedWidget(this);
  ui.Panel1 = new QWidget(ui.Panels);
  ui.Panel2 = new QWidget(ui.Panels);
  // The controls of a condition panel are children of that panel, not of the window, so they
  // appear and disappear with it when the stack changes page.
  ui.OilEdit = new TPlainTextField(QString(), ui.Panel1);
  ui.SelectOilBtn = MakeNamed<QPushButton>(QStringLiteral("SelectOilBtn"), tr("Change..."), ui.Panel1);
  ui.HotTempEdit = MakeSpinField(QStringLiteral("HotTempEdit"), setup.MinTemperature, setup.MaxTemperature,
                                 10, QStringLiteral("0"), tr("Hot temperature"), ui.Panel1);
  ui.ColdTempEdit = MakeSpinField(QStringLiteral("ColdTempEdit"), setup.MinTemperature, setup.MaxTemperature,
                                  10, QStringLiteral("0"), tr("Cold temperature"), ui.Panel1);
  ui.TemperatureLabel = new QLabel(ui.Panel1);
  ui.EHotViscosity = MakeSpinField(QStringLiteral("EHotViscosity"), MinViscosity, MaxViscosity, 1,
                                   QStringLiteral("30"), tr("Hot viscosity"), ui.Panel2);
  ui.EColdViscosity = MakeSpinField(QStringLiteral("EColdViscosity"), MinViscosity, MaxViscosity, 1,
                                    QStringLiteral("30"), tr("Cold viscosity"), ui.Panel2);
  ui.EFlowRate = MakeSpinField(QStringLiteral("EFlowRate"), MinFlow, MaxFlow, 10, QStringLiteral("0"),
                               tr("Flow rate"), this);
  ui.FlowRateLabel = new QLabel(this);
  ui.FilterMaterialEdit =
      NewOptionField(QStringLiteral("FilterMaterialEdit"), QString(), readOnlyTabStops, this);
  ui.FilterOptionBtn = MakeNamed<QPushButton>(QStringLiteral("FilterOptionBtn"), tr("Change..."), this);
  ui.SealCombo = MakeCombo(QStringLiteral("SealCombo"), SealItems(), this);
  // The connection items depend on the series while the seal items are the same for both. `series`
  // must already be set, which the constructor guarantees as it is a const member.
  ui.ConnectCombo = MakeCombo(QStringLiteral("ConnectCombo"), ConnectionItems(series), this);
  ui.IndicatorEdit =
      NewOptionField(QStringLiteral("IndicatorEdit"), NoIndicatorText(series), readOnlyTabStops, this);
  ui.IndicatorOptionBtn = MakeNamed<QPushButton>(QStringLiteral("IndicatorOptionBtn"), tr("Change..."), this);
  ui.Filter = MakeReadOnly(QStringLiteral("Filter"), readOnlyTabStops, this);
  ui.Element = MakeReadOnly(QStringLiteral("Element"), readOnlyTabStops, this);
  ui.TarnwickBtn = MakeNamed<QPushButton>(QStringLiteral("TarnwickBtn"), tr("Suggest Filter"), this);
  ui.OrderBtn = MakeNamed<QPushButton>(QStringLiteral("OrderBtn"), tr("Create Order Form ..."), this);
  ui.New1 = MakeNamed<QAction>(QStringLiteral("New1"), tr("&New"), this);
  ui.Open1 = MakeNamed<QAction>(QStringLiteral("Open1"), tr("&Open..."), this);
  ui.Save1 = MakeNamed<QAction>(QStringLiteral("Save1"), tr("&Save"), this);
  ui.SaveAs1 = MakeNamed<QAction>(QStringLiteral("SaveAs1"), tr("Save &As..."), this);
  ui.Recent1 = new QMenu(tr("Open &Recent"), this);
  ui.Close1 = MakeNamed<QAction>(QStringLiteral("Close1"), tr("Close"), this);
  ui.Exit1 = MakeNamed<QAction>(QStringLiteral("Exit1"), setup.ExitCaption, this);
  ui.Edit1 = new QMenu(tr("&Edit"), this);
  ui.Cut1 = MakeNamed<QAction>(QStringLiteral("Cut1"), tr("Cu&t"), this);
  ui.Copy1 = MakeNamed<QAction>(QStringLiteral("Copy1"), tr("&Copy"), this);
  ui.Paste1 = MakeNamed<QAction>(QStringLiteral("Paste1"), tr("&Paste"), this);
  ui.CopyPartNumber1 = MakeNamed<QAction>(QStringLiteral("CopyPartNumber1"), tr("Copy Part &Number"), this);
  ui.StandardPressureLimits =
      MakeNamed<QAction>(QStringLiteral("StandardPressureLimits"), tr("Standard Pressure Limits"), this);
  ui.CustomPressureLimits =
      MakeNamed<QAction>(QStringLiteral("CustomPressureLimits"), tr("Custom Pressure Limits"), this);
  ui.ViewCalculations1 =
      MakeNamed<QAction>(QStringLiteral("ViewCalculations1"), tr("View Calculations"), this);
  ui.CompareSizes1 = MakeNamed<QAction>(QStringLiteral("CompareSizes1"), tr("Compare Sizes..."), this);
  ui.Units1 = new QMenu(tr("&Units"), this);
  ui.MetricUnits1 = MakeNamed<QAction>(QStringLiteral("MetricUnits1"),
                                       tr("&Metric (l/min, \u00B0"
                                          "C, bar)"),
                                       this);
  ui.UsUnits1 = MakeNamed<QAction>(QStringLiteral("UsUnits1"),
                                   tr("US &Customary (gal/min, \u00B0"
                                      "F, psi)"),
                                   this);
  // Made without a parent and attached to the window only at the end of BuildLayout. Until then
  // its parentWidget() is null, which is why AddCaption falls back to the window as the label's
  // parent.
  ui.OptionGrid = new QGridLayout;

  // The change buttons say to a screen reader what they change; the text they show stays.
  ui.SelectOilBtn->setAccessibleName(tr("Change oil type"));
  ui.FilterOptionBtn->setAccessibleName(tr("Change filter media"));
  ui.IndicatorOptionBtn->setAccessibleName(tr("Change indicator"));
  ui.Image1->setObjectName(QStringLiteral("Image1"));
  ui.Image1->setAccessibleName(tr("TRAVEK logo"));
  ui.Trademark->setObjectName(setup.TrademarkName);
  ui.RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  ui.RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  ui.Panel1->setObjectName(QStringLiteral("Panel1"));
  ui.Panel2->setObjectName(QStringLiteral("Panel2"));
  // What a screen reader says of the panes that "Oil" and "Viscosity" switch between.
  ui.Panels->setAccessibleName(tr("Operating conditions"));
  ui.Panel1->setAccessibleName(tr("Oil and temperatures"));
  ui.Panel2->setAccessibleName(tr("Viscosities"));
  ui.OilEdit->setObjectName(QStringLiteral("OilEdit"));
  ui.TemperatureLabel->setObjectName(QStringLiteral("TemperatureLabel"));
  ui.FlowRateLabel->setObjectName(QStringLiteral("FlowRateLabel"));
  // Agrees with the stack, which starts on the first page added, Panel1. The slots are connected
  // to clicked, which setChecked does not emit, so code that sets a radio button has to switch the
  // panel itself.
  ui.RadioButton1->setChecked(true);
  ui.OrderBtn->setEnabled(false);
  ui.TarnwickBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BuildLayout(setup);
  BuildMenus();
  // Runs before the connections below are made, so selecting the first seal and connection does
  // not call SealComboChange or ConnectComboChange while the series' rows are still missing.
  FormCreate();

  connect(ui.RadioButton1, &QRadioButton::clicked, this, &TSelectionForm::RadioButton1Click);
  connect(ui.RadioButton2, &QRadioButton::clicked, this, &TSelectionForm::RadioButton1Click);
  connect(ui.SelectOilBtn, &QPushButton::clicked, this, &TSelectionForm::SelectOilBtnClick);
  // Every condition field clears the suggestion when its text really changes (the hot
  // temperature too: a suggestion must not outlive the conditions it was made for).
  for (TSpinField* field :
       {ui.HotTempEdit, ui.ColdTempEdit, ui.EHotViscosity, ui.EColdViscosity, ui.EFlowRate})
    connect(field, &TSpinField::TextChanged, this, &TSelectionForm::FilterMaterialEditChange);
  // A new media text drops the suggestion just as a changed condition does. The seal and
  // connection combos go through their own handlers instead.
  connect(ui.FilterMaterialEdit, &QLineEdit::textChanged, this, &TSelectionForm::FilterMaterialEditChange);
  connect(ui.FilterOptionBtn, &QPushButton::clicked, this, [this] { FilterOptionBtnClick(); });
  connect(ui.IndicatorOptionBtn, &QPushButton::clicked, this, [this] { IndicatorOptionBtnClick(); });
  connect(ui.SealCombo, &TOptionCombo::Changed, this, &TSelectionForm::SealComboChange);
  connect(ui.ConnectCombo, &TOptionCombo::Changed, this, [this] { ConnectComboChange(); });
  connect(ui.TarnwickBtn, &QPushButton::clicked, this, &TSelectionForm::TarnwickBtnClick);
  connect(ui.OrderBtn, &QPushButton::clicked, this, &TSelectionForm::OrderBtnClick);
  // The signal covers the whole application, so RememberFocus is also called for widgets of other
  // windows, and with null when the focus leaves the program. With `this` as context the
  // connection ends with the window.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { RememberFocus(now); });
  // An event filter sees only the events of the object it is installed on, so the inner editors of
  // the spin fields are watched, not the fields around them. The casts give the braced list a
  // single element type.
  for (QWidget* field :
       {static_cast<QWidget*>(ui.OilEdit), static_cast<QWidget*>(ui.HotTempEdit->Editor()),
        static_cast<QWidget*>(ui.ColdTempEdit->Editor()), static_cast<QWidget*>(ui.EHotViscosity->Editor()),
        static_cast<QWidget*>(ui.EColdViscosity->Editor()), static_cast<QWidget*>(ui.EFlowRate->Editor())})
    field->installEventFilter(this);
  // Comes after the shared rows exist, so a twin can rely on every shared control, and before
  // ReadApplication below, so that the fresh application includes the series' own starting values.
  BuildSeriesRows();
  ScrollContentWhereScreenTooSmall(this);
  // What File > New returns to, and what an untitled application is compared with. The limits are
  // the standard ones a fresh pressure-limit dialog holds, should the dialog not be made yet.
  FilterApplication fresh = ReadApplication();
  if (!dialogs.Limits) fresh.Fields.Limits = StandardLimits(series);
  // Must stay the last step. A default changed after this point would make an untouched untitled
  // window differ from the fresh application and count as having unsaved changes.
  files_->Started(fresh);
}

// Lays the window out in one grid of four columns: "Specify" in row 0, the panels in 1, the flow
// in 2, option rows in 3 to 8, the splitter in 9, the filter and element numbers in 10 and 11, and
// the buttons in 12. The order inside matters in places: captions and panel grids must be known
// before the columns are aligned.
void TSelectionForm::BuildLayout(const SelectionFormSetup& formSetup) {
  auto* panel1 = MakePanelGrid(Ui().Panel1);
  // The two sub-captions are kept in variables because their widths set the minimum of the
  // sub-caption column further down.
  auto* hotTempCaption = MakeLabel(tr("Hot"), Ui().HotTempEdit, Ui().Panel1);
  auto* coldTempCaption = MakeLabel(tr("Cold"), Ui().ColdTempEdit, Ui().Panel1);
  AddCaption(panel1, 0, tr("Oil Type"), Ui().OilEdit);
  panel1->addWidget(Ui().OilEdit, 0, SubCaptionColumn, 1, 2);
  panel1->addWidget(Ui().SelectOilBtn, 0, ExtraColumn);
  AddCaption(panel1, 1, tr("Temperature "), Ui().HotTempEdit);
  panel1->addWidget(hotTempCaption, 1, SubCaptionColumn);
  panel1->addLayout(WithUnit(Ui().HotTempEdit, Ui().TemperatureLabel), 1, FieldColumn);
  panel1->addWidget(coldTempCaption, 2, SubCaptionColumn);
  // The field has a fixed width and its column stretches; without the alignment it would be
  // centred in the cell instead of standing under the hot temperature. The unit is shown once, on
  // the hot row, and applies to both.
  panel1->addWidget(Ui().ColdTempEdit, 2, FieldColumn, Qt::AlignLeft);
  // Oil names from the oil dialog's lists are shown in full; a longer typed name is scrolled.
  FitToTexts(Ui().OilEdit, AllOilEntries());

  auto* panel2 = MakePanelGrid(Ui().Panel2);
  AddCaption(panel2, 0, tr("Viscosity"), Ui().EHotViscosity);
  panel2->addWidget(MakeLabel(tr("Hot"), Ui().EHotViscosity, Ui().Panel2), 0, SubCaptionColumn);
  panel2->addLayout(WithUnit(Ui().EHotViscosity, new QLabel(tr("cSt"), Ui().Panel2)), 0, FieldColumn);
  panel2->addWidget(MakeLabel(tr("Cold"), Ui().EColdViscosity, Ui().Panel2), 1, SubCaptionColumn);
  panel2->addLayout(WithUnit(Ui().EColdViscosity, new QLabel(tr("cSt"), Ui().Panel2)), 1, FieldColumn);
  // This panel has two rows and the other has three, while the stack is as tall as its tallest
  // page. The empty stretching row takes the spare height, so the viscosity rows stay at the top.
  panel2->setRowStretch(2, 1);
  // The order decides the page numbers, Panel1 being 0 and Panel2 being 1, and the first page
  // added is the one shown at the start.
  Ui().Panels->addWidget(Ui().Panel1);
  Ui().Panels->addWidget(Ui().Panel2);
  // Has to be filled before the first AddOptionRow below, since that aligns the caption column of
  // every grid listed here.
  Ui().PanelGrids = {panel1, panel2};

  auto* radios = new QHBoxLayout;
  radios->addWidget(Ui().RadioButton1);
  radios->addWidget(Ui().RadioButton2);
  radios->addStretch();
  auto* logo = new QHBoxLayout;
  logo->setSpacing(1);
  logo->addWidget(Ui().Image1);
  logo->addWidget(Ui().Trademark, 0, Qt::AlignTop);

  QGridLayout* const grid = Ui().OptionGrid;
  AddCaption(grid, 0, tr("Specify"), Ui().RadioButton1);
  // A screen reader ties a control to the labels whose buddy it is, and a label has one buddy: a
  // second, never shown caption ties "Viscosity" to "Specify" as the visible one ties "Oil".
  MakeLabel(tr("Specify"), Ui().RadioButton2, this)->hide();
  grid->addLayout(radios, 0, SubCaptionColumn, 1, 2);
  grid->addLayout(logo, 0, ExtraColumn, Qt::AlignRight);
  // The stack covers all four columns, so a panel has the same width to divide among its own four
  // columns as the window's grid has.
  grid->addWidget(Ui().Panels, 1, CaptionColumn, 1, 4);
  AddCaption(grid, 2, tr("Flow Rate"), Ui().EFlowRate);
  grid->addLayout(WithUnit(Ui().EFlowRate, Ui().FlowRateLabel), 2, FieldColumn);

  // The four rows both series have. ValveRow (grid row 6) and FeatureRow (grid row 8) are left
  // free for the twins, which add theirs later through the same function.
  AddOptionRow(MediaRow, tr("Filter Media"), Ui().FilterMaterialEdit, Ui().FilterOptionBtn);
  AddOptionRow(SealRow, formSetup.SealCaption, Ui().SealCombo);
  AddOptionRow(ConnectionRow, tr("Connection"), Ui().ConnectCombo);
  AddOptionRow(IndicatorRow, tr("Indicator"), Ui().IndicatorEdit, Ui().IndicatorOptionBtn);

  // Follows from the last option row: 3 + 5 + 1 = 9. A row added to OptionRow after FeatureRow
  // must replace it here, or it would share the splitter's grid row.
  const int splitterRow = FirstOptionRow + FeatureRow + 1;
  auto* splitter = new QFrame(this);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  splitter->setFrameShape(QFrame::HLine);
  splitter->setFrameShadow(QFrame::Sunken);
  grid->addWidget(splitter, splitterRow, CaptionColumn, 1, 4);
  AddCaption(grid, splitterRow + 1, tr("Filter"), Ui().Filter);
  grid->addWidget(Ui().Filter, splitterRow + 1, SubCaptionColumn, 1, 3);
  AddCaption(grid, splitterRow + 2, tr("Element"), Ui().Element);
  grid->addWidget(Ui().Element, splitterRow + 2, SubCaptionColumn, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Ui().TarnwickBtn);
  buttons->addWidget(Ui().OrderBtn);
  grid->addLayout(buttons, splitterRow + 3, CaptionColumn, 1, 4);
  MatchButtonHeights();

  // The panels' columns are those of the window: their fields line up with the window's own rows.
  const int subCaptionWidth =
      std::max(hotTempCaption->sizeHint().width(), coldTempCaption->sizeHint().width());
  // The wider of the button and the logo with its registered sign. The logo stands only in the
  // window's grid, but the panels need the same width, or their field column would end further to
  // the right.
  const int extraWidth = std::max(Ui().SelectOilBtn->sizeHint().width(), logo->sizeHint().width());
  // Equal minimums for the outer columns, with the field column taking all remaining width, give
  // the three separate grids the same column positions.
  for (QGridLayout* layout : {grid, panel1, panel2}) {
    layout->setColumnMinimumWidth(ExtraColumn, extraWidth);
    layout->setColumnMinimumWidth(SubCaptionColumn, subCaptionWidth);
    layout->setColumnStretch(FieldColumn, 1);
  }
  for (QGridLayout* panel : Ui().PanelGrids) panel->setHorizontalSpacing(grid->horizontalSpacing());
  // AddOptionRow aligned the column already, but the "Filter" and "Element" captions were added
  // after its last call and have to be measured too.
  AlignCaptionColumn();

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  // Keeps the window at its layout's size hint: the user cannot resize it, and it grows by itself
  // when a twin adds rows or a caption widens the first column.
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

// Adds the label to `Captions`, from which AlignCaptionColumn takes the common width, but does not
// align anything itself. A caller that adds a caption must see that AlignCaptionColumn runs
// afterwards. A panel's caption becomes a child of the panel, so it is hidden with it.
QLabel* TSelectionForm::AddCaption(QGridLayout* grid, int row, const QString& text, QWidget* buddy) {
  QLabel* const caption = MakeLabel(text, buddy, grid->parentWidget() ? grid->parentWidget() : this);
  grid->addWidget(caption, row, CaptionColumn);
  Ui().Captions << caption;
  return caption;
}

// Takes the widest caption of the window and both panels and sets it as the minimum everywhere:
// with captions of 70 on a panel and 95 in the window, all three grids get 95. It measures afresh
// each time, so repeated calls do no harm.
void TSelectionForm::AlignCaptionColumn() {
  int width = 0;
  for (const QLabel* caption : std::as_const(Ui().Captions))
    width = std::max(width, caption->sizeHint().width());
  Ui().OptionGrid->setColumnMinimumWidth(CaptionColumn, width);
  for (QGridLayout* panel : std::as_const(Ui().PanelGrids))
    panel->setColumnMinimumWidth(CaptionColumn, width);
}

// The suggest button carries an icon, which can make it taller than the other. The icon must be
// set before this runs, as BuildControls does, because the height is fixed from the size hints of
// the moment.
void TSelectionForm::MatchButtonHeights() {
  const int height = std::max(Ui().TarnwickBtn->sizeHint().height(), Ui().OrderBtn->sizeHint().height());
  Ui().TarnwickBtn->setFixedHeight(height);
  Ui().OrderBtn->setFixedHeight(height);
}

void TSelectionForm::FormCreate() {
  Ui().SealCombo->SelectItem(0);
  Ui().ConnectCombo->SelectItem(0);
  ShowUnits();
}

// Brings labels, increment, menu marks and accessible descriptions into line with `units`, which
// must be set beforehand. It converts no number: a flow of 100 stays 100 and only its unit text
// changes.
void TSelectionForm::ShowUnits() {
  const bool metric = units == UnitSystem::Metric;
  // The degree sign's escape apart from the letter: lupdate would read "\u00B0C" as one character.
  Ui().TemperatureLabel->setText(metric ? tr("\u00B0"
                                             "C")
                                        : tr("\u00B0"
                                             "F"));
  Ui().FlowRateLabel->setText(metric ? tr("l/min") : tr("gal/min"));
  // A step of 10 l/min is about 2.6 gal/min, so a step of 10 would be coarse in US units and 1 is
  // used instead.
  Ui().EFlowRate->SetIncrement(metric ? 10 : 1);
  // Both marks are set explicitly, one being the opposite of the other. For an action setChecked
  // emits toggled but not triggered, so marking the system in force is not taken for a menu choice
  // by a slot on triggered.
  Ui().MetricUnits1->setChecked(metric);
  Ui().UsUnits1->setChecked(!metric);
  // A screen reader reads each spin field's unit with its name: "Flow rate, l/min".
  const QString cSt = tr("cSt");
  // The units are read back from the labels, so the labels have to be written first.
  const std::pair<TSpinField*, QString> fieldUnits[] = {{Ui().HotTempEdit, Ui().TemperatureLabel->text()},
                                                        {Ui().ColdTempEdit, Ui().TemperatureLabel->text()},
                                                        {Ui().EHotViscosity, cSt},
                                                        {Ui().EColdViscosity, cSt},
                                                        {Ui().EFlowRate, Ui().FlowRateLabel->text()}};
  for (const auto& [field, unit] : fieldUnits)
    field->Editor()->setAccessibleDescription(tr("%1, %2").arg(field->Editor()->accessibleName(), unit));
}

// Puts caption, field and optional button into the grid row of `row`; IndicatorRow, for instance,
// is 3 + 4 = 7. The field spans the sub-caption and field columns, and without a button the last
// column stays empty. Twins may call it after the window is laid out.
void TSelectionForm::AddOptionRow(OptionRow row, const QString& caption, QWidget* field, QWidget* button) {
  const int gridRow = FirstOptionRow + row;
  AddCaption(Ui().OptionGrid, gridRow, caption, field);
  Ui().OptionGrid->addWidget(field, gridRow, SubCaptionColumn, 1, 2);
  if (button) Ui().OptionGrid->addWidget(button, gridRow, ExtraColumn);
  // The text field of an editable combo reads by the row's caption, as the combo does.
  if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
    combo->lineEdit()->setAccessibleName(WithoutFirstAmpersand(caption));
  // Only a line edit is widened here; for a combo the cast gives null and the block is skipped.
  if (auto* edit = qobject_cast<QLineEdit*>(field)) {
    // Every row is named and there is no default, so a compiler that checks enum switches can warn
    // when a row is added without deciding how its field is sized.
    switch (row) {
      case MediaRow:
        FitToTexts(edit, OptionDisplayTexts(MediaFieldTexts(series)));
        break;
      case IndicatorRow:
        FitToTexts(edit, OptionDisplayTexts(IndicatorFieldTexts(series)));
        break;
      case FeatureRow:
        FitToTexts(edit, OptionDisplayTexts(FeatureFieldTexts()));
        break;
      case SealRow:
      case ConnectionRow:
      case ValveRow:
        break;
    }
  }
  // A caption added by a twin after construction widens the first column for the panels too.
  AlignCaptionColumn();
}

TOptionField* TSelectionForm::MakeOptionField(const QString& objectName, const QString& sourceText) {
  return NewOptionField(objectName, sourceText, readOnlyTabStops, this);
}

TOptionCombo* TSelectionForm::MakeOptionCombo(const QString& objectName, const QVector<ComboItem>& items) {
  return MakeCombo(objectName, items, this);
}

// Sets the visible text but no accessible name. Several buttons read "Change...", so the caller
// should say what its button changes, as BuildControls does for the shared ones.
QPushButton* TSelectionForm::MakeChangeButton(const QString& objectName) {
  return MakeNamed<QPushButton>(objectName, tr("Change..."), this);
}

// Call it once the series' controls exist. Controls on the hidden panel are part of the chain as
// well; Qt passes over them while they are not visible.
void TSelectionForm::SetTabChain(const QList<QWidget*>& seriesPart) {
  QList<QWidget*> chain{Ui().RadioButton1,  Ui().RadioButton2,   Ui().OilEdit,
                        Ui().SelectOilBtn,  Ui().HotTempEdit,    Ui().ColdTempEdit,
                        Ui().EHotViscosity, Ui().EColdViscosity, Ui().EFlowRate};
  // Where read-only fields are tab stops, the element number is appended directly after this part,
  // so the part should end with the part number field.
  chain << seriesPart;
  // The element number follows the part number where read-only fields are tab stops.
  if (readOnlyTabStops) chain << Ui().Element;
  chain << Ui().TarnwickBtn << Ui().OrderBtn;
  // setTabOrder places the second widget right after the first, so the pairs must be linked from
  // front to back; in another order a later call could break a link made earlier.
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TSelectionForm::SetPlainTextFields(const QList<QLineEdit*>& fields) {
  // Replaces an earlier list instead of adding to it. The element number is appended below for
  // both series, so a twin that passed it as well would have it in the list twice.
  Ui().PlainTextFields = fields;
  Ui().PlainTextFields << Ui().Element;
}
