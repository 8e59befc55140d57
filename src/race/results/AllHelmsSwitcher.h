/*
 * Groups one rider's judge badges so that a panel can set them singly or handle them together. The
 * single setters pass a highlight flag and a text to the badge, while the group methods loop over
 * the same six members.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/race/results/HelmPanelSwitcher.h"

namespace mx {

// The six judge badges of one FMX rider (Execution, Style, Difficulty, Variety, Flow, Overall).
struct AllHelmsSwitcher {
    HelmPanelSwitcher EHelm, SHelm, DHelm, VHelm, FHelm, OHelm;
    engine::Ref<engine::GameObject> Backplate;

    void SetEHelm(bool active, const std::string& value) { EHelm.Set(active, value); }
    void SetSHelm(bool active, const std::string& value) { SHelm.Set(active, value); }
    void SetDHelm(bool active, const std::string& value) { DHelm.Set(active, value); }
    void SetVHelm(bool active, const std::string& value) { VHelm.Set(active, value); }
    void SetFHelm(bool active, const std::string& value) { FHelm.Set(active, value); }
    void SetOHelm(bool active, const std::string& value) { OHelm.Set(active, value); }
    // Here active switches the badge objects and the backplate, not the win highlight; empty
    // references are skipped.
    void SetActiveAll(bool active) {
        for (HelmPanelSwitcher* h : {&EHelm, &SHelm, &DHelm, &VHelm, &FHelm, &OHelm}) {
            if (engine::GameObject* o = h->Root.Get()) o->SetActive(active);
        }
        if (engine::GameObject* b = Backplate.Get()) b->SetActive(active);
    }
    // Puts "0" without highlight on each badge, so values of an earlier round do not remain; the
    // backplate is left alone.
    void ResetAll() {
        for (HelmPanelSwitcher* h : {&EHelm, &SHelm, &DHelm, &VHelm, &FHelm, &OHelm}) h->Set(false, "0");
    }
};

}  // namespace mx
