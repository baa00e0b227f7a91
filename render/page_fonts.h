#pragma once
// Whether this system has the faces the order form page is laid out for (SansFamily, SerifFamily).
// Without them the page is drawn in other faces, whose wider letters cut its labels ("Travek
// Filter Part Numbe"), so the programs tell the user rather than print such a page silently.

#include <QString>
#include <QStringList>

// The page's families that no installed font provides; needs a QGuiApplication.
[[nodiscard]] QStringList MissingPageFonts();
// What to tell the user about them.
[[nodiscard]] QString MissingPageFontsText(const QStringList& missing);
