/*
 * Finds a popup template by id, first in the map for that id type and then among the engine's
 * registered templates, under a name built from the id.
 */
#include "src/frame/ui/PopupDictioary.h"

#include <utility>

namespace mx {

std::string PopupDictioary::TemplateName(PopupType id) {
    // The prefix keeps a PopupType and a TwinablePopup of the same name from sharing one
    // registered template.
    return "PopupType." + ToString(id);
}

std::string PopupDictioary::TemplateName(TwinablePopup id) {
    return "TwinablePopup." + ToString(id);
}

void PopupDictioary::Set(PopupType id, std::shared_ptr<engine::Template> mouldset) {
    _popupMouldsets[id] = std::move(mouldset);
}

void PopupDictioary::Set(TwinablePopup id, std::shared_ptr<engine::Template> mouldset) {
    _twinablePopupMouldsets[id] = std::move(mouldset);
}

std::shared_ptr<engine::Template> PopupDictioary::Get(PopupType id) const {
    // A null entry counts as missing, so setting an id to null brings back its registered
    // template.
    if (auto it = _popupMouldsets.find(id); it != _popupMouldsets.end() && it->second) return it->second;
    return engine::Template::Find(TemplateName(id));
}

std::shared_ptr<engine::Template> PopupDictioary::Get(TwinablePopup id) const {
    if (auto it = _twinablePopupMouldsets.find(id); it != _twinablePopupMouldsets.end() && it->second) {
        return it->second;
    }
    return engine::Template::Find(TemplateName(id));
}

}  // namespace mx
