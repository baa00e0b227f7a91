#pragma once
// The order details file: a classic sectioned INI text named after the program file ("Tarnwick"
// or "Tarnwick.exe" gives "Tarnwick.INI"), section "Order Info" with the last company name,
// application and order number. Section and key names match case-insensitively, and a write keeps
// every other section, key, comment and blank line of the file as it was.
//
// Where it lives: beside the program file when that folder is the user's own and can be written. A
// packaged or shared copy (/usr/bin, another user's /opt) reads and writes the same file name in
// the user's configuration folder ($XDG_CONFIG_HOME/Travek/, by default ~/.config/Travek/), starting
// from the values of the file beside the program while the user has no file of their own.
//
// A file is never rewritten in place: the new text goes to a temporary file in the same folder,
// which then replaces the old one, so that a reader, a crash or a killed program finds the old or
// the new text and never a mix of both or an empty file. A lock file beside it ("Tarnwick.INI.lock")
// makes the reading, changing and writing of one program a single step for the others, so that two
// programs writing at once both keep their change.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The largest file read. A larger file, and anything that is not a regular file (a pipe, a device,
// a folder), is unreadable; an unreadable file is never overwritten.
inline constexpr qint64 MaxIniFileSize = 1 << 20;

struct IniEntry {
  QString Key;
  QString Value;
};

class TIniFile {
 public:
  // startFromFile: the file whose text stands in for `fileName` while that does not exist, for
  // reading and as the start of its first write; empty for none.
  explicit TIniFile(QString fileName, QString startFromFile = QString())
      : path(std::move(fileName)), startFrom(std::move(startFromFile)) {}

  [[nodiscard]] const QString& FileName() const { return path; }
  [[nodiscard]] const QString& StartFrom() const { return startFrom; }

  // The value of `key` in `section` (surrounding blanks removed), or `fallback` when the file,
  // the section or the key is missing or the file cannot be read.
  [[nodiscard]] QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
  // The values of several keys of one section, read from one reading of the file.
  [[nodiscard]] QStringList ReadStrings(const QString& section, const QStringList& keys,
                                        const QString& fallback) const;

  // Sets `key` in `section`, creating the file, its folder, the section or the key when missing.
  // Line breaks in the value become blanks (one value is one line). False when the file cannot be
  // read or written; the file is then left as it was.
  [[nodiscard]] bool WriteString(const QString& section, const QString& key, const QString& value);
  // Sets several keys of one section in one replacement of the file: all of them are written, or
  // none is and the write fails.
  [[nodiscard]] bool WriteStrings(const QString& section, const QList<IniEntry>& entries);

 private:
  QString path;
  QString startFrom;
};

struct OrderInfo {
  QString CompanyName;
  QString ApplicationDesc;
  QString OrderReference;
  friend bool operator==(const OrderInfo&, const OrderInfo&) = default;
};

// The file's section and keys, read back by the programs: never translated.
inline const QString OrderInfoSection = QStringLiteral("Order Info");
inline const QString CompanyNameKey = QStringLiteral("Company Name");
inline const QString ApplicationDescKey = QStringLiteral("Application Desc");
inline const QString OrderReferenceKey = QStringLiteral("Order Reference");

// The settings file of a program file: its path with the extension replaced by ".INI" (a name
// without extension gets ".INI" appended).
[[nodiscard]] QString SettingsPathFor(const QString& programPath);
// The settings file beside the running program, derived anew on every call.
[[nodiscard]] QString OrderInfoFilePath();

// The two places of the order details file of one program file.
struct OrderInfoPlaces {
  QString BesideProgram;  // the program file's path with ".INI"
  QString UserFile;       // the same file name in the user's configuration folder; empty for none
};

// $XDG_CONFIG_HOME/Travek, or ~/.config/Travek when XDG_CONFIG_HOME is unset, empty or relative;
// empty when neither names an absolute folder.
[[nodiscard]] QString UserConfigFolder();
// The places for a program file, with the user's file in `configFolder`.
[[nodiscard]] OrderInfoPlaces OrderInfoPlacesFor(const QString& programPath, const QString& configFolder);
// The places for the running program, derived anew on every call.
[[nodiscard]] OrderInfoPlaces RunningOrderInfoPlaces();

// Tells whether the file at a path can be replaced there.
using ReplaceCheck = std::function<bool(const QString& path)>;
// True when the folder of the file (of its target, for a symbolic link) is a folder this process
// may write, and the file, when it exists, is a regular file that may be written too (a folder, a
// device, a pipe or a link to nothing in its place is not replaceable). A read-only folder with a writable
// file in it is false: the file could only be rewritten in place. The permission check is the
// system's access(2) for the process, so for root it is false only on a read-only file system or
// for an immutable file or folder (chattr +i).
[[nodiscard]] bool CanReplaceFile(const QString& path);

// Tells whether the folder of a file is the running user's own.
using OwnFolderCheck = std::function<bool(const QString& path)>;
// True when the folder of the file (its real path) belongs to the process's effective user and
// lies outside /usr. /usr belongs to the package manager even when root runs the program, and a
// folder of another user is not ours to fill, however its permission bits read.
[[nodiscard]] bool InUsersOwnFolder(const QString& path);

// The order details file to read and write: the one beside the program when its folder is the
// user's own (`ownFolder`: a build folder, a copy the user installed) and `canReplace` says it can
// be replaced there; otherwise the user's file, which starts from the one beside the program.
[[nodiscard]] TIniFile OrderInfoFile(const OrderInfoPlaces& places,
                                     const ReplaceCheck& canReplace = CanReplaceFile,
                                     const OwnFolderCheck& ownFolder = InUsersOwnFolder);

// The three texts; missing ones read as empty.
[[nodiscard]] OrderInfo ReadOrderInfo(const TIniFile& file);
[[nodiscard]] OrderInfo ReadOrderInfo(const QString& path);
// Writes company name, application and order number, in this order, in one replacement of the
// file. False when the file cannot be written; the file is then left as it was.
[[nodiscard]] bool WriteOrderInfo(TIniFile& file, const OrderInfo& info);
[[nodiscard]] bool WriteOrderInfo(const QString& path, const OrderInfo& info);

// Upper case for the ASCII letters a to z only; every other character stays as it is.
[[nodiscard]] QString AsciiUpperCase(const QString& text);
