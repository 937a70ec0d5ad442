/*
 * Builds the form that names a new book or renames an existing one, then sends the result. The
 * constructor lays out the field, counter and submit button and fixes the mode, which later
 * decides the texts, the request model and the value the dialog closes with. Button and bound
 * intents all end in save(), which takes the gate, checks the name and fills the request; post()
 * then passes the form, the gate and the loader to the shared save call.
 */
#include "books/CreateBookDialog.h"
#include "core/ui/theme/LookKinds.h"

#include "books/BookModels.h"
#include "core/api/SaveRoad.h"
#include "core/keyboard/IntentMap.h"
#include "core/nav/Navigator.h"
#include "core/text/LineEditFilter.h"
#include "core/ui/buttons/ButtonKinds.h"
#include "core/ui/theme/Theme.h"
#include "core/ui/pages/LoaderOverlay.h"
#include "core/ui/dialogs/SafeDialog.h"
#include "core/ui/dialogs/DialogCard.h"
#include "core/ui/fields/ErrorField.h"
#include "core/ui/theme/Icons.h"
#include "core/ui/buttons/SingleTap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace books {

namespace {
// The counter spells the same limit out in its text " / 25", so the two have to change together.
constexpr int kMaxName = 25;
}

// Any `mode` other than "edit" creates a book, and any `showOnHome` other than "1" counts as off.
// `bookName` fills the field only in an edit; a create starts empty.
CreateBookDialog::CreateBookDialog(std::function<void()> backToRefresh, const QString &mode,
                                   const QString &bookMasterId, const QString &bookName, const QString &privacy,
                                   const QString &showOnHome, QWidget *parent)
    : QWidget(parent)
    , m_backToRefresh(std::move(backToRefresh))
    , m_edit(mode == QLatin1String("edit"))
    , m_bookMasterId(bookMasterId)
    , m_privacy(privacy)
    , m_showOnHome(showOnHome == QLatin1String("1"))
{
    setObjectName(QStringLiteral("CreateBookDialog"));
    setMinimumWidth(380);
    // The theme's dialog card: its ground, corners and title.
    core::ui::setDialogKind(this, core::ui::DialogKind::Card);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);

    auto *titleRow = new QHBoxLayout;
    auto *title = new QLabel(m_edit ? QStringLiteral("Edit Book") : QStringLiteral("Create New Book"), this);
    title->setObjectName(QStringLiteral("title"));
    auto *cancel =
        core::ui::kindButton(core::ui::ButtonKind::Text, QStringLiteral("Cancel"), QStringLiteral("cancel"), this);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(cancel);
    column->addLayout(titleRow);
    column->addWidget(core::ui::divider(this));

    m_field =
        new core::ui::ErrorField(QStringLiteral("bookName"), QStringLiteral("Book Name"),
                                 QStringLiteral("Enter book name"), QStringLiteral("Please enter book name"), this);
    core::LineEditFilter::setMaxLength(m_field->edit(), kMaxName);
    m_field->setText(m_edit ? bookName : QString());
    column->addWidget(m_field);
    m_counter = new QLabel(this);
    m_counter->setObjectName(QStringLiteral("counter"));
    m_counter->setAlignment(Qt::AlignRight);
    core::ui::setTone(m_counter, core::ui::Tone::Hint);
    column->addWidget(m_counter);
    // Counts the text as typed, blanks included, so " Rent " shows "6 / 25". Blanks alone leave a
    // shown error standing; it goes once the text holds something else.
    const auto count = [this](const QString &t) {
        m_counter->setText(QString::number(t.size()) + QStringLiteral(" / 25"));
        if (!t.trimmed().isEmpty())
            m_field->setError(false);
    };
    // Run once by hand: the signal is connected only afterwards, so the prefilled name of an edit
    // would otherwise show no count.
    count(m_field->text());
    connect(m_field->edit(), &QLineEdit::textChanged, this, count);
    connect(m_field->edit(), &QLineEdit::returnPressed, m_field->edit(), [e = m_field->edit()] { e->clearFocus(); });
    // A tap on the dialog outside the field takes the focus from it.
    core::ui::tapTakesFocusAway(this);

    QPushButton *submit = core::ui::kindButton(
        core::ui::ButtonKind::Bar, m_edit ? QStringLiteral("Update Book") : QStringLiteral("Create New Book"),
        QStringLiteral("save"), this);
    submit->setIcon(core::ui::icon(QStringLiteral("person_add"), core::ui::colour(core::ui::Colour::OnDark)));
    core::ui::setFamily(submit, core::ui::Colour::Teal);
    submit->setFixedHeight(core::ui::buttonHeight(core::ui::ButtonKind::Bar));
    column->addWidget(submit);
    m_loader = core::ui::menuLoaderOver(this);

    connect(cancel, &QPushButton::clicked, this, [this] { core::Navigator::of(this)->close(this); });
    connect(submit, &QPushButton::clicked, this, &CreateBookDialog::save);
    core::bindIntents(this, "CreateBookDialog", [this] { save(); });
    // The focus is set on the next pass of the event loop, once the code that builds the dialog
    // has returned. With the edit as context, the call is dropped if the edit is destroyed first.
    QTimer::singleShot(0, m_field->edit(), [e = m_field->edit()] { e->setFocus(); });
}

void CreateBookDialog::save()
{
    // From here on each path has to give the gate back or hand it to post(); a path that did
    // neither would block later saves.
    if (!m_gate.tryEnter())
        return;
    const QString typed = m_field->text();
    const QString name = typed.trimmed();
    // An edit also refuses a name typed with a dot at its end: "Shop." shows the error there but
    // goes through when creating.
    if (name.isEmpty() || (m_edit && typed.endsWith(u'.'))) {
        m_field->setError(true);
        // Nothing was sent, so no end of a request will release the gate; without this line the
        // corrected name could not be saved.
        m_gate.release();
        return;
    }
    const core::Session session = core::Session::fromPreferences();
    // An edit identifies the book by its id and sends no privacy; a create sends the privacy and
    // has no id to send.
    if (m_edit)
        post<UpdateNewBookResponseModel>(
            UpdateNewBookRequestModel{session, name, m_bookMasterId, m_showOnHome}.getMapData());
    else
        post<AddNewBookMasterResponseModel>(
            AddNewBookMasterRequestModel{session, name, m_privacy, m_showOnHome}.getMapData());
}

// The template's body is visible in this source file only, which is enough because save() is what
// instantiates it, once for each reply model.
template <class M>
void CreateBookDialog::post(const core::FormMap &form)
{
    // An edit closes with `true`, a create with an empty QVariant, so whoever receives the result
    // can tell the two apart.
    core::sendSave<M>(this, form, m_gate, core::SaveLook::own(m_loader),
                      core::closing(this, m_backToRefresh, m_edit ? QVariant(true) : QVariant()));
}

void openCreateBookDialog(QWidget *opener, CreateBookDialog *dialog)
{
    core::ui::showSafeDialog(opener, dialog, dialog->editing());
}

} // namespace books
