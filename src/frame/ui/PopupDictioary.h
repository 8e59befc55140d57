#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Template.h"
#include "src/frame/ui/PopupType.h"
#include "src/frame/ui/TwinablePopup.h"

namespace mx {

// The popup templates by id. An entry set here wins; otherwise the template registered in the running
// engine under TemplateName(id) is used, so each subsystem registers its popups' builders in its install
// code without touching this table.
class PopupDictioary {
public:
    // "PopupType.<name>" / "TwinablePopup.<name>".
    static std::string TemplateName(PopupType id);
    static std::string TemplateName(TwinablePopup id);

    void Set(PopupType id, std::shared_ptr<engine::Template> mouldset);
    void Set(TwinablePopup id, std::shared_ptr<engine::Template> mouldset);

    // Null when the id has no template.
    std::shared_ptr<engine::Template> Get(PopupType id) const;
    std::shared_ptr<engine::Template> Get(TwinablePopup id) const;

private:
    std::map<PopupType, std::shared_ptr<engine::Template>> _popupMouldsets;
    std::map<TwinablePopup, std::shared_ptr<engine::Template>> _twinablePopupMouldsets;
};

}  // namespace mx
