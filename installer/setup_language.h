#pragma once
// The installer's texts in the locale's language: its own translation (translations/setup_*.ts,
// built in as :/translations) and Qt's for the standard buttons and dialogs, installed for the
// object's lifetime; English, the source, when the locale's languages have none.

#include <QTranslator>

class SetupTranslation {
 public:
  SetupTranslation();
  ~SetupTranslation();
  SetupTranslation(const SetupTranslation&) = delete;
  SetupTranslation& operator=(const SetupTranslation&) = delete;

 private:
  QTranslator setup_;
  QTranslator qt_;
  bool setupInstalled_ = false;
  bool qtInstalled_ = false;
};
