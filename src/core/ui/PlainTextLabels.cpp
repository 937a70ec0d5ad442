#include "core/ui/PlainTextLabels.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace core::ui {

namespace {

// A label class of the client's own, or Qt's plain QLabel; Qt's own subclasses (a tool tip's
// label, which shows the markup of the tips it is given) are left alone.
bool ownLabel(const QLabel *label)
{
    const QMetaObject *meta = label->metaObject();
    return meta == &QLabel::staticMetaObject || !QByteArray(meta->className()).startsWith('Q');
}

class PlainTextLabels : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        auto *label = qobject_cast<QLabel *>(watched);
        if (label && label->textFormat() == Qt::AutoText && ownLabel(label))
            label->setTextFormat(Qt::PlainText);
        return false;
    }
};

} // namespace

void installPlainTextLabels()
{
    // A test without widgets runs a bare core application, which has no labels.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    static QPointer<QObject> installed;
    if (!app || installed)
        return;
    installed = new PlainTextLabels(app);
    app->installEventFilter(installed);
}

} // namespace core::ui
