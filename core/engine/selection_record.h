#pragma once
// What both filter series keep about one application: the user's choices, the conditions copied
// in by the suggest action, the pressure limits in force, the last model run and the order details.
// THPFilter (series HK) and TRLFilter (series LK) add their own option codes to this common part.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <array>

enum class Series { HighPressure, ReturnLine };

// A text field of at most N characters: a longer text assigned to it is cut to its first N.
template <int N>
class ShortText {
 public:
  ShortText() = default;
  ShortText(const QString& text) : text_(text.left(N)) {}  // implicit: cut on every assignment
  ShortText(const char* text) : ShortText(QString::fromLatin1(text)) {}
  ShortText& operator=(const QString& text) {
    text_ = text.left(N);
    return *this;
  }
  ShortText& operator=(const char* text) { return *this = QString::fromLatin1(text); }
  operator const QString&() const { return text_; }  // implicit: read as the text it holds
  [[nodiscard]] const QString& text() const { return text_; }
  static constexpr int MaxLength = N;
  friend bool operator==(const ShortText& a, const ShortText& b) { return a.text_ == b.text_; }
  friend bool operator==(const ShortText& a, const QString& b) { return a.text_ == b; }

 private:
  QString text_;
};

// A part or element number, composed in place without allocating (the command-line batch writes
// one per row); PartNumber() and ElementNumber() make a QString of it.
class CodeText {
 public:
  static constexpr int Capacity = 48;  // the longest number has fewer than 30 characters
  CodeText() = default;
  // Only the characters in use are copied (and ever read).
  CodeText(const CodeText& other) : size_(other.size_) {
    std::copy_n(other.chars_.data(), size_, chars_.data());
  }
  CodeText& operator=(const CodeText& other) {
    size_ = other.size_;
    std::copy_n(other.chars_.data(), size_, chars_.data());
    return *this;
  }
  void Append(QChar c) {
    if (size_ < Capacity) chars_[static_cast<std::size_t>(size_++)] = c.unicode();
  }
  void Append(QStringView text) {
    for (const QChar c : text) Append(c);
  }
  void Append(const char* latin1) {
    while (*latin1 != '\0') Append(QChar::fromLatin1(*latin1++));
  }
  void Clear() { size_ = 0; }
  [[nodiscard]] QStringView View() const { return QStringView(chars_.data(), size_); }
  [[nodiscard]] QString ToString() const { return View().toString(); }

 private:
  std::array<char16_t, Capacity> chars_;  // the first size_ are in use
  int size_ = 0;
};

struct TSelectionRecord {
  quint8 TestSize = 0;         // size the model evaluated last, 0..6
  quint8 ChosenSize = 0;       // size of the part number, 0..6
  quint8 RecommendedSize = 0;  // first size that passed the last search, 0..6
  quint8 MediaCode = 0;        // index into the media letter table
  quint8 MicronCode = 0;       // index into the micron table
  QChar SealCode = u'B';       // B NBR, E EPDM, V FPM, blank none

  bool OilMode = false;
  ShortText<50> OilName;
  qint32 OilGrade = 0;
  qint32 HotTemp = 0;        // user's unit
  qint32 ColdTemp = 0;       // user's unit
  qint32 HotViscosity = 0;   // cSt
  qint32 ColdViscosity = 0;  // cSt
  qint32 FlowRate = 0;       // user's unit

  ShortText<50> MediaText;
  ShortText<20> SealText;
  ShortText<30> ConnectionText;
  ShortText<60> IndicatorText;

  double ColdLimit = 0;      // bar
  double HotLimit = 0;       // bar
  double StartUpDrop = 0;    // bar
  double OperatingDrop = 0;  // bar

  QString CompanyName;
  QString ApplicationDesc;
  QString OrderReference;

  friend bool operator==(const TSelectionRecord&, const TSelectionRecord&) = default;
};
