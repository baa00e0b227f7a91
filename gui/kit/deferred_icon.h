#pragma once
// An icon whose pictures are made when they are first needed (painted, sized or asked for),
// so that a window can be built without drawing or loading pictures it does not show yet.

#include <QIcon>

#include <functional>

// The icon `make` returns, made on first use and kept. `make` must return an icon with a picture:
// until it has been made, the icon counts as not null (and asking so makes nothing).
[[nodiscard]] QIcon DeferredIcon(std::function<QIcon()> make);
