/*
 * Checks lookup of types by name and access to their fields and methods through the type registry.
 * SetUp describes BackButton by hand: accessors and callables over Boxed values, registered in a
 * second module behind a decoy of the same short name. The tests find types by full or short name,
 * then read, write and call through either a boxed type, for static members, or a boxed object
 * pointer. Failures are expected to be logged and to give an empty value, not to throw.
 */
#include "kit/OvUtils/Reflection/ReflectionHelper.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using Engine::Boxed;
using Engine::ReflectedType;
using Engine::TypeRegistry;
using OvKit::ReflectionHelper;

struct BackButton {
    // Shared by the whole process and not reset in SetUp, so a test that needs a known count sets
    // it first.
    static inline int globalClicksCount = 0;
    int clicks = 0;
};

class ReflectionHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = TypeRegistry::Instance();
        // The registry outlives a single test; without clearing it, types from the previous test
        // would still be found.
        registry.Clear();
        auto& other = registry.AddModule("Other.Module");
        // Registered before the real BackButton, so a search by short name with no assembly prefix
        // meets this one first.
        registry.AddType(other, "BackButton", "Decoy");
        auto& host = registry.AddModule("Host.Scripts, Version=1.0");
        ReflectedType& type = registry.AddType<BackButton>(host, "BackButton", "Host.Scripts");
        // The address is kept while Inner is added next and members after that, so the registry
        // must not move its types as it grows.
        button = &type;
        // Passing button as the enclosing type gives the full name Host.Scripts.BackButton+Inner.
        nested = &registry.AddType(host, "Inner", "Host.Scripts", button);
        type.members.push_back({"globalClicksCount", true, true, [](const Boxed&) { return Boxed(BackButton::globalClicksCount); },
                                   [](const Boxed&, const Boxed& v) { BackButton::globalClicksCount = std::any_cast<int>(v); }});
        // Has no setter, and its getter expects the box to hold a BackButton pointer; a box
        // holding a BackButton by value would make any_cast throw.
        type.members.push_back({"clicks", false, false,
                                   [](const Boxed& o) { return Boxed(std::any_cast<BackButton*>(o)->clicks); }, nullptr});
        // The 0 is the number of parameters: a call with one argument finds no match and is
        // logged.
        type.methods.push_back({"OnClick", true, 0, [](const Boxed&, const std::vector<Boxed>&) {
                                       ++BackButton::globalClicksCount;
                                       return Boxed{};
                                   }});
        type.methods.push_back({"Add", false, 1, [](const Boxed& o, const std::vector<Boxed>& args) {
                                       auto* self = std::any_cast<BackButton*>(o);
                                       // Works through the pointer, so the change lands in the
                                       // caller's object and adds up over calls.
                                       self->clicks += std::any_cast<int>(args[0]);
                                       return Boxed(self->clicks);
                                   }});
    }
    const ReflectedType* button = nullptr;
    const ReflectedType* nested = nullptr;
};

TEST_F(ReflectionHelperTest, FindsByFullNameThenOwnNameWithinTheAssemblyPrefix) {
    EXPECT_EQ(ReflectionHelper::FindClass("Host.Scripts.BackButton", ""), button);
    EXPECT_EQ(ReflectionHelper::FindClass("Host.Scripts.BackButton+Inner", ""), nested);
    EXPECT_EQ(ReflectionHelper::FindClass("Host.Scripts.Inner", ""), nested) << "namespace and own name";
    // The assembly text is compared as a prefix and without regard to case: host.scripts matches
    // "Host.Scripts, Version=1.0" and so passes over the decoy.
    EXPECT_EQ(ReflectionHelper::FindClass("BackButton", "host.scripts")->fullName, "Host.Scripts.BackButton");
    EXPECT_EQ(ReflectionHelper::FindClass("BackButton", "")->fullName, "Decoy.BackButton") << "module order first";
    EXPECT_EQ(ReflectionHelper::FindClass("Missing", ""), nullptr);
    EXPECT_EQ(TypeRegistry::Instance().FindByFullName("Host.Scripts.BackButton"), button);
}

TEST_F(ReflectionHelperTest, ReadsWritesAndCallsStaticAndObjectMembers) {
    BackButton::globalClicksCount = 2;
    // Boxing the type descriptor, not an instance, makes the static members the target.
    const Boxed type(button);
    EXPECT_EQ(ReflectionHelper::GetValue<int>(type, "globalClicksCount"), 2);
    ReflectionHelper::SetValue<int>(type, "globalClicksCount", 5);
    EXPECT_EQ(BackButton::globalClicksCount, 5);
    ReflectionHelper::Invoke(type, "OnClick", {});
    EXPECT_EQ(BackButton::globalClicksCount, 6);
    // The overload by class name takes the target object as its fourth argument; a static method
    // needs none, hence the empty box.
    ReflectionHelper::Invoke("Host.Scripts.BackButton", "OnClick", "", Boxed{}, {});
    EXPECT_EQ(BackButton::globalClicksCount, 7);

    BackButton instance;
    const Boxed object(&instance);
    EXPECT_EQ(ReflectionHelper::Invoke<int>(object, "Add", {Boxed(3)}), 3);
    EXPECT_EQ(ReflectionHelper::GetFieldValue<int>(object, "clicks"), 3);
    // With no class name the type is found from the object. The sum goes on from the 3 above: 3 +
    // 2 = 5.
    EXPECT_EQ(ReflectionHelper::Invoke<int>("", "Add", "", object, {Boxed(2)}), 5);
}

TEST_F(ReflectionHelperTest, MissingMembersAndWrongKindsLogAndReadEmpty) {
    Testing::LogCapture log;
    const Boxed type(button);
    EXPECT_EQ(ReflectionHelper::GetValue<int>(type, "clicks"), 0) << "a per-object field is no static one";
    EXPECT_TRUE(log.Contains("Can't get value of BackButton.clicks"));
    ReflectionHelper::SetValue<int>(type, "nothing", 1);
    EXPECT_TRUE(log.Contains("Can't set value of BackButton.nothing"));
    EXPECT_FALSE(ReflectionHelper::Invoke(type, "OnClick", {Boxed(1)}).has_value());
    EXPECT_TRUE(log.Contains("Can't call BackButton.OnClick"));
    // The field exists but holds an int, so asking for a string gives an empty one and a message
    // of its own instead of a bad cast.
    EXPECT_EQ(ReflectionHelper::GetValue<std::string>(type, "globalClicksCount"), "");
    EXPECT_TRUE(log.Contains("another kind"));
    // With neither type nor object there is no name to report, and the log shows <no type> in its
    // place.
    EXPECT_EQ(ReflectionHelper::GetValue<int>(nullptr, "x", Boxed{}), 0);
    EXPECT_TRUE(log.Contains("Can't get value of <no type>.x"));
}

}  // namespace
