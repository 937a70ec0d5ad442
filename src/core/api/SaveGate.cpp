#include "core/api/SaveGate.h"

#include "core/keyboard/HardwareKeyboard.h"

#include <algorithm>

namespace core {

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
