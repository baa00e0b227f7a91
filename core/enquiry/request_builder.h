#pragma once
// The builder of a request from one application's options. A batch builds a request for every
// row: the look-ups compare texts in place and take their display texts from tables made once
// (request_tables.h), so that an accepted application allocates nothing.
// Messages are built only when an option is refused.

#include "core/enquiry/option_text.h"
#include "core/enquiry/request_tables.h"
#include "core/enquiry/size_request.h"

struct ComboPick {
  QChar Code;
  QString Text;  // the combo's text
};

// One application's options into the request, in the order the windows would refuse them: each
// option given is an edit of the request's application, which is a fresh one (BuildFresh) or the
// one the request holds (Edit); what no option names stays as it is. Each step returns false once
// an option is refused; Refusal() then holds the message. (A batch meets refused rows often enough
// that they must cost no more than accepted ones: no exceptions.)
class RequestBuilder {
 public:
  RequestBuilder(const OptionTexts& options, Request& request, TextLanguage language)
      : options_(options), request_(request), language_(language) {}

  // A fresh application of the series and unit system the options give.
  bool BuildFresh(UnitSystem defaultUnits);
  // The application the request holds.
  bool Edit();
  [[nodiscard]] const QString& Refusal() const { return refusal_; }

 private:
  bool Refuse(QString text) {
    refusal_ = std::move(text);
    return false;
  }
  // A refusal's text, made only when an option is refused.
  [[nodiscard]] QString Text(const char* source) const {
    return LanguageText(language_, "SizeRequest", source);
  }
  [[nodiscard]] const QString* Get(Option option) const { return options_.Get(option); }
  bool Flag(Option option, bool& value);
  bool WholeNumber(Option option, const QString& text, int lowest, int highest, int& value);
  bool MediaCode(const QString& text, int& code);
  bool MicronCode(const QString& text, int& code);
  bool PickComboItem(const QVector<ComboItem>& items, const FoldedTable& folded, Option option,
                     ComboPick& pick);
  // The combo item given for `option` into its code and text; none given leaves them.
  bool EditCombo(const QVector<ComboItem>& items, const FoldedTable& folded, Option option, QChar& code,
                 QString& text);
  bool PositionIndex(Option option, const QString& text, int& index);
  // The steps, in the order the windows would refuse the options; `defaultUnits` null: the
  // request's application is edited.
  bool Build(const UnitSystem* defaultUnits);
  bool BuildCommon(const UnitSystem* defaultUnits);
  bool BuildHighPressureIndicator(THPFilter& record);
  bool BuildReturnLineIndicator(TRLFilter& record);
  bool BuildFeatures(TRLFilter& record);
  bool BuildConditions();
  bool BuildMedia();
  bool BuildHighPressure(THPFilter& record);
  bool BuildReturnLine(TRLFilter& record);
  bool BuildLimits();
  void BuildOrderDetails();

  const OptionTexts& options_;
  Request& request_;
  const TextLanguage language_;
  QString refusal_;
};
