#pragma once

namespace mx {

// IPopup<T>: a popup shown with an options object of type T; IPopup<> (IPopup<void>): one shown without.
// Every popup class implements exactly one of them.
template <class T = void>
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual void Show(const T& popupItemData) = 0;
};

template <>
class IPopup<void> {
public:
    virtual ~IPopup() = default;
    virtual void Show() = 0;
};

}  // namespace mx
