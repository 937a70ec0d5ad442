#include "jobWork/JobWorkUi.h"

#include "account/AccountUi.h"
#include "core/api/Permissions.h"
#include "core/text/DateText.h"
#include "core/ui/DatePickerDialog.h"
#include "core/ui/ErrorField.h"
#include "core/ui/Icons.h"

#include <QApplication>
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace jobWork::ui {

namespace {
constexpr int kCalendarSpanDays = 36500;
const QString kShownDate = QStringLiteral("dd/MM/yyyy");
// The job work lists: rows and Add once granted, Add also with viewing.
constexpr core::RightsRule kListRights{};
} // namespace

QVBoxLayout *page(QWidget *screen, const QString &title)
{
    account::ui::whitePage(screen);
    QVBoxLayout *column = account::ui::pageColumn(screen);
    column->addWidget(account::ui::topBar(title, screen, true));
    QVBoxLayout *body = account::ui::scrollingColumn(column, screen);
    body->setContentsMargins(16, 12, 16, 12);
    body->setSpacing(10);
    return body;
}

QWidget *cell(const QString &label, const QString &value, const QString &name, QWidget *parent, const QString &colour)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *caption = new QLabel(label, box);
    caption->setObjectName(name + QStringLiteral("Label"));
    caption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    column->addWidget(caption);
    auto *text = new QLabel(value, box);
    text->setObjectName(name);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(colour.isEmpty() ? QStringLiteral("#616161") : colour));
    column->addWidget(text);
    return box;
}

TapCard::TapCard(const QString &name, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#%1 { background: #f5f7fa; border: 1px solid #dde3ea; border-radius: 10px; }").arg(name));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(12, 10, 12, 10);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(8);
}

void TapCard::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void TapCard::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (tap)
        Q_EMIT tapped();
}

QLabel *readOnlyBox(const QString &label, const QString &name, QVBoxLayout *column, QWidget *parent)
{
    auto *caption = new QLabel(label, parent);
    caption->setObjectName(name + QStringLiteral("Label"));
    column->addWidget(caption);
    auto *value = new QLabel(parent);
    value->setObjectName(name);
    value->setStyleSheet(QStringLiteral("background: #eceff1; border-radius: 6px; padding: 6px;"));
    value->setMinimumHeight(30);
    column->addWidget(value);
    return value;
}

QPushButton *addButton(QVBoxLayout *column, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *add = new QPushButton(parent);
    add->setObjectName(QStringLiteral("addButton"));
    core::setIconButton(add, QStringLiteral("add"), Qt::white, QStringLiteral("Add"), 28);
    add->setFixedSize(52, 52);
    add->setStyleSheet(QStringLiteral("QPushButton { background: #1f3a5f; border-radius: 26px; }"));
    row->addWidget(add);
    column->addLayout(row);
    return add;
}

ChoiceField::ChoiceField(const QString &name, const QString &label, const QString &placeholder, const QString &error,
                         QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name + QStringLiteral("Choice"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_field = new core::ErrorField(name, label, placeholder, error, this);
    column->addWidget(m_field);
    QLineEdit *edit = m_field->edit();
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setCursor(Qt::PointingHandCursor);
    edit->installEventFilter(this);
    auto *row = qobject_cast<QHBoxLayout *>(edit->parentWidget()->layout());
    m_clear = new QToolButton(edit->parentWidget());
    m_clear->setObjectName(name + QStringLiteral("Clear"));
    core::setIconButton(m_clear, QStringLiteral("close"), QColor(0x61, 0x61, 0x61), QStringLiteral("Clear"), 18);
    m_clear->setAutoRaise(true);
    m_arrow = new QToolButton(edit->parentWidget());
    m_arrow->setObjectName(name + QStringLiteral("Arrow"));
    core::setIconButton(m_arrow, QStringLiteral("arrow_drop_down"), QColor(0x42, 0x42, 0x42), placeholder);
    m_arrow->setAutoRaise(true);
    if (row) {
        row->insertWidget(1, m_clear);
        row->insertWidget(2, m_arrow);
    }
    m_clear->hide();
    connect(m_clear, &QToolButton::clicked, this, [this] {
        setChoice(QString(), QString());
        Q_EMIT changed();
    });
    connect(m_arrow, &QToolButton::clicked, this, &ChoiceField::opened);
}

void ChoiceField::setChoice(const QString &name, const QString &id)
{
    m_name = name;
    m_id = id;
    m_field->setText(name);
    m_field->edit()->setCursorPosition(0);
    m_clear->setVisible(!m_locked && !name.isEmpty());
    m_arrow->setVisible(!m_locked && name.isEmpty());
}

void ChoiceField::setLocked(bool locked)
{
    m_locked = locked;
    setChoice(m_name, m_id);
}

void ChoiceField::setError(bool on)
{
    m_field->setError(on);
}

bool ChoiceField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field->edit() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (!m_locked)
            Q_EMIT opened();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

DateRow::DateRow(QWidget *parent)
    : QPushButton(parent)
    , m_centre(QDate::currentDate())
{
    setObjectName(QStringLiteral("dateRow"));
    setIcon(core::icon(QStringLiteral("calendar_today"), QColor(0x42, 0x42, 0x42)));
    setToolTip(QStringLiteral("Choose date"));
    setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px; border: 1px solid #cfd8dc;"
                                 " border-radius: 6px; background: white; }"));
    setDate(QString());
    connect(this, &QPushButton::clicked, this, &DateRow::open);
}

void DateRow::setDate(const QString &serviceDate)
{
    m_date = serviceDate;
    const QDate shown = serviceDate.isEmpty() ? QDate::currentDate() : core::DateText::readServiceDate(serviceDate);
    const QString text = shown.isValid() ? core::DateText::toDisplayText(shown, kShownDate) : core::DateText::placeholder();
    setText(text);
}

void DateRow::open()
{
    const QDate chosen = core::DateText::readServiceDate(m_date);
    const QDate initial = chosen.isValid() ? chosen : QDate::currentDate();
    core::DatePickerDialog::open(this, initial, m_centre.addDays(-kCalendarSpanDays), m_centre.addDays(kCalendarSpanDays),
                                 [this](const QDate &d) {
                                     m_centre = d;
                                     setDate(core::DateText::toServiceText(d));
                                     Q_EMIT picked(m_date);
                                 });
}

QString dateTimeToSend(const QString &chosenDate, const QString &storedDateTime, const QDateTime &opened,
                       const QDateTime &now)
{
    static const QString kStamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    if (chosenDate.isEmpty())
        return opened.toString(kStamp);
    if (const auto stored = core::DateText::parseDateTime(storedDateTime);
        stored && core::DateText::toServiceText(stored->date()) == chosenDate)
        return stored->toString(kStamp);
    return chosenDate + u' ' + now.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace jobWork::ui

#include "core/api/ResponseEnvelope.h"
#include "core/prefs/AppPreferences.h"
#include "core/ui/LoaderController.h"
#include "core/ui/PagedListView.h"
#include "core/ui/Icons.h"

namespace jobWork::ui {

core::Shown ListFrame::shown(const core::Permissions &rights)
{
    return rights.shown(kListRights);
}

void ListFrame::showRights(const core::Permissions &rights) const
{
    const core::Shown shown = ListFrame::shown(rights);
    list->setVisible(shown.rows);
    if (strip)
        strip->setVisible(shown.rows);
    permission->setVisible(shown.permissionMessage);
    add->setVisible(shown.add);
}

ListFrame listPage(QWidget *screen, const QString &title, bool withStrip)
{
    account::ui::whitePage(screen);
    QVBoxLayout *column = account::ui::pageColumn(screen);
    column->addWidget(account::ui::topBar(title, screen, true));
    ListFrame f;
    if (withStrip) {
        f.strip = new QWidget(screen);
        f.strip->setObjectName(QStringLiteral("totalsStrip"));
        column->addWidget(f.strip);
    }
    f.list = new core::PagedListView(screen);
    f.list->setEmptyTextOneLine(true);
    column->addWidget(f.list, 1);
    f.permission = new QLabel(core::AppPreferences::getPermissionMsg(), screen);
    f.permission->setObjectName(QStringLiteral("permissionText"));
    f.permission->setAlignment(Qt::AlignCenter);
    f.permission->setWordWrap(true);
    column->addWidget(f.permission, 1);
    auto *bottom = new QVBoxLayout;
    bottom->setContentsMargins(12, 4, 12, 12);
    f.add = addButton(bottom, screen);
    column->addLayout(bottom);
    f.showRights(core::Permissions{});
    return f;
}

void hideLoaderOnly(bool on)
{
    if (!on)
        core::LoaderController::instance().setLoading(false);
}

} // namespace jobWork::ui
