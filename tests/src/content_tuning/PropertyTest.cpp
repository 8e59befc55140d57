/*
 * Checks the named properties that two tuning records, MotorcycleDTO and MXGeneralDTO, hand out,
 * and Property objects built by hand around local variables. A lookup or a list yields a property
 * whose SetValue writes straight into a field of the record and whose GetValue reads that field
 * back, so the tests compare both ends. Text input is parsed by the field's type, typed input must
 * match it, and the default value doubles as the divisor and factor of the 0..1 conversions.
 */
#include <gtest/gtest.h>

#include "src/content/tuning/MXGeneralDTO.h"
#include "src/content/tuning/MotorcycleDTO.h"
#include "src/content/tuning/Property.h"

namespace mx {
namespace {

// Case and trailing blanks count: a near match yields null, as the empty name does, so a caller
// must test the pointer before using it.
TEST(PropertyTest, LookupByNameIsExact) {
    MotorcycleDTO bike;
    bike.SuspFrontSpring = 785.0f;
    auto found = bike.GetPropertyByName("SuspFrontSpring");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(std::get<float>(found->GetValue()), 785.0f);
    EXPECT_EQ(bike.GetPropertyByName("suspfrontspring"), nullptr);
    EXPECT_EQ(bike.GetPropertyByName("SuspFrontSpring "), nullptr);
    EXPECT_EQ(bike.GetPropertyByName(""), nullptr);
}

TEST(PropertyTest, TextIsParsedByType) {
    MXGeneralDTO general;
    auto speed = general.GetPropertyByName("StoppieForce");
    auto cost = general.GetPropertyByName("EnergyBy360");
    auto effect = general.GetPropertyByName("StartAccelerationEffect");
    ASSERT_TRUE(speed && cost && effect);

    // A comma works as the decimal separator: "1,5" becomes 1.5.
    speed->SetValue(std::string_view("1,5"));
    EXPECT_FLOAT_EQ(general.StoppieForce, 1.5f);
    // Unparsable text is not ignored. It overwrites the 1.5 from the step before with zero, and
    // the int property below treats "x" the same way.
    speed->SetValue(std::string_view("abc"));
    EXPECT_EQ(general.StoppieForce, 0.0f);

    cost->SetValue(std::string_view("12"));
    EXPECT_EQ(general.EnergyBy360, 12);
    cost->SetValue(std::string_view("x"));
    EXPECT_EQ(general.EnergyBy360, 0);

    // Bool text is trimmed and compared without case. "yes" is not recognised and counts as false,
    // and since the field is true by then, the second write is visible.
    effect->SetValue(std::string_view("  TRUE "));
    EXPECT_TRUE(general.StartAccelerationEffect);
    effect->SetValue(std::string_view("yes"));
    EXPECT_FALSE(general.StartAccelerationEffect);
}

TEST(PropertyTest, SetValueOfWrongKindIsRefused) {
    MXGeneralDTO general;
    general.EnergyBy360 = 7;
    auto cost = general.GetPropertyByName("EnergyBy360");
    ASSERT_NE(cost, nullptr);
    // A float is not narrowed to int: 2.5 is refused rather than stored as 2. The check for 7
    // after both refusals proves that neither touched the field.
    EXPECT_EQ(cost->SetValue(std::optional<std::variant<float, int, bool, std::string>>(2.5f)),
              PropertySetResult::InvalidCast);
    EXPECT_EQ(cost->SetValue(std::nullopt), PropertySetResult::MissingValue);
    EXPECT_EQ(general.EnergyBy360, 7);
    EXPECT_EQ(cost->SetValue(std::optional<std::variant<float, int, bool, std::string>>(9)), PropertySetResult::Ok);
    EXPECT_EQ(general.EnergyBy360, 9);
    // An int property hands out an int, never a float.
    EXPECT_TRUE(std::holds_alternative<int>(cost->GetValue()));
}

TEST(PropertyTest, FractionConversions) {
    int field = 7;
    // The lambdas capture the locals by reference, so the property must not outlive them. The 2 is
    // the default that the conversions use.
    Property ints("I", std::function<void(int)>([&](int v) { field = v; }), std::function<int()>([&] { return field; }),
                  "", true, 2, false);
    ASSERT_TRUE(ints.isConvertable01());
    // 7 / 2 in integer arithmetic gives 3, not 3.5.
    EXPECT_EQ(std::get<int>(*ints.ConvertTo01()), 3);  // truncated quotient
    // A zero default would mean dividing by zero, so the result is empty instead.
    ints.defaultInt = 0;
    EXPECT_FALSE(ints.ConvertTo01().has_value());
    ints.defaultInt = 3;
    // 0.5 * 3 stays 1.5 even though the property holds an int; the caller gets a float.
    EXPECT_FLOAT_EQ(*ints.ConvertFrom01(0.5f), 1.5f);  // not rounded

    bool flag = true;
    Property bools("B", std::function<void(bool)>([&](bool v) { flag = v; }),
                   std::function<bool()>([&] { return flag; }), "", true, true, false);
    EXPECT_FALSE(bools.isConvertable01());
    EXPECT_FALSE(bools.ConvertFrom01(1.0f).has_value());
}

TEST(PropertyTest, TwoLookupsShareTheLiveField) {
    MotorcycleDTO bike;
    auto first = bike.GetPropertyByName("Mass");
    auto second = bike.GetPropertyByName("Mass");
    ASSERT_TRUE(first && second);
    first->SetValue(std::string_view("120"));
    // The second handle was fetched before the write and still sees 120, because the value is read
    // from the field at the time of the call.
    EXPECT_FLOAT_EQ(std::get<float>(second->GetValue()), 120.0f);
    EXPECT_FLOAT_EQ(bike.Mass, 120.0f);
}

// Lookups are kept per record: a copy, or a record assigned from another, reads and writes its own fields.
TEST(PropertyTest, ACopiedRecordLooksUpItsOwnFields) {
    MotorcycleDTO original;
    // Looking up before copying matters: whatever the record keeps for lookups already exists when
    // it is copied. The assigned record below gets its own lookup first for the same reason.
    ASSERT_TRUE(original.GetPropertyByName("Mass"));
    original.Mass = 90.0f;
    MotorcycleDTO copy = original;
    MotorcycleDTO assigned;
    ASSERT_TRUE(assigned.GetPropertyByName("Mass"));
    assigned = original;
    copy.GetPropertyByName("Mass")->SetValue(std::string_view("120"));
    assigned.GetPropertyByName("Mass")->SetValue(std::string_view("130"));
    // Three different values show which record a write reached; a handle still bound to the
    // original would have changed its 90.
    EXPECT_FLOAT_EQ(original.Mass, 90.0f);
    EXPECT_FLOAT_EQ(copy.Mass, 120.0f);
    EXPECT_FLOAT_EQ(assigned.Mass, 130.0f);
}

TEST(PropertyTest, RecordPropertyLists) {
    MXGeneralDTO general;
    auto props = general.GetProperties();
    // Fatal on a mismatch, since the fixed indexes below reach up to 31. The list order is part of
    // what is checked.
    ASSERT_EQ(props.size(), 32u);
    EXPECT_EQ(props[0]->Name, "MaxSpeed");
    EXPECT_EQ(props[4]->Name, "StartAccelerationEffect");
    EXPECT_TRUE(props[4]->defaultBool);
    EXPECT_EQ(props[19]->Name, "EnergyRefillTime");
    EXPECT_EQ(props[31]->Name, "FuelByRaceSX_p");
    EXPECT_EQ(general.GetPropertyByName("GroundedWeightFactor"), nullptr);

    MotorcycleDTO bike;
    auto bikeProps = bike.GetProperties();
    ASSERT_EQ(bikeProps.size(), 11u);
    EXPECT_EQ(bikeProps[3]->Name, "SuspFrontDamper");
    EXPECT_EQ(bikeProps[3]->ViewName, "Susp Front Damper");
    EXPECT_FLOAT_EQ(bikeProps[3]->defaultFloat, 75.0f);
    // Properties taken from the list are bound to the live field, just like those found by name.
    bikeProps[3]->SetValue(std::string_view("80"));
    EXPECT_FLOAT_EQ(bike.SuspFrontDamper, 80.0f);
}

}  // namespace
}  // namespace mx
