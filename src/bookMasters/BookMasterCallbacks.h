#pragma once

#include "core/nav/BoundCallback.h"

#include <QString>
#include <functional>

// How the book master pickers answer the form that opened them. An opener binds each callback
// to its own lifetime (core::boundTo), so an answer that comes after it closed does nothing.
// Openers that reach a picker by name (core::ScreenRegistry) get the choice as the map the
// picker closes with instead.
namespace bookMasters {

using core::boundTo;

// backToSetPartyName: the party's name, its id and "1" for a customer, "2" for a supplier.
using ChoosePartyInterface = std::function<void(const QString &name, const QString &partyId, const QString &partyType)>;

// backToSetSerialNumber: the serial number as shown and its id.
using ChooseSerialNumberInterface = std::function<void(const QString &name, const QString &serialNumberId)>;

// The callbacks of a book entry form to its category, payment-mode and amount-unit pickers.
struct ChooseTagInterface
{
    std::function<void(const QString &name, const QString &categoryId)> addBackTheValue;
    std::function<void(const QString &name, const QString &paymentModeId)> selectPaymentModeFromListing;
    std::function<void()> backToEditBookingPage;
    std::function<void(const QString &name, const QString &unitId)> backToCashInForAmountUnit;
};

} // namespace bookMasters
