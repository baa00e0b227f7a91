#pragma once
// A long-lived window the program makes the first time it is asked for and keeps until the
// program ends: the start window comes up without the windows the user has not opened yet.

#include <functional>
#include <memory>
#include <utility>

template <typename Window>
class MadeOnRequest {
 public:
  explicit MadeOnRequest(std::function<std::unique_ptr<Window>()> make) : make_(std::move(make)) {}

  // The window, made now when it was not yet.
  [[nodiscard]] Window* Get() {
    if (!window_) window_ = make_();
    return window_.get();
  }
  // The window when it has been made, else nullptr.
  [[nodiscard]] Window* IfMade() const { return window_.get(); }

 private:
  const std::function<std::unique_ptr<Window>()> make_;
  std::unique_ptr<Window> window_;
};
