/*
 * Shows a single label as the whole window and runs the event loop until it closes.
 */
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Travek Brennmoor"));
  QLabel label(QStringLiteral("Brennmoor - hydraulic filter sizing (start window under construction)"));
  label.show();
  return app.exec();
}
