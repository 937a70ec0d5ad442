#pragma once

#include "core/api/Constant.h"
#include "core/api/EditHistoryModels.h"
#include "core/api/Road.h"
#include "core/ui/pages/LoaderController.h"

#include <QWidget>
#include <functional>

class QFrame;

// The page of an entry's edit history that the book entries and the stock entries share.
namespace core::ui {

class PagedListView;

// What a change row shows for its field: the label and its "To: " and "From: " values.
struct HistoryChange
{
    QString label;
    QString to;
    QString from;
};
// Which entries a history is of: the stock entries know three fields more (quality, lot number,
// rates).
enum class HistoryFields { Book, Stock };

// The field table of the edit history; a field it does not know shows an empty label and the
// payment-mode names.
HistoryChange describeChange(const GetEditHistoryDateWiseArrData &change, HistoryFields fields = HistoryFields::Book);

// The card of an entry as created, `name`: tinted for an entry in or out, the entry type (bold
// when `boldType`) and the moment "dd MMM yyyy, h:mm AM" over the amount; its column takes the lines
// that follow.
QFrame *createdCardFrame(const QString &name, bool in, const QString &type, const QString &datetime,
                         const QString &amount, bool boldType);

// The page of an entry's edit history: "Edit History" over one list of "Showing N activities",
// the changes grouped by day, and the entry as it was created. Read only; a pull down loads it
// again without the loader. A history states how it loads and how its created entry looks.
class EditHistoryPage : public QWidget
{
    Q_OBJECT
public:
    EditHistoryPage(const QString &name, HistoryFields fields, QWidget *parent = nullptr);

protected:
    virtual void callGetEditHistory(bool showLoader) = 0;
    // Loads the history of reply model M (its rows, totalRecordCounts and arrInitialData), each
    // created entry drawn by `card(row, name)`; a pull loads it without the loader.
    template <class M, class Card>
    void sendHistory(const core::FormMap &form, bool showLoader, Card card)
    {
        core::Road<M> road;
        if (!showLoader)
            road.setLoading = core::ui::withoutLoader();
        road.onSuccess = [this, card](const M &m) {
            QList<std::function<QWidget *()>> created;
            int i = 0;
            for (const auto &row : m.arrInitialData)
                created.append([card, row, name = QStringLiteral("created_%1").arg(i++)] { return card(row, name); });
            showHistory(m.totalRecordCounts, m.rows, std::move(created));
        };
        core::send<M>(this, core::Constant::usersEndpoint(), form, road);
    }
    // Replaces what the list shows: the count line, the days, a "Created Entry" heading over
    // each created card (each built when it comes into view).
    void showHistory(const QString &totalRecordCounts, const QList<GetEditHistoryArrData> &groups,
                     QList<std::function<QWidget *()>> createdCards);

private:
    HistoryFields m_fields;
    QList<GetEditHistoryArrData> m_groups;
    core::ui::PagedListView *m_list;
};

} // namespace core::ui
