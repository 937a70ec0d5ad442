#pragma once

#include "books/BookModels.h"
#include "books/BookConfirmations.h"
#include "core/api/Permissions.h"

#include <QPointer>
#include <QWidget>

namespace core::ui {
class ConfirmationDialog;
} // namespace core::ui

namespace books {

// One entry of a book as the entries list loaded it: the entry card, who made and who last
// changed it, the edit form and the edit history; the menu deletes the entry, once per
// confirmation. A delete the service accepted closes the screen with true.
class CashEntryDetailActivity : public QWidget, public books::DeleteBookEntryDialogInterface
{
    Q_OBJECT
public:
    // Entry `index` of `rows` (its id is the row's), with the listing's rights.
    CashEntryDetailActivity(const QList<GetBookingDataArrData> &rows, int index, const QString &timeText,
                            const QString &bookMasterId, const core::Permissions &rights, QWidget *parent = nullptr);

    void deleteRecord(const QString &id) override;

private:
    void openDelete();
    void callDeleteBookEntry(const QString &bookId);

    QList<GetBookingDataArrData> m_rows;
    int m_index;
    QString m_timeText;
    QString m_bookMasterId;
    QPointer<core::ui::ConfirmationDialog> m_confirm;
};

} // namespace books
