#include "core/api/SaveGate.h"

#include "core/keyboard/HardwareKeyboard.h"

#include <QCoreApplication>
#include <algorithm>

namespace core {

namespace {

// A gate reads the key runs the keyboard dispatcher keeps. It follows them from the application's
// start, so that the first presses of a burst (a confirmation's Enter, the save's own) count too:
// a run the dispatcher first heard in the middle of a burst was not yet under way when the save
// it started ended, and let the burst's later presses start the save again.
void followKeyRuns()
{
    HardwareKeyboard::instance();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(followKeyRuns)

bool SaveGate::mayEnter() const
{
    if (busy())
        return false;
    const HardwareKeyboard *keyboard = HardwareKeyboard::existing();
    const quint64 run = keyboard ? keyboard->runOfThisInput() : 0;
    return run == 0 || std::find(m_outlasting.begin(), m_outlasting.end(), run) == m_outlasting.end();
}

bool SaveGate::tryEnter()
{
    if (!mayEnter())
        return false;
    m_busy = true;
    m_outlasting.clear();
    return true;
}

void SaveGate::release()
{
    m_busy = false;
    const HardwareKeyboard *keyboard = HardwareKeyboard::existing();
    m_outlasting = keyboard ? keyboard->runsUnderWay() : std::vector<quint64>();
}

} // namespace core
