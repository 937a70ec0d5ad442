#include "core/ui/theme/PlainTextLabels.h"

#include "core/ui/theme/LabelsWithin.h"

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
        switch (event->type()) {
        case QEvent::Polish:
            if (auto *label = qobject_cast<QLabel *>(watched)) {
                if (label->textFormat() == Qt::AutoText && ownLabel(label))
                    label->setTextFormat(Qt::PlainText);
                // before the style dresses it: the looks of the containers it stands in
                takeLabelsWithin(label);
            }
            break;
        case QEvent::ParentChange:
            // A dressed part moved: its labels take the looks of their new containers. One not
            // dressed yet takes them as it is.
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->testAttribute(Qt::WA_WState_Polished))
                takeLabelsWithinTree(static_cast<QWidget *>(watched));
            break;
        default:
            break;
        }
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
