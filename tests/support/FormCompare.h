#pragma once

#include "core/api/FormMap.h"

#include <QMetaType>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <type_traits>

// Two ways of building one operation's form, compared field by field: keys, their order, values,
// the refusal and the console print, for the model as given, then with each session field and
// each listed own field emptied in turn.
namespace testsupport {

// A session whose fields all differ: device type "dt1", device "dev2", user "usr3", token "tok4",
// version "ver5", company "co6", unit "un7".
core::Session distinctSession();

// The console lines printed while `build` runs.
QStringList printsOf(const std::function<core::FormMap()> &build);

// The first difference between the forms and prints of `expected` and `actual`, or an empty text.
QString formDifference(const std::function<core::FormMap()> &expected, const std::function<core::FormMap()> &actual);

// One row of a comparison table: the difference found, or an empty text.
using FormCheck = std::function<QString()>;

// An own field of a model to empty: a text member, or a text member of a member.
template <class Model>
struct OwnField
{
    std::function<void(Model &)> clear;
    OwnField(QString Model::*field)
        : clear([field](Model &m) { (m.*field).clear(); })
    {}
    template <class Part>
    OwnField(Part Model::*part, QString Part::*field)
        : clear([part, field](Model &m) { ((m.*part).*field).clear(); })
    {}
};

// Compares `Reference{model}.getMapData()` with `model.getMapData()`. `Reference` derives from
// the model and builds the form its own way. A model without a `session` member is compared with
// its own fields emptied only.
template <class Reference, class Model>
FormCheck sameForms(const Model &model, std::initializer_list<OwnField<std::type_identity_t<Model>>> own = {})
{
    const QList<OwnField<Model>> fields(own);
    return [model, fields]() -> QString {
        auto compare = [](const Model &m, const QString &what) {
            const QString d =
                formDifference([&m] { return Reference{m}.getMapData(); }, [&m] { return m.getMapData(); });
            return d.isEmpty() ? d : what + QStringLiteral(": ") + d;
        };
        QString d = compare(model, QStringLiteral("as given"));
        if constexpr (requires { model.session; }) {
            static const QList<QPair<const char *, QString core::Session::*>> session{
                {"deviceType", &core::Session::deviceType}, {"deviceId", &core::Session::deviceId},
                {"userId", &core::Session::userId},         {"sessionToken", &core::Session::sessionToken},
                {"appVersion", &core::Session::appVersion}, {"company_id", &core::Session::companyId},
                {"unit_id", &core::Session::unitId}};
            for (const auto &[name, member] : session) {
                if (!d.isEmpty())
                    return d;
                Model m = model;
                (m.session.*member).clear();
                d = compare(m, QStringLiteral("without session ") + QLatin1String(name));
            }
        }
        for (qsizetype i = 0; i < fields.size() && d.isEmpty(); ++i) {
            Model m = model;
            fields[i].clear(m);
            d = compare(m, QStringLiteral("without own field %1").arg(i + 1));
        }
        return d;
    };
}

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::FormCheck)
