#pragma once

namespace core {

// One save in flight at a time: Enter, Ctrl+S and the button all pass through tryEnter(),
// and the request's end (whatever it is) calls release().
class SaveGate
{
public:
    bool tryEnter()
    {
        if (m_busy)
            return false;
        m_busy = true;
        return true;
    }
    void release() { m_busy = false; }
    bool busy() const { return m_busy; }

private:
    bool m_busy = false;
};

} // namespace core
