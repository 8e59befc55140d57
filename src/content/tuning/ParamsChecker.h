#pragma once
// A small indicator: shows its object once the tuning file has been downloaded in this run.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace mx {

class DownloadSuccess;

class ParamsChecker : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> ToShow;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDownloadSuccess(const DownloadSuccess& event);
};

}  // namespace mx
