#pragma once

#include "core/prefs/ListingData.h"
#include "core/prefs/FilterJson.h"
#include "filters/FilterListPane.h"
#include "filters/FilterModels.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>

class QVBoxLayout;

namespace filters {

// The one filter screen of the book entries (kind ""), the yarn stock ("stock"), the beam stock
// ("beam") and the efficiency ("efficiency") lists: a column of filter types, the pane of the type
// chosen, and CLEAR ALL and APPLY. The panes store every choice at once; APPLY (or Enter) closes
// the screen with {"json": the filter JSON of the kind, "applied": true}, CLEAR ALL removes the
// stored choices and closes with {"json": "", "applied": false}, the back arrow closes with true.
//   core::ScreenRegistry::build(screens::FilterActivity, "Filter", screens::FilterArgs{bookMasterId, kind})
class FilterActivity : public QWidget
{
    Q_OBJECT
public:
    explicit FilterActivity(const FilterArgs &args, QWidget *parent = nullptr);

    const QString &kind() const { return m_kind; }
    const QString &bookMasterId() const { return m_bookMasterId; }

    // The types of the column in order ("1" Date ... "14" Machine) and the one shown.
    QStringList types() const;
    QString typeLabel(const QString &type) const;
    // What the column shows beside a type ("" for none).
    QString countText(const QString &type) const;
    const QString &selectedType() const { return m_type; }
    void selectType(const QString &type);
    QWidget *pane() const { return m_pane; }

    // The date, entry-type and shift choices, as the panes report them.
    const QString &dateId() const { return m_records.dateId; }
    const QString &startDate() const { return m_startDate; }
    const QString &endDate() const { return m_endDate; }
    const QString &entryTypeId() const { return m_records.entryTypeId; }
    const QString &shiftId() const { return m_records.shiftId; }
    void shareID(const QString &id, const QList<core::ListingData> &list, const QString &start, const QString &end);
    void shareEntryId(const QString &id, const QList<core::ListingData> &list);
    void shareShiftId(const QString &id, const QList<core::ListingData> &list);
    void getStockTypeLayout(int count);

    // The list choices, for the list panes.
    const QList<FilterRow> &rows(Source source) const;
    FilterChoice &choice(const QString &type);
    void setCount(const QString &type, int count);
    const QString &noDataText() const { return m_noDataText; }
    // A pane's search: reloads the source of `type` (with the text where the source takes one).
    void search(const QString &type, const QString &text);

    void jsonCombined();
    void clearAll();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void loadParties(const QString &searchText);
    void loadCategories(const QString &searchText);
    void loadPaymentModes(const QString &searchText);
    void loadLots();
    void loadBeamValues();
    void loadEfficiency();
    void loadIfEmpty(const QString &type);
    void setRows(Source source, const QList<FilterRow> &rows);
    // Sends `form` for the rows of `source`, read from the rows of reply M by their `id` and `name`;
    // `keepsMessage`: the reply's message is the empty list's text, and a refusal's is shown.
    template <class M, class Row>
    void fetch(Source source, const core::FormMap &form, QString Row::*id, QString Row::*name, bool keepsMessage);
    void refreshColumn();
    void closeWith(const QVariant &value);

    QString m_bookMasterId;
    QString m_kind;
    QString m_khata;
    QString m_type = QStringLiteral("1");
    core::filterJson::ChosenRecords m_records;
    QString m_startDate;
    QString m_endDate;
    int m_stockCount = 0;
    std::map<QString, FilterChoice> m_choices;
    std::map<Source, QList<FilterRow>> m_rows;
    QHash<int, quint64> m_serials;
    QString m_noDataText;
    bool m_closed = false;

    QVBoxLayout *m_column = nullptr;
    QWidget *m_paneHolder = nullptr;
    QPointer<QWidget> m_pane;
    QHash<QString, QWidget *> m_tiles;
};

} // namespace filters
