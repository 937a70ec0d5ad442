#pragma once

#include "core/api/Road.h"
#include "core/ui/dialogs/ShowInformation.h"
#include "core/ui/dialogs/NoInternetDialog.h"
#include "core/ui/fields/ChoiceField.h"

#include <QPointer>
#include <QWidget>
#include <functional>

// What the warping forms share.
namespace warping::ui {

// A picker's answer: the choice is shown; a name and an id that are both given clear its error.
inline void choose(core::ui::ChoiceField *field, const QString &name, const QString &id)
{
    field->setChoice(name, id);
    if (!name.isEmpty() && !id.isEmpty())
        field->setError(false);
}

// A request a form cannot do without (its stored record, its next number): offline, the
// no-internet dialog's retry and, failed, leaving the error screen ask for it again.
template <class M>
void retried(core::Road<M> &road, QWidget *screen, std::function<void()> again)
{
    QPointer<QWidget> self(screen);
    road.onOffline = [self, again] {
        if (self)
            core::ui::noInternetDialogNew(self, again);
    };
    road.onError = [self, again](const core::FetchDataException &) {
        if (self)
            core::ui::gotoErrorScreen(self, [again](const QVariant &) { again(); });
    };
}

} // namespace warping::ui
