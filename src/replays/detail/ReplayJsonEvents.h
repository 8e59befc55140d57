/*
 * Builds a Replay straight from parser events, with no document tree in between. A key selects the
 * target, start_array empties the matching list, each object in it fills one scratch element, and
 * end_object appends that element to the list. Values under unknown keys are passed over by
 * counting brackets until they balance. The Replay is written as events arrive, so a parse that
 * stops early leaves it partly filled; only complete() tells that the outermost object was closed.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "src/replays/Replay.h"

namespace mx::replay_detail {

// The members of a replay, by key.
enum class Member {
    Unknown,
    BodyAngle,
    BikeBodyPosition,
    PlayerHipsPosition,
    ScrubEvents,
    WhipEvents,
    TricksEvents,
    LeanEvents,
    HeadLookStateEvents,
    AccellerationEvents,
    Trick360Event,
    CrashEvents,
    WhipScrubSwitch,
    ReplayTime,
    CurrentScrubBT,
    CurrentWhipBT,
    Current360BT,
    StrokeType,
    TotalScores,
    TotalTricks,
    Flow,
    Execution,
    Style,
    Difficulty,
    Variety,
    FMXPath,
};

// What one element of a list is.
enum class Element { None, Number, Vector2, Float, Holded, Trick, Lean, HeadLook };

// Fields of the element records, by the slot they fill in the scratch element.
enum class Field { Unknown, F0, F1, F2, Int, Bool };

Member MemberOf(std::string_view key);
Element ElementOf(Member member);
Field FieldOf(Element element, std::string_view key);

// Parser events into a Replay. Any event the plain shape does not expect returns false, which stops
// the parse; the caller then reads the text the general way.
class ReplayJsonEvents {
public:
    // Holds a reference, so the Replay must outlive this handler. Nothing is reset here: a member
    // whose key does not occur in the text keeps whatever value the caller left in it.
    explicit ReplayJsonEvents(Replay& replay) : replay_(replay) {}
    bool complete() const { return complete_; }

    // Null and strings carry no value that a known member could take. They are accepted only where
    // the value is ignored, under an unknown key; for a known member or field they stop the parse.
    bool null() { return Scalar(Token::Other); }
    // The value is stored before Scalar runs, and the token tells the readers which member of the
    // union was just written.
    bool boolean(bool value) {
        value_.b = value;
        return Scalar(Token::Bool);
    }
    bool number_integer(std::int64_t value) {
        value_.i = value;
        return Scalar(Token::Integer);
    }
    bool number_float(double value) {
        value_.d = value;
        return Scalar(Token::Float);
    }
    bool string(std::string_view) { return Scalar(Token::Other); }

    // Opens the outermost object, a list element or an ignored value; an object given to a known
    // member or field stops the parse. Ignored values also count towards the depth limit, so the
    // 257th open bracket is refused wherever it stands.
    bool start_object() {
        if (++depth_ > kMaxDepth) return false;
        // While skipping, only the count moves. For {"foo":{"a":[1]}} with foo unknown, the inner
        // object sets skip_ to 1, the array makes it 2, and the two closing brackets bring it back
        // to 0 with level_ still at Top.
        if (skip_ > 0) return ++skip_, true;
        switch (level_) {
            case Level::Outside:
                level_ = Level::Top;
                return true;
            case Level::Top:
                return SkipUnknown(member_ == Member::Unknown);
            case Level::List:
                // BodyAngle is a list of bare numbers, so an object inside it does not fit.
                if (element_ == Element::Number) return false;
                // A fresh scratch makes a field absent from this element read as zero or false
                // instead of keeping the previous element's value.
                scratch_ = Scratch{};
                level_ = Level::Item;
                return true;
            case Level::Item:
                return SkipUnknown(field_ == Field::Unknown);
        }
        return false;
    }
    // Depth drops on every closing bracket, skipped or not, to mirror start_object. The skip test
    // must come before the level tests, or the end of an ignored object would commit the element
    // around it.
    bool end_object() {
        --depth_;
        if (skip_ > 0) return --skip_, true;
        if (level_ == Level::Item) {
            Commit();
            level_ = Level::List;
            return true;
        }
        if (level_ == Level::Top) {
            level_ = Level::Outside;
            complete_ = true;
            return true;
        }
        return false;
    }
    // Arrays are taken only as the value of a top-level list member or ignored under an unknown
    // key. An array as the whole document, or directly inside another list, stops the parse.
    bool start_array() {
        if (++depth_ > kMaxDepth) return false;
        if (skip_ > 0) return ++skip_, true;
        switch (level_) {
            case Level::Top:
                if (member_ == Member::Unknown) return SkipUnknown(true);
                // Chosen once per list: element_ then decides how every object in the list has its
                // keys read.
                element_ = ElementOf(member_);
                if (element_ == Element::None) return false;
                Clear();  // a repeated key: the last one wins, as in the general reader
                level_ = Level::List;
                return true;
            case Level::Item:
                return SkipUnknown(field_ == Field::Unknown);
            default:
                return false;
        }
    }
    bool end_array() {
        --depth_;
        if (skip_ > 0) return --skip_, true;
        if (level_ != Level::List) return false;
        level_ = Level::Top;
        return true;
    }
    // Keys inside a skipped value are ignored so that they cannot replace member_ or field_. A
    // repeated key within an element just selects the same slot again, and the later value
    // overwrites the earlier one.
    bool key(std::string_view key) {
        if (skip_ > 0) return true;
        if (level_ == Level::Top) {
            member_ = MemberOf(key);
            return true;
        }
        if (level_ == Level::Item) {
            field_ = FieldOf(element_, key);
            return true;
        }
        return false;
    }

private:
    // Position in the expected shape: outside the object, among its members, in a known list, or
    // in one element of that list. Nesting below an unknown key does not change the level; skip_
    // tracks it.
    enum class Level { Outside, Top, List, Item };
    // The general reader refuses deeper documents; so does this one.
    static constexpr int kMaxDepth = 256;
    // Names the union member that holds the current value. Other means that none was written, so
    // neither converter accepts it.
    enum class Token { Integer, Float, Bool, Other };
    // One buffer serves all element kinds; FieldOf decides which slots get filled and Commit which
    // are read.
    struct Scratch {
        float f[3] = {0.0f, 0.0f, 0.0f};
        int i = 0;
        bool b = false;
    };

    // Starts at 1 for the bracket that has just opened, so its own closing bracket returns the
    // count to 0. For a known key the false result is passed on and stops the parse.
    bool SkipUnknown(bool unknown) {
        if (!unknown) return false;
        skip_ = 1;
        return true;
    }

    // Integers are accepted too, since a whole number may be written without a fraction: both 2
    // and 2.0 give 2.0f.
    bool AsFloat(Token token, float& out) const {
        double v = 0;
        if (token == Token::Integer) {
            v = static_cast<double>(value_.i);
        } else if (token == Token::Float) {
            v = value_.d;
        } else {
            return false;
        }
        // A finite value beyond the float range, such as 1e39, is refused before the cast, where
        // the conversion would be undefined. Infinities and NaN pass this test and are converted
        // as they are.
        if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(v);
        return true;
    }

    // Takes integer tokens only, so 3.0 is refused where 3 is accepted.
    bool AsInt(Token token, int& out) const {
        if (token != Token::Integer) return false;
        // Compared at 64 bits before narrowing: 2147483647 passes, and 2147483648 stops the parse
        // instead of wrapping.
        if (value_.i < std::numeric_limits<int>::min() || value_.i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(value_.i);
        return true;
    }

    // All single values arrive here, and the current level picks the destination. Inside a skipped
    // value they are dropped before value_ is looked at.
    bool Scalar(Token token) {
        if (skip_ > 0) return true;
        switch (level_) {
            case Level::Top:
                return TopScalar(token);
            case Level::List: {
                float v = 0;
                if (element_ != Element::Number || !AsFloat(token, v)) return false;
                // ElementOf gives Number for BodyAngle alone, so the list is named directly. A
                // second list of bare numbers would need a choice by member_ here.
                replay_.BodyAngle.push_back(v);
                return true;
            }
            case Level::Item:
                switch (field_) {
                    case Field::Unknown:
                        return true;
                    case Field::F0:
                        return AsFloat(token, scratch_.f[0]);
                    case Field::F1:
                        return AsFloat(token, scratch_.f[1]);
                    case Field::F2:
                        return AsFloat(token, scratch_.f[2]);
                    case Field::Int:
                        return AsInt(token, scratch_.i);
                    case Field::Bool:
                        if (token != Token::Bool) return false;
                        scratch_.b = value_.b;
                        return true;
                }
                return false;
            default:
                return false;  // a document that is not an object
        }
    }

    // ReplayTime is the one float among these members; the integer ones only choose a target and
    // share the conversion at the end. A repeated key overwrites the earlier value.
    bool TopScalar(Token token) {
        int* target = nullptr;
        switch (member_) {
            case Member::Unknown:
                return true;
            case Member::ReplayTime:
                return AsFloat(token, replay_.ReplayTime);
            case Member::CurrentScrubBT:
                target = &replay_.CurrentScrubBT;
                break;
            case Member::CurrentWhipBT:
                target = &replay_.CurrentWhipBT;
                break;
            case Member::Current360BT:
                target = &replay_.Current360BT;
                break;
            case Member::StrokeType:
                target = &replay_.StrokeType;
                break;
            case Member::TotalScores:
                target = &replay_.TotalScores;
                break;
            case Member::TotalTricks:
                target = &replay_.TotalTricks;
                break;
            case Member::Flow:
                target = &replay_.Flow;
                break;
            case Member::Execution:
                target = &replay_.Execution;
                break;
            case Member::Style:
                target = &replay_.Style;
                break;
            case Member::Difficulty:
                target = &replay_.Difficulty;
                break;
            case Member::Variety:
                target = &replay_.Variety;
                break;
            case Member::FMXPath:
                target = &replay_.FMXPath;
                break;
            default:
                return false;  // a list given as a single value
        }
        // The target is set here: each case that breaks out of the switch assigns it, and the
        // others return.
        return AsInt(token, *target);
    }

    void Clear() {
        switch (member_) {
            case Member::BodyAngle:
                replay_.BodyAngle.clear();
                break;
            case Member::BikeBodyPosition:
                replay_.BikeBodyPosition.clear();
                break;
            case Member::PlayerHipsPosition:
                replay_.PlayerHipsPosition.clear();
                break;
            case Member::ScrubEvents:
                replay_.ScrubEvents.clear();
                break;
            case Member::WhipEvents:
                replay_.WhipEvents.clear();
                break;
            case Member::TricksEvents:
                replay_.TricksEvents.clear();
                break;
            case Member::LeanEvents:
                replay_.LeanEvents.clear();
                break;
            case Member::HeadLookStateEvents:
                replay_.HeadLookStateEvents.clear();
                break;
            case Member::AccellerationEvents:
                replay_.AccellerationEvents.clear();
                break;
            case Member::Trick360Event:
                replay_.Trick360Event.clear();
                break;
            case Member::CrashEvents:
                replay_.CrashEvents.clear();
                break;
            case Member::WhipScrubSwitch:
                replay_.WhipScrubSwitch.clear();
                break;
            default:
                break;
        }
    }

    // Appends the finished element to the list of the current member. BodyAngle has no case
    // because Scalar has already appended its numbers. A list member missing here would have its
    // elements read and then dropped without an error.
    void Commit() {
        const Scratch& s = scratch_;
        switch (member_) {
            case Member::BikeBodyPosition:
                replay_.BikeBodyPosition.push_back(Vector2(s));
                break;
            case Member::PlayerHipsPosition:
                replay_.PlayerHipsPosition.push_back(Vector2(s));
                break;
            case Member::ScrubEvents:
                replay_.ScrubEvents.emplace_back(s.f[0], s.f[1]);
                break;
            case Member::WhipEvents:
                replay_.WhipEvents.emplace_back(s.f[0], s.f[1]);
                break;
            case Member::CrashEvents:
                replay_.CrashEvents.emplace_back(s.f[0], s.f[1]);
                break;
            case Member::WhipScrubSwitch:
                replay_.WhipScrubSwitch.emplace_back(s.f[0], s.f[1]);
                break;
            case Member::TricksEvents:
                // {"EventTime":1.5,"Trick":3,"HoldedTime":0.25} fills f[0], i and f[2], and is
                // stored as {1.5, 3, 0.25}; f[1] is unused for tricks.
                replay_.TricksEvents.push_back({s.f[0], s.i, s.f[2]});
                break;
            case Member::LeanEvents:
                replay_.LeanEvents.push_back({s.f[0], static_cast<LeanStates>(s.i)});
                break;
            case Member::HeadLookStateEvents:
                replay_.HeadLookStateEvents.push_back({s.f[0], static_cast<HeadLookState>(s.i)});
                break;
            case Member::AccellerationEvents:
                replay_.AccellerationEvents.push_back({s.f[0], s.f[1], s.b});
                break;
            case Member::Trick360Event:
                replay_.Trick360Event.push_back({s.f[0], s.f[1], s.b});
                break;
            default:
                break;
        }
    }

    // Read values are kept as written: no rounding on the way in.
    static SerializableVector2 Vector2(const Scratch& s) {
        SerializableVector2 v;
        v.x = s.f[0];
        v.y = s.f[1];
        return v;
    }

    Replay& replay_;
    Level level_ = Level::Outside;
    // Stays set through the whole list, since Clear and Commit still need it while the keys inside
    // elements change only field_.
    Member member_ = Member::Unknown;
    Element element_ = Element::None;
    Field field_ = Field::Unknown;
    Scratch scratch_;
    int skip_ = 0;  // nesting depth inside a value of an unknown key
    // Counts all open brackets, including skipped ones, for the limit check; skip_ counts only
    // those inside an ignored value.
    int depth_ = 0;
    bool complete_ = false;
    // Holds just the latest scalar. It must be read through the member its token names, as
    // AsFloat, AsInt and the Bool case do.
    union {
        std::int64_t i;
        double d;
        bool b;
    } value_{};
};

}  // namespace mx::replay_detail
