#pragma once

#include "books/BookModels.h"
#include "core/ui/pages/EditHistoryPage.h"

namespace books {

// The change rows of the history page as the book tests and screens name them.
using core::ui::describeChange;
using core::ui::HistoryChange;
using core::ui::HistoryFields;

// The history of one book entry.
class ViewEditHistory : public core::ui::EditHistoryPage
{
    Q_OBJECT
public:
    explicit ViewEditHistory(const QString &bookId, QWidget *parent = nullptr);

private:
    void callGetEditHistory(bool showLoader) override;

    QString m_bookId;
};

} // namespace books
