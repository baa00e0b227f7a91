#pragma once
// A top-level window made from a plain QWidget reads to a screen reader as a filler (a part of
// something else); one that the user works in as a window of its own should read as a frame, as
// Qt's main windows do.

class QWidget;

// Makes `window` read as a frame. Call in its constructor, before it is named or shown.
void ReadAsFrame(QWidget* window);
