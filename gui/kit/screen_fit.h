#pragma once
// Windows on screens smaller than they are: a scaled desktop (200 % on 1024 x 768 pixels leaves
// 512 x 384) has less room than the windows take at their sizes of scale 1. A window of fixed size
// then scrolls its content, every control coming into sight as it takes the focus; a resizable
// window opens at most as large as the room. On a screen with room enough nothing changes.

class QScreen;
class QSize;
class QWidget;

// The screen a window opens on: its parent's, else the active window's, else its own.
[[nodiscard]] QScreen* OpeningScreen(const QWidget* window);

// The room a window's client area has on `screen`: the available part of the screen less the
// title bar and the frame the window manager adds.
[[nodiscard]] QSize ScreenRoom(const QWidget* window, const QScreen* screen);

// For a window whose layout fixes its size: where the room on its opening screen is smaller than
// the window, puts the layout's content into a scroll area of the room's size (the menu bar stays
// above it) and keeps the order in which Tab visits the controls. Call before the window shows.
void ScrollContentWhereScreenTooSmall(QWidget* window);

// For a resizable window: bounds its size by the room on its opening screen.
void FitWindowToScreen(QWidget* window);
