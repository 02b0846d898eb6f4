// The fallback from the user's value to the machine-wide value and the built-in default.
#include "platform/LayeredSettings.h"

#include "platform/MemorySettings.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Checks how CLayeredSettings combines a user store and a machine-wide store, both plain
// CMemorySettings. GetStringOrInstalled goes through the user's value, the machine's value and the
// caller's default in turn, while Find and GetString ask the user store alone and
// GetInstalledDefault passes it over. Writes and removals go to the user store. The tests keep
// both stores as locals, so they can look into each one after a call through the layer.
TEST(LayeredSettings, FallsBackFromAnEmptyUserValueToTheMachineWideOne) {
    struct Case {
        const char* name;
        // Without a value the key is never written, which differs from an empty string that is
        // stored.
        std::optional<std::string> user;
        std::optional<std::string> machine;
        const char* expected;
    };
    const Case cases[] = {
        {"user value", "/u/TERVAK.dat", "/m/TERVAK.dat", "/u/TERVAK.dat"},
        {"user value, no machine value", "/u/TERVAK.dat", std::nullopt, "/u/TERVAK.dat"},
        {"empty user value", "", "/m/TERVAK.dat", "/m/TERVAK.dat"},
        {"no user value", std::nullopt, "/m/TERVAK.dat", "/m/TERVAK.dat"},
        {"neither", std::nullopt, std::nullopt, "TERVAK.dat"},
        {"empty user value, no machine value", "", std::nullopt, "TERVAK.dat"},
        // The machine-wide value counts as read, as the administrator wrote it.
        {"empty machine value", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New stores for each case keep a value of the case before from answering for a key left
        // out in this one.
        CMemorySettings user;
        CMemorySettings machine;
        if (c.user) {
            user.WriteString("Files", "Database File", *c.user);
        }
        if (c.machine) {
            machine.WriteString("Files", "Database File", *c.machine);
        }
        const CLayeredSettings settings(user, machine);
        // An empty user value is passed over, an empty machine value is not: "" with no machine
        // value gives "TERVAK.dat", but "" over "" gives "".
        EXPECT_EQ(settings.GetStringOrInstalled("Files", "Database File", "TERVAK.dat"), c.expected);
    }
}

TEST(LayeredSettings, PlainReadsAndAllWritesUseTheUserLayerOnly) {
    CMemorySettings user;
    CMemorySettings machine;
    machine.WriteString("Files", "Climate File", "/m/climate.dat");
    machine.WriteString("Settings", "AutoSave", "Yes");
    // Writes through the layer show up in `user` below, so it works on that very store and not on
    // a copy; the store must outlive it.
    CLayeredSettings settings(user, machine);

    // The machine store does hold AutoSave, yet a plain read reports it absent.
    EXPECT_EQ(settings.Find("Settings", "AutoSave"), std::nullopt);
    EXPECT_EQ(settings.GetString("Files", "Climate File", "climate.dat"), "climate.dat");
    EXPECT_EQ(settings.GetInstalledDefault("Files", "Climate File", "climate.dat"), "/m/climate.dat");
    // Neither store has this key, so the caller's default comes back.
    EXPECT_EQ(settings.GetInstalledDefault("Files", "Viewer File", "tervak-viewer"), "tervak-viewer");

    EXPECT_TRUE(settings.WriteString("Files", "Climate File", "/u/climate.dat"));
    EXPECT_TRUE(settings.WriteInt("Window", "show", 1));
    EXPECT_EQ(user.Find("Files", "Climate File"), "/u/climate.dat");
    EXPECT_EQ(user.GetInt("Window", "show", 0), 1);
    EXPECT_EQ(machine.Find("Files", "Climate File"), "/m/climate.dat");
    EXPECT_EQ(machine.Find("Window", "show"), std::nullopt);

    // Removal takes away only the user's entry; the machine's value is still there to fall back
    // on.
    EXPECT_TRUE(settings.RemoveKey("Files", "Climate File"));
    EXPECT_EQ(user.Find("Files", "Climate File"), std::nullopt);
    EXPECT_EQ(machine.Find("Files", "Climate File"), "/m/climate.dat");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
