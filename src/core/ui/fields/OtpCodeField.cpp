#include "core/ui/fields/OtpCodeField.h"

#include "core/api/Logger.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/theme/Theme.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>

namespace core::ui {

namespace {

constexpr int kGap = 14;
// Its boxes stand at the height of every other field.
constexpr int kCellHeight = ui::metric::kFieldHeight;

bool digitsAlone(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

} // namespace

OtpCodeField::OtpCodeField(int length, QWidget *parent)
    : QLineEdit(parent)
    , m_length(std::max(1, length))
{
    LineEditFilter::setMaxLength(this, m_length);
    setFrame(false);
    setProperty("cellBoxes", true);
    // It draws its boxes and its digits itself; nothing of the platform's look shows.
    setProperty("paintsItself", true);
    setAlignment(Qt::AlignCenter);
    setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMinimumHeight(kCellHeight);
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    setFont(f);
    // Repaint the boxes as the focus comes and goes.
    connect(this, &QLineEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
}

void OtpCodeField::setDigitsOnly(bool digitsOnly)
{
    m_digitsOnly = digitsOnly;
    if (digitsOnly)
        LineEditFilter::install(
            this, InputFormatter::accepting([](const QString &t) { return t.isEmpty() || digitsAlone(t); }));
    else
        LineEditFilter::install(this, QList<InputFormatter>());
}

QSize OtpCodeField::sizeHint() const
{
    return {m_length * 56 + (m_length - 1) * kGap, kCellHeight};
}

QSize OtpCodeField::minimumSizeHint() const
{
    return {m_length * 36 + (m_length - 1) * kGap, kCellHeight};
}

QRectF OtpCodeField::cellRect(int index) const
{
    const double cell = (width() - double(m_length - 1) * kGap) / m_length;
    return {index * (cell + kGap) + 0.5, 0.5, cell - 1.0, height() - 1.0};
}

void OtpCodeField::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QString code = text();
    const int current = hasFocus() ? std::min(int(code.size()), m_length - 1) : -1;
    for (int i = 0; i < m_length; ++i) {
        const QRectF r = cellRect(i);
        // Each box looks as the kit's field box: the surface, a thin border, in the action's ink
        // where the next character goes.
        p.setPen(QPen(core::ui::colour(i == current ? core::ui::Colour::ActionInk : core::ui::Colour::Border),
                      i == current ? 2 : 1));
        p.setBrush(core::ui::colour(core::ui::Colour::Surface));
        p.drawRoundedRect(r, 8, 8);
        if (i < code.size()) {
            p.setPen(palette().color(QPalette::Text));
            p.drawText(r, Qt::AlignCenter, code.at(i));
        } else if (i == current) {
            // The caret of the box that takes the next character.
            const QPointF c = r.center();
            p.setPen(QPen(core::ui::colour(core::ui::Colour::ActionInk), 2));
            p.drawLine(QPointF(c.x(), c.y() - 12), QPointF(c.x(), c.y() + 12));
        }
    }
}

void OtpCodeField::keyPressEvent(QKeyEvent *event)
{
    if (m_digitsOnly && event->matches(QKeySequence::Paste)) {
        const QString pasted = QApplication::clipboard()->text();
        if (!digitsAlone(pasted)) {
            event->accept();
            return;
        }
        // The code itself never reaches the console.
        Log::print(QStringLiteral("Allowing to paste ***"));
    }
    QLineEdit::keyPressEvent(event);
}

void OtpCodeField::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    setCursorPosition(int(text().size()));
    event->accept();
}

void OtpCodeField::mouseMoveEvent(QMouseEvent *event)
{
    // No drag selection: the boxes are not a text line.
    event->accept();
}

void OtpCodeField::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace core::ui
