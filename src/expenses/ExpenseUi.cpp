#include "expenses/ExpenseUi.h"

#include "core/ui/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace expenses::ui {

QLabel *cell(const QString &text, const QString &objectName, QWidget *parent, bool bold, Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setAlignment(align);
    l->setWordWrap(true);
    l->setMinimumHeight(26);
    l->setStyleSheet(QStringLiteral("QLabel { padding: 2px 4px; color: #212121; %1 }")
                         .arg(bold ? QStringLiteral("font-weight: bold;") : QString()));
    return l;
}

} // namespace expenses::ui
