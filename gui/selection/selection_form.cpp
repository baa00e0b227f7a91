#include "selection/selection_form.h"

#include "conditions/oil.h"
#include "conditions/pressure_limits.h"
#include "conditions/pressure_options.h"
#include "conditions/select_oil.h"
#include "engine/application_file.h"
#include "engine/application_texts.h"
#include "engine/option_catalog.h"
#include "engine/calculations_dialog.h"
#include "number_format.h"
#include "orderform/order_entry_form.h"
#include "kit/dialogs.h"
#include "kit/named_control.h"
#include "page_fonts.h"
#include "recent_files.h"
#include "kit/logo.h"
#include "kit/option_combo.h"
#include "kit/option_field.h"
#include "kit/plain_text_field.h"
#include "selection/series_dialogs.h"
#include "kit/spin_field.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

constexpr int MinViscosity = 1;
constexpr int MaxViscosity = 3000;
constexpr int MinFlow = 0;
constexpr int MaxFlow = 600;
const QSize LogoSize(96, 28);

// Grid columns shared by the window and its two condition panels, so that their fields line up.
enum Column { CaptionColumn, SubCaptionColumn, FieldColumn, ExtraColumn };
constexpr int FirstOptionRow = 3;

// A line edit draws its text this far inside its contents rectangle on each side, and needs one
// pixel more than the text's advance for the cursor behind it; a text any wider is scrolled.
constexpr int LineEditTextMargin = 2;
constexpr int LineEditCursorWidth = 1;

// The width a line edit needs to show the widest of `texts` in full, at its own font.
int WidthToShow(const QLineEdit* field, const QStringList& texts) {
  const QFontMetrics metrics = field->fontMetrics();
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));

  // What the style's frame takes from a line edit's width.
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = QRect(0, 0, 1000, field->sizeHint().height());
  option.lineWidth =
      field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (field->isReadOnly()) option.state |= QStyle::State_ReadOnly;
  option.features = QStyleOptionFrame::None;
  const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
  const int frame = option.rect.width() - contents.width();

  const QMargins margins = field->textMargins();
  return widest + LineEditCursorWidth + 2 * LineEditTextMargin + margins.left() + margins.right() + frame;
}

void FitToTexts(QLineEdit* field, const QStringList& texts) {
  field->setMinimumWidth(std::max(field->minimumWidth(), WidthToShow(field, texts)));
}

// What the indicator field holds before an indicator is chosen: "No Indicator".
QString NoIndicatorText(Series series) {
  return series == Series::HighPressure ? HPIndicatorTypes().constFirst().Text
                                        : RLIndicatorTypes().constFirst().Text;
}

QStringList AllOilEntries() {
  QStringList entries;
  for (OilBrand brand : AllOilBrands) entries << OilList(brand);
  return entries;
}

QLabel* MakeLabel(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  if (buddy) label->setBuddy(buddy);
  return label;
}

TSpinField* MakeSpinField(const QString& objectName, int minimum, int maximum, int increment,
                          const QString& start, const QString& accessibleName, QWidget* parent) {
  auto* field = new TSpinField(parent);
  field->setObjectName(objectName);
  field->SetRange(minimum, maximum);
  field->SetIncrement(increment);
  field->SetText(start);
  field->Editor()->setAccessibleName(accessibleName);
  const int width = field->Editor()->fontMetrics().horizontalAdvance(QStringLiteral("-00000")) + 32;
  field->setFixedWidth(width);
  return field;
}

template <class Field>
Field* SetUpReadOnly(Field* field, const QString& objectName, bool tabStop) {
  field->setObjectName(objectName);
  field->setReadOnly(true);
  field->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  // The field is made wide enough for the texts the option dialogs write (AddOptionRow); should a
  // text still not fit, its beginning is shown, and the whole text is the tooltip.
  QObject::connect(field, &QLineEdit::textChanged, field,
                   [field](const QString& now) { field->setToolTip(now); });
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

TOptionCombo* MakeCombo(const QString& objectName, const QVector<ComboItem>& items, QWidget* parent) {
  auto* combo = new TOptionCombo(parent);
  combo->setObjectName(objectName);
  for (const ComboItem& item : items) combo->AddOption(item.Text);
  return combo;
}

// A spin field followed by its unit.
QHBoxLayout* WithUnit(TSpinField* field, QLabel* unit) {
  auto* row = new QHBoxLayout;
  row->addWidget(field);
  row->addWidget(unit);
  row->addStretch();
  return row;
}

QGridLayout* MakePanelGrid(QWidget* panel) {
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  return grid;
}

}  // namespace

TSelectionForm::TSelectionForm(const SelectionFormSetup& formSetup, TSelectionRecord& seriesRecord,
                               UnitSystem unitSystem, const SeriesDialogs& seriesDialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      series(formSetup.FilterSeries),
      readOnlyTabStops(formSetup.ReadOnlyFieldsTabStops),
      record(seriesRecord),
      dialogs(seriesDialogs),
      units(unitSystem),
      setup(formSetup) {
  setWindowTitle(setup.Caption);
  setAcceptDrops(true);
}

void TSelectionForm::setVisible(bool visible) {
  if (visible) EnsureBuilt();
  QWidget::setVisible(visible);
}

void TSelectionForm::EnsureBuilt() {
  if (controls_) return;
  controls_ = std::make_unique<Controls>();
  Controls& ui = *controls_;
  ui.Image1 = new TMakerLogo(LogoSize, this);
  ui.Trademark = new QLabel(QStringLiteral("\u00AE"), this);
  ui.RadioButton1 = new QRadioButton(tr("Oil"), this);
  ui.RadioButton2 = new QRadioButton(tr("Viscosity"), this);
  ui.Panels = new QStackedWidget(this);
  ui.Panel1 = new QWidget(ui.Panels);
  ui.Panel2 = new QWidget(ui.Panels);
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
  ui.ConnectCombo = MakeCombo(QStringLiteral("ConnectCombo"), ConnectionItems(series), this);
  ui.IndicatorEdit =
      NewOptionField(QStringLiteral("IndicatorEdit"), NoIndicatorText(series), readOnlyTabStops, this);
  ui.IndicatorOptionBtn = MakeNamed<QPushButton>(QStringLiteral("IndicatorOptionBtn"), tr("Change..."), this);
  ui.Filter = MakeReadOnly(QStringLiteral("Filter"), readOnlyTabStops, this);
  ui.TarnwickBtn = MakeNamed<QPushButton>(QStringLiteral("TarnwickBtn"), tr("Suggest Filter"), this);
  ui.OrderBtn = MakeNamed<QPushButton>(QStringLiteral("OrderBtn"), tr("Create Order Form ..."), this);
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
  ui.OilEdit->setObjectName(QStringLiteral("OilEdit"));
  ui.TemperatureLabel->setObjectName(QStringLiteral("TemperatureLabel"));
  ui.FlowRateLabel->setObjectName(QStringLiteral("FlowRateLabel"));
  ui.RadioButton1->setChecked(true);
  ui.OrderBtn->setEnabled(false);
  ui.TarnwickBtn->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  BuildLayout(setup);
  BuildMenus();
  FormCreate();

  connect(ui.RadioButton1, &QRadioButton::clicked, this, &TSelectionForm::RadioButton1Click);
  connect(ui.RadioButton2, &QRadioButton::clicked, this, &TSelectionForm::RadioButton1Click);
  connect(ui.SelectOilBtn, &QPushButton::clicked, this, &TSelectionForm::SelectOilBtnClick);
  // Every condition field clears the suggestion when its text really changes (the hot
  // temperature too: a suggestion must not outlive the conditions it was made for).
  for (TSpinField* field :
       {ui.HotTempEdit, ui.ColdTempEdit, ui.EHotViscosity, ui.EColdViscosity, ui.EFlowRate})
    connect(field, &TSpinField::TextChanged, this, &TSelectionForm::FilterMaterialEditChange);
  connect(ui.FilterMaterialEdit, &QLineEdit::textChanged, this, &TSelectionForm::FilterMaterialEditChange);
  connect(ui.FilterOptionBtn, &QPushButton::clicked, this, [this] { FilterOptionBtnClick(); });
  connect(ui.IndicatorOptionBtn, &QPushButton::clicked, this, [this] { IndicatorOptionBtnClick(); });
  connect(ui.SealCombo, &TOptionCombo::Changed, this, &TSelectionForm::SealComboChange);
  connect(ui.ConnectCombo, &TOptionCombo::Changed, this, [this] { ConnectComboChange(); });
  connect(ui.TarnwickBtn, &QPushButton::clicked, this, &TSelectionForm::TarnwickBtnClick);
  connect(ui.OrderBtn, &QPushButton::clicked, this, &TSelectionForm::OrderBtnClick);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { RememberFocus(now); });
  for (QWidget* field :
       {static_cast<QWidget*>(ui.OilEdit), static_cast<QWidget*>(ui.HotTempEdit->Editor()),
        static_cast<QWidget*>(ui.ColdTempEdit->Editor()), static_cast<QWidget*>(ui.EHotViscosity->Editor()),
        static_cast<QWidget*>(ui.EColdViscosity->Editor()), static_cast<QWidget*>(ui.EFlowRate->Editor())})
    field->installEventFilter(this);
  BuildSeriesRows();
}

TSelectionForm::Controls& TSelectionForm::Ui() {
  if (!controls_) qFatal("%s: controls used before they were built", metaObject()->className());
  return *controls_;
}

const TSelectionForm::Controls& TSelectionForm::Ui() const {
  if (!controls_) qFatal("%s: controls used before they were built", metaObject()->className());
  return *controls_;
}

TSelectionForm::~TSelectionForm() {
  // Qt hides a visible window, and takes the focus from its field, only once the window's own
  // part is destroyed: the fields' signals and the focus changes must reach no handler then.
  disconnect(qApp, nullptr, this, nullptr);
  for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void TSelectionForm::BuildLayout(const SelectionFormSetup& formSetup) {
  auto* panel1 = MakePanelGrid(Ui().Panel1);
  auto* hotTempCaption = MakeLabel(tr("Hot"), Ui().HotTempEdit, Ui().Panel1);
  auto* coldTempCaption = MakeLabel(tr("Cold"), Ui().ColdTempEdit, Ui().Panel1);
  AddCaption(panel1, 0, tr("Oil Type"), Ui().OilEdit);
  panel1->addWidget(Ui().OilEdit, 0, SubCaptionColumn, 1, 2);
  panel1->addWidget(Ui().SelectOilBtn, 0, ExtraColumn);
  AddCaption(panel1, 1, tr("Temperature "), Ui().HotTempEdit);
  panel1->addWidget(hotTempCaption, 1, SubCaptionColumn);
  panel1->addLayout(WithUnit(Ui().HotTempEdit, Ui().TemperatureLabel), 1, FieldColumn);
  panel1->addWidget(coldTempCaption, 2, SubCaptionColumn);
  panel1->addWidget(Ui().ColdTempEdit, 2, FieldColumn, Qt::AlignLeft);
  // Oil names from the oil dialog's lists are shown in full; a longer typed name is scrolled.
  FitToTexts(Ui().OilEdit, AllOilEntries());

  auto* panel2 = MakePanelGrid(Ui().Panel2);
  AddCaption(panel2, 0, tr("Viscosity"), Ui().EHotViscosity);
  panel2->addWidget(MakeLabel(tr("Hot"), Ui().EHotViscosity, Ui().Panel2), 0, SubCaptionColumn);
  panel2->addLayout(WithUnit(Ui().EHotViscosity, new QLabel(tr("cSt"), Ui().Panel2)), 0, FieldColumn);
  panel2->addWidget(MakeLabel(tr("Cold"), Ui().EColdViscosity, Ui().Panel2), 1, SubCaptionColumn);
  panel2->addLayout(WithUnit(Ui().EColdViscosity, new QLabel(tr("cSt"), Ui().Panel2)), 1, FieldColumn);
  panel2->setRowStretch(2, 1);
  Ui().Panels->addWidget(Ui().Panel1);
  Ui().Panels->addWidget(Ui().Panel2);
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
  grid->addWidget(Ui().Panels, 1, CaptionColumn, 1, 4);
  AddCaption(grid, 2, tr("Flow Rate"), Ui().EFlowRate);
  grid->addLayout(WithUnit(Ui().EFlowRate, Ui().FlowRateLabel), 2, FieldColumn);

  AddOptionRow(MediaRow, tr("Filter Media"), Ui().FilterMaterialEdit, Ui().FilterOptionBtn);
  AddOptionRow(SealRow, formSetup.SealCaption, Ui().SealCombo);
  AddOptionRow(ConnectionRow, tr("Connection"), Ui().ConnectCombo);
  AddOptionRow(IndicatorRow, tr("Indicator"), Ui().IndicatorEdit, Ui().IndicatorOptionBtn);

  const int splitterRow = FirstOptionRow + FeatureRow + 1;
  auto* splitter = new QFrame(this);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  splitter->setFrameShape(QFrame::HLine);
  splitter->setFrameShadow(QFrame::Sunken);
  grid->addWidget(splitter, splitterRow, CaptionColumn, 1, 4);
  AddCaption(grid, splitterRow + 1, tr("Filter"), Ui().Filter);
  grid->addWidget(Ui().Filter, splitterRow + 1, SubCaptionColumn, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Ui().TarnwickBtn);
  buttons->addWidget(Ui().OrderBtn);
  grid->addLayout(buttons, splitterRow + 2, CaptionColumn, 1, 4);
  MatchButtonHeights();

  // The panels' columns are those of the window: their fields line up with the window's own rows.
  const int subCaptionWidth =
      std::max(hotTempCaption->sizeHint().width(), coldTempCaption->sizeHint().width());
  const int extraWidth = std::max(Ui().SelectOilBtn->sizeHint().width(), logo->sizeHint().width());
  for (QGridLayout* layout : {grid, panel1, panel2}) {
    layout->setColumnMinimumWidth(ExtraColumn, extraWidth);
    layout->setColumnMinimumWidth(SubCaptionColumn, subCaptionWidth);
    layout->setColumnStretch(FieldColumn, 1);
  }
  for (QGridLayout* panel : Ui().PanelGrids) panel->setHorizontalSpacing(grid->horizontalSpacing());
  AlignCaptionColumn();

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* TSelectionForm::AddCaption(QGridLayout* grid, int row, const QString& text, QWidget* buddy) {
  QLabel* const caption = MakeLabel(text, buddy, grid->parentWidget() ? grid->parentWidget() : this);
  grid->addWidget(caption, row, CaptionColumn);
  Ui().Captions << caption;
  return caption;
}

void TSelectionForm::AlignCaptionColumn() {
  int width = 0;
  for (const QLabel* caption : std::as_const(Ui().Captions))
    width = std::max(width, caption->sizeHint().width());
  Ui().OptionGrid->setColumnMinimumWidth(CaptionColumn, width);
  for (QGridLayout* panel : std::as_const(Ui().PanelGrids))
    panel->setColumnMinimumWidth(CaptionColumn, width);
}

void TSelectionForm::MatchButtonHeights() {
  const int height = std::max(Ui().TarnwickBtn->sizeHint().height(), Ui().OrderBtn->sizeHint().height());
  Ui().TarnwickBtn->setFixedHeight(height);
  Ui().OrderBtn->setFixedHeight(height);
}

void TSelectionForm::BuildMenus() {
  auto* menuBar = new QMenuBar(this);
  menuBar->setNativeMenuBar(false);
  QMenu* file = menuBar->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("File1"));
  file->addAction(Ui().Open1);
  Ui().Recent1->setObjectName(QStringLiteral("Recent1"));
  file->addMenu(Ui().Recent1);
  file->addAction(Ui().Save1);
  file->addAction(Ui().SaveAs1);
  file->addSeparator();
  file->addAction(Ui().Close1);
  file->addSeparator();
  file->addAction(Ui().Exit1);

  Ui().Edit1->setObjectName(QStringLiteral("Edit1"));
  menuBar->addMenu(Ui().Edit1);
  Ui().Edit1->addAction(Ui().Cut1);
  Ui().Edit1->addAction(Ui().Copy1);
  Ui().Edit1->addAction(Ui().Paste1);
  Ui().Edit1->addSeparator();
  Ui().Edit1->addAction(Ui().CopyPartNumber1);

  QMenu* options = menuBar->addMenu(tr("&Options"));
  options->setObjectName(QStringLiteral("Options1"));
  // The check marks follow the last command, not the limits: after "Custom Pressure Limits" closed
  // with Cancel, "Standard Pressure Limits" is checked while earlier custom limits stay in force.
  // The two items' tooltips say which limits are in force.
  options->setToolTipsVisible(true);
  connect(options, &QMenu::aboutToShow, this, [this] {
    if (!dialogs.Limits) return;
    const QString inForce =
        tr("Limits in force: hot %1, cold %2")
            .arg(PressureText(dialogs.Limits->HotLimit(), units, SystemDecimalSeparator()),
                 PressureText(dialogs.Limits->ColdLimit(), units, SystemDecimalSeparator()));
    Ui().StandardPressureLimits->setToolTip(inForce);
    Ui().CustomPressureLimits->setToolTip(inForce);
  });
  options->addAction(Ui().StandardPressureLimits);
  options->addAction(Ui().CustomPressureLimits);
  options->addSeparator();
  options->addAction(Ui().ViewCalculations1);
  Ui().StandardPressureLimits->setCheckable(true);
  Ui().StandardPressureLimits->setChecked(true);
  Ui().CustomPressureLimits->setCheckable(true);
  // Qt toggles the mark itself on every trigger; nothing else happens.
  Ui().ViewCalculations1->setCheckable(true);
  layout()->setMenuBar(menuBar);

  Ui().Open1->setShortcut(QKeySequence::Open);
  Ui().Save1->setShortcut(QKeySequence::Save);
  Ui().SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(Ui().Open1, &QAction::triggered, this, &TSelectionForm::Open1Click);
  connect(Ui().Save1, &QAction::triggered, this, [this] { SaveApplication(); });
  connect(Ui().SaveAs1, &QAction::triggered, this, [this] { SaveApplicationAs(); });
  connect(Ui().Recent1, &QMenu::aboutToShow, this, &TSelectionForm::FillRecentMenu);
  connect(Ui().Close1, &QAction::triggered, this, &TSelectionForm::Close1Click);
  connect(Ui().Exit1, &QAction::triggered, this, &TSelectionForm::Exit1Click);
  connect(Ui().Edit1, &QMenu::aboutToShow, this, &TSelectionForm::Edit1Click);
  connect(Ui().Cut1, &QAction::triggered, this, &TSelectionForm::Cut1Click);
  connect(Ui().Copy1, &QAction::triggered, this, &TSelectionForm::Copy1Click);
  connect(Ui().Paste1, &QAction::triggered, this, &TSelectionForm::Paste1Click);
  connect(Ui().CopyPartNumber1, &QAction::triggered, this, [this] {
    if (!Ui().Filter->text().isEmpty()) QGuiApplication::clipboard()->setText(Ui().Filter->text());
  });
  connect(Ui().StandardPressureLimits, &QAction::triggered, this,
          &TSelectionForm::StandardPressureLimitsClick);
  connect(Ui().CustomPressureLimits, &QAction::triggered, this, &TSelectionForm::CustomPressureLimitsClick);
}

void TSelectionForm::FormCreate() {
  const bool metric = units == UnitSystem::Metric;
  // The degree sign's escape apart from the letter: lupdate would read "\u00B0C" as one character.
  Ui().TemperatureLabel->setText(metric ? tr("\u00B0"
                                             "C")
                                        : tr("\u00B0"
                                             "F"));
  Ui().FlowRateLabel->setText(metric ? tr("l/min") : tr("gal/min"));
  Ui().EFlowRate->SetIncrement(metric ? 10 : 1);
  Ui().SealCombo->SelectItem(0);
  Ui().ConnectCombo->SelectItem(0);
  // A screen reader reads each spin field's unit with its name: "Flow rate, l/min".
  const QString cSt = tr("cSt");
  const std::pair<TSpinField*, QString> fieldUnits[] = {{Ui().HotTempEdit, Ui().TemperatureLabel->text()},
                                                        {Ui().ColdTempEdit, Ui().TemperatureLabel->text()},
                                                        {Ui().EHotViscosity, cSt},
                                                        {Ui().EColdViscosity, cSt},
                                                        {Ui().EFlowRate, Ui().FlowRateLabel->text()}};
  for (const auto& [field, unit] : fieldUnits)
    field->Editor()->setAccessibleDescription(tr("%1, %2").arg(field->Editor()->accessibleName(), unit));
}

void TSelectionForm::AddOptionRow(OptionRow row, const QString& caption, QWidget* field, QWidget* button) {
  const int gridRow = FirstOptionRow + row;
  AddCaption(Ui().OptionGrid, gridRow, caption, field);
  Ui().OptionGrid->addWidget(field, gridRow, SubCaptionColumn, 1, 2);
  if (button) Ui().OptionGrid->addWidget(button, gridRow, ExtraColumn);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) {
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

QPushButton* TSelectionForm::MakeChangeButton(const QString& objectName) {
  return MakeNamed<QPushButton>(objectName, tr("Change..."), this);
}

void TSelectionForm::SetTabChain(const QList<QWidget*>& seriesPart) {
  QList<QWidget*> chain{Ui().RadioButton1,  Ui().RadioButton2,   Ui().OilEdit,
                        Ui().SelectOilBtn,  Ui().HotTempEdit,    Ui().ColdTempEdit,
                        Ui().EHotViscosity, Ui().EColdViscosity, Ui().EFlowRate};
  chain << seriesPart << Ui().TarnwickBtn << Ui().OrderBtn;
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TSelectionForm::SetPlainTextFields(const QList<QLineEdit*>& fields) {
  Ui().PlainTextFields = fields;
}

void TSelectionForm::FilterMaterialEditChange() {
  EnsureBuilt();
  ++clearCount;
  Ui().Filter->clear();
  record.TestSize = 0;
  record.ChosenSize = 0;
  ClearSeriesSuggestion();
  Ui().OrderBtn->setEnabled(false);
  UpdateTitle();
}

void TSelectionForm::RadioButton1Click() {
  Ui().Panels->setCurrentWidget(Ui().RadioButton1->isChecked() ? Ui().Panel1 : Ui().Panel2);
  FilterMaterialEditChange();
}

void TSelectionForm::SelectOilBtnClick() {
  TSelectOil* const oil = dialogs.Oil;
  if (!oil) return;
  oil->SetSelectedOil(Ui().OilEdit->text());
  oil->SetIsoText(QString::number(record.OilGrade));
  if (Dialogs().Exec(oil) != ResultOk) return;
  Ui().OilEdit->setText(oil->SelectedOil());
  record.OilGrade = oil->IsoText().toInt();
  FilterMaterialEditChange();
}

void TSelectionForm::SealComboChange() {
  record.SealCode = ComboCode(SealItems(), Ui().SealCombo->SelectedIndex());
  FilterMaterialEditChange();
}

void TSelectionForm::StandardPressureLimitsClick() {
  if (dialogs.Limits) dialogs.Limits->TravekDefaultClick();
  Ui().CustomPressureLimits->setChecked(false);
  Ui().StandardPressureLimits->setChecked(true);
  FilterMaterialEditChange();
}

void TSelectionForm::CustomPressureLimitsClick() {
  const int result = dialogs.Limits ? Dialogs().Exec(dialogs.Limits) : ResultCancel;
  Ui().CustomPressureLimits->setChecked(result == ResultOk);
  Ui().StandardPressureLimits->setChecked(result != ResultOk);
  FilterMaterialEditChange();
}

void TSelectionForm::Edit1Click() {
  const bool selection = std::any_of(Ui().PlainTextFields.begin(), Ui().PlainTextFields.end(),
                                     [](const QLineEdit* field) { return field->hasSelectedText(); });
  Ui().Cut1->setEnabled(selection);
  Ui().Copy1->setEnabled(selection);
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  Ui().Paste1->setEnabled(clipboard && clipboard->hasText());
  Ui().CopyPartNumber1->setEnabled(!Ui().Filter->text().isEmpty());
}

void TSelectionForm::Cut1Click() {
  for (QLineEdit* field : Ui().PlainTextFields) {
    if (!field->hasSelectedText()) continue;
    if (field->isReadOnly())
      field->copy();
    else
      field->cut();
  }
}

void TSelectionForm::Copy1Click() {
  for (QLineEdit* field : Ui().PlainTextFields)
    if (field->hasSelectedText()) field->copy();
}

void TSelectionForm::Paste1Click() {
  QWidget* const target = FocusedControl();
  if (!target) return;
  if (auto* field = qobject_cast<QLineEdit*>(target); field && Ui().PlainTextFields.contains(field)) {
    if (!field->isReadOnly()) field->paste();
    return;
  }
  for (QWidget* widget = target; widget && widget != this; widget = widget->parentWidget()) {
    if (auto* spin = qobject_cast<TSpinField*>(widget)) {
      spin->PasteText(QGuiApplication::clipboard()->text());
      return;
    }
  }
}

void TSelectionForm::OrderBtnClick() {
  TOrderEntryForm orderEntry(this);
  const int clears = clearCount;
  if (Dialogs().Exec(&orderEntry) != ResultOk) return;
  record.CompanyName = orderEntry.CompanyName();
  record.ApplicationDesc = orderEntry.ApplicationDesc();
  record.OrderReference = orderEntry.OrderReference();
  UpdateTitle();
  // An input changed while the order details were asked for: there is no suggestion to order.
  if (clearCount != clears) return;
  // The page is laid out for faces a hand-set system may lack: said once, before the first page.
  // (The window keeps that it told as a property, beside its other state.)
  static constexpr char toldOfPageFonts[] = "toldOfPageFonts";
  if (!property(toldOfPageFonts).toBool()) {
    setProperty(toldOfPageFonts, true);
    if (const QStringList missing = MissingPageFonts(); !missing.isEmpty())
      ShowWarning(this, MissingPageFontsText(missing));
  }
  // The order form shows the page of the record as it now stands; it is gone once closed.
  const std::unique_ptr<QDialog> orderForm = MakeOrderForm();
  Dialogs().Exec(orderForm.get());
}

void TSelectionForm::Close1Click() {
  close();
}

void TSelectionForm::Exit1Click() {
  emit ExitRequested();
}

SuggestInputs TSelectionForm::ReadInputs() const {
  SuggestInputs inputs;
  inputs.OilMode = Ui().RadioButton1->isChecked();
  inputs.OilText = Ui().OilEdit->text();
  inputs.HotTempText = Ui().HotTempEdit->Text();
  inputs.ColdTempText = Ui().ColdTempEdit->Text();
  inputs.HotViscosityText = Ui().EHotViscosity->Text();
  inputs.ColdViscosityText = Ui().EColdViscosity->Text();
  inputs.FlowText = Ui().EFlowRate->Text();
  inputs.MediaText = Ui().FilterMaterialEdit->SourceText();
  inputs.SealText = Ui().SealCombo->Text();
  inputs.ConnectionText = Ui().ConnectCombo->Text();
  inputs.IndicatorText = Ui().IndicatorEdit->SourceText();
  if (dialogs.Limits) inputs.Limits = dialogs.Limits->Limits();
  ReadSeriesInputs(inputs);
  return inputs;
}

void TSelectionForm::ShowChecks(const SuggestCheck& check) {
  // Messages and field rewrites in the order the checks make them: an oil-mode viscosity, say,
  // stands in its field before a flow message is shown.
  const auto field = [this](SuggestField which) {
    switch (which) {
      case SuggestField::HotTemp:
        return Ui().HotTempEdit;
      case SuggestField::ColdTemp:
        return Ui().ColdTempEdit;
      case SuggestField::HotViscosity:
        return Ui().EHotViscosity;
      case SuggestField::ColdViscosity:
        return Ui().EColdViscosity;
    }
    return Ui().HotTempEdit;
  };
  int shown = 0;
  const auto showUpTo = [&](int count) {
    for (; shown < count && shown < check.Messages.size(); ++shown)
      Dialogs().ShowMessage(this, check.Messages[shown]);
  };
  for (const FieldWrite& write : check.Writes) {
    showUpTo(write.AfterMessages);
    field(write.Field)->SetText(write.Text);
  }
  showUpTo(static_cast<int>(check.Messages.size()));
}

// The window's answers to the steps of a suggestion: messages through the dialog seam, the
// calculations and connection-size dialogs, and the part number and order button as they follow.
class TSelectionForm::Dialogue : public SuggestDialogue {
 public:
  Dialogue(TSelectionForm& form, const ShownAnswers* answers) : form_(form), answers_(answers) {}

  void Checked(const SuggestCheck& check) override { form_.ShowChecks(check); }

  void Searched(const SuggestOutcome& outcome) override {
    Show(outcome);
    if (outcome.End == SuggestEnd::NoFilter && !form_.Ui().ViewCalculations1->isChecked())
      ShowInformation(&form_, NoFilterMessage());
    clears_ = form_.clearCount;
  }

  std::optional<int> ChooseSize(const SuggestOutcome& outcome) override {
    if (answers_) {
      if (answers_->ChosenSize > 0 && answers_->ChosenSize != outcome.Record().ChosenSize)
        return answers_->ChosenSize;
      return std::nullopt;
    }
    if (!form_.Ui().ViewCalculations1->isChecked()) return std::nullopt;
    return form_.ShowCalculations(outcome);
  }

  void Overridden(const SuggestOutcome& outcome) override { Show(outcome); }

  std::optional<int> ChooseConnectionSize(const SuggestOutcome& outcome,
                                          const ConnectionSizeChoice&) override {
    if (answers_ && answers_->ConnectionSizeItem) return answers_->ConnectionSizeItem;
    return form_.AskConnectionSize(outcome);
  }

  void Settled(const SuggestOutcome& outcome) override {
    form_.TakeRecord(outcome.Sized);
    form_.Ui().Filter->setText(outcome.PartNumber());
    if (outcome.Refusal) Dialogs().ShowMessage(&form_, *outcome.Refusal);
    form_.Ui().OrderBtn->setEnabled(outcome.OrderAllowed);
  }

  // The suggestion was cleared while one of its dialogs was open: it goes no further.
  [[nodiscard]] bool StillCurrent() const override { return form_.clearCount == clears_; }

 private:
  void Show(const SuggestOutcome& outcome) {
    form_.TakeRecord(outcome.Sized);
    form_.Ui().Filter->setText(outcome.PartNumber());
    form_.Ui().OrderBtn->setEnabled(outcome.OrderAllowed);
  }

  TSelectionForm& form_;
  const ShownAnswers* answers_;
  int clears_ = 0;
};

FilterApplication TSelectionForm::ReadApplication() const {
  // A window not shown yet holds what its controls will show when built: building them changes
  // nothing the caller can see.
  const_cast<TSelectionForm*>(this)->EnsureBuilt();
  return FilterApplication{units, ReadInputs(), RecordValue()};
}

void TSelectionForm::TarnwickBtnClick() {
  RunSuggestion(nullptr);
}

void TSelectionForm::RunSuggestion(const ShownAnswers* answers) {
  EnsureBuilt();
  Dialogue dialogue(*this, answers);
  Suggest(ReadApplication(), dialogue);
  UpdateTitle();
}

namespace {

// The item of `items` whose code is `code`, or -1.
int ItemOfCode(const QVector<ComboItem>& items, QChar code) {
  for (qsizetype i = 0; i < items.size(); ++i)
    if (items[i].Code == code) return static_cast<int>(i);
  return -1;
}

}  // namespace

void TSelectionForm::ShowComboChoice(TOptionCombo* combo, const QVector<ComboItem>& items, QChar code,
                                     const QString& text) {
  const int item = ItemOfCode(items, code);
  if (item >= 0 && items[item].Text == text) {
    combo->SelectItem(item);
    return;
  }
  combo->SelectItem(item >= 0 ? item : 0);
  combo->setEditText(text);
}

void TSelectionForm::ShowApplication(const FilterApplication& application, int chosenSize) {
  if (application.TheSeries() != series) return;
  EnsureBuilt();
  const SuggestInputs& fields = application.Fields;
  // The record first: the change signals of the controls below clear its suggestion, as typing
  // does, and the combos' codes are the record's.
  TakeRecord(application.Choices);
  Ui().RadioButton1->setChecked(fields.OilMode);
  Ui().RadioButton2->setChecked(!fields.OilMode);
  Ui().Panels->setCurrentWidget(fields.OilMode ? Ui().Panel1 : Ui().Panel2);
  Ui().OilEdit->setText(fields.OilText);
  Ui().HotTempEdit->SetText(fields.HotTempText);
  Ui().ColdTempEdit->SetText(fields.ColdTempText);
  Ui().EHotViscosity->SetText(fields.HotViscosityText);
  Ui().EColdViscosity->SetText(fields.ColdViscosityText);
  Ui().EFlowRate->SetText(fields.FlowText);
  Ui().FilterMaterialEdit->SetSourceText(fields.MediaText);
  Ui().IndicatorEdit->SetSourceText(fields.IndicatorText);
  const TSelectionRecord& common = application.Common();
  ShowComboChoice(Ui().SealCombo, SealItems(), common.SealCode, fields.SealText);
  const QString& connection =
      std::visit([](const auto& choices) { return QString(choices.ConnectionCode); }, application.Choices);
  ShowComboChoice(Ui().ConnectCombo, ConnectionItems(series),
                  connection.isEmpty() ? QChar() : connection.at(0), fields.ConnectionText);
  ShowSeriesInputs(fields);
  if (dialogs.Limits) dialogs.Limits->SetLimits(fields.Limits);
  const bool standard = fields.Limits == StandardLimits(series);
  Ui().StandardPressureLimits->setChecked(standard);
  Ui().CustomPressureLimits->setChecked(!standard);
  FilterMaterialEditChange();

  ShownAnswers answers;
  answers.ChosenSize = chosenSize;
  answers.ConnectionSizeItem = ConnectionSizeItemOf(application.Choices);
  RunSuggestion(&answers);
}

std::optional<int> TSelectionForm::ShowCalculations(const SuggestOutcome& outcome) {
  TViewCalcDialog* const calc = dialogs.Calc;
  if (!calc) return std::nullopt;
  const int chosen = outcome.Record().ChosenSize;
  calc->SetRecord(outcome.Sized);
  calc->SetTabIndex(-1);
  calc->SetTabIndex(chosen == 0 ? 5 : chosen - 1);
  if (Dialogs().Exec(calc) != ResultOk) return std::nullopt;
  return calc->ShownSize();
}

void TSelectionForm::keyPressEvent(QKeyEvent* event) {
  // Enter presses the focused button, or "Suggest Filter" when no button has the focus.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
    if (focusedButton && focusedButton->isEnabled() && isAncestorOf(focusedButton))
      focusedButton->click();
    else
      Ui().TarnwickBtn->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TSelectionForm::RememberFocus(QWidget* now) {
  if (now && isAncestorOf(now) && !qobject_cast<QMenuBar*>(now)) lastFocused = now;
}

QWidget* TSelectionForm::FocusedControl() const {
  QWidget* const focused = focusWidget();
  if (focused && !qobject_cast<QMenuBar*>(focused)) return focused;
  return lastFocused;
}

// --- The saved application ---------------------------------------------------------------------

QByteArray TSelectionForm::CurrentFileBytes() const {
  const FilterApplication application = ReadApplication();
  return ApplicationFileBytes(application, OutcomeOf(application.Choices));
}

bool TSelectionForm::HasUnsavedChanges() const {
  return controls_ && !filePath.isEmpty() && CurrentFileBytes() != savedBytes;
}

void TSelectionForm::UpdateTitle() {
  if (filePath.isEmpty()) {
    setWindowTitle(setup.Caption);
    setWindowModified(false);
    return;
  }
  setWindowTitle(tr("%1[*] - %2").arg(QFileInfo(filePath).fileName(), setup.Caption));
  setWindowModified(HasUnsavedChanges());
}

bool TSelectionForm::MayDiscardApplication() {
  if (!HasUnsavedChanges()) return true;
  switch (Dialogs().AskUnsaved(this, UnsavedChangesText(QFileInfo(filePath).fileName()))) {
    case UnsavedAnswer::Save:
      return SaveApplication();
    case UnsavedAnswer::Discard:
      return true;
    case UnsavedAnswer::Cancel:
      break;
  }
  return false;
}

bool TSelectionForm::SaveApplication() {
  EnsureBuilt();
  if (filePath.isEmpty()) return SaveApplicationAs();
  return SaveTo(filePath);
}

bool TSelectionForm::SaveApplicationAs() {
  EnsureBuilt();
  const QString start = filePath.isEmpty() && recentFiles && !recentFiles->List().isEmpty()
                            ? QFileInfo(recentFiles->List().first()).absolutePath()
                            : filePath;
  const QString chosen = WithApplicationSuffix(
      Dialogs().AskSaveFileName(this, tr("Save Application As"), start, ApplicationFileFilter()));
  if (chosen.isEmpty()) return false;
  return SaveTo(chosen);
}

bool TSelectionForm::SaveTo(const QString& path) {
  const FilterApplication application = ReadApplication();
  const SavedOutcome outcome = OutcomeOf(application.Choices);
  const FileWriteResult written = WriteApplicationFile(path, application, outcome);
  if (!written.Ok()) {
    ShowError(this, SaveFailedText(QFileInfo(path).fileName(), written.Reason));
    return false;
  }
  filePath = QFileInfo(path).absoluteFilePath();
  savedBytes = ApplicationFileBytes(application, outcome);
  if (recentFiles) recentFiles->Add(filePath);
  UpdateTitle();
  return true;
}

void TSelectionForm::Open1Click() {
  const QString start = !filePath.isEmpty() ? QFileInfo(filePath).absolutePath()
                        : recentFiles && !recentFiles->List().isEmpty()
                            ? QFileInfo(recentFiles->List().first()).absolutePath()
                            : QString();
  const QString chosen =
      Dialogs().AskOpenFileName(this, tr("Open Application"), start, ApplicationFileFilter());
  if (!chosen.isEmpty()) OpenApplicationFile(chosen);
}

void TSelectionForm::FillRecentMenu() {
  Ui().Recent1->clear();
  const QStringList files = recentFiles ? recentFiles->List() : QStringList();
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    QAction* item = Ui().Recent1->addAction(tr("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    item->setObjectName(QStringLiteral("Recent%1").arg(i + 1));
    item->setToolTip(path);
    connect(item, &QAction::triggered, this, [this, path] {
      // A file that is gone leaves the list once it has been said.
      if (!OpenApplicationFile(path) && !QFileInfo::exists(path) && recentFiles) recentFiles->Remove(path);
    });
  }
  Ui().Recent1->setToolTipsVisible(true);
  if (files.isEmpty()) Ui().Recent1->addAction(tr("No recent files"))->setEnabled(false);
}

bool TSelectionForm::OpenApplicationFile(const QString& path) {
  const ApplicationRead read = ReadApplicationFile(path);
  if (!read.Ok()) {
    ShowError(this, read.Problem);
    return false;
  }
  TSelectionForm* const target =
      read.Saved->Application.TheSeries() == series ? this : otherSeriesWindow.data();
  if (!target) return false;
  target->show();
  target->raise();
  target->activateWindow();
  return target->TakeSavedApplication(path, *read.Saved);
}

bool TSelectionForm::TakeSavedApplication(const QString& path, const SavedApplication& saved) {
  EnsureBuilt();
  if (!MayDiscardApplication()) return false;
  const UnitSystem savedIn = saved.Application.Units;
  ShowApplication(savedIn == units ? saved.Application : ConvertedTo(saved.Application, units),
                  saved.Outcome.ChosenSize);
  SavedOutcome now = OutcomeOf(RecordValue());
  if (savedIn != units) {
    // Converted numbers are rounded, and the drops move with them: only the part number counts.
    now.OperatingDrop = saved.Outcome.OperatingDrop;
    now.StartUpDrop = saved.Outcome.StartUpDrop;
  }
  const QString changed = ChangedOutcomeText(saved.Outcome, now, units, SystemDecimalSeparator());
  filePath = QFileInfo(path).absoluteFilePath();
  // As opened, the window holds what the file holds, with the field texts the suggestion wrote
  // (an oil's viscosities). Converted or sized differently, it does not: saving would change the
  // file, and the title says so.
  savedBytes = savedIn == units && changed.isEmpty() ? CurrentFileBytes()
                                                     : ApplicationFileBytes(saved.Application, saved.Outcome);
  if (recentFiles) recentFiles->Add(filePath);
  UpdateTitle();
  if (savedIn != units) ShowInformation(this, ConvertedUnitsText(savedIn, units));
  if (!changed.isEmpty()) ShowWarning(this, changed);
  return true;
}

namespace {

// The application file among the dropped URLs, or an empty text.
QString DroppedApplicationFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
  const QString path = urls.first().toLocalFile();
  return path.endsWith(QLatin1String(ApplicationFileSuffix), Qt::CaseInsensitive) ? path : QString();
}

}  // namespace

bool TSelectionForm::eventFilter(QObject* watched, QEvent* event) {
  // The editable fields take dropped text themselves; an application file dropped on one opens.
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (DroppedApplicationFile(drag->mimeData()).isEmpty()) break;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop:
      if (DroppedApplicationFile(static_cast<QDropEvent*>(event)->mimeData()).isEmpty()) break;
      dropEvent(static_cast<QDropEvent*>(event));
      return true;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void TSelectionForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedApplicationFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TSelectionForm::dropEvent(QDropEvent* event) {
  const QString path = DroppedApplicationFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenApplicationFile(path);
}
