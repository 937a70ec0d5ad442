#pragma once

#include "jobCards/JobCardConfirmations.h"
#include "jobCards/JobCardModels.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QGridLayout;
class QPushButton;

namespace core::ui {
class ConfirmationDialog;
} // namespace core::ui

namespace jobCards {

// The feeder table's columns: their headings, their share of the width and the text of a row
// each shows.
struct DetailsKind
{
    const char *screen;
    struct Column
    {
        QString heading;
        int stretch;
        QString GetJobCardDetailsArrFeederData::*value;
    };
    QList<Column> columns;

    static const DetailsKind &itemWise();
    static const DetailsKind &standalone();
};

// "Job Card Details": one job card as the service holds it, read-only, with Cancel (after its
// confirmation; one cancel in flight), Start (a card not started) and End (a started card
// without a taka number, once the details have come). A cancel, start or end the service
// recorded closes the screen with true.
class JobCardDetails : public QWidget, public jobCards::CancelDialogInterface
{
    Q_OBJECT
public:
    // `card`: the listing's row of the job card (its id, start and status are read).
    JobCardDetails(const DetailsKind &kind, const GetJobCardListingArrData &card, QWidget *parent = nullptr);

    void cancelRecord() override;

    // Which of Cancel, Start and End the card offers: the listing's status and start, the
    // reply's taka number and whether the reply has come.
    struct Buttons
    {
        bool cancel, start, end;
        bool operator==(const Buttons &) const = default;
    };
    static Buttons buttonRule(const QString &jobStatusName, const QString &startDateTime, const QString &takaNo,
                              bool loaded);

private:
    void callGetJobCardDetails();
    void apply(const GetJobCardDetailsResponseModel &m);
    void updateButtons();
    void openDates(bool end);

    const DetailsKind &m_kind;
    QString m_jobCardId;
    QString m_startDateTime;
    QString m_jobStatusName;
    QString m_takaNo;
    bool m_loaded = false;
    QPushButton *m_cancel;
    QPushButton *m_start;
    QPushButton *m_end;
    QWidget *m_takaBox;
    QWidget *m_startBox;
    QWidget *m_endBox;
    QWidget *m_table;
    QGridLayout *m_grid;
    QPointer<core::ui::ConfirmationDialog> m_cancelDialog;
};

class JobCardMakingForDetails : public JobCardDetails
{
    Q_OBJECT
public:
    explicit JobCardMakingForDetails(const GetJobCardListingArrData &card, QWidget *parent = nullptr)
        : JobCardDetails(DetailsKind::itemWise(), card, parent)
    {}
};

class JobCardMakingForDetailsStandalone : public JobCardDetails
{
    Q_OBJECT
public:
    explicit JobCardMakingForDetailsStandalone(const GetJobCardListingArrData &card, QWidget *parent = nullptr)
        : JobCardDetails(DetailsKind::standalone(), card, parent)
    {}
};

} // namespace jobCards
