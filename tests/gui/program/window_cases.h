#pragma once
// The windows and dialogs of both series as a user opens them, and the walk over the texts each
// shows (titles, captions, menu items, tool tips, accessible texts, option texts), for the tests
// that look at what a window says: through the translation (translation_test) and in German
// (german_windows_test).

#include "core/engine/calc_view.h"
#include "core/engine/hp_filter.h"
#include "core/engine/option_catalog.h"
#include "core/engine/rl_filter.h"

#include "gui/conditions/pressure_options.h"
#include "gui/conditions/select_oil.h"
#include "gui/engine/view_calc_dialog.h"
#include "gui/highpressure/high_pressure_form.h"
#include "gui/highpressure/hp_filter_options.h"
#include "gui/highpressure/hp_indicator.h"
#include "gui/kit/option_combo.h"
#include "gui/kit/option_field.h"
#include "gui/orderform/order_entry_form.h"
#include "gui/orderform/order_form_window.h"
#include "gui/program/main_form.h"
#include "gui/program/project_window.h"
#include "gui/returnline/return_line_form.h"
#include "gui/returnline/rl_consize.h"
#include "gui/returnline/rl_feature.h"
#include "gui/returnline/rl_filter_options.h"
#include "gui/returnline/rl_indicator.h"
#include "gui/selection/compare_window.h"
#include "gui/selection/series_dialogs.h"

#include "tests/support/marking_translator.h"
#include "tests/support/sample_application.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// A control's class and the object names of it and its parents (those that have one).
inline QString Describe(const QObject* object) {
  QStringList names;
  for (const QObject* named = object; named; named = named->parent())
    if (!named->objectName().isEmpty()) names.prepend(named->objectName());
  return QString::fromLatin1(object->metaObject()->className()) + QStringLiteral(" '") + names.join(u'/') +
         u'\'';
}

// Numbers and signs ("®", "16") are no words to translate.
inline bool HasLetter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The texts of a window that a user reads, each with the control that shows it.
struct ShownText {
  QString Where;
  QString Text;
};

class TextWalk {
 public:
  // `skip`: texts that the window shows but takes from elsewhere (the core's), left to their owner.
  explicit TextWalk(QSet<QString> skip) : skipped(std::move(skip)) {}

  void Walk(QWidget* window) {
    Add(window, QStringLiteral("window title"), window->windowTitle());
    Properties(window);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      Properties(widget);
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (HasLetter(label->text())) Add(label, QStringLiteral("text"), label->text());
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        Add(button, QStringLiteral("text"), button->text());
      } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        Add(group, QStringLiteral("title"), group->title());
      } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
        Add(menu, QStringLiteral("title"), menu->title());
      } else if (auto* combo = qobject_cast<TOptionCombo*>(widget)) {
        for (int item = 0; item < combo->count(); ++item)
          Add(combo, QStringLiteral("item %1").arg(item), combo->itemText(item));
        Add(combo, QStringLiteral("text"), combo->currentText());
      } else if (auto* field = qobject_cast<TOptionField*>(widget)) {
        Add(field, QStringLiteral("text"), field->text());
      }
    }
    for (QAction* action : window->findChildren<QAction*>()) {
      if (action->isSeparator()) continue;
      Add(action, QStringLiteral("text"), action->text());
      Add(action, QStringLiteral("tool tip"), action->toolTip());
    }
  }

  // The texts that are not one translated text as a whole, one line each for the failure message.
  [[nodiscard]] QStringList Untranslated() const {
    QStringList lines;
    for (const ShownText& shown : texts)
      if (!MarkingTranslator::IsMarked(shown.Text))
        lines << shown.Where + QStringLiteral(": \"") + shown.Text + u'"';
    return lines;
  }
  [[nodiscard]] const std::vector<ShownText>& Texts() const { return texts; }
  [[nodiscard]] bool Saw(const QString& text) const {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const ShownText& shown) { return shown.Text == text; });
  }

 private:
  void Properties(QWidget* widget) {
    Add(widget, QStringLiteral("tool tip"), widget->toolTip());
    Add(widget, QStringLiteral("accessible name"), widget->accessibleName());
    Add(widget, QStringLiteral("accessible description"), widget->accessibleDescription());
  }

  void Add(const QObject* object, const QString& what, const QString& text) {
    if (text.isEmpty() || skipped.contains(text)) return;
    texts.push_back({Describe(object) + u' ' + what, text});
  }

  const QSet<QString> skipped;
  std::vector<ShownText> texts;
};

// The connection sizes of the connection-size dialog ("G 3/4", "1 5/16") and the calculations'
// unit line, as the core gives them.
inline QSet<QString> CoreTexts() {
  QSet<QString> texts{PressureUnitsLine(UnitSystem::Metric), PressureUnitsLine(UnitSystem::UsCustomary)};
  for (int size = 1; size <= 6; ++size) {
    for (QChar letter : {u'B', u'N', u'U'}) {
      if (const std::optional<ConnectionSizeChoice> choice = ConnectionSizes(size, letter)) {
        for (const QString& text : choice->Items) texts << text;
      }
    }
  }
  return texts;
}

// The records, the settings folder and the long-lived dialogs the windows are shown with; they
// outlive the window.
struct Shared {
  Shared() {
    FillSampleApplication(hp);
    FillSampleApplication(rl);
  }
  // The dialogs a selection window of the series looks up.
  template <class Limits, class Calc, class Record>
  const SeriesDialogs& DialogsOf(const Record& record, UnitSystem units) {
    limits = std::make_unique<Limits>(units);
    calc = std::make_unique<Calc>(record, units);
    oil = std::make_unique<TSelectOil>();
    dialogs = SeriesDialogs{limits.get(), calc.get(), oil.get()};
    return dialogs;
  }
  THPFilter hp;
  TRLFilter rl;
  QTemporaryDir folder;
  std::unique_ptr<TPressureLimitsDialog> limits;
  std::unique_ptr<TViewCalcDialog> calc;
  std::unique_ptr<TSelectOil> oil;
  SeriesDialogs dialogs;
  std::unique_ptr<TSelectionForm> selectionWindow;  // of a window that belongs to one
};

inline std::unique_ptr<TSelectionForm> HighPressureWindow(Shared& shared) {
  const SeriesDialogs& dialogs = shared.DialogsOf<TPressureOptions, Tviewcalc>(shared.hp, UnitSystem::Metric);
  return std::make_unique<THighPressureForm>(shared.hp, UnitSystem::Metric, dialogs);
}

inline std::unique_ptr<TSelectionForm> ReturnLineWindow(Shared& shared) {
  const SeriesDialogs& dialogs =
      shared.DialogsOf<TRLPressureOptions, TRLViewCalc>(shared.rl, UnitSystem::UsCustomary);
  return std::make_unique<TReturnLineForm>(shared.rl, UnitSystem::UsCustomary, dialogs);
}

// A window or dialog of the program as a user opens it, and a text it must show (as its source).
struct WindowCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>(Shared&)> make;
  const char* expectedText;
};

inline void PrintTo(const WindowCase& windowCase, std::ostream* os) {
  *os << windowCase.name;
}

inline const WindowCase Windows[] = {
    {"StartWindowMetric", [](Shared&) { return std::make_unique<TMainForm>(UnitSystem::Metric); },
     "High Pressure Filters - up to 420 bar"},
    {"StartWindowUsCustomary", [](Shared&) { return std::make_unique<TMainForm>(UnitSystem::UsCustomary); },
     "Return Line Filters - up to 235 psi"},
    {"HighPressureMedia", [](Shared&) { return std::make_unique<THPFilterOptions>(); }, "Micron Rating"},
    {"HighPressureIndicator", [](Shared&) { return std::make_unique<THPIndicator>(); }, "Thermostop"},
    {"ReturnLineMedia", [](Shared&) { return std::make_unique<TRLFilterOptions>(); }, "Filter Material"},
    {"ReturnLineIndicator", [](Shared&) { return std::make_unique<TRLIndicator>(); },
     "Contamination Indicator"},
    {"ReturnLineFeatures", [](Shared&) { return std::make_unique<TRLFeature>(); }, "Threaded Outlet"},
    {"ReturnLineConnectionSize", [](Shared&) { return std::make_unique<TRLConsize>(2, QStringLiteral("B")); },
     "Choose Connection Size"},
    {"OrderEntryForm",
     [](Shared& shared) {
       const QString file = shared.folder.filePath(QStringLiteral("Tarnwick.INI"));
       return std::make_unique<TOrderEntryForm>(nullptr, OrderInfoPlaces{file, QString()});
     },
     "Your Company Name"},
    {"HighPressureOrderForm",
     [](Shared& shared) { return std::make_unique<THPCalc>(shared.hp, UnitSystem::Metric); },
     "Save as P&DF..."},
    {"ReturnLineOrderForm",
     [](Shared& shared) { return std::make_unique<TRLCalc>(shared.rl, UnitSystem::UsCustomary); },
     "Order form page"},
    {"HighPressureWindow",
     [](Shared& shared) -> std::unique_ptr<QWidget> { return HighPressureWindow(shared); }, "Suggest Filter"},
    {"ReturnLineWindow", [](Shared& shared) -> std::unique_ptr<QWidget> { return ReturnLineWindow(shared); },
     "O-Ring Seal"},
    {"HighPressureLimits", [](Shared&) { return std::make_unique<TPressureOptions>(UnitSystem::Metric); },
     "Raise the hot limit"},
    {"ReturnLineLimits",
     [](Shared&) { return std::make_unique<TRLPressureOptions>(UnitSystem::UsCustomary); },
     "Pressure Options"},
    {"SelectOil", [](Shared&) { return std::make_unique<TSelectOil>(); }, "Select Oil"},
    {"HighPressureCalculations",
     [](Shared& shared) { return std::make_unique<Tviewcalc>(shared.hp, UnitSystem::Metric); },
     "Filter sizes"},
    {"ReturnLineCompareSizes",
     [](Shared& shared) -> std::unique_ptr<QWidget> {
       shared.selectionWindow = ReturnLineWindow(shared);
       return std::make_unique<TCompareWindow>(*shared.selectionWindow);
     },
     "&Export CSV..."},
    {"ReturnLineCalculations",
     [](Shared& shared) { return std::make_unique<TRLViewCalc>(shared.rl, UnitSystem::UsCustomary); },
     "&Override"},
    {"ProjectWindow",
     [](Shared& shared) {
       return std::make_unique<TProjectWindow>(
           UnitSystem::Metric,
           [&shared] {
             if (!shared.selectionWindow) shared.selectionWindow = HighPressureWindow(shared);
             return shared.selectionWindow.get();
           },
           [&shared] {
             if (!shared.selectionWindow) shared.selectionWindow = ReturnLineWindow(shared);
             return shared.selectionWindow.get();
           });
     },
     "&Size All Again"},
};
