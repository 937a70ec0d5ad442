#pragma once

#include "books/BookModels.h"
#include "core/ui/pages/EditHistoryPage.h"

namespace books {

// The change rows of the history page as the book tests and screens name them.
using core::describeChange;
using core::HistoryChange;
using core::HistoryFields;

// The history of one book entry.
class ViewEditHistory : public core::EditHistoryPage
{
    Q_OBJECT
public:
    explicit ViewEditHistory(const QString &bookId, QWidget *parent = nullptr);

private:
    void callGetEditHistory(bool showLoader) override;

    QString m_bookId;
};

} // namespace books
