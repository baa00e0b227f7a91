#include "installer/setup_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

SetupTranslation::SetupTranslation() {
  const QLocale locale = QLocale::system();
  setupInstalled_ =
      setup_.load(locale, QStringLiteral("setup"), QStringLiteral("_"), QStringLiteral(":/translations")) &&
      QCoreApplication::installTranslator(&setup_);
  // Qt's texts only beside the installer's own: a language it lacks stays English throughout.
  qtInstalled_ = setupInstalled_ &&
                 qt_.load(QStringLiteral("qtbase_") + setup_.language().section(u'_', 0, 0),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&qt_);
}

SetupTranslation::~SetupTranslation() {
  if (qtInstalled_) QCoreApplication::removeTranslator(&qt_);
  if (setupInstalled_) QCoreApplication::removeTranslator(&setup_);
}
