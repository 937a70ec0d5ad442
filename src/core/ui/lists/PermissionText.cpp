/*
 * Builds a centred, wrapping label owned by the parent and adds it with stretch 1, so it takes the
 * column's spare height.
 */
#include "core/ui/lists/PermissionText.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace core::ui {

QLabel *permissionText(QVBoxLayout *column, QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("permissionText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    column->addWidget(label, 1);
    return label;
}

} // namespace core::ui
