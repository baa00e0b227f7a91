#pragma once
// Texts the command writes, appended as UTF-8 to a byte buffer without allocating: numbers as Qt
// writes them, and texts that may hold characters from the input with their control characters
// shown as escapes, so that no input can send escape sequences or NULs to a terminal or a file.

#include <QStringView>

#include <string>

void AppendInteger(std::string& out, long long value);

// The shortest text that reads back as the value, as QString::number(value, 'g',
// QLocale::FloatingPointShortest) writes it: plain decimals, or the exponent form ("1e-05",
// "1.5e+20") when that is shorter.
void AppendShortest(std::string& out, double value);

// UTF-8 of the text with its control characters escaped: NUL as \0, tab, line feed and carriage
// return as \t, \n and \r, the other C0 controls and DEL as \x1b, the C1 controls as \u009b.
void AppendDisplayText(std::string& out, QStringView text);
[[nodiscard]] std::string DisplayText(QStringView text);
