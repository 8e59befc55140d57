/*
 * Derives a UI rectangle from its parent's and converts between anchored and local positions. No
 * result is cached: rect() climbs through the rectangle parents on each call, and the position
 * lives in the Transform. Changes of shape go through ChangeShape, which records the anchored
 * positions of the whole subtree, changes the fields, then writes the positions back against the
 * new reference points. The offset, inset and size methods are built on top of that.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

// Pre-order list of this rectangle and every rectangle below it through rectangle parents.
void Collect(RectTransform* rt, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(rt, rt->anchoredPosition());
    Transform* t = rt->transform();
    if (!t) return;
    // The walk stops at a child without a RectTransform: rectangles below it measure against an
    // empty parent, so a change up here cannot move their reference points.
    for (Transform* c : t->children())
        if (RectTransform* crt = c->gameObject()->GetComponent<RectTransform>()) Collect(crt, out);
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name));
    if (!go) return nullptr;
    if (parent) go->transform()->SetParent(parent, false);
    RectTransform* rt = go->AddComponent<RectTransform>();
    // Done after parenting, so the pivot lands on the anchor reference point of the new parent,
    // whatever local position the object started with.
    rt->set_anchoredPosition(Vector2(0.f));
    return rt;
}

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    return Create(std::move(name), parent ? parent->transform() : nullptr);
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* t = transform();
    if (!t || !t->parent()) return nullptr;
    return t->parent()->gameObject()->GetComponent<RectTransform>();
}

Rect RectTransform::parentRect() const {
    RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect();
}

Rect RectTransform::rect() const {
    Rect pr = parentRect();
    // sizeDelta is added to the span between the anchors: in a parent 200 wide, anchors 0 and 1
    // with a sizeDelta of -20 give 180. With equal anchors the parent's size drops out.
    Vector2 size = sizeDelta_ + pr.size() * (anchorMax_ - anchorMin_);
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The result is in the parent's local space. For a parent reaching from -100 to 100, anchors 0 and
// 1 with pivot 0.5 blend to 0.5, so the reference is x = 0.
Vector2 RectTransform::AnchorReference() const {
    Rect pr = parentRect();
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.position() + pr.size() * anchor;
}

Vector2 RectTransform::anchoredPosition() const {
    Transform* t = transform();
    Vector2 local = t ? Vector2(t->localPosition()) : Vector2(0.f);
    return local - AnchorReference();
}

void RectTransform::set_anchoredPosition(Vector2 v) {
    Transform* t = transform();
    if (!t) return;
    Vector2 p = AnchorReference() + v;
    t->set_localPosition(Vector3(p, t->localPosition().z));
}

Vector3 RectTransform::anchoredPosition3D() const {
    Transform* t = transform();
    return Vector3(anchoredPosition(), t ? t->localPosition().z : 0.f);
}

void RectTransform::set_anchoredPosition3D(Vector3 v) {
    Transform* t = transform();
    if (!t) return;
    Vector2 p = AnchorReference() + Vector2(v);
    t->set_localPosition(Vector3(p, v.z));
}

// The anchored positions must be read before mutate runs, since afterwards they would be worked
// out from the new shape. The order of writing them back does not matter, because a reference
// point depends on the shapes of the ancestors, not on their positions.
template <class F>
void RectTransform::ChangeShape(F&& mutate) {
    std::vector<std::pair<RectTransform*, Vector2>> saved;
    if (transform()) Collect(this, saved);
    mutate();
    // Set here as well as in the loop, because saved stays empty when there is no Transform.
    rectChanged_ = true;
    for (auto& [rt, ap] : saved) {
        rt->set_anchoredPosition(ap);
        rt->rectChanged_ = true;
    }
}

void RectTransform::set_anchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    ChangeShape([&] { anchorMin_ = v; });
}
void RectTransform::set_anchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    ChangeShape([&] { anchorMax_ = v; });
}
void RectTransform::set_pivot(Vector2 v) {
    if (v == pivot_) return;
    ChangeShape([&] { pivot_ = v; });
}
void RectTransform::set_sizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    ChangeShape([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2(1.f) - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. Raising offsetMin.x by 10
// with pivot 0.5 makes the rectangle 10 narrower and shifts the pivot by 5; set_sizeDelta keeps
// the anchored position, so that shift is written separately.
void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 offset = v - (anchoredPosition() - sizeDelta_ * pivot_);
    Vector2 ap = anchoredPosition() + offset * (Vector2(1.f) - pivot_);
    set_sizeDelta(sizeDelta_ - offset);
    set_anchoredPosition(ap);
}

void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 offset = v - (anchoredPosition() + sizeDelta_ * (Vector2(1.f) - pivot_));
    Vector2 ap = anchoredPosition() + offset * pivot_;
    set_sizeDelta(sizeDelta_ + offset);
    set_anchoredPosition(ap);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.f), Vector3(r.xMin(), r.yMax(), 0.f), Vector3(r.xMax(), r.yMax(), 0.f),
            Vector3(r.xMax(), r.yMin(), 0.f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    if (Transform* t = transform())
        for (Vector3& p : c) p = t->TransformPoint(p);
    return c;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    auto c = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<std::size_t>(i)];
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 sd = sizeDelta_;
    Rect pr = parentRect();
    // Solves the size formula of rect() for sizeDelta: to be 150 wide in a parent of 200 with
    // anchors 0.25 and 0.75, it becomes 150 - 100 = 50.
    sd[i] = size - pr.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    set_sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.f : 0.f;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_;
    amin[axis] = anchor;
    amax[axis] = anchor;
    sd[axis] = size;
    Vector2 ap = anchoredPosition();
    ChangeShape([&] {
        anchorMin_ = amin;
        anchorMax_ = amax;
        sizeDelta_ = sd;
    });
    ap = anchoredPosition();
    // The distance from the edge to the pivot, negative from the far edges. With size 50, inset 10
    // and pivot 0.5, Left gives 10 + 25 = 35 and Right gives -10 - 25 = -35.
    ap[axis] = end ? -inset - size * (1.f - pivot_[axis]) : inset + size * pivot_[axis];
    set_anchoredPosition(ap);
}

void RectTransform::SetAsFirstSibling() {
    if (Transform* t = transform()) t->SetAsFirstSibling();
}
void RectTransform::SetAsLastSibling() {
    if (Transform* t = transform()) t->SetAsLastSibling();
}
void RectTransform::SetSiblingIndex(int index) {
    if (Transform* t = transform()) t->SetSiblingIndex(index);
}
int RectTransform::GetSiblingIndex() const {
    Transform* t = transform();
    return t ? t->GetSiblingIndex() : 0;
}

}  // namespace engine
