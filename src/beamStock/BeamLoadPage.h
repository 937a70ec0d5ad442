#pragma once

#include "beamStock/BeamStockModels.h"
#include "core/ui/lists/Listing.h"

#include <QWidget>
#include <memory>

namespace beamStock {

// One page of the beam load screen: "Under Production" (BeamLoadInProgressPage, bhidanFlag "0")
// or "Bhiran" (BeamLoadListing, bhidanFlag "1"). The beam loads ten a page as cards; with the
// view right of the last permission row the list, when viewing is denied the stored permission
// message, before any right came neither. A tapped card opens its details; when they close
// with true, and on a pull to refresh, the list starts again from page 0 and replaces the rows.
class BeamLoadPage : public QWidget
{
    Q_OBJECT
public:
    explicit BeamLoadPage(const QString &bhidanFlag, QWidget *parent = nullptr);

    using Listing = core::ui::Listing<GetBeamLoadArrData>;
    const QList<GetBeamLoadArrData> &rows() const { return m_listing->rows(); }
    // The text after "Bhiran Date : " of a row.
    static QString bhiranDate(const GetBeamLoadArrData &row);
    void openDetails(int index);

private:
    void callGetBeamLoadApi(const Listing::Request &request);
    QWidget *card(const GetBeamLoadArrData &row, int index);

    QString m_bhidanFlag;
    std::unique_ptr<Listing> m_listing;
};

BeamLoadPage *BeamLoadInProgressPage();
BeamLoadPage *BeamLoadListing();

} // namespace beamStock
