/*
 * Creates the one signal source on first use, never deleting it.
 */
#include "core/api/ListReload.h"

namespace core {

ListReload &ListReload::instance()
{
    static ListReload *reload = new ListReload;
    return *reload;
}

} // namespace core
