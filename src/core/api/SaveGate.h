#pragma once

#include <QtGlobal>
#include <vector>

namespace core {

// One save in flight at a time: Enter, Ctrl+S and the button all pass through tryEnter(),
// and the request's end (whatever it is) calls release(). A screen whose save is done for good
// (it closes after it) calls finish(): from then on nothing passes, whatever is released later.
//
// A key that was still going when the save ended (held down, auto-repeated, or pressed again and
// again within the double-click time: one run of the key, HardwareKeyboard) starts no new save
// until that run is over, so a burst of Enter that outlasts the reply and its message saves once.
class SaveGate
{
public:
    bool tryEnter();
    // Whether tryEnter() would let a save in now (for a step before the save, a confirmation).
    bool mayEnter() const;
    void release();
    void finish() { m_finished = true; }
    bool busy() const { return m_busy || m_finished; }
    bool finished() const { return m_finished; }

private:
    bool m_busy = false;
    bool m_finished = false;
    std::vector<quint64> m_outlasting; // the key runs under way when the last save ended
};

} // namespace core
