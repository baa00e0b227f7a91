#pragma once
// Texts made once and kept for the life of the program, held without a reference count: tables
// whose texts are copied for every row of a batch, where counting each copy would be an atomic
// operation shared by every thread.

#include <QString>

// A copy of `text` whose characters are never freed; copies of it share them without counting.
[[nodiscard]] QString Kept(const QString& text);
