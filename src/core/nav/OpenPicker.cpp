/*
 * Pushes a screen built by name onto the opener's navigator and turns the value it closes with
 * into calls to the opener's callbacks.
 */
#include "core/nav/OpenPicker.h"

#include "core/nav/Navigator.h"
#include "core/nav/ScreenRegistry.h"

#include <QPointer>
#include <QWidget>

namespace core {

void openPicker(QWidget *opener, const QString &className, const QString &title, const std::any &args,
                std::function<void(const QVariantMap &choice)> onChosen, std::function<void()> onClosed)
{
    Navigator *nav = Navigator::of(opener);
    if (!nav)
        return;
    nav->push(ScreenRegistry::buildAny(className, title, args),
              [self = QPointer<QWidget>(opener), onChosen = std::move(onChosen),
               onClosed = std::move(onClosed)](const QVariant &value) {
                  if (!self)
                      return;
                  const QVariantMap choice = value.toMap();
                  // A route closed without a value delivers an invalid QVariant, which converts to
                  // an empty map and so counts as no choice.
                  if (!choice.isEmpty() && onChosen)
                      onChosen(choice);
                  if (onClosed)
                      onClosed();
              });
}

} // namespace core
