#pragma once

#include "books/BookModels.h"

#include <QWidget>

class QVBoxLayout;

namespace core {
class PagedListView;
}

namespace books {

// What a change row shows for its field: the label and its "To: " and "From: " values.
struct HistoryChange
{
    QString label;
    QString to;
    QString from;
};
// The field table of the edit history; a field it does not know shows an empty label and the
// payment-mode names.
HistoryChange describeChange(const GetEditHistoryDateWiseArrData &change);

// The history of one book entry: the changes grouped by day and the entry as it was created,
// under "Showing N activities". Read only; a pull down loads it again.
class ViewEditHistory : public QWidget
{
    Q_OBJECT
public:
    explicit ViewEditHistory(const QString &bookId, QWidget *parent = nullptr);
    Q_INVOKABLE void refresh() {}

private:
    void callGetEditHistory(bool showLoader);
    void show(const GetEditHistoryResponseModel &m);

    QString m_bookId;
    core::PagedListView *m_list;
};

} // namespace books
