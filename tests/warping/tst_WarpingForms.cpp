/*
 * Checks the forms sent for warping formulas and warping orders, including formulas with a blank
 * weight or a figure that is not finite. Ref structs rebuild the expected form, the formula pair
 * through refFormula and the order pair through refOrder, while formula, update and order make the
 * filled models. sameForms_data couples a model with its reference in one check per row, and
 * sameForms runs it. The formula reference calls calculate and toJson itself, so the rows
 * establish which result goes under which key, not whether the arithmetic is right.
 */
#include "warping/WarpingModels.h"
#include "support/FormCompare.h"

#include "core/text/NumberText.h"

#include <QtTest>

#include <cmath>

using namespace warping;
using K = core::SessionKey;

// Every warping formula and order form against the same form built field by field with the
// builder: the same keys, order, values, refusals and console print.
namespace {

// The item delete's form under the name the comparison reads.
struct DeleteWarpingFormulaItem : DeleteWarpingFormulaItemRequestModel
{
    // Only forwards: the form itself still comes from the model's getMap. The reference struct
    // derives from this adapter and declares a getMapData of its own in place of this one.
    core::FormMap getMapData() const { return getMap(); }
};

// A sent figure: the shortest text; one that is not finite is left empty, which refuses the form.
QString figure(double v)
{
    // The test fails for NaN and for both infinities, so toShortest is handed finite numbers only.
    return std::isfinite(v) ? core::NumberText::toShortest(v) : QString();
}

// Serves both formula forms. A null update means create; otherwise it points to the model being
// updated and supplies the formula id and the stored rows.
core::FormMap refFormula(const WarpingFormulaRequestFields &f, const UpdateWarpingRequestModel *update)
{
    // Works on a copy, since the model is const. The three texts are trimmed before calculate and
    // toJson see them, so " 50 " is sent as "50" and also enters the calculation and the JSON as
    // "50". The rows are left as they are.
    WarpingInputs in = f.inputs;
    in.weight = in.weight.trimmed();
    in.denier = in.denier.trimmed();
    in.real = in.real.trimmed();
    const WarpingResult r = calculate(in);
    // The field order is the expected one and is broken into statements only where create and
    // update differ. name and party go out empty in both forms, and so they use add; the figures
    // use required, so a single one that is not finite refuses the whole form.
    core::FormBuilder b{QString::fromLatin1(update ? "UpdateWarpingRequestModel" : "CreateWarpingFormulaRequestModel")};
    b.session(f.session, {K::DeviceType, K::DeviceId, K::AppVersion})
        .add(QStringLiteral("option"), QString::fromLatin1(update ? "updateWarpingFormula" : "createWarpingFormula"))
        .session(f.session, {K::UserId, K::SessionToken})
        .add(QStringLiteral("description"), f.description.trimmed())
        .add(QStringLiteral("name"), QString())
        .required(QStringLiteral("weight"), in.weight)
        .required(QStringLiteral("denier"), in.denier)
        .required(QStringLiteral("total"), figure(r.totalWeight))
        .required(QStringLiteral("total_balance"), figure(r.balanceWeight))
        .required(QStringLiteral("total_real"), in.real)
        .required(QStringLiteral("sort_goods"), figure(r.sortGoods))
        .required(QStringLiteral("total_hidden_one"), figure(r.firstHiddenValue))
        .required(QStringLiteral("total_hidden_two"), figure(r.secondHiddenValue))
        .required(QStringLiteral("total_denier"), figure(r.finalDenier))
        .add(QStringLiteral("party"), QString())
        .session(f.session, {K::CompanyId});
    // The id belongs between the company and the date, so the chain has to stop here. Create skips
    // the field altogether instead of sending it empty.
    if (update)
        b.required(QStringLiteral("warping_formula_id"), update->warpingFormulaId);
    // On update, serialNumberId goes out twice, under serial_number and under serial_number_id; on
    // create the first of these is present but empty. The JSON of an update is also given the
    // stored rows.
    b.required(QStringLiteral("warping_date"), f.warpingDate)
        .add(QStringLiteral("serial_number"), update ? f.serialNumberId : QString())
        .add(QStringLiteral("party_lot"), QString())
        .required(QStringLiteral("jsonWeftData"), update ? toJson(in, update->stored) : toJson(in))
        .add(QStringLiteral("yarn_quality_id"), f.yarnQualityId)
        .add(QStringLiteral("serial_number_id"), f.serialNumberId)
        .add(QStringLiteral("lot_number_id"), f.lotNumberId)
        .add(QStringLiteral("party_id"), f.partyId)
        .session(f.session, {K::UnitId})
        .add(QStringLiteral("warping_order_id"), f.warpingOrderId);
    return b.build();
}

// The session in the order of the list operations.
core::FormBuilder &listSession(core::FormBuilder &b, const core::Session &s)
{
    // Hands back the caller's own builder, so a caller can go on chaining or ignore the result and
    // keep using b.
    return b.session(s,
                     {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::UnitId, K::AppVersion});
}

// Serves both order forms. orderId is null for create; for edit it points to the id, which is read
// only during the call.
core::FormMap refOrder(const char *model, const char *option, const WarpingOrderFields &f, const QString *orderId)
{
    // The option is first and the seven session fields follow, so party_customer_id is ninth.
    // Measures, quantities and rates are trimmed, while ids, the center tar choice, order number
    // and date are sent as held. Every order text is required, so one of blanks alone trims to
    // nothing and refuses the form.
    core::FormBuilder b{QString::fromLatin1(model)};
    b.add(QStringLiteral("option"), QString::fromLatin1(option));
    listSession(b, f.session)
        .required(QStringLiteral("party_customer_id"), f.partyId)
        .required(QStringLiteral("quality_item_id"), f.itemId)
        .required(QStringLiteral("ends"), f.ends.trimmed())
        .required(QStringLiteral("panna_width"), f.pannaWidth.trimmed())
        .required(QStringLiteral("meter_production"), f.meter.trimmed())
        .required(QStringLiteral("pipe_qty"), f.pipeQty.trimmed())
        .required(QStringLiteral("pipe_meter_production"), f.pipeMeter.trimmed())
        .required(QStringLiteral("center_tar_required"), f.centerTarRequired)
        .required(QStringLiteral("rates"), f.rates.trimmed())
        .required(QStringLiteral("order_no"), f.orderNo);
    // On edit the id is the nineteenth field and pushes order_date to the twentieth; on create the
    // date itself is nineteenth.
    if (orderId)
        b.required(QStringLiteral("order_id"), *orderId);
    b.required(QStringLiteral("order_date"), f.orderDate);
    return b.build();
}

struct RefCreateWarpingFormulaRequestModel : CreateWarpingFormulaRequestModel
{
    core::FormMap getMapData() const { return refFormula(*this, nullptr); }
};

// Passes itself twice: as the fields shared with create, and as the update that switches
// refFormula to its other form.
struct RefUpdateWarpingRequestModel : UpdateWarpingRequestModel
{
    core::FormMap getMapData() const { return refFormula(*this, this); }
};

// The option is fourth here, behind the device pair and the version, as in the formula forms. The
// formula id comes eighth, between company and unit.
struct RefGetWarpingFormulaDetailsRequestModel : GetWarpingFormulaDetailsRequestModel
{
    core::FormMap getMapData() const
    {
        core::FormBuilder b{QStringLiteral("GetWarpingFormulaDetailsRequestModel")};
        b.session(session, {K::DeviceType, K::DeviceId, K::AppVersion})
            .add(QStringLiteral("option"), QStringLiteral("getWarpingFormulaDetails"))
            .session(session, {K::UserId, K::SessionToken, K::CompanyId})
            .required(QStringLiteral("warping_formula_id"), warpingFormulaId)
            .session(session, {K::UnitId});
        return b.build();
    }
};

// The builder gets the name of the model, not that of the adapter this struct derives from. The
// two ids stand seventh and eighth, formula before row, and company and unit come after them.
struct RefDeleteWarpingFormulaItemRequestModel : DeleteWarpingFormulaItem
{
    core::FormMap getMapData() const
    {
        core::FormBuilder b{QStringLiteral("DeleteWarpingFormulaItemRequestModel")};
        b.add(QStringLiteral("option"), QStringLiteral("deleteWarpingFormulaItem"))
            .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::AppVersion})
            .required(QStringLiteral("warping_formula_id"), warpingFormulaId)
            .required(QStringLiteral("warping_formulas_item_id"), rowId)
            .session(session, {K::CompanyId, K::UnitId});
        return b.build();
    }
};

// Nothing but the option and the seven session fields in the list order.
struct RefWarpingOrdersListingRequestModel : WarpingOrdersListingRequestModel
{
    core::FormMap getMapData() const
    {
        core::FormBuilder b{QStringLiteral("WarpingOrdersListingRequestModel")};
        b.add(QStringLiteral("option"), QStringLiteral("getWarpingOrderNos"));
        listSession(b, session);
        return b.build();
    }
};

// Spells its session keys out because the order is not that of listSession: the device pair comes
// before the user, and the version before the unit.
struct RefGetAllYarnStocksForDDRequestModel : GetAllYarnStocksForDDRequestModel
{
    core::FormMap getMapData() const
    {
        core::FormBuilder b{QStringLiteral("GetAllYarnStocksForDDRequestModel")};
        b.add(QStringLiteral("option"), QStringLiteral("getYarnStocksForDD"))
            .session(session,
                     {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::AppVersion, K::UnitId});
        return b.build();
    }
};

// The page follows the session block as ninth field and is required, so there is no fallback to a
// first page when it is empty.
struct RefGetWarpingOrdersRequestModel : GetWarpingOrdersRequestModel
{
    core::FormMap getMapData() const
    {
        core::FormBuilder b{QStringLiteral("GetWarpingOrdersRequestModel")};
        b.add(QStringLiteral("option"), QStringLiteral("getWarpingOrders"));
        listSession(b, session).required(QStringLiteral("page"), page, QStringLiteral("Page"));
        return b.build();
    }
};

// The key is orderId here, whereas the edit form sends its id as order_id. The two must not be
// unified.
struct RefDeleteWarpingOrdersRequestModel : DeleteWarpingOrdersRequestModel
{
    core::FormMap getMapData() const
    {
        core::FormBuilder b{QStringLiteral("DeleteWarpingOrdersRequestModel")};
        b.add(QStringLiteral("option"), QStringLiteral("deleteWarpingOrder"));
        listSession(b, session).required(QStringLiteral("orderId"), orderId);
        return b.build();
    }
};

// The session order matches listSession, but module_id has to stand between the unit and the
// version, so the helper cannot be used. Its value is a fixed text, not a field of the model.
struct RefGetLatestSeriesCodeRequestModel : GetLatestSeriesCodeRequestModel
{
    core::FormMap getMapData() const
    {
        core::FormBuilder b{QStringLiteral("GetLatestSeriesCodeRequestModel")};
        b.add(QStringLiteral("option"), QStringLiteral("getLatestSeriesCode"))
            .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::UnitId})
            .add(QStringLiteral("module_id"), QStringLiteral("53"))
            .session(session, {K::AppVersion});
        return b.build();
    }
};

struct RefCreateWarpingOrdersRequestModel : CreateWarpingOrdersRequestModel
{
    core::FormMap getMapData() const
    {
        return refOrder("CreateWarpingOrdersRequestModel", "createWarpingOrders", *this, nullptr);
    }
};

// Hands over the address of its own orderId, and a pointer that is not null is what makes refOrder
// add the id.
struct RefEditWarpingOrdersRequestModel : EditWarpingOrdersRequestModel
{
    core::FormMap getMapData() const
    {
        return refOrder("EditWarpingOrdersRequestModel", "editWarpingOrders", *this, &orderId);
    }
};

// Only the meter of the first row varies between tests: "1000" for the ordinary rows, an empty
// text for those named not finite. The padded weight, denier and real give the trimming something
// to remove.
WarpingInputs inputs(const QString &meter)
{
    WarpingInputs in;
    in.rows = {{QStringLiteral("1"), QStringLiteral("2400"), meter, QStringLiteral("Silk")},
               {QStringLiteral("2"), QStringLiteral("1200"), QStringLiteral("500"), QStringLiteral("Cotton")}};
    in.weight = QStringLiteral(" 50 ");
    in.denier = QStringLiteral(" 150 ");
    in.real = QStringLiteral(" 4 ");
    return in;
}

template <class Model>
Model formula(const core::Session &s, const WarpingInputs &in)
{
    Model m;
    // Assigning through the shared base lets one list serve create and update alike. Values are
    // matched by position, so a field inserted into WarpingFormulaRequestFields would shift those
    // behind it. What a model adds to the base is left for the caller to set.
    static_cast<WarpingFormulaRequestFields &>(m) = {s, " desc ", in, "2026-12-15", "yq", "sn", "lot", "pt", "wo"};
    return m;
}

UpdateWarpingRequestModel update(const core::Session &s, const WarpingInputs &in)
{
    UpdateWarpingRequestModel u = formula<UpdateWarpingRequestModel>(s, in);
    u.warpingFormulaId = QStringLiteral("31");
    // The first stored row shares "1", "2400" and "Silk" with the first input row, while the
    // second, with "9", "10" and "Wool", resembles neither input. toJson thus gets both a similar
    // and a foreign stored row.
    u.stored = {{"201", "1", "2400", "150", "900", "Silk", "1.5", "3.5"},
                {"202", "9", "10", "20", "30", "Wool", "1", "2"}};
    return u;
}

template <class Model>
Model order(const core::Session &s)
{
    Model m;
    // Filled by position like the formula, so the list must follow the declaration order of
    // WarpingOrderFields. The padded texts test trimming: " 2400 " has to arrive as "2400". An
    // edit still needs its orderId afterwards.
    static_cast<WarpingOrderFields &>(m) = {s,     "11",    "21", " 2400 ", " 48 ",   " 1000 ",
                                            " 3 ", " 500 ", "1",  " 12.5 ", "WO-111", "2026-12-15"};
    return m;
}

} // namespace

class tst_WarpingForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The using declaration is needed because the slot of the same name would otherwise hide the
    // template.
    void sameForms_data()
    {
        using testsupport::sameForms;
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        using C = CreateWarpingFormulaRequestModel;
        using U = UpdateWarpingRequestModel;
        // The direct texts of the create model, to be emptied in turn. An empty warpingDate
        // refuses the form, whereas an empty partyId or lotNumberId still goes out. Weight, denier
        // and real lie inside inputs and are not listed.
        const std::initializer_list<testsupport::OwnField<C>> createOwn{
            &C::description, &C::warpingDate, &C::yarnQualityId, &C::serialNumberId,
            &C::lotNumberId, &C::partyId,     &C::warpingOrderId};
        // Adds warpingFormulaId, which create does not have and which refuses the form when empty.
        const std::initializer_list<testsupport::OwnField<U>> updateOwn{
            &U::description, &U::warpingDate, &U::yarnQualityId,  &U::serialNumberId,
            &U::lotNumberId, &U::partyId,     &U::warpingOrderId, &U::warpingFormulaId};
        QTest::newRow("createWarpingFormula")
            << sameForms<RefCreateWarpingFormulaRequestModel>(formula<C>(s, inputs("1000")), createOwn);
        QTest::newRow("updateWarpingFormula")
            << sameForms<RefUpdateWarpingRequestModel>(update(s, inputs("1000")), updateOwn);
        WarpingInputs noWeight = inputs("1000");
        // Blanks instead of an empty text: the weight becomes empty only through trimming, and the
        // form is then refused. A model that tested for emptiness before trimming would give
        // itself away here.
        noWeight.weight = QStringLiteral("  ");
        QTest::newRow("createWarpingFormula without weight")
            << sameForms<RefCreateWarpingFormulaRequestModel>(formula<C>(s, noWeight));
        QTest::newRow("updateWarpingFormula without weight")
            << sameForms<RefUpdateWarpingRequestModel>(update(s, noWeight));
        QTest::newRow("createWarpingFormula not finite")
            << sameForms<RefCreateWarpingFormulaRequestModel>(formula<C>(s, inputs("")));
        QTest::newRow("updateWarpingFormula not finite")
            << sameForms<RefUpdateWarpingRequestModel>(update(s, inputs("")));
        using FD = GetWarpingFormulaDetailsRequestModel;
        QTest::newRow("getWarpingFormulaDetails")
            << sameForms<RefGetWarpingFormulaDetailsRequestModel>(FD{s, "31"}, {&FD::warpingFormulaId});
        DeleteWarpingFormulaItem del;
        del.session = s;
        del.warpingFormulaId = QStringLiteral("31");
        del.rowId = QStringLiteral("201");
        // Only the two ids are listed, and both are required, so emptying either one expects a
        // refusal.
        QTest::newRow("deleteWarpingFormulaItem") << sameForms<RefDeleteWarpingFormulaItemRequestModel>(
            del, {&DeleteWarpingFormulaItem::warpingFormulaId, &DeleteWarpingFormulaItem::rowId});
        QTest::newRow("getWarpingOrderNos")
            << sameForms<RefWarpingOrdersListingRequestModel>(WarpingOrdersListingRequestModel{s});
        QTest::newRow("getYarnStocksForDD")
            << sameForms<RefGetAllYarnStocksForDDRequestModel>(GetAllYarnStocksForDDRequestModel{s});
        using WO = GetWarpingOrdersRequestModel;
        QTest::newRow("getWarpingOrders") << sameForms<RefGetWarpingOrdersRequestModel>(WO{s, "2"}, {&WO::page});
        using DO = DeleteWarpingOrdersRequestModel;
        QTest::newRow("deleteWarpingOrder")
            << sameForms<RefDeleteWarpingOrdersRequestModel>(DO{s, "101"}, {&DO::orderId});
        QTest::newRow("getLatestSeriesCode")
            << sameForms<RefGetLatestSeriesCodeRequestModel>(GetLatestSeriesCodeRequestModel{s});
        using CO = CreateWarpingOrdersRequestModel;
        using EO = EditWarpingOrdersRequestModel;
        // All eleven texts are listed and all are required, so each emptied one expects a refusal,
        // orderNo and centerTarRequired included.
        QTest::newRow("createWarpingOrders") << sameForms<RefCreateWarpingOrdersRequestModel>(
            order<CO>(s),
            {&CO::partyId, &CO::itemId, &CO::ends, &CO::pannaWidth, &CO::meter, &CO::pipeQty, &CO::pipeMeter,
             &CO::centerTarRequired, &CO::rates, &CO::orderNo, &CO::orderDate});
        EO edit = order<EO>(s);
        // order fills the shared fields only; without this id the edit form would be refused
        // before anything else could be compared.
        edit.orderId = QStringLiteral("101");
        QTest::newRow("editWarpingOrders") << sameForms<RefEditWarpingOrdersRequestModel>(
            edit,
            {&EO::partyId, &EO::itemId, &EO::ends, &EO::pannaWidth, &EO::meter, &EO::pipeQty, &EO::pipeMeter,
             &EO::centerTarRequired, &EO::rates, &EO::orderNo, &EO::orderId, &EO::orderDate});
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // Runs the comparison for the current row; an empty result means no difference, and any
        // other text becomes the failure message.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_GUILESS_MAIN(tst_WarpingForms)
#include "tst_WarpingForms.moc"
