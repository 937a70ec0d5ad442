/*
 * Loads the edit history of one book entry into the shared history page. The constructor picks the
 * book's set of fields and starts the first load; callGetEditHistory() posts the session and the
 * entry id, and passes createdCard() along as the builder of the card for the entry's initial
 * data.
 */
#include "books/ViewEditHistory.h"
#include "core/ui/theme/LookKinds.h"

#include "core/ui/pages/EntryLabels.h"
#include "core/ui/theme/Theme.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace books {

namespace {

QWidget *createdCard(const GetInitialDataArrData &r, const QString &name)
{
    QFrame *card = core::ui::createdCardFrame(name, r.entryTypeName == QLatin1String("Cash In"), r.entryTypeName,
                                              r.datetime, r.amount, true);
    // The frame has to come with a QVBoxLayout: for another layout the cast gives null, and the
    // next line uses it unchecked.
    auto *lines = qobject_cast<QVBoxLayout *>(card->layout());
    lines->addWidget(
        core::ui::entry::label(QStringLiteral("Unit: ") + r.unitName, name + QStringLiteral("Unit"), card));
    // Adds a line only when the entry has a value, with `name` plus the key as its label name: for
    // `name` "first" the category line is "firstCategory".
    const auto optional = [&](const char *caption, const QString &value, const char *key) {
        if (!value.isEmpty())
            lines->addWidget(
                core::ui::entry::label(QString::fromLatin1(caption) + value, name + QString::fromLatin1(key), card));
    };
    optional("Category: ", r.categoryName, "Category");
    optional("Tag: ", r.tagName, "Tag");
    optional("Payment Mode: ", r.paymentModeName, "PaymentMode");
    lines->addWidget(core::ui::entry::label(
        QStringLiteral("Created By: ") + r.createdByFirstName + u' ' + r.createdByLastName, name + QStringLiteral("By"),
        card, core::ui::entry::LabelLook{.tone = core::ui::Tone::Quiet}));
    return card;
}

} // namespace

ViewEditHistory::ViewEditHistory(const QString &bookId, QWidget *parent)
    : EditHistoryPage(QStringLiteral("ViewEditHistory"), HistoryFields::Book, parent)
    , m_bookId(bookId)
{
    // Inside a constructor a virtual call reaches this class's own version, and `m_bookId` is
    // already set by the initialiser list.
    callGetEditHistory(true);
}

void ViewEditHistory::callGetEditHistory(bool showLoader)
{
    sendHistory<GetEditHistoryResponseModel>(
        EditHistoryRequestModel{core::Session::fromPreferences(), m_bookId}.getMapData(), showLoader, &createdCard);
}

} // namespace books
