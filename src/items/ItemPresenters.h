#pragma once

#include "core/api/Presenter.h"
#include "items/ItemModels.h"

namespace items {

using GetItemDetailsPresenter = core::Presenter<GetItemDetailsResponseModel>;
using SaveItemNamePresenter = core::Presenter<SaveItemNameResponseModel>;
using EditItemNamePresenter = core::Presenter<EditItemNameResponseModel>;
using DeleteItemWeftDataPresenter = core::Presenter<DeleteItemWeftDataResponseModel>;

} // namespace items
