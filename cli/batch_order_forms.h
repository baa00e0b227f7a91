#pragma once
// The order forms of a batch: each row's order-form cell names a file inside one output folder
// (--order-form-dir, by default the current folder). A customer's spreadsheet is not trusted to
// name files: an absolute name, "..", a name that leads through a symbolic link, the input file,
// the output file, the program's own files and a name an earlier row used are refused for that
// row, and an existing file is replaced only with --overwrite.

#include "file_writer.h"

#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <sys/types.h>
#include <vector>

// A file as the system knows it, whatever name leads to it.
struct FileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  const char* What = "";  // "the input file", ...
};

class BatchOrderForms {
 public:
  // `folder` as the user gave it; `keep` the files no row may replace.
  BatchOrderForms(const QString& folder, bool overwrite, std::vector<FileIdentity> keep);

  // Why the cell's name cannot be written, or an empty text; the name is taken for this batch
  // either way, so that no later row writes it.
  [[nodiscard]] QString Claim(const QString& name);
  // Writes a claimed name; why not, or an empty text.
  [[nodiscard]] QString Write(const QString& name, QByteArrayView pdf);

 private:
  [[nodiscard]] QString Check(const QString& name) const;

  QString folder;
  bool overwrite;
  std::vector<FileIdentity> keep;
  QSet<QString> used;
  FileWriter writer;
};

// The identity of the file at a path (following links) or of an open descriptor; false when there
// is none or it is not a regular file.
bool IdentityOf(const QString& path, const char* what, FileIdentity& identity);
bool IdentityOf(int descriptor, const char* what, FileIdentity& identity);
