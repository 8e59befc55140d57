#pragma once

// Declaring a record's JSON form, next to the record (same namespace):
//
//   struct FloatEvent { float EventTime = 0; float Value = 0; };
//   MX_JSON_RECORD(FloatEvent, EventTime, Value)
//
// Members are written under their own names in the order listed (list them in declaration
// order; members of a base class may be listed too, where the engine wrote them), and read back
// by the same names: unknown keys are ignored, missing keys and null keep the member's value.
// MX_JSON_RECORD_ANYCASE also matches keys regardless of letter case. Members that must not be
// written are simply left out. A record whose keys differ from its member names writes
// MxJsonWrite/MxJsonRead by hand with WriteField/ReadField (see JsonValue.h).

#include "engine/json/JsonValue.h"

#define MX_JSON_PP_PARENS ()
#define MX_JSON_PP_EXPAND(...) \
    MX_JSON_PP_EXPAND3(MX_JSON_PP_EXPAND3(MX_JSON_PP_EXPAND3(MX_JSON_PP_EXPAND3(__VA_ARGS__))))
#define MX_JSON_PP_EXPAND3(...) \
    MX_JSON_PP_EXPAND2(MX_JSON_PP_EXPAND2(MX_JSON_PP_EXPAND2(MX_JSON_PP_EXPAND2(__VA_ARGS__))))
#define MX_JSON_PP_EXPAND2(...) \
    MX_JSON_PP_EXPAND1(MX_JSON_PP_EXPAND1(MX_JSON_PP_EXPAND1(MX_JSON_PP_EXPAND1(__VA_ARGS__))))
#define MX_JSON_PP_EXPAND1(...) __VA_ARGS__
#define MX_JSON_PP_FOR_EACH(macro, ...) __VA_OPT__(MX_JSON_PP_EXPAND(MX_JSON_PP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define MX_JSON_PP_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(MX_JSON_PP_FOR_EACH_AGAIN MX_JSON_PP_PARENS(macro, __VA_ARGS__))
#define MX_JSON_PP_FOR_EACH_AGAIN() MX_JSON_PP_FOR_EACH_STEP

#define MX_JSON_WRITE_MEMBER(member) ::engine::json::WriteField(mxJsonOut, #member, mxJsonValue.member);
#define MX_JSON_READ_MEMBER(member) \
    if (!::engine::json::ReadField(mxJsonIn, #member, mxJsonValue.member, mxJsonCtx, mxJsonAnyCase)) return false;

#define MX_JSON_RECORD_IMPL(Type, anyCase, ...)                                                          \
    [[maybe_unused]] inline void MxJsonWrite(::engine::json::Json& mxJsonOut, const Type& mxJsonValue) { \
        mxJsonOut = ::engine::json::Json::object();                                                      \
        (void)mxJsonValue;                                                                               \
        MX_JSON_PP_FOR_EACH(MX_JSON_WRITE_MEMBER, __VA_ARGS__)                                           \
    }                                                                                                    \
    [[maybe_unused]] inline bool MxJsonRead(const ::engine::json::Json& mxJsonIn, Type& mxJsonValue,     \
                                            ::engine::json::JsonReadContext& mxJsonCtx) {                \
        [[maybe_unused]] constexpr bool mxJsonAnyCase = anyCase;                                         \
        (void)mxJsonIn;                                                                                  \
        (void)mxJsonValue;                                                                               \
        (void)mxJsonCtx;                                                                                 \
        MX_JSON_PP_FOR_EACH(MX_JSON_READ_MEMBER, __VA_ARGS__)                                            \
        return true;                                                                                     \
    }                                                                                                    \
    [[maybe_unused]] inline void to_json(::engine::json::Json& mxJsonOut, const Type& mxJsonValue) {     \
        MxJsonWrite(mxJsonOut, mxJsonValue);                                                             \
    }

#define MX_JSON_RECORD(Type, ...) MX_JSON_RECORD_IMPL(Type, false, __VA_ARGS__)
#define MX_JSON_RECORD_ANYCASE(Type, ...) MX_JSON_RECORD_IMPL(Type, true, __VA_ARGS__)
