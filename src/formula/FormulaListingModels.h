#pragma once

#include "core/api/FormMap.h"
#include "core/api/ModulePermissionModels.h"
#include "core/api/ReplyRows.h"
#include "core/api/ResponseEnvelope.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include "screens/FormulaScreens.h"

// The operations of the formula listings: one table of the four listings (general machine,
// multiple yarn, warping, and the warping unit's own listing) and their forms and replies.
namespace formula {

enum class FormulaKind { General, Multiple, Warping, UnitWarping, Rapier };

// One text of a formula card: a label and its value, and how the two show.
struct CardText
{
    enum class Look {
        OneLine, // the label, then the value on the same line, cut with an ellipsis
        Scrolls, // the label, then the value on the same line, whole, scrolling sideways where it is long
        Wraps,   // the label, then the value, which wraps
        Title,   // the value alone in bold: the formula's name
        Heading, // the label centred above the value
    };
    QString label;
    QString value;
    Look look = Look::OneLine;
};

// Where the texts of a kind's cards stand, the same for every row of the kind: the card's lines,
// top to bottom, each one text across the card or two side by side, half each. A text's value is
// the row's value at the text's place, counted through the lines.
struct CardLayout
{
    struct Text
    {
        QString label;
        CardText::Look look = CardText::Look::OneLine;
    };
    QList<QList<Text>> lines;
    // The values of a row's texts, in the lines' order, read from the row as it came; a warping
    // row's order id and number follow them.
    QStringList (*values)(const QJsonObject &row) = nullptr;
    // How many texts the lines hold.
    qsizetype texts() const;
};

// A row of any formula listing: its id, the row as it came and its kind's card layout. A listing
// holds every row of its pages: a row shares the reply's own object (nothing is copied), and its
// card's texts are read from it only when the card is built.
struct FormulaRow
{
    QString id;
    const CardLayout *layout = nullptr; // lives as long as the program
    QJsonObject raw;

    // The values of the layout's texts, in its order; a warping row's order id and number follow
    // them (a row of the other kinds has none).
    QStringList values() const;
    // The value at `at`; empty past the last.
    QString value(qsizetype at) const;
    // The card's lines, top to bottom.
    QList<QList<CardText>> lines() const;
    // Warping rows: "warping_order_id" and "order_no"; empty for the other kinds.
    QString orderId() const;
    QString orderNo() const;
};

// The reply of a listing's page: its rows as they came (arrData), each checked (a malformed row
// fails the reply); the listing reads them once, for the kind it asked for.
struct FormulaListResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "FormulaListResponseModel";
    void fromMap(const QJsonObject &o);
};

// The reply of the PDF operations: the address of the PDF the service built.
struct GenerateGeneralMachinePdfResponseModel : core::ResponseEnvelope
{
    static constexpr const char *modelName = "GenerateGeneralMachinePdfResponseModel";
    QString pdfURL;
    void fromMap(const QJsonObject &o);
};

// getModulePermissions as the formula hub reads it: the permission rows of three modules, of
// which the hub obeys the view rights (core::ModulePermissionReply::applySearch).
inline constexpr char kModulePermissions[] = "GetModulePermissionResponseModel";
using GetModulePermissionResponseModel = core::GetModulePermissionResponseModel<kModulePermissions>;

FormulaRow formulaRow(FormulaKind kind, const QJsonObject &o);

core::FormMap listForm(FormulaKind kind, const core::Session &s, int page, const QString &searchText);
core::FormMap deleteForm(FormulaKind kind, const core::Session &s, const QString &id);

// The delete replies, each printed under its own name.
inline constexpr char kDeleteFormula[] = "DeleteFormulaResponseModel";
using DeleteFormulaResponseModel = core::NamedEnvelope<kDeleteFormula>;
inline constexpr char kDeleteMultipleFormula[] = "DeleteMultipleFormulaResponseModel";
using DeleteMultipleFormulaResponseModel = core::NamedEnvelope<kDeleteMultipleFormula>;
inline constexpr char kDeleteWarping[] = "DeleteWarpingResponseModel";
using DeleteWarpingResponseModel = core::NamedEnvelope<kDeleteWarping>;
core::FormMap pdfForm(FormulaKind kind, const core::Session &s, const QString &id);
core::FormMap modulePermissionForm(const core::Session &s, const QString &pushKey);

// What its screens are opened with: their contracts, declared in src/screens.
using screens::EditFormulaArgs;
using screens::MainListingArgs;
using screens::UnitWarpingFormulaListingArgs;

} // namespace formula
