#pragma once

#include "items/ItemNameListScreen.h"

namespace items {

// The item master and the yarn master: one list of getItemNames records of their kind, with a
// search, add, edit (the item form, as a page for items and as a dialog for yarns) and delete.
// The two differ by the table in the source; a tap on a row does nothing.
class ItemMasterScreen : public ItemNameListScreen
{
    Q_OBJECT
public:
    enum class Kind { Items, Yarns };
    explicit ItemMasterScreen(Kind kind, QWidget *parent = nullptr);

protected:
    void pick(const GetItemNamesListingArrData &) override {}
};

// "Item Master".
class ItemMasterMainActivity : public ItemMasterScreen
{
    Q_OBJECT
public:
    explicit ItemMasterMainActivity(QWidget *parent = nullptr)
        : ItemMasterScreen(Kind::Items, parent)
    {}
};

// "Yarn Master".
class YarnMasterMainActivity : public ItemMasterScreen
{
    Q_OBJECT
public:
    explicit YarnMasterMainActivity(QWidget *parent = nullptr)
        : ItemMasterScreen(Kind::Yarns, parent)
    {}
};

} // namespace items
