/*
 * Checks the built-in bike rows and the step that turns rows into components. The first tests read
 * BuiltInRows and hold it to the rules of the garage and the price lists, such as rising stats and
 * a single owned starter bike. The last test feeds hand-written rows to AddBikes and reads the
 * outcome back through a BikeManager, so the copying is checked apart from the table's own values.
 * The fixture resets the global engine and log around each test and supplies one object to carry
 * the bikes.
 */
#include "game/state/BikeCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/state/BikeManager.h"

namespace {

using game::BikeCatalogue;
using game::BikeManager;
using game::BikeRow;
using game::BikeValues;
using game::UnlockMethod;

class BikeCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::Reset();
        engine::Log::echoToStderr = false;
        // Created after the resets, so that it belongs to the engine the test runs in.
        holder = engine::Object::Create("Bikes");
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::Reset();
    }
    engine::Object* holder = nullptr;
};

TEST_F(BikeCatalogueTest, BuiltInCatalogueIsUsable) {
    BikeManager manager;
    BikeCatalogue::AddBikes(*holder, manager);
    EXPECT_EQ(BikeManager::ValidateCatalogue(manager.motorProperties), "");
}

TEST_F(BikeCatalogueTest, BuiltInCatalogueFillsTheGarageStrip) {
    // The garage strip scrolls in steps of one twentieth of its length: it has twenty slots.
    const auto rows = BikeCatalogue::BuiltInRows();
    EXPECT_EQ(rows.size(), 20u);
    // Ends the test on an empty list, because the next lines read rows[0].
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].uniqueId, 1);
    EXPECT_TRUE(rows[0].isOwned);
    // Starts at 1 because row 0 is the one bike a new player owns.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_FALSE(rows[i].isOwned);
    }
}

TEST_F(BikeCatalogueTest, BuiltInCatalogueOffersEveryUnlockMethod) {
    // The set keeps one entry per method however many rows use it, so the comparison at the end
    // fails on a missing method and on an extra one.
    std::set<UnlockMethod> methods;
    for (const BikeRow& row : BikeCatalogue::BuiltInRows()) {
        methods.insert(row.buyType);
        // The garage shows a level bike's price as the level it asks for.
        if (row.buyType == UnlockMethod::Level) {
            EXPECT_EQ(row.price, row.requiredLevel) << row.bikeName;
        }
        if (row.buyType == UnlockMethod::RewardedAd) {
            EXPECT_GT(row.price, 0) << row.bikeName;
        }
    }
    EXPECT_EQ(methods, (std::set<UnlockMethod>{UnlockMethod::Cash, UnlockMethod::Gold, UnlockMethod::Level,
                                               UnlockMethod::RewardedAd}));
}

TEST_F(BikeCatalogueTest, EveryStepDownTheListIsABetterBike) {
    const auto rows = BikeCatalogue::BuiltInRows();
    struct Rising {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing. They
        // return double so that int and float columns share one comparison.
        double (*value)(const BikeRow&);
    };
    const std::vector<Rising> rising = {
        {"required level", [](const BikeRow& r) { return double(r.requiredLevel); }},
        {"upgrade price", [](const BikeRow& r) { return double(r.baseUpgradePrice); }},
        {"power", [](const BikeRow& r) { return double(r.powerBase); }},
        {"handling", [](const BikeRow& r) { return double(r.handlingBase); }},
        {"braking", [](const BikeRow& r) { return double(r.brakingBase); }},
    };
    for (std::size_t i = 1; i < rows.size(); ++i) {
        for (const Rising& r : rising) {
            SCOPED_TRACE(std::string(r.name) + " at row " + std::to_string(i));
            // Strictly less, so two neighbouring rows with equal values fail too.
            EXPECT_LT(r.value(rows[i - 1]), r.value(rows[i]));
        }
    }
    // Prices rise within each currency (cash, gold, number of advertisements, level).
    std::map<UnlockMethod, int> lastPrice;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("price at row " + std::to_string(i));
        // The first row of a currency has no earlier price to compare with and just records its
        // own.
        auto last = lastPrice.find(rows[i].buyType);
        if (last != lastPrice.end()) {
            EXPECT_LT(last->second, rows[i].price);
        }
        lastPrice[rows[i].buyType] = rows[i].price;
    }
}

TEST_F(BikeCatalogueTest, BuiltInTextsArePresentAndDistinct) {
    std::set<std::string> names, templates, images;
    for (const BikeRow& row : BikeCatalogue::BuiltInRows()) {
        SCOPED_TRACE("id " + std::to_string(row.uniqueId));
        for (const char* text : {row.bikeName, row.templateName, row.bikeImage, row.soundEventName}) {
            // Building a std::string from a null pointer is undefined, so a null text must end the
            // test before the next line.
            ASSERT_NE(text, nullptr);
            EXPECT_NE(std::string(text), "");
        }
        // The second member of insert's result is false when the text is already in the set. Sound
        // events get no such check, so bikes may share one.
        EXPECT_TRUE(names.insert(row.bikeName).second);
        EXPECT_TRUE(templates.insert(row.templateName).second);
        EXPECT_TRUE(images.insert(row.bikeImage).second);
    }
}

TEST_F(BikeCatalogueTest, AddBikesAppendsComponentsWithTheRowValues) {
    // The two rows differ in every column, so a value taken from the wrong row shows. The second
    // row's 60, 45 and 44 also expose a mix-up among power, handling and braking.
    constexpr BikeRow kRows[] = {
        {1, UnlockMethod::Cash, 0, 1, 300, 40.0f, 35.0f, 30.0f, 0, true, "One", "t/one", "i/one", "s/one"},
        {9, UnlockMethod::Gold, 25, 5, 501, 60.0f, 45.0f, 44.0f, 2, false, "Nine", "t/nine", "i/nine", nullptr},
    };
    BikeManager manager;
    // Each span covers a single row. The second call must leave bike 1 at index 0 and put bike 9
    // at index 1.
    BikeCatalogue::AddBikes(*holder, manager, std::span<const BikeRow>(kRows, 1));
    BikeCatalogue::AddBikes(*holder, manager, std::span<const BikeRow>(kRows + 1, 1));  // appends
    ASSERT_EQ(manager.GetBikeCount(), 2);
    EXPECT_EQ(manager.GetBikeId(0), 1);
    EXPECT_EQ(manager.GetBikeId(1), 9);

    const BikeValues* bike = manager.GetBikeAt(1);
    ASSERT_NE(bike, nullptr);
    // Both bikes sit on the one holder object; AddBikes makes no object per bike.
    EXPECT_EQ(bike->gameObject(), holder);
    EXPECT_EQ(bike->buyType, UnlockMethod::Gold);
    EXPECT_EQ(bike->price, 25);
    EXPECT_EQ(bike->requiredLevel, 5);
    EXPECT_EQ(bike->baseUpgradePrice, 501);
    EXPECT_FLOAT_EQ(bike->powerBase, 60.0f);
    EXPECT_FLOAT_EQ(bike->handlingBase, 45.0f);
    EXPECT_FLOAT_EQ(bike->brakingBase, 44.0f);
    EXPECT_FALSE(bike->isOwned);
    EXPECT_EQ(bike->defaultColorIndex, 2);
    EXPECT_EQ(bike->selectedColorIndex, 2);  // never painted: the default colour
    EXPECT_EQ(bike->powerUpgradeCur + bike->handlingUpgradeCur + bike->brakingUpgradeCur, 0);
    EXPECT_EQ(bike->bikeName, "Nine");
    EXPECT_EQ(bike->templateName, "t/nine");
    EXPECT_EQ(bike->bikeImage, "i/nine");
    EXPECT_EQ(bike->soundEventName, "");  // a text left out reads as empty
}

}  // namespace
