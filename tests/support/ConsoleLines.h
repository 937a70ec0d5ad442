#pragma once

#include "core/api/Logger.h"

#include <QLoggingCategory>
#include <QStringList>

namespace testsupport {

// The console lines printed while it lives. The request and reply prints of "vorna.api" are on
// meanwhile, since that category is off in release builds; each test that reads them holds one.
class ConsoleLines
{
public:
    ConsoleLines()
        : m_category(const_cast<QLoggingCategory &>(core::Log::apiCategory()))
        , m_wasOn(m_category.isDebugEnabled())
    {
        s_sink = &m_lines;
        m_category.setEnabled(QtDebugMsg, true);
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            if (s_sink)
                s_sink->append(m);
        });
    }
    ~ConsoleLines()
    {
        qInstallMessageHandler(m_previous);
        m_category.setEnabled(QtDebugMsg, m_wasOn);
        s_sink = nullptr;
    }
    ConsoleLines(const ConsoleLines &) = delete;
    ConsoleLines &operator=(const ConsoleLines &) = delete;

    const QStringList &lines() const { return m_lines; }
    bool startsOneWith(const QString &start) const
    {
        for (const QString &l : m_lines)
            if (l.startsWith(start))
                return true;
        return false;
    }

private:
    static inline QStringList *s_sink = nullptr;
    QLoggingCategory &m_category;
    bool m_wasOn;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace testsupport
