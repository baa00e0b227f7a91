#pragma once
// File names by the system's bytes. A Linux name is any bytes, not always UTF-8 (a folder made
// under a Latin-1 locale, a HOME copied from an old system); Qt's own file names decode such bytes
// to U+FFFD and encode U+FFFD back as other bytes, so the name that comes back leads to another
// file, or makes a new folder beside the one meant. Here each byte that is not part of valid UTF-8
// is kept as the lone surrogate U+DC80 to U+DCFF, which NameBytes turns back into that very byte.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The name of the system's bytes, each byte that is not part of valid UTF-8 kept apart.
[[nodiscard]] QString NameFromBytes(QByteArrayView bytes);
// The system's bytes of a name made by NameFromBytes (or typed: plain UTF-8).
[[nodiscard]] QByteArray NameBytes(QStringView name);
// True when the name is text, with no byte kept apart (its bytes are valid UTF-8).
[[nodiscard]] bool IsTextName(QStringView name);
// The name as a person reads it: each byte kept apart shows as U+FFFD.
[[nodiscard]] QString ShownName(const QString& name);

// An environment variable that names a folder (HOME, XDG_DATA_HOME), by its bytes; empty when
// unset.
[[nodiscard]] QString EnvironmentName(const char* variable);
// The folder of the running program (the link /proc/self/exe, its real path) with a trailing "/";
// empty when the system does not tell it.
[[nodiscard]] QString RunningProgramFolder();

// True when the name leads to a regular file (links followed).
[[nodiscard]] bool IsRegularFile(QStringView name);
// Creates the folder with its missing parents; true when it exists afterwards.
bool MakeFolders(QStringView folder);
