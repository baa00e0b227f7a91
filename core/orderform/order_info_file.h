#pragma once
// The order details file: a classic sectioned INI text beside the program ("Tarnwick" or
// "Tarnwick.exe" gives "Tarnwick.INI"), section "Order Info" with the last company name,
// application and order number. Read and written key by key, like the platform's profile calls:
// section and key names match case-insensitively, and a write keeps every other section, key,
// comment and blank line of the file as it was.

#include <QString>
#include <QStringList>

class TIniFile {
 public:
  explicit TIniFile(QString path) : path(std::move(path)) {}

  [[nodiscard]] const QString& FileName() const { return path; }

  // The value of `key` in `section` (surrounding blanks removed), or `fallback` when the file,
  // the section or the key is missing or the file cannot be read.
  [[nodiscard]] QString ReadString(const QString& section, const QString& key, const QString& fallback) const;

  // Sets `key` in `section`, creating the file, the section or the key when missing. Line breaks
  // in the value become blanks (one value is one line). False when the file cannot be written;
  // the file is then left as it was.
  [[nodiscard]] bool WriteString(const QString& section, const QString& key, const QString& value);

 private:
  QString path;
};

struct OrderInfo {
  QString CompanyName;
  QString ApplicationDesc;
  QString OrderReference;
  friend bool operator==(const OrderInfo&, const OrderInfo&) = default;
};

inline const QString OrderInfoSection = QStringLiteral("Order Info");
inline const QString CompanyNameKey = QStringLiteral("Company Name");
inline const QString ApplicationDescKey = QStringLiteral("Application Desc");
inline const QString OrderReferenceKey = QStringLiteral("Order Reference");

// The settings file of a program file: its path with the extension replaced by ".INI" (a name
// without extension gets ".INI" appended).
[[nodiscard]] QString SettingsPathFor(const QString& programPath);
// The settings file of the running program, derived anew on every call.
[[nodiscard]] QString OrderInfoFilePath();

// The three texts; missing ones read as empty.
[[nodiscard]] OrderInfo ReadOrderInfo(const QString& path);
// Writes company name, application and order number in this order and stops at the first key
// that cannot be written (the keys before it stay written). False when a key failed.
[[nodiscard]] bool WriteOrderInfo(const QString& path, const OrderInfo& info);

// Upper case for the ASCII letters a to z only; every other character stays as it is.
[[nodiscard]] QString AsciiUpperCase(const QString& text);
