/*
 * Teaches the ComponentRegistry how to fill physics components from JSON templates.
 * RegisterPhysicsComponentTypes hands the registry one reader per component type; a reader gets
 * the component, its JSON fields and a context that resolves named assets and bodies. Colliders
 * and joints first run a shared reader for their common fields, then read their own. The usual
 * pattern passes the component's present value as the fallback and writes the result back through
 * the setter, so a template needs to list only what differs.
 */
#include "engine/physics/PhysicsComponentTypes.h"

#include <limits>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateFields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Accepts a rule as an integer or as its exact, case-sensitive name. A missing field, another JSON
// type, an unknown name such as "minimum" or a number outside 0..3 gives back current, so a bad
// entry does not change the rule.
PhysicMaterialCombine ReadCombine(const json& f, const char* key, PhysicMaterialCombine current) {
    const json* v = TemplateFields::Field(f, key);
    if (!v) return current;
    if (v->is_number_integer()) {
        const int i = v->get<int>();
        // The number is the enum's own value, not its rank when rules compete: 1 means Multiply
        // and 2 means Minimum. Renumbering the enum would change what existing templates mean.
        if (i >= 0 && i <= 3) return static_cast<PhysicMaterialCombine>(i);
        return current;
    }
    if (v->is_string()) {
        const std::string s = v->get<std::string>();
        if (s == "Average") return PhysicMaterialCombine::Average;
        if (s == "Minimum") return PhysicMaterialCombine::Minimum;
        if (s == "Multiply") return PhysicMaterialCombine::Multiply;
        if (s == "Maximum") return PhysicMaterialCombine::Maximum;
    }
    return current;
}

// Works like ReadCombine with three choices, 0..2. A number written as 1.0 is a JSON float, not an
// integer, so it is passed over and current stays.
ConfigurableJointMotion ReadMotion(const json& f, const char* key, ConfigurableJointMotion current) {
    const json* v = TemplateFields::Field(f, key);
    if (!v) return current;
    if (v->is_number_integer()) {
        const int i = v->get<int>();
        if (i >= 0 && i <= 2) return static_cast<ConfigurableJointMotion>(i);
        return current;
    }
    if (v->is_string()) {
        const std::string s = v->get<std::string>();
        if (s == "Locked") return ConfigurableJointMotion::Locked;
        if (s == "Limited") return ConfigurableJointMotion::Limited;
        if (s == "Free") return ConfigurableJointMotion::Free;
    }
    return current;
}

// Takes the limit by value: the copy starts as the joint's present limit, and each field found
// replaces its own part. With a present limit of 10 and bounciness 0.5, {"limit": 30} returns
// limit 30 and bounciness 0.5. Anything but an object returns the copy unchanged. The caller has
// to pass the result to the setter.
SoftJointLimit ReadLimit(const json& f, const char* key, SoftJointLimit l) {
    const json* v = TemplateFields::Field(f, key);
    if (!v || !v->is_object()) return l;
    l.limit = TemplateFields::Float(*v, "limit", l.limit);
    l.bounciness = TemplateFields::Float(*v, "bounciness", l.bounciness);
    l.contactDistance = TemplateFields::Float(*v, "contactDistance", l.contactDistance);
    return l;
}

// Merges over the present spring as ReadLimit does; a bare number is not taken as the spring
// strength, since only an object is read.
SoftJointLimitSpring ReadLimitSpring(const json& f, const char* key, SoftJointLimitSpring s) {
    const json* v = TemplateFields::Field(f, key);
    if (!v || !v->is_object()) return s;
    s.spring = TemplateFields::Float(*v, "spring", s.spring);
    s.damper = TemplateFields::Float(*v, "damper", s.damper);
    return s;
}

// Same merge for a drive: giving only positionSpring keeps the present damper and maximum force.
JointDrive ReadDrive(const json& f, const char* key, JointDrive d) {
    const json* v = TemplateFields::Field(f, key);
    if (!v || !v->is_object()) return d;
    d.positionSpring = TemplateFields::Float(*v, "positionSpring", d.positionSpring);
    d.positionDamper = TemplateFields::Float(*v, "positionDamper", d.positionDamper);
    d.maximumForce = TemplateFields::Float(*v, "maximumForce", d.maximumForce);
    return d;
}

// Runs before the shape's own fields in the four collider readers. The material comes in two
// forms: a string names an asset that other colliders may share, while an object describes a
// material made for this collider alone.
void ReadCollider(Collider& c, const json& f, TemplateReadContext& ctx) {
    c.set_isTrigger(TemplateFields::Bool(f, "isTrigger", c.isTrigger()));
    c.set_contactOffset(TemplateFields::Float(f, "contactOffset", c.contactOffset()));
    const json* m = TemplateFields::Field(f, "material");
    if (!m) return;
    if (m->is_string()) {
        const std::string name = m->get<std::string>();
        // An asset of another type casts to null just as a null result does, so both end in the
        // warning and set_sharedMaterial is not called.
        auto* mat = dynamic_cast<PhysicMaterial*>(ctx.ResolveAsset(name));
        if (mat) {
            c.set_sharedMaterial(mat);
        } else {
            Debug::LogWarning("Collider material '" + name + "' was not found; the default material is used");
        }
    } else if (m->is_object()) {
        // Each inline object makes a new material, so two colliders with identical inline text do
        // not share one, and a later change to one leaves the other alone. Fields left out keep
        // the defaults: friction 0.6, bounciness 0, both rules Average. The setters limit the
        // rest, so bounciness 1.5 is stored as 1.
        auto mat = std::make_shared<PhysicMaterial>(m->value("name", std::string("PhysicMaterial")));
        mat->set_dynamicFriction(TemplateFields::Float(*m, "dynamicFriction", mat->dynamicFriction()));
        mat->set_staticFriction(TemplateFields::Float(*m, "staticFriction", mat->staticFriction()));
        mat->set_bounciness(TemplateFields::Float(*m, "bounciness", mat->bounciness()));
        mat->set_frictionCombine(ReadCombine(*m, "frictionCombine", mat->frictionCombine()));
        mat->set_bounceCombine(ReadCombine(*m, "bounceCombine", mat->bounceCombine()));
        // The local pointer is the sole owner until this call, so the collider has to take a share
        // for the material to outlive the block.
        c.set_sharedMaterial(std::move(mat));
    }
}

// Common part of the four joint readers, run before their own fields.
void ReadJoint(Joint& j, const json& f, TemplateReadContext& ctx) {
    if (const json* b = TemplateFields::Field(f, "connectedBody")) {
        // An explicit null is treated like a missing field: the connected body is left untouched
        // and nothing is looked up. Other values go to the context, which turns the reference into
        // a Rigidbody.
        if (!b->is_null()) j.set_connectedBody(ctx.Resolve<Rigidbody>(*b));
    }
    j.set_autoConfigureConnectedAnchor(
        TemplateFields::Bool(f, "autoConfigureConnectedAnchor", j.autoConfigureConnectedAnchor()));
    j.set_anchor(TemplateFields::Vec3(f, "anchor", j.anchor()));
    // The fallback is read after the auto-configure flag and the anchor have been set, so with the
    // field absent the joint gets back whatever connected anchor it reports at that point.
    j.set_connectedAnchor(TemplateFields::Vec3(f, "connectedAnchor", j.connectedAnchor()));
    j.set_axis(TemplateFields::Vec3(f, "axis", j.axis()));
    j.set_breakForce(TemplateFields::Float(f, "breakForce", j.breakForce()));
    j.set_breakTorque(TemplateFields::Float(f, "breakTorque", j.breakTorque()));
    j.set_enableCollision(TemplateFields::Bool(f, "enableCollision", j.enableCollision()));
    j.set_enablePreprocessing(TemplateFields::Bool(f, "enablePreprocessing", j.enablePreprocessing()));
    j.set_massScale(TemplateFields::Float(f, "massScale", j.massScale()));
    j.set_connectedMassScale(TemplateFields::Float(f, "connectedMassScale", j.connectedMassScale()));
}

}  // namespace

// The readers capture nothing, so they can run long after this function has returned; what they
// need comes in as arguments.
void RegisterPhysicsComponentTypes() {
    ComponentRegistry::Register<Rigidbody>("Rigidbody", [](Rigidbody& rb, const json& f, TemplateReadContext&) {
        rb.set_mass(TemplateFields::Float(f, "mass", rb.mass()));
        rb.set_drag(TemplateFields::Float(f, "drag", rb.drag()));
        rb.set_angularDrag(TemplateFields::Float(f, "angularDrag", rb.angularDrag()));
        rb.set_useGravity(TemplateFields::Bool(f, "useGravity", rb.useGravity()));
        rb.set_isKinematic(TemplateFields::Bool(f, "isKinematic", rb.isKinematic()));
        rb.set_detectCollisions(TemplateFields::Bool(f, "detectCollisions", rb.detectCollisions()));
        // Constraints are flag bits that may be combined, so there is no range check as for the
        // two enums below.
        rb.set_constraints(static_cast<RigidbodyConstraints>(
            TemplateFields::Int(f, "constraints", static_cast<int>(rb.constraints()))));
        const int interp = TemplateFields::Int(f, "interpolation", static_cast<int>(rb.interpolation()));
        // An out-of-range number is dropped before the cast: with the field at 7 the setter is not
        // called and the mode stays. The collision detection mode below is handled the same way,
        // with 0..3 as its range.
        if (interp >= 0 && interp <= 2) rb.set_interpolation(static_cast<RigidbodyInterpolation>(interp));
        const int ccd = TemplateFields::Int(f, "collisionDetectionMode", static_cast<int>(rb.collisionDetectionMode()));
        if (ccd >= 0 && ccd <= 3) rb.set_collisionDetectionMode(static_cast<CollisionDetectionMode>(ccd));
        rb.set_maxAngularVelocity(TemplateFields::Float(f, "maxAngularVelocity", rb.maxAngularVelocity()));
        rb.set_maxDepenetrationVelocity(
            TemplateFields::Float(f, "maxDepenetrationVelocity", rb.maxDepenetrationVelocity()));
        rb.set_sleepThreshold(TemplateFields::Float(f, "sleepThreshold", rb.sleepThreshold()));
        // Center of mass and inertia tensor are set only when the template has them, without the
        // usual write-back of the present value, so leaving them out makes no call to these two
        // setters.
        if (TemplateFields::Field(f, "centerOfMass"))
            rb.set_centerOfMass(TemplateFields::Vec3(f, "centerOfMass", Vector3(0.0f)));
        if (TemplateFields::Field(f, "inertiaTensor"))
            rb.set_inertiaTensor(TemplateFields::Vec3(f, "inertiaTensor", Vector3(1.0f)));
    });
    ComponentRegistry::Register<SphereCollider>("SphereCollider",
                                                [](SphereCollider& c, const json& f, TemplateReadContext& ctx) {
                                                    ReadCollider(c, f, ctx);
                                                    c.set_center(TemplateFields::Vec3(f, "center", c.center()));
                                                    c.set_radius(TemplateFields::Float(f, "radius", c.radius()));
                                                });
    ComponentRegistry::Register<BoxCollider>("BoxCollider",
                                             [](BoxCollider& c, const json& f, TemplateReadContext& ctx) {
                                                 ReadCollider(c, f, ctx);
                                                 c.set_center(TemplateFields::Vec3(f, "center", c.center()));
                                                 c.set_size(TemplateFields::Vec3(f, "size", c.size()));
                                             });
    ComponentRegistry::Register<CapsuleCollider>(
        "CapsuleCollider", [](CapsuleCollider& c, const json& f, TemplateReadContext& ctx) {
            ReadCollider(c, f, ctx);
            c.set_center(TemplateFields::Vec3(f, "center", c.center()));
            c.set_radius(TemplateFields::Float(f, "radius", c.radius()));
            c.set_height(TemplateFields::Float(f, "height", c.height()));
            c.set_direction(TemplateFields::Int(f, "direction", c.direction()));
        });
    ComponentRegistry::Register<MeshCollider>(
        "MeshCollider", [](MeshCollider& c, const json& f, TemplateReadContext& ctx) {
            ReadCollider(c, f, ctx);
            // The flag is set before the mesh, so the mesh setter already runs with the template's
            // choice in place.
            c.set_convex(TemplateFields::Bool(f, "convex", c.convex()));
            const json* m = TemplateFields::Field(f, "sharedMesh");
            if (m && m->is_string()) {
                const std::string name = m->get<std::string>();
                Object* asset = ctx.ResolveAsset(name);
                // A CollisionMesh is tried first and used as it is; a render Mesh has to go
                // through FromMesh to become one, and that call is made for each collider that
                // names it.
                if (auto* cm = dynamic_cast<CollisionMesh*>(asset)) {
                    c.set_sharedMesh(cm);
                } else if (auto* mesh = dynamic_cast<Mesh*>(asset)) {
                    c.set_sharedMesh(CollisionMesh::FromMesh(*mesh));
                } else {
                    Debug::LogWarning("MeshCollider mesh '" + name + "' was not found");
                }
            }
        });
    ComponentRegistry::Register<HingeJoint>("HingeJoint", [](HingeJoint& j, const json& f, TemplateReadContext& ctx) {
        ReadJoint(j, f, ctx);
        j.set_useSpring(TemplateFields::Bool(f, "useSpring", j.useSpring()));
        if (const json* s = TemplateFields::Field(f, "spring"); s && s->is_object()) {
            // The reader edits a copy and sets it whole, so parts the template leaves out survive:
            // {"spring": 50} keeps damper and targetPosition. The name spring occurs twice, as the
            // object in the joint and as the strength inside it.
            JointSpring v = j.spring();
            v.spring = TemplateFields::Float(*s, "spring", v.spring);
            v.damper = TemplateFields::Float(*s, "damper", v.damper);
            v.targetPosition = TemplateFields::Float(*s, "targetPosition", v.targetPosition);
            j.set_spring(v);
        }
        // Switch and settings are read independently: a template can give motor values with
        // useMotor off, and turning it on does not need a motor object.
        j.set_useMotor(TemplateFields::Bool(f, "useMotor", j.useMotor()));
        if (const json* s = TemplateFields::Field(f, "motor"); s && s->is_object()) {
            JointMotor v = j.motor();
            v.targetVelocity = TemplateFields::Float(*s, "targetVelocity", v.targetVelocity);
            v.force = TemplateFields::Float(*s, "force", v.force);
            v.freeSpin = TemplateFields::Bool(*s, "freeSpin", v.freeSpin);
            j.set_motor(v);
        }
        j.set_useLimits(TemplateFields::Bool(f, "useLimits", j.useLimits()));
        if (const json* s = TemplateFields::Field(f, "limits"); s && s->is_object()) {
            // All five parts go to the joint in one call, so the setter sees the new min and max
            // together instead of a new min against the old max.
            JointLimits v = j.limits();
            v.min = TemplateFields::Float(*s, "min", v.min);
            v.max = TemplateFields::Float(*s, "max", v.max);
            v.bounciness = TemplateFields::Float(*s, "bounciness", v.bounciness);
            v.bounceMinVelocity = TemplateFields::Float(*s, "bounceMinVelocity", v.bounceMinVelocity);
            v.contactDistance = TemplateFields::Float(*s, "contactDistance", v.contactDistance);
            j.set_limits(v);
        }
    });
    ComponentRegistry::Register<ConfigurableJoint>(
        "ConfigurableJoint", [](ConfigurableJoint& j, const json& f, TemplateReadContext& ctx) {
            ReadJoint(j, f, ctx);
            j.set_secondaryAxis(TemplateFields::Vec3(f, "secondaryAxis", j.secondaryAxis()));
            j.set_xMotion(ReadMotion(f, "xMotion", j.xMotion()));
            j.set_yMotion(ReadMotion(f, "yMotion", j.yMotion()));
            j.set_zMotion(ReadMotion(f, "zMotion", j.zMotion()));
            j.set_angularXMotion(ReadMotion(f, "angularXMotion", j.angularXMotion()));
            j.set_angularYMotion(ReadMotion(f, "angularYMotion", j.angularYMotion()));
            j.set_angularZMotion(ReadMotion(f, "angularZMotion", j.angularZMotion()));
            // Limits and drives are read whatever the motions are, so a template may hold values
            // for an axis that is Locked or Free.
            j.set_linearLimit(ReadLimit(f, "linearLimit", j.linearLimit()));
            j.set_lowAngularXLimit(ReadLimit(f, "lowAngularXLimit", j.lowAngularXLimit()));
            j.set_highAngularXLimit(ReadLimit(f, "highAngularXLimit", j.highAngularXLimit()));
            j.set_angularYLimit(ReadLimit(f, "angularYLimit", j.angularYLimit()));
            j.set_angularZLimit(ReadLimit(f, "angularZLimit", j.angularZLimit()));
            j.set_linearLimitSpring(ReadLimitSpring(f, "linearLimitSpring", j.linearLimitSpring()));
            j.set_angularXLimitSpring(ReadLimitSpring(f, "angularXLimitSpring", j.angularXLimitSpring()));
            j.set_angularYZLimitSpring(ReadLimitSpring(f, "angularYZLimitSpring", j.angularYZLimitSpring()));
            j.set_targetPosition(TemplateFields::Vec3(f, "targetPosition", j.targetPosition()));
            j.set_targetVelocity(TemplateFields::Vec3(f, "targetVelocity", j.targetVelocity()));
            j.set_xDrive(ReadDrive(f, "xDrive", j.xDrive()));
            j.set_yDrive(ReadDrive(f, "yDrive", j.yDrive()));
            j.set_zDrive(ReadDrive(f, "zDrive", j.zDrive()));
            j.set_angularXDrive(ReadDrive(f, "angularXDrive", j.angularXDrive()));
            j.set_angularYZDrive(ReadDrive(f, "angularYZDrive", j.angularYZDrive()));
            j.set_slerpDrive(ReadDrive(f, "slerpDrive", j.slerpDrive()));
            j.set_targetRotation(TemplateFields::Quat(f, "targetRotation", j.targetRotation()));
            j.set_targetAngularVelocity(TemplateFields::Vec3(f, "targetAngularVelocity", j.targetAngularVelocity()));
            const int mode = TemplateFields::Int(f, "rotationDriveMode", static_cast<int>(j.rotationDriveMode()));
            // Only 0 and 1 are cast; another number, such as 2, leaves the mode as it is.
            if (mode == 0 || mode == 1) j.set_rotationDriveMode(static_cast<RotationDriveMode>(mode));
            j.set_configuredInWorldSpace(TemplateFields::Bool(f, "configuredInWorldSpace", j.configuredInWorldSpace()));
        });
    ComponentRegistry::Register<CharacterJoint>(
        "CharacterJoint", [](CharacterJoint& j, const json& f, TemplateReadContext& ctx) {
            ReadJoint(j, f, ctx);
            j.set_swingAxis(TemplateFields::Vec3(f, "swingAxis", j.swingAxis()));
            // Twist has separate low and high limits while each swing has one; they are merged one
            // by one, so giving lowTwistLimit does not touch highTwistLimit.
            j.set_lowTwistLimit(ReadLimit(f, "lowTwistLimit", j.lowTwistLimit()));
            j.set_highTwistLimit(ReadLimit(f, "highTwistLimit", j.highTwistLimit()));
            j.set_swing1Limit(ReadLimit(f, "swing1Limit", j.swing1Limit()));
            j.set_swing2Limit(ReadLimit(f, "swing2Limit", j.swing2Limit()));
            j.set_twistLimitSpring(ReadLimitSpring(f, "twistLimitSpring", j.twistLimitSpring()));
            j.set_swingLimitSpring(ReadLimitSpring(f, "swingLimitSpring", j.swingLimitSpring()));
            j.set_enableProjection(TemplateFields::Bool(f, "enableProjection", j.enableProjection()));
        });
    // A fixed joint adds no fields of its own here, so the shared joint reader is the whole job.
    ComponentRegistry::Register<FixedJoint>(
        "FixedJoint", [](FixedJoint& j, const json& f, TemplateReadContext& ctx) { ReadJoint(j, f, ctx); });
}

}  // namespace engine
