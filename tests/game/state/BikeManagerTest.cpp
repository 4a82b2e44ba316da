/*
 * Exercises the bike list and the values of one bike: lookups by index and id, upgrade prices,
 * saved decal choices, and the check that describes an unusable catalogue. Tests that need no
 * engine start-up use a BikeManager on the stack and fill motorProperties by hand. The Start tests
 * attach the manager to an object, fill the list and then run a frame, because the catalogue
 * report is logged during that frame. Bikes come from AddBike on the shared holder, and logged
 * errors gather in the fixture's errors list.
 */
#include "game/state/BikeManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/state/BikeValues.h"
#include "support/TempDir.h"

namespace {

using engine::Log;
using engine::LogType;
using engine::PlayerPrefs;
using game::BikeManager;
using game::BikeValues;
using game::UnlockMethod;

// Engine, preferences and log are global, so SetUp and TearDown both reset them. That keeps bikes,
// decal choices and log listeners of one test out of the next.
class BikeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        PlayerPrefs::Close();
        Log::Reset();
        Log::echoToStderr = false;
        // Subscribed after Log::Reset, so the reset cannot drop it. The lambda writes into this
        // fixture, which is why TearDown resets the log before the fixture goes away.
        Log::Subscribe([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(text);
        });
        holder = engine::Object::Create("Bikes");
    }
    void TearDown() override {
        engine::Engine::Reset();
        PlayerPrefs::Close();
        Log::Reset();
    }

    // A usable bike; the first one of a list must also be owned.
    BikeValues* AddBike(int id, bool owned = false) {
        // The component lives on holder, and the returned pointer does not own it. A bike joins a
        // manager only when a test puts it into motorProperties.
        auto* bike = holder->AddComponent<BikeValues>();
        bike->uniqueId = id;
        bike->isOwned = owned;
        // ValidateCatalogue refuses a bike without a template name, so each one gets a name here.
        // The remaining fields keep their class defaults.
        bike->templateName = "template_" + std::to_string(id);
        return bike;
    }

    // Three bikes whose ids do not follow their indices, so index/id mix-ups show.
    std::vector<engine::Ref<BikeValues>> ThreeBikes() {
        // Index 0 holds id 1, index 1 holds id 7 and index 2 holds id 4. Many expected values
        // below rest on this order.
        return {AddBike(1, true), AddBike(7), AddBike(4)};
    }

    engine::Object* holder = nullptr;
    std::vector<std::string> errors;
};

TEST_F(BikeManagerTest, GetBikeIdClampsTheIndexToTheList) {
    BikeManager manager;
    manager.motorProperties = ThreeBikes();
    const int count = manager.GetBikeCount();
    ASSERT_EQ(count, 3);
    // Indices below 0 answer with the first bike and those past the end with the last: with three
    // bikes, index 3 and INT_MAX both become index 2, which holds id 4. The extremes also catch
    // arithmetic on the index that would overflow.
    const std::vector<std::pair<int, int>> cases = {
        {-1, 1}, {0, 1}, {1, 7}, {count - 1, 4}, {count, 4}, {INT_MIN, 1}, {INT_MAX, 4},
    };
    for (const auto& [index, id] : cases) {
        SCOPED_TRACE("index " + std::to_string(index));
        EXPECT_EQ(manager.GetBikeId(index), id);
    }
}

TEST_F(BikeManagerTest, GetBikeIndexFindsTheFirstMatchAndFallsBackToZero) {
    BikeManager manager;
    manager.motorProperties = ThreeBikes();
    // The list now holds ids 1, 7, 4, 7, and a lookup of 7 must still answer 1 rather than 3.
    manager.motorProperties.emplace_back(AddBike(7));  // a repeated id answers with its first entry
    // An unknown id answers 0, which is also the true index of bike 1. A caller therefore cannot
    // tell from the index alone whether the id exists.
    const std::vector<std::pair<int, int>> cases = {
        {1, 0}, {7, 1}, {4, 2}, {99, 0}, {0, 0}, {-7, 0},
    };
    for (const auto& [id, index] : cases) {
        SCOPED_TRACE("id " + std::to_string(id));
        EXPECT_EQ(manager.GetBikeIndex(id), index);
    }
}

TEST_F(BikeManagerTest, GetBikeAtAnswersNullOutsideTheList) {
    BikeManager manager;
    manager.motorProperties = ThreeBikes();
    EXPECT_EQ(manager.GetBikeAt(-1), nullptr);
    // Three bikes make 2 the last valid index. Unlike GetBikeId, this query does not clamp, so a
    // caller has to handle null.
    EXPECT_EQ(manager.GetBikeAt(3), nullptr);
    ASSERT_NE(manager.GetBikeAt(2), nullptr);
    EXPECT_EQ(manager.GetBikeAt(2)->uniqueId, 4);
}

TEST_F(BikeManagerTest, EmptyListAnswersEveryQuerySafely) {
    BikeManager manager;
    EXPECT_EQ(manager.GetBikeCount(), 0);
    // With nothing to clamp to, the id answer is 0. It cannot be confused with a usable bike,
    // whose id must be at least 1.
    EXPECT_EQ(manager.GetBikeId(0), 0);
    EXPECT_EQ(manager.GetBikeId(-1), 0);
    EXPECT_EQ(manager.GetBikeIndex(1), 0);
    EXPECT_EQ(manager.GetBikeAt(0), nullptr);
}

TEST_F(BikeManagerTest, DestroyedBikeReadsAsAbsent) {
    // The second bike gets an object of its own, so destroying that object leaves bike 1 on the
    // holder untouched.
    engine::Object* other = engine::Object::Create("Gone");
    auto* gone = other->AddComponent<BikeValues>();
    gone->uniqueId = 9;
    BikeManager manager;
    manager.motorProperties = {AddBike(1, true), gone};
    engine::Object::Destroy(other);
    // Runs a frame after Destroy, so the checks below hold whether the removal takes effect at
    // once or during the frame.
    engine::Engine::Frame(0.02f);

    EXPECT_EQ(manager.GetBikeAt(1), nullptr);
    // The list still has two entries, so index 1 is in range and is not clamped to another bike.
    // The dead entry itself answers 0.
    EXPECT_EQ(manager.GetBikeId(1), 0);
    EXPECT_EQ(manager.GetBikeIndex(9), 0);
    // The message gives the position without an id, because there is no bike left to read one
    // from.
    EXPECT_EQ(BikeManager::ValidateCatalogue(manager.motorProperties),
              "The bike catalogue is not usable: entry 1: is missing");
}

TEST_F(BikeManagerTest, UpgradePricesAddHalfTheBasePerUpgradeBought) {
    struct Case {
        int base;
        int bought;
        int price;
    };
    // The half is rounded before it is multiplied: for base 501 it is 250, so two upgrades give
    // 501 + 2 x 250 = 1001. Rounding only the total would give 1002. A base of 0 stays 0 however
    // many upgrades were bought.
    const std::vector<Case> cases = {
        {500, 0, 500}, {500, 1, 750}, {500, 2, 1000},
        {501, 0, 501}, {501, 1, 751}, {501, 2, 1001},  // the half is rounded down
        {0, 2, 0},
        {500, -3, 500},         // a tampered counter never makes an upgrade cheaper than the first
        {500, INT_MAX, INT_MAX},  // nor overflows into a negative price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("base " + std::to_string(c.base) + ", bought " + std::to_string(c.bought));
        // The bikes pile up on the holder under the same id, which does no harm because no list is
        // searched here.
        BikeValues* bike = AddBike(1);
        bike->baseUpgradePrice = c.base;
        // All three counters get the same value, so this test pins the shared formula. The next
        // test tells the stats apart.
        bike->powerUpgradeCur = c.bought;
        bike->handlingUpgradeCur = c.bought;
        bike->brakingUpgradeCur = c.bought;
        EXPECT_EQ(bike->GetPowerUpgradePrice(), c.price);
        EXPECT_EQ(bike->GetHandlingUpgradePrice(), c.price);
        EXPECT_EQ(bike->GetBrakingUpgradePrice(), c.price);
    }
}

TEST_F(BikeManagerTest, EachUpgradePriceFollowsItsOwnStat) {
    // The base price is left at its default. The expected 500, 750 and 1000 are that default of
    // 500 plus 0, 1 and 2 halves of 250.
    BikeValues* bike = AddBike(1);
    bike->powerUpgradeCur = 0;
    bike->handlingUpgradeCur = 1;
    bike->brakingUpgradeCur = 2;
    EXPECT_EQ(bike->GetPowerUpgradePrice(), 500);
    EXPECT_EQ(bike->GetHandlingUpgradePrice(), 750);
    EXPECT_EQ(bike->GetBrakingUpgradePrice(), 1000);
}

// Wraps one getter and setter pair, so a single loop can drive all saved choices. std::function
// calls the stored member function on the bike passed as its first argument.
struct DecalAccess {
    const char* name;
    std::function<int(const BikeValues&)> get;
    std::function<void(BikeValues&, int)> set;
};

std::vector<DecalAccess> AllDecalEntries() {
    return {
        {"decal 0", &BikeValues::GetSavedDecal0, &BikeValues::SetSavedDecal0},
        {"decal 1", &BikeValues::GetSavedDecal1, &BikeValues::SetSavedDecal1},
        {"decal 2", &BikeValues::GetSavedDecal2, &BikeValues::SetSavedDecal2},
        {"decal 3", &BikeValues::GetSavedDecal3, &BikeValues::SetSavedDecal3},
        {"wrap flag", &BikeValues::GetWrapFlag, &BikeValues::SetWrapFlag},
    };
}

TEST_F(BikeManagerTest, DecalChoicesRoundTripPerBikeAndCategory) {
    BikeValues* first = AddBike(1, true);
    BikeValues* second = AddBike(12);
    const auto entries = AllDecalEntries();
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.get(*first), 0);  // never chosen
    }
    // Distinct values everywhere, so two entries sharing a key would show.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // With five entries, the first bike gets 1 to 5 and the second 11 to 15, ten different
        // values in all. Everything is written before anything is read back, so a later write that
        // overwrites an earlier one is caught.
        entries[i].set(*first, static_cast<int>(i) + 1);
        entries[i].set(*second, static_cast<int>(i) + 11);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(entries[i].get(*first), static_cast<int>(i) + 1);
        EXPECT_EQ(entries[i].get(*second), static_cast<int>(i) + 11);
    }
}

TEST_F(BikeManagerTest, DecalChoicesReachTheFileOnlyWithTheNextFlush) {
    testsupport::TempDir dir;
    const std::string file = dir.File("prefs.db");
    ASSERT_TRUE(PlayerPrefs::Open(file));
    // The same bike object is used across the reopened stores. Its getters must answer from the
    // store, not from a value kept in the component, or the zeros expected after the first Close
    // would not appear.
    BikeValues* bike = AddBike(3);
    bike->SetSavedDecal2(5);
    bike->SetWrapFlag(1);
    PlayerPrefs::Close();  // drops what was not flushed
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(bike->GetSavedDecal2(), 0);
    EXPECT_EQ(bike->GetWrapFlag(), 0);

    bike->SetSavedDecal2(5);
    bike->SetWrapFlag(1);
    // Setting the same values again and saving before Close is the only difference from the first
    // round, so the saved result can be credited to Save.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(bike->GetSavedDecal2(), 5);
    EXPECT_EQ(bike->GetWrapFlag(), 1);
}

TEST_F(BikeManagerTest, ValidateCatalogueNamesEachProblem) {
    struct Case {
        const char* name;
        // Takes the list by reference, because some cases change the list itself (clear, a null
        // entry) while others change a bike through its Ref.
        std::function<void(std::vector<engine::Ref<BikeValues>>&)> breakIt;
        std::string message;
    };
    const std::string prefix = "The bike catalogue is not usable: ";
    // Each case breaks one rule of a valid list, apart from the last. Entry numbers in the
    // messages are indices and the ids are those after the change: setting entry 2 to id 1 yields
    // "entry 2 (id 1)". The later of two equal ids is the one reported. Four upgrades bought must
    // exceed the default limit of the stat.
    const std::vector<Case> cases = {
        {"no bikes", [](auto& bikes) { bikes.clear(); }, prefix + "it holds no bikes"},
        {"repeated id", [](auto& bikes) { bikes[2]->uniqueId = 1; },
         prefix + "entry 2 (id 1): repeats the id of entry 0"},
        {"first not owned", [](auto& bikes) { bikes[0]->isOwned = false; },
         prefix + "entry 0 (id 1): is the first bike and must be owned, or a new player has none to ride"},
        {"id zero", [](auto& bikes) { bikes[1]->uniqueId = 0; }, prefix + "entry 1 (id 0): has an id below 1"},
        {"negative price", [](auto& bikes) { bikes[1]->price = -1; },
         prefix + "entry 1 (id 7): has a negative price"},
        {"negative level", [](auto& bikes) { bikes[2]->requiredLevel = -2; },
         prefix + "entry 2 (id 4): has a negative required level"},
        {"negative upgrade price", [](auto& bikes) { bikes[1]->baseUpgradePrice = -500; },
         prefix + "entry 1 (id 7): has a negative upgrade price"},
        {"upgrade limit too high", [](auto& bikes) { bikes[1]->brakingUpgradeMax = BikeValues::maxUpgrade + 1; },
         prefix + "entry 1 (id 7): has an upgrade count outside 0 to the upgrade limit"},
        {"negative upgrade limit", [](auto& bikes) { bikes[1]->powerUpgradeMax = -1; },
         prefix + "entry 1 (id 7): has an upgrade count outside 0 to the upgrade limit"},
        {"more bought than allowed", [](auto& bikes) { bikes[2]->handlingUpgradeCur = 4; },
         prefix + "entry 2 (id 4): has more upgrades bought than its stat allows, or fewer than none"},
        {"negative colour", [](auto& bikes) { bikes[1]->defaultColorIndex = -1; },
         prefix + "entry 1 (id 7): has a negative colour index"},
        {"no template", [](auto& bikes) { bikes[2]->templateName.clear(); },
         prefix + "entry 2 (id 4): has no template name"},
        {"unknown unlock method", [](auto& bikes) { bikes[1]->buyType = static_cast<UnlockMethod>(7); },
         prefix + "entry 1 (id 7): has an unknown unlock method"},
        {"missing entry", [](auto& bikes) { bikes[1] = nullptr; }, prefix + "entry 1: is missing"},
        {"two problems", [](auto& bikes) {
             // Two faults in one list must both be reported, in entry order and joined by "; ",
             // rather than stopping at the first.
             bikes[0]->isOwned = false;
             bikes[2]->uniqueId = 7;
         },
         prefix + "entry 0 (id 1): is the first bike and must be owned, or a new player has none to ride; "
                  "entry 2 (id 7): repeats the id of entry 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New bikes for every case, since the changes act on the components themselves and would
        // otherwise carry over.
        auto bikes = ThreeBikes();
        // Checks the list before the change, so the message afterwards can only come from the
        // broken rule.
        ASSERT_EQ(BikeManager::ValidateCatalogue(bikes), "");
        c.breakIt(bikes);
        EXPECT_EQ(BikeManager::ValidateCatalogue(bikes), c.message);
    }
}

TEST_F(BikeManagerTest, StartReportsAnUnusableCatalogueAndCarriesOn) {
    engine::Object* object = engine::Object::Create("BikeManager");
    auto* manager = object->AddComponent<BikeManager>();
    // The list must be filled before the first frame, because the check runs in that frame.
    // Neither bike is owned and both have id 2, which makes two problems but a single logged
    // error.
    manager->motorProperties = {AddBike(2), AddBike(2)};
    engine::Engine::Frame(0.02f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The bike catalogue is not usable: "
                         "entry 0 (id 2): is the first bike and must be owned, or a new player has none to ride; "
                         "entry 1 (id 2): repeats the id of entry 0");
    engine::Engine::Frame(0.02f);  // the manager keeps working
    EXPECT_EQ(manager->GetBikeIndex(2), 0);
}

TEST_F(BikeManagerTest, StartWithAnEmptyCatalogueLogsAndStaysSafe) {
    engine::Object* object = engine::Object::Create("BikeManager");
    auto* manager = object->AddComponent<BikeManager>();
    engine::Engine::Frame(0.02f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "The bike catalogue is not usable: it holds no bikes");
    // Chains the calls as a caller would: id 1 is not found and gives index 0, and on the empty
    // list index 0 then gives id 0 here and null below.
    EXPECT_EQ(manager->GetBikeId(manager->GetBikeIndex(1)), 0);
    EXPECT_EQ(manager->GetBikeAt(manager->GetBikeIndex(1)), nullptr);
}

TEST_F(BikeManagerTest, StartWithAUsableCatalogueLogsNothing) {
    engine::Object* object = engine::Object::Create("BikeManager");
    auto* manager = object->AddComponent<BikeManager>();
    manager->motorProperties = ThreeBikes();
    engine::Engine::Frame(0.02f);
    // The listener records errors only, so a mere warning would not fail this.
    EXPECT_TRUE(errors.empty());
}

}  // namespace
