#pragma once
// Checks on the text of a JSON file that Qt's reader does not make: whether the bytes are UTF-8
// at all, and whether an object holds a key twice (Qt keeps one of them without a word).

#include <QByteArray>
#include <QString>

#include <optional>

// The offset of the first byte that is not part of valid UTF-8 (overlong forms and surrogates
// included), or -1.
[[nodiscard]] qsizetype FirstInvalidUtf8(const QByteArray& bytes);

// The first key that an object of the JSON text holds twice, decoded as the reader decodes it, or
// nullopt. The text must be valid JSON.
[[nodiscard]] std::optional<QString> DuplicateKey(const QByteArray& bytes);
