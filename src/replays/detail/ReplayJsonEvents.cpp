/*
 * Three lookups turn JSON keys into enums: a top-level key gives a Member, a Member gives the kind
 * of element its list holds, and that kind plus a key inside an element gives the slot to fill.
 * They keep no state and never fail; a key or member without an entry comes back as Unknown or
 * None, and the event handler decides whether that means skipping the value or stopping the parse.
 */
#include "src/replays/detail/ReplayJsonEvents.h"

#include <utility>

namespace mx::replay_detail {

// Matches the whole key, case included, by scanning the table. The table strings must stay spelled
// exactly as the keys in the text, because a key that misses is skipped without an error.
Member MemberOf(std::string_view key) {
    static const std::pair<std::string_view, Member> kMembers[] = {
        {"BodyAngle", Member::BodyAngle},
        {"BikeBodyPosition", Member::BikeBodyPosition},
        {"PlayerHipsPosition", Member::PlayerHipsPosition},
        {"ScrubEvents", Member::ScrubEvents},
        {"WhipEvents", Member::WhipEvents},
        {"TricksEvents", Member::TricksEvents},
        {"LeanEvents", Member::LeanEvents},
        {"HeadLookStateEvents", Member::HeadLookStateEvents},
        {"AccellerationEvents", Member::AccellerationEvents},
        {"Trick360Event", Member::Trick360Event},
        {"CrashEvents", Member::CrashEvents},
        {"WhipScrubSwitch", Member::WhipScrubSwitch},
        {"ReplayTime", Member::ReplayTime},
        {"CurrentScrubBT", Member::CurrentScrubBT},
        {"CurrentWhipBT", Member::CurrentWhipBT},
        {"Current360BT", Member::Current360BT},
        {"StrokeType", Member::StrokeType},
        {"TotalScores", Member::TotalScores},
        {"TotalTricks", Member::TotalTricks},
        {"Flow", Member::Flow},
        {"Execution", Member::Execution},
        {"Style", Member::Style},
        {"Difficulty", Member::Difficulty},
        {"Variety", Member::Variety},
        {"FMXPath", Member::FMXPath},
    };
    for (const auto& [name, member] : kMembers) {
        if (name == key) return member;
    }
    return Member::Unknown;
}

// None covers the single-value members and Unknown. start_array refuses a known member whose kind
// is None, so a new list member needs a case here as well as a table entry.
Element ElementOf(Member member) {
    switch (member) {
        case Member::BodyAngle:
            return Element::Number;
        case Member::BikeBodyPosition:
        case Member::PlayerHipsPosition:
            return Element::Vector2;
        case Member::ScrubEvents:
        case Member::WhipEvents:
        case Member::CrashEvents:
        case Member::WhipScrubSwitch:
            return Element::Float;
        case Member::TricksEvents:
            return Element::Trick;
        case Member::LeanEvents:
            return Element::Lean;
        case Member::HeadLookStateEvents:
            return Element::HeadLook;
        case Member::AccellerationEvents:
        case Member::Trick360Event:
            return Element::Holded;
        default:
            return Element::None;
    }
}

// Slots are reused between kinds: F1 takes "y", "Value" or "HoldedTime" depending on the element.
// Commit reads the same slots back, so the two must change together.
Field FieldOf(Element element, std::string_view key) {
    switch (element) {
        case Element::Vector2:
            if (key == "x") return Field::F0;
            if (key == "y") return Field::F1;
            break;
        case Element::Float:
            if (key == "EventTime") return Field::F0;
            if (key == "Value") return Field::F1;
            break;
        case Element::Holded:
            if (key == "EventTime") return Field::F0;
            if (key == "HoldedTime") return Field::F1;
            if (key == "AdditionalParameter") return Field::Bool;
            break;
        case Element::Trick:
            if (key == "EventTime") return Field::F0;
            if (key == "Trick") return Field::Int;
            // For a trick this key fills F2, while Holded puts it in F1; Commit takes it from f[2]
            // accordingly.
            if (key == "HoldedTime") return Field::F2;
            break;
        case Element::Lean:
        case Element::HeadLook:
            if (key == "EventTime") return Field::F0;
            if (key == "State") return Field::Int;
            break;
        default:
            break;
    }
    return Field::Unknown;
}

}  // namespace mx::replay_detail
