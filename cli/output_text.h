#pragma once
// Texts the command writes, appended as UTF-8 to a byte buffer without allocating: numbers as Qt
// writes them, and texts.

#include <QStringView>

#include <string>

void AppendInteger(std::string& out, long long value);

// The shortest text that reads back as the value, as QString::number(value, 'g',
// QLocale::FloatingPointShortest) writes it: plain decimals, or the exponent form ("1e-05",
// "1.5e+20") when that is shorter.
void AppendShortest(std::string& out, double value);

// UTF-8 of the text.
void AppendDisplayText(std::string& out, QStringView text);
[[nodiscard]] std::string DisplayText(QStringView text);
