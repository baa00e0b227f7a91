#pragma once
// A message the core wants shown to the user; windows show it through their dialog seam,
// the command-line tool prints it.

#include <QString>

enum class MessageKind {
  Warning,      // a failed input check: warning box, one OK button
  Information,  // an advisory: information box, one OK button
  Error,        // a malformed number: error box, one OK button
};

struct Message {
  MessageKind Kind = MessageKind::Warning;
  QString Text;
  friend bool operator==(const Message&, const Message&) = default;
};
