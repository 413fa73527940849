/*
 * Destruction deletes every screen still held; an unloaded screen leaves the map and is deleted
 * later.
 */
#include "app/Screens.h"

namespace mk {

Screens::~Screens() {
    auto forms = std::move(forms_);
    for (auto& [key, form] : forms)
        delete form;
}

void Screens::forget(std::type_index key, Form* form) {
    auto it = forms_.find(key);
    if (it != forms_.end() && it->second == form)
        forms_.erase(it);
    form->deleteLater();
}

} // namespace mk
