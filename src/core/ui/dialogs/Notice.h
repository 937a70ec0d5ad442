#pragma once

#include "core/app/Durations.h"

#include <QFrame>
#include <QList>

class QLabel;
class QProgressBar;

namespace core::ui {

// A floating notice at the foot of the window: a bold title, a text and, for work under way,
// a running progress bar. Notices stack upwards, newest at the bottom, and each goes after its
// display time (scaled by core::Durations).
//   core::ui::Notice::show(this, "Download Status", "Downloading PDF...", true);
//   core::ui::Notice::dismissAll();          // every notice at once
//   core::ui::Notice::dismissCurrent();      // the newest one
// Object names: "notice", "noticeTitle", "noticeText", "noticeProgress".
class Notice : public QFrame
{
    Q_OBJECT
public:
    static Notice *show(QWidget *context, const QString &title, const QString &text, bool progress = false,
                        int durationMs = Durations::notice);

    // The notices shown over `context`'s window (nullptr: the main window), oldest first.
    static QList<Notice *> shown(const QWidget *context = nullptr);
    static void dismissAll(const QWidget *context = nullptr);
    // Closes the newest notice; false when none is shown.
    static bool dismissCurrent(const QWidget *context = nullptr);

    QString title() const;
    QString text() const;
    bool hasProgress() const;
    void dismiss();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Notice(const QString &title, const QString &text, bool progress, QWidget *host);
    static void place(QWidget *host);

    QLabel *m_title;
    QLabel *m_text;
    QProgressBar *m_progress = nullptr;
    bool m_dismissed = false;
    quint64 m_serial = 0;
};

} // namespace core::ui
