#pragma once
// Controls carry the names the program gives them (OKBtn, FilterMaterialEdit, ...), so that tests
// and accessibility tools find them.

#include <QString>

#include <utility>

// Creates a T from the given constructor arguments and sets its object name.
template <typename T, typename... Args>
[[nodiscard]] T* MakeNamed(const QString& objectName, Args&&... args) {
  auto* control = new T(std::forward<Args>(args)...);
  control->setObjectName(objectName);
  return control;
}
