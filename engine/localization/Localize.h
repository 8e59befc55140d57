#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>

namespace engine {

// Binds the text component on its object to a term: the text shows the term's translation
// and follows every language change while the component is enabled.
class Localize : public MonoBehaviour {
public:
    Localize() = default;
    Localize(const Localize&) = default;

    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);
    // Re-reads the translation into the text.
    void OnLocalize();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
};

}  // namespace engine
