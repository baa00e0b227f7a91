/*
 * Puts an icon engine around a function that makes an icon, so that a QIcon can be handed out
 * before its pictures exist. Requests for pictures, sizes or the name go through Real(), which
 * calls the maker on first use and keeps the result.
 */
#include "gui/kit/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>
#include <optional>

namespace {

// Answers everything from the real icon, which it asks its maker for the first time any picture,
// size or name is wanted.
class TDeferredIconEngine : public QIconEngine {
 public:
  explicit TDeferredIconEngine(std::function<QIcon()> makeIcon) : maker(std::move(makeIcon)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Real().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Real().availableSizes(mode, state);
  }
  QString iconName() override { return Real().name(); }
  // Not made yet: not null, as its maker promises.
  bool isNull() override { return real && real->isNull(); }
  // The copy shares an icon that is already made. One cloned earlier has only the maker and will
  // call it for itself, so the maker can run once per engine.
  QIconEngine* clone() const override {
    auto* copy = new TDeferredIconEngine(maker);
    copy->real = real;
    return copy;
  }
  QString key() const override { return QStringLiteral("TDeferredIconEngine"); }
  void virtual_hook(int id, void* data) override {
    // Qt asks for pictures at a device scale through this hook; the real icon gets the scale along
    // with the size.
    if (id == QIconEngine::ScaledPixmapHook) {
      auto* argument = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
      argument->pixmap = Real().pixmap(argument->size, argument->scale, argument->mode, argument->state);
      return;
    }
    QIconEngine::virtual_hook(id, data);
  }

 private:
  const QIcon& Real() {
    // The optional records that the maker has run, so even a null icon is kept and not asked for
    // again.
    if (!real) real = maker();
    return *real;
  }

  const std::function<QIcon()> maker;
  std::optional<QIcon> real;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
  // The QIcon takes ownership of the engine.
  return QIcon(new TDeferredIconEngine(std::move(make)));
}
