#pragma once

#include <QString>

namespace testsupport {

namespace detail {
// screens::text, found by the mode's namespace where the mode is known.
template <typename Mode>
QString screensText(Mode mode)
{
    return text(mode);
}
} // namespace detail

// The mode of a screen contract whose text is `text` (screens::text), so that a table of cases
// can name modes by the text the service sees; the first mode when none has it.
template <typename Mode>
Mode modeOf(const QString &text)
{
    for (int i = 0; i < 16; ++i) {
        if (detail::screensText(static_cast<Mode>(i)) == text)
            return static_cast<Mode>(i);
    }
    return static_cast<Mode>(0);
}

} // namespace testsupport
