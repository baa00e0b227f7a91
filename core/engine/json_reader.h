#pragma once
// The checks of the values of a saved file's JSON, shared by the application and the project
// files: each value is read with its kind and range checked, the first value that cannot be
// taken ends the reading, and Problem() says which and why.

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <optional>

namespace JsonChecks {

// The refusals a person reads are translated; the file's keys and texts stay as they are, since
// both programs read them back.
struct Tr {
  Q_DECLARE_TR_FUNCTIONS(ApplicationFile)
};

struct FieldRange {
  int Lowest;
  int Highest;
};
// The longest text a field of a window may hold; a longer one cannot come from a window.
inline constexpr int MaxFieldText = 20;

class Reader {
 public:
  [[nodiscard]] const QString& Problem() const { return problem_; }
  [[nodiscard]] bool Failed() const { return !problem_.isEmpty(); }

  bool Fail(const QString& what) {
    if (problem_.isEmpty()) problem_ = what;
    return false;
  }

  // A member that must be an object.
  QJsonObject Object(const QJsonObject& parent, const QString& key) {
    const QJsonValue value = parent.value(key);
    if (!value.isObject()) Fail(Tr::tr("\"%1\" is missing or not an object").arg(key));
    return value.toObject();
  }

  QString Text(const QJsonObject& parent, const QString& key, int maxLength) {
    const QJsonValue value = parent.value(key);
    if (!value.isString()) {
      Fail(Tr::tr("\"%1\" is missing or not a text").arg(key));
      return QString();
    }
    const QString text = value.toString();
    if (text.size() > maxLength) Fail(Tr::tr("\"%1\" is longer than %2 characters").arg(key).arg(maxLength));
    return text;
  }

  std::optional<int> Integer(const QJsonObject& parent, const QString& key, FieldRange range) {
    const QJsonValue value = parent.value(key);
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::floor(number)) {
      Fail(Tr::tr("\"%1\" is missing or not a whole number").arg(key));
      return std::nullopt;
    }
    if (number < range.Lowest || number > range.Highest) {
      Fail(
          Tr::tr("\"%1\" is %2, outside %3 to %4").arg(key).arg(number).arg(range.Lowest).arg(range.Highest));
      return std::nullopt;
    }
    return static_cast<int>(number);
  }

  // A field text: a number within the field's range, or a text as it was typed.
  QString Field(const QJsonObject& parent, const QString& key, FieldRange range) {
    const QJsonValue value = parent.value(key);
    if (value.isString()) return Text(parent, key, MaxFieldText);
    const std::optional<int> number = Integer(parent, key, range);
    return number ? QString::number(*number) : QString();
  }

  double Number(const QJsonObject& parent, const QString& key, double lowest, double highest) {
    const QJsonValue value = parent.value(key);
    const double number = value.toDouble();
    if (!value.isDouble() || !std::isfinite(number)) {
      Fail(Tr::tr("\"%1\" is missing or not a number").arg(key));
      return 0;
    }
    if (number < lowest || number > highest)
      Fail(Tr::tr("\"%1\" is %2, outside %3 to %4").arg(key).arg(number).arg(lowest).arg(highest));
    return number;
  }

  bool Flag(const QJsonObject& parent, const QString& key) {
    const QJsonValue value = parent.value(key);
    if (!value.isBool()) Fail(Tr::tr("\"%1\" is missing or not true or false").arg(key));
    return value.toBool();
  }

  // A code of one character out of `allowed`.
  QChar Code(const QJsonObject& parent, const QString& what, const QString& key, const QString& allowed) {
    const QString code = Text(parent, key, 5);
    if (Failed()) return u' ';
    if (code.size() != 1 || !allowed.contains(code.at(0))) {
      Fail(Tr::tr("the %1 code \"%2\" is unknown").arg(what, code));
      return u' ';
    }
    return code.at(0);
  }

 private:
  QString problem_;
};

}  // namespace JsonChecks
