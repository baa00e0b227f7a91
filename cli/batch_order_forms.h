#pragma once
// The order forms of a batch: each row's order-form cell names a file inside one output folder
// (--order-form-dir, by default the current folder). A customer's spreadsheet is not trusted to
// name files: an absolute name, "..", a name that leads through a symbolic link, a name with a
// control character or a bidirectional control in it, the input file, the output file, the
// program's own files (and, in the program's folder, every name its programs and their settings
// files have there, whether the file exists or not) and a name an earlier row used are refused
// for that row, and an existing file is replaced only with --overwrite. Files are compared by
// device and inode, never by a spelling of their names.

#include "core/file_writer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

#include <sys/types.h>

#include <vector>

// A file as the system knows it, whatever name leads to it.
struct FileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  const char* What = "";  // "the input file", ...

  [[nodiscard]] bool Same(const FileIdentity& other) const {
    return Device == other.Device && Inode == other.Inode;
  }
};

// A folder in which some names are kept for files of the program's own: no row may take them.
struct KeptNames {
  FileIdentity Folder;
  QList<QByteArray> Names;  // compared without regard to the case of ASCII letters
};

// What no row's order form may replace.
struct KeptFiles {
  std::vector<FileIdentity> Files;
  std::vector<KeptNames> Names;
};

// The outcome of one order form's write.
struct OrderFormWrite {
  QString Problem;   // why it was not written; empty when it was
  QString Unsynced;  // written and in place, but not known to be durable (FileWriteResult)
};

class BatchOrderForms {
 public:
  // `folder` as the user gave it; `keep` the files and names no row may replace.
  BatchOrderForms(const QString& folder, bool overwrite, KeptFiles keep);

  // Why the cell's name cannot be written, or an empty text; the name is taken for this batch
  // either way, so that no later row writes it.
  [[nodiscard]] QString Claim(const QString& name);
  // Writes a claimed name.
  [[nodiscard]] OrderFormWrite Write(const QString& name, QByteArrayView pdf);

 private:
  [[nodiscard]] QString Check(const QString& name) const;

  QString folder;
  bool overwrite;
  KeptFiles keep;
  QSet<QString> used;
  FileWriter writer;
};

// The identity of the file at a path (the system's bytes; following links) or of an open
// descriptor; false when there is none or it is not a regular file (a folder for FolderIdentityOf).
bool IdentityOf(const QByteArray& path, const char* what, FileIdentity& identity);
bool IdentityOf(int descriptor, const char* what, FileIdentity& identity);
bool FolderIdentityOf(const QByteArray& path, FileIdentity& identity);
