#pragma once

namespace core {

// One save in flight at a time: Enter, Ctrl+S and the button all pass through tryEnter(),
// and the request's end (whatever it is) calls release(). A screen whose save is done for good
// (it closes after it) calls finish(): from then on nothing passes, whatever is released later.
class SaveGate
{
public:
    bool tryEnter()
    {
        if (m_busy || m_finished)
            return false;
        m_busy = true;
        return true;
    }
    void release() { m_busy = false; }
    void finish() { m_finished = true; }
    bool busy() const { return m_busy || m_finished; }
    bool finished() const { return m_finished; }

private:
    bool m_busy = false;
    bool m_finished = false;
};

} // namespace core
