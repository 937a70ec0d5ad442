#pragma once

#include "core/ui/theme/Theme.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace testsupport {

// Checks the header of a shown dialog whose title stands at the left and its cross at the right
// (the filter dialogs): the label "title" reads `title` in the theme's dialog title (its size,
// bold), and the tool button `closeName` stands right of the title on the same row.
inline void titleLeftCrossRight(const QWidget *dialog, const QString &title, const QString &closeName)
{
    QVERIFY(dialog);
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("title"));
    auto *close = dialog->findChild<QToolButton *>(closeName);
    QVERIFY(label && close);
    QTRY_VERIFY(label->isVisible() && close->isVisible());
    QCOMPARE(label->text(), title);
    QCOMPARE(label->font().pixelSize(), core::ui::metric::kDialogTitle);
    QVERIFY(label->font().bold());
    const QRect titleBox(label->mapTo(dialog, QPoint(0, 0)), label->size());
    const QRect closeBox(close->mapTo(dialog, QPoint(0, 0)), close->size());
    QVERIFY2(closeBox.left() >= titleBox.right(), "the cross stands left of the title");
    QVERIFY2(closeBox.top() < titleBox.bottom() && titleBox.top() < closeBox.bottom(),
             "the cross is off the title's row");
}

} // namespace testsupport
