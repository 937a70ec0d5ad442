#pragma once

#include "reports/GenerateReportActivity.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QVBoxLayout;

namespace core::ui {
class PagedListView;
class SearchField;
} // namespace core::ui

// The dialogs and pop-ups of the report screen. Each works on the screen's own lists and hands
// every choice back at once; the close cross keeps what was handed back, "CLEAR ALL" hands back
// an empty choice and closes.
namespace reports {

// The multi-select dialog of one filter source (parties, categories, payment modes, qualities,
// lots, serial numbers, warp/other, items, machines, beam-load items and machines): a title, a
// search field, the rows with their check boxes and "CLEAR ALL". A row whose id is "0" or whose
// name is "all" stands for every row. What is handed back is exactly the rows shown ticked.
//
// Object names: "reportFilterDialog", "title", "dialogClose", "dialogSearch", "row_<i>",
// "noData", "clearAll".
class ReportFilterDialog : public QWidget
{
    Q_OBJECT
public:
    ReportFilterDialog(GenerateReportActivity *screen, Source source, QWidget *parent = nullptr);
    static ReportFilterDialog *open(GenerateReportActivity *screen, Source source);

    QString title() const;
    // The rows shown (the search narrows the copy taken at opening).
    const QList<ChoiceRow> &shown() const { return m_shown; }
    void setSearchText(const QString &text);
    void tap(const ChoiceRow &row);
    void clearAll();

    // The selection rules, over `rows`, as pure functions.
    static bool isAllRow(const ChoiceRow &row);
    static void toggle(QStringList &ticks, const QList<ChoiceRow> &rows, const ChoiceRow &row, bool exclusiveAll);

private:
    void handBack();
    void refill();

    QPointer<GenerateReportActivity> m_screen;
    Source m_source;
    QList<ChoiceRow> m_original;
    QList<ChoiceRow> m_shown;
    core::ui::SearchField *m_search = nullptr;
    core::ui::PagedListView *m_list = nullptr;
};

// One option of a single-choice pop-up.
struct PopupOption
{
    QString id;
    QString name;
};

// The single-choice pop-ups: "Select Duration Filter", "Select Entry Type", "Select Shift Type"
// and the stock-type chooser. Object names: "choicePopup", "option_<id>", "clearAll",
// "dialogClose", and the chooser's "chooseLabel".
class ChoicePopup : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Duration, EntryType, ShiftType, StockType };
    ChoicePopup(GenerateReportActivity *screen, Kind kind, const QString &current, QWidget *parent = nullptr);

    static QList<PopupOption> options(Kind kind, const QString &reportKind);
    const QString &current() const { return m_current; }
    void choose(const QString &id);
    void clearAll();

private:
    void refill();
    void refillStockTypes();
    void handBack(const QString &id, const QString &start, const QString &end);

    QPointer<GenerateReportActivity> m_screen;
    Kind m_kind;
    QString m_current;
    QString m_pickedDay; // "dd-MM-yyyy"
    QDate m_rangeStart, m_rangeEnd;
    QVBoxLayout *m_list = nullptr;
};

// Opens the pop-up of the tile `label` ("Duration", "Entry Type", "Shift Type",
// "Choose\nStock/BP/BR/BL").
void openPopup(GenerateReportActivity *screen, const QString &label);

} // namespace reports
