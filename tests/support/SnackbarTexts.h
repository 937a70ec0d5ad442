#pragma once

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStringList>

namespace testsupport {

// Every snack bar text shown while it lives, in order. Tests run with short durations, so a bar
// that a late reply raises may be gone again before a poll looks for it; this keeps its text.
//
//   SnackbarTexts shown;
//   ... the reply comes ...
//   QTRY_COMPARE(shown.last(), QStringLiteral("Book entry saved successfully."));
class SnackbarTexts : public QObject
{
public:
    SnackbarTexts() { qApp->installEventFilter(this); }
    ~SnackbarTexts() override { qApp->removeEventFilter(this); }

    const QStringList &texts() const { return m_texts; }
    QString last() const { return m_texts.isEmpty() ? QString() : m_texts.constLast(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("snackbar"))
            if (auto *bar = qobject_cast<QLabel *>(watched))
                m_texts << bar->text();
        return false;
    }

private:
    QStringList m_texts;
};

} // namespace testsupport
