#include "core/ui/theme/HintColour.h"

#include "core/ui/theme/Theme.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace core::ui {

namespace {

const char *const kOnDark = "hintOnDark";

// Gives `field` the theme's hint colour where its palette has another.
void keepHint(QWidget *field)
{
    const QColor wanted = colour(field->property(kOnDark).toBool() ? Colour::HintOnDark : Colour::Hint);
    QPalette palette = field->palette();
    bool same = true;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        same = same && palette.color(group, QPalette::PlaceholderText) == wanted;
    if (same)
        return;
    palette.setColor(QPalette::PlaceholderText, wanted);
    field->setPalette(palette);
}

bool hasHint(const QObject *o)
{
    return qobject_cast<const QLineEdit *>(o) || qobject_cast<const QTextEdit *>(o) ||
        qobject_cast<const QPlainTextEdit *>(o);
}

class HintColour : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The style gives a field its palette as it dresses it, and a scheme's turn gives it anew.
        const QEvent::Type type = event->type();
        if ((type == QEvent::PaletteChange || type == QEvent::Polish) && hasHint(watched))
            keepHint(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

void installHintColour()
{
    // A test without widgets runs a bare core application, which has no fields.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    static QPointer<QObject> installed;
    if (!app || installed)
        return;
    installed = new HintColour(app);
    app->installEventFilter(installed);
}

void setHintOnDark(QWidget *field, bool onDark)
{
    if (field->property(kOnDark).toBool() == onDark)
        return;
    field->setProperty(kOnDark, onDark);
    keepHint(field);
}

} // namespace core::ui
