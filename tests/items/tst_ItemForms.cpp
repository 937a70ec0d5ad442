/*
 * Keeps a second, hand-written definition of each request form and checks the production models
 * against it. A Ref type derives from a model, so it has the same fields, and supplies its own
 * getMapData() that writes the keys in the expected order. The short forms go through optionForm()
 * or direct builder chains, while the long save and edit forms are driven by the saveKeys and
 * editKeys tables through buildItemForm(). sameForms_data() pairs each filled model with its Ref
 * type and a list of the model's own fields, and sameForms() runs the resulting check. A change to
 * a model's keys or their order therefore has to be made here as well.
 */
#include "items/ItemModels.h"
#include "items/ListModels.h"
#include "support/FormCompare.h"

#include "core/api/FormKeys.h"
#include "core/api/Logger.h"

#include <QtTest>

using namespace items;
using core::FormBuilder;
using core::FormMap;
using K = core::SessionKey;
using namespace core::formKeys;

// Every item, machine and shortage form against the same form built field by field with the
// builder: the same keys, order, values, refusals and console print.
namespace {

// Shared by the item name, machine and shortage listings, which send the search text under the
// same key.
const QString kSearchText = QStringLiteral("searchText");

// One form entry that optionForm() writes between the session keys and the unit id.
struct Field
{
    QString key;
    QString value;
    // Left out of an initializer, this makes the field optional, so {kSearchText, searchText} is
    // sent even when the text is empty.
    bool required = false;
};

// Lays out the common form shape: option, the given session keys in the given order, the fields in
// list order, then the unit id. Callers pass the session order because it differs between forms;
// for example, the machine listing puts AppVersion after CompanyId while the deletes put it
// before. The elements behind the initializer lists live only until the caller's full expression
// ends, so they are used up here and not kept.
FormMap optionForm(const QString &modelName, const QString &option, const ItemSession &session,
                   std::initializer_list<K> sessionKeys, std::initializer_list<Field> fields)
{
    FormBuilder form(modelName);
    form.add(QStringLiteral("option"), option).session(session, sessionKeys);
    for (const Field &f : fields) {
        // A required field that is empty turns the form into a refusal naming its key, whereas an
        // added one goes out with an empty value.
        if (f.required)
            form.required(f.key, f.value);
        else
            form.add(f.key, f.value);
    }
    // UnitId is appended here, so callers must leave it out of sessionKeys or it would be written
    // twice.
    return form.session(session, {K::UnitId}).build();
}

// The delete forms built here differ in their model name, id key and id alone. The id is required,
// so a delete without one is refused instead of being sent.
FormMap deleteForm(const QString &modelName, const QString &option, const ItemSession &session, const QString &idKey,
                   const QString &id)
{
    return optionForm(modelName, option, session,
                      {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId},
                      {{idKey, id, true}});
}

// One row of a key table, read in one of three ways by buildItemForm(). A null name means a
// session key, a name with a null value means the option text, and a name with a member pointer
// means that field of the saved values.
struct Key
{
    const char *name;
    // A pointer to member rather than a value, so one constant table serves whichever
    // ItemSaveValues object is being built.
    QString ItemSaveValues::*value;
    bool required;
    // Read only when name is null; in named rows the default is a filler without effect.
    K sessionKey = K::DeviceType;
};

// Makes a session row for the tables. The null name is what marks it, and the required flag is not
// looked at for such rows.
constexpr Key session(K k)
{
    return {nullptr, nullptr, true, k};
}

using V = ItemSaveValues;

// Row order is the order of the keys in the save form, so moving a row changes the expected
// result. There is no itemId row, because a new item has no id to send. The optional rows are
// still written when their values are empty.
const Key saveKeys[] = {
    {"option", nullptr, true},
    session(K::UserId),
    session(K::DeviceType),
    session(K::DeviceId),
    session(K::SessionToken),
    {"item_name", &V::itemName, true},
    session(K::CompanyId),
    session(K::AppVersion),
    {"module_id", &V::moduleId, true},
    {"yarn_id", &V::yarnId, false},
    {"ends", &V::ends, false},
    {"denier", &V::denier, false},
    {"shortage", &V::shortage, false},
    {"rate", &V::rate, false},
    {"dcv", &V::dcv, false},
    {"weight", &V::weight, false},
    {"job_charges", &V::jobCharges, false},
    {"final_dcv", &V::finalDcv, false},
    {"item_belongs_to", &V::itemBelongsTo, false},
    {"item_prefix", &V::itemPrefix, false},
    {"jsonData", &V::jsonData, false},
    {"warping_charges", &V::warpingCharges, false},
    {"cut", &V::cut, false},
    session(K::UnitId),
    {"actual_denier", &V::actualDenier, false},
    {"shade_id", &V::shadeId, false},
    {"colour_id", &V::colourId, false},
};

// The edit form carries the save form's keys plus a required itemId, but in another order: the
// session keys come before the option, and jsonData and item_belongs_to follow itemId directly.
// That is why it has its own table instead of reusing saveKeys with one row added.
const Key editKeys[] = {
    session(K::DeviceType),
    session(K::DeviceId),
    session(K::SessionToken),
    session(K::UserId),
    {"option", nullptr, true},
    session(K::CompanyId),
    {"item_name", &V::itemName, true},
    session(K::AppVersion),
    {"module_id", &V::moduleId, true},
    {"itemId", &V::itemId, true},
    {"jsonData", &V::jsonData, false},
    {"item_belongs_to", &V::itemBelongsTo, false},
    {"yarn_id", &V::yarnId, false},
    {"ends", &V::ends, false},
    {"denier", &V::denier, false},
    {"shortage", &V::shortage, false},
    {"rate", &V::rate, false},
    {"dcv", &V::dcv, false},
    {"weight", &V::weight, false},
    {"job_charges", &V::jobCharges, false},
    {"final_dcv", &V::finalDcv, false},
    {"warping_charges", &V::warpingCharges, false},
    {"item_prefix", &V::itemPrefix, false},
    {"cut", &V::cut, false},
    session(K::UnitId),
    {"actual_denier", &V::actualDenier, false},
    {"shade_id", &V::shadeId, false},
    {"colour_id", &V::colourId, false},
};

// Walks a key table and writes one form entry per row. Taking the array by reference lets the
// compiler deduce N, so tables of different lengths work without a separate count that could go
// stale.
template <std::size_t N>
FormMap buildItemForm(const ItemSaveValues &v, const QString &option, const Key (&keys)[N], const QString &modelName)
{
    // Checked before any key is written, so a figure that is not finite wins over an empty
    // required field. With nonFiniteKey set to "weight" the result is the refusal "weight is not a
    // number". The builder is not involved on this path, so the message has to be printed here for
    // the console output to match.
    if (!v.nonFiniteKey.isEmpty()) {
        const QString refusal = v.nonFiniteKey + QStringLiteral(" is not a number");
        core::Log::print(refusal);
        return FormMap::refused(refusal);
    }
    FormBuilder form(modelName);
    for (const Key &k : keys) {
        // Session rows go in one at a time, which lets them sit between ordinary fields exactly
        // where the table places them.
        if (!k.name) {
            form.session(v.session, {k.sessionKey});
            continue;
        }
        const QLatin1String name(k.name);
        // A named row without a member pointer is the option row. The option is passed in
        // separately because the save and edit models each bring their own.
        const QString value = k.value ? v.*(k.value) : option;
        if (k.required)
            form.required(name, value);
        else
            form.add(name, value);
    }
    return form.build();
}

// Deriving from the model gives the reference the same fields and option, so both forms start from
// identical input and only the building differs. The other Ref types below follow the same
// pattern.
struct RefGetItemDetailsRequestModel : GetItemDetailsRequestModel
{
    FormMap getMapData() const
    {
        // Written out instead of using optionForm() because the option is required here, so
        // clearing it must give a refusal, while optionForm() would send it empty.
        return FormBuilder(QStringLiteral("GetItemDetailsRequestModel"))
            .required(QStringLiteral("option"), option)
            .session(session, {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId})
            .required(QStringLiteral("itemId"), itemId)
            .session(session, {K::UnitId})
            .build();
    }
};

struct RefSaveItemRequestModel : SaveItemRequestModel
{
    FormMap getMapData() const
    {
        // The model is passed as its ItemSaveValues base, which holds the fields the table's
        // member pointers refer to as well as the session and nonFiniteKey.
        return buildItemForm(*this, option, saveKeys, QStringLiteral("SaveItemRequestModel"));
    }
};

struct RefEditItemNameRequestModel : EditItemNameRequestModel
{
    FormMap getMapData() const
    {
        return buildItemForm(*this, option, editKeys, QStringLiteral("EditItemNameRequestModel"));
    }
};

struct RefDeleteItemWeftDataRequestModel : DeleteItemWeftDataRequestModel
{
    FormMap getMapData() const
    {
        // Both ids are required, and the weft row id comes first, so it is also the first of the
        // two to be checked.
        return optionForm(
            QStringLiteral("DeleteItemWeftDataRequestModel"), option, session,
            {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::AppVersion, K::CompanyId},
            {{QStringLiteral("item_weft_data_id"), itemWeftDataId, true}, {QStringLiteral("itemId"), itemId, true}});
    }
};

struct RefGetItemNamesListingRequestModel : GetItemNamesListingRequestModel
{
    FormMap getMapData() const
    {
        // Neither filter is required, so an unfiltered listing still sends both keys with empty
        // values. AppVersion is not part of this form.
        return optionForm(QStringLiteral("GetItemNamesListingRequestModel"), option, session,
                          {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId},
                          {{kSearchText, searchText}, {QStringLiteral("item_belongs_to"), itemBelongsTo}});
    }
};

struct RefDeleteItemNameRequestModel : DeleteItemNameRequestModel
{
    FormMap getMapData() const
    {
        return deleteForm(QStringLiteral("DeleteItemNameRequestModel"), option, session, QStringLiteral("itemId"),
                          itemId);
    }
};

struct RefGetMachineListingRequestModel : GetMachineListingRequestModel
{
    FormMap getMapData() const
    {
        return optionForm(QStringLiteral("GetMachineListingRequestModel"), option, session,
                          {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId, K::AppVersion},
                          {{kSearchText, searchText}});
    }
};

struct RefDeleteMachineRequestModel : DeleteMachineRequestModel
{
    FormMap getMapData() const
    {
        return deleteForm(QStringLiteral("DeleteMachineRequestModel"), option, session, QStringLiteral("machine_id"),
                          machineId);
    }
};

struct RefGetMachineMeterProdDataRequestModel : GetMachineMeterProdDataRequestModel
{
    FormMap getMapData() const
    {
        // Starts with UserId, unlike the two machine forms above, which start their session part
        // with DeviceType.
        return optionForm(QStringLiteral("GetMachineMeterProdDataRequestModel"), option, session,
                          {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken, K::CompanyId, K::AppVersion},
                          {{QStringLiteral("machine_id"), machineId, true}});
    }
};

struct RefSaveMachineRequestModel : SaveMachineRequestModel
{
    FormMap getMapData() const
    {
        // The name sits between two groups of session keys, a layout optionForm() cannot produce
        // because it writes the fields after the session keys it is given.
        return FormBuilder(QStringLiteral("SaveMachineRequestModel"))
            .add(kOption, option)
            .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
            .required(QStringLiteral("name"), name)
            .session(session, {K::CompanyId, K::AppVersion, K::UnitId})
            .build();
    }
};

struct RefEditMachineRequestModel : EditMachineRequestModel
{
    FormMap getMapData() const
    {
        // The id key is "machineId" here but "machine_id" in the delete and production forms; the
        // spellings are separate keys and must not be unified on one side alone.
        return FormBuilder(QStringLiteral("EditMachineRequestModel"))
            .session(session, {K::DeviceType, K::DeviceId, K::SessionToken, K::UserId})
            .add(kOption, option)
            .session(session, {K::CompanyId})
            .required(QStringLiteral("name"), name)
            .session(session, {K::AppVersion})
            .required(QStringLiteral("machineId"), machineId)
            .session(session, {K::UnitId})
            .build();
    }
};

struct RefGetShortageRequestModel : GetShortageRequestModel
{
    FormMap getMapData() const
    {
        return optionForm(QStringLiteral("GetShortageRequestModel"), option, session,
                          {K::DeviceType, K::DeviceId, K::UserId, K::SessionToken, K::CompanyId},
                          {{kSearchText, searchText}});
    }
};

struct RefDeleteShortageRequestModel : DeleteShortageRequestModel
{
    FormMap getMapData() const
    {
        return deleteForm(QStringLiteral("DeleteShortageRequestModel"), option, session, QStringLiteral("shortageId"),
                          shortageId);
    }
};

struct RefAddShortageRequestModel : AddShortageRequestModel
{
    FormMap getMapData() const
    {
        // The option follows the first four session keys here, whereas the edit form below opens
        // with it.
        return FormBuilder(QStringLiteral("AddShortageRequestModel"))
            .session(session, {K::DeviceType, K::DeviceId, K::SessionToken, K::UserId})
            .add(kOption, option)
            .session(session, {K::CompanyId})
            .required(QStringLiteral("name"), name)
            .session(session, {K::AppVersion, K::UnitId})
            .build();
    }
};

struct RefEditShortageRequestModel : EditShortageRequestModel
{
    FormMap getMapData() const
    {
        // CompanyId comes after AppVersion and after the name, the reverse of the add form, so the
        // two chains cannot be merged.
        return FormBuilder(QStringLiteral("EditShortageRequestModel"))
            .add(kOption, option)
            .session(session, {K::UserId, K::DeviceType, K::DeviceId, K::SessionToken})
            .required(QStringLiteral("name"), name)
            .session(session, {K::AppVersion, K::CompanyId})
            .required(QStringLiteral("shortageId"), shortageId)
            .session(session, {K::UnitId})
            .build();
    }
};

// Every value of a save distinct and filled.
ItemSaveValues saveValues(const core::Session &s)
{
    ItemSaveValues v;
    v.session = s;
    int n = 0;
    // Numbers the fields in list order, so moduleId becomes "v1", itemId "v2" and colourId "v20".
    // Because no two are alike, a form that reads the wrong field shows up as a difference. A new
    // field in ItemSaveValues has to be added to this list, or it stays at its default here.
    for (QString V::*m : {&V::moduleId,       &V::itemId,   &V::itemName,      &V::yarnId,     &V::ends,
                          &V::denier,         &V::shortage, &V::rate,          &V::dcv,        &V::weight,
                          &V::jobCharges,     &V::finalDcv, &V::itemBelongsTo, &V::itemPrefix, &V::jsonData,
                          &V::warpingCharges, &V::cut,      &V::actualDenier,  &V::shadeId,    &V::colourId})
        v.*m = QStringLiteral("v%1").arg(++n);
    return v;
}

// Makes a save or edit model from one set of values, so both forms are tested with the same data.
template <class Model>
Model saving(const ItemSaveValues &v, const QString &nonFiniteKey = {})
{
    Model m;
    // Assigns just the base part, which leaves the model's own option as its default constructor
    // set it.
    static_cast<ItemSaveValues &>(m) = v;
    // Must follow the assignment above, which overwrites nonFiniteKey with the one in v.
    m.nonFiniteKey = nonFiniteKey;
    return m;
}

} // namespace

// Data-driven test with one row per form, plus a refusal row each for saving and editing an item.
class tst_ItemForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameForms_data()
    {
        using testsupport::sameForms;
        // The column holds a callable check instead of plain values, because each row works on a
        // different pair of model types and the test body can then treat them alike.
        QTest::addColumn<testsupport::FormCheck>("check");
        const core::Session s = testsupport::distinctSession();
        const ItemSaveValues v = saveValues(s);
        // Lists the fields belonging to the model itself, as opposed to its session. Fields of the
        // ItemSaveValues base and the model's option can share one list because each pointer
        // converts to the OwnField type. itemId is listed although the save form does not send it.
        const std::initializer_list<testsupport::OwnField<SaveItemRequestModel>> saveOwn{
            &V::moduleId,       &V::itemId,     &V::itemName,
            &V::yarnId,         &V::ends,       &V::denier,
            &V::shortage,       &V::rate,       &V::dcv,
            &V::weight,         &V::jobCharges, &V::finalDcv,
            &V::itemBelongsTo,  &V::itemPrefix, &V::jsonData,
            &V::warpingCharges, &V::cut,        &V::actualDenier,
            &V::shadeId,        &V::colourId,   &SaveItemRequestModel::option};
        // The same fields with the edit model's option; a separate list is needed because OwnField
        // is tied to the model type.
        const std::initializer_list<testsupport::OwnField<EditItemNameRequestModel>> editOwn{
            &V::moduleId,       &V::itemId,     &V::itemName,
            &V::yarnId,         &V::ends,       &V::denier,
            &V::shortage,       &V::rate,       &V::dcv,
            &V::weight,         &V::jobCharges, &V::finalDcv,
            &V::itemBelongsTo,  &V::itemPrefix, &V::jsonData,
            &V::warpingCharges, &V::cut,        &V::actualDenier,
            &V::shadeId,        &V::colourId,   &EditItemNameRequestModel::option};

        // The braces fill the model by position, session first and then its own values, while
        // option is not given and keeps its default. With several string values, as in the weft
        // row below, swapping two would still compile.
        QTest::newRow("getItemDetails") << sameForms<RefGetItemDetailsRequestModel>(
            GetItemDetailsRequestModel{s, "it"},
            {&GetItemDetailsRequestModel::itemId, &GetItemDetailsRequestModel::option});
        QTest::newRow("saveItem") << sameForms<RefSaveItemRequestModel>(saving<SaveItemRequestModel>(v), saveOwn);
        // Every field is filled here, so a refusal can come only from the named key. This covers
        // the early return in buildItemForm().
        QTest::newRow("saveItem not a number")
            << sameForms<RefSaveItemRequestModel>(saving<SaveItemRequestModel>(v, "weight"), saveOwn);
        QTest::newRow("editItem") << sameForms<RefEditItemNameRequestModel>(saving<EditItemNameRequestModel>(v),
                                                                            editOwn);
        // Uses another key than the save row, so a message with a fixed key name would not pass
        // both.
        QTest::newRow("editItem not a number")
            << sameForms<RefEditItemNameRequestModel>(saving<EditItemNameRequestModel>(v, "dcv"), editOwn);
        QTest::newRow("deleteItemWeftData") << sameForms<RefDeleteItemWeftDataRequestModel>(
            DeleteItemWeftDataRequestModel{s, "wd", "it"},
            {&DeleteItemWeftDataRequestModel::itemWeftDataId, &DeleteItemWeftDataRequestModel::itemId,
             &DeleteItemWeftDataRequestModel::option});

        QTest::newRow("getItemNames") << sameForms<RefGetItemNamesListingRequestModel>(
            GetItemNamesListingRequestModel{s, "srch", "2"},
            {&GetItemNamesListingRequestModel::searchText, &GetItemNamesListingRequestModel::itemBelongsTo,
             &GetItemNamesListingRequestModel::option});
        QTest::newRow("deleteItem") << sameForms<RefDeleteItemNameRequestModel>(
            DeleteItemNameRequestModel{s, "it"},
            {&DeleteItemNameRequestModel::itemId, &DeleteItemNameRequestModel::option});
        QTest::newRow("getMachines") << sameForms<RefGetMachineListingRequestModel>(
            GetMachineListingRequestModel{s, "srch"},
            {&GetMachineListingRequestModel::searchText, &GetMachineListingRequestModel::option});
        QTest::newRow("deleteMachine") << sameForms<RefDeleteMachineRequestModel>(
            DeleteMachineRequestModel{s, "mc"},
            {&DeleteMachineRequestModel::machineId, &DeleteMachineRequestModel::option});
        QTest::newRow("getMachineMeterProductionData") << sameForms<RefGetMachineMeterProdDataRequestModel>(
            GetMachineMeterProdDataRequestModel{s, "mc"},
            {&GetMachineMeterProdDataRequestModel::machineId, &GetMachineMeterProdDataRequestModel::option});
        QTest::newRow("saveMachine") << sameForms<RefSaveMachineRequestModel>(
            SaveMachineRequestModel{s, "nm"}, {&SaveMachineRequestModel::name, &SaveMachineRequestModel::option});
        QTest::newRow("editMachine") << sameForms<RefEditMachineRequestModel>(
            EditMachineRequestModel{s, "nm", "mc"},
            {&EditMachineRequestModel::name, &EditMachineRequestModel::machineId, &EditMachineRequestModel::option});
        QTest::newRow("getShortage") << sameForms<RefGetShortageRequestModel>(
            GetShortageRequestModel{s, "srch"},
            {&GetShortageRequestModel::searchText, &GetShortageRequestModel::option});
        QTest::newRow("deleteShortage") << sameForms<RefDeleteShortageRequestModel>(
            DeleteShortageRequestModel{s, "sh"},
            {&DeleteShortageRequestModel::shortageId, &DeleteShortageRequestModel::option});
        QTest::newRow("addShortage") << sameForms<RefAddShortageRequestModel>(
            AddShortageRequestModel{s, "nm"}, {&AddShortageRequestModel::name, &AddShortageRequestModel::option});
        QTest::newRow("editShortage") << sameForms<RefEditShortageRequestModel>(EditShortageRequestModel{s, "nm", "sh"},
                                                                                {&EditShortageRequestModel::name,
                                                                                 &EditShortageRequestModel::shortageId,
                                                                                 &EditShortageRequestModel::option});
    }
    void sameForms()
    {
        QFETCH(testsupport::FormCheck, check);
        // The check returns a description of the first thing to look at when the forms differ, and
        // an empty string when they agree.
        const QString difference = check();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

// Runs with a core application and no GUI, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_ItemForms)
#include "tst_ItemForms.moc"
