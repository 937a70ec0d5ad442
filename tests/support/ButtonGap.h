#pragma once

#include <QPushButton>
#include <QTest>

namespace testsupport {

// Checks that the form's two save buttons at its foot ("save" and "saveAndCreateNew", found in
// `screen`) are shown and stand at least the kit's gap apart, not edge to edge.
inline void saveButtonsStandApart(const QWidget *screen)
{
    QVERIFY(screen);
    auto *save = screen->findChild<QPushButton *>(QStringLiteral("save"));
    auto *again = screen->findChild<QPushButton *>(QStringLiteral("saveAndCreateNew"));
    QVERIFY(save && again);
    QTRY_VERIFY(save->isVisible() && again->isVisible());
    const int gap = again->mapTo(again->window(), QPoint(0, 0)).x() -
        (save->mapTo(save->window(), QPoint(0, 0)).x() + save->width());
    QVERIFY2(gap >= 12, qPrintable(QStringLiteral("Save and Save & Create New stand %1 px apart").arg(gap)));
}

} // namespace testsupport
