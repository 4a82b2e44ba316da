#pragma once
// A clean game with a data folder for the promotion's cache files, plain http to 127.0.0.1
// allowed (the feed server), and helpers for the saved counters, the cache and the manager.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureFactory.h"
#include "engine/storage/FileCache.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/resources/PromoTexts.h"
#include "game/scenes/CrossPromoBuilder.h"
#include "game/services/promotion/CrossPromoCache.h"
#include "game/services/promotion/CrossPromoManager.h"
#include "game/services/promotion/PromoFile.h"
#include "support/GameFixture.h"
#include "support/PromoPictures.h"

namespace testsupport {

class PromoFixture : public GameFixture {
public:
    // A file of the data folder: its path, and writing it whole.
    std::string File(const char* name) const { return dir_.File(name); }
    void WriteFile(const char* name, const std::string& bytes) const { ASSERT_TRUE(Files().Write(name, bytes)); }
    static void SetShown(const std::string& appID, int count) {
        engine::PlayerPrefs::SetInt(game::PromoTexts::kShownCountPrefix + appID, count);
    }
    static void SetClicked(const std::string& appID) {
        engine::PlayerPrefs::SetInt(game::PromoTexts::kClickedPrefix + appID, 1);
    }

protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Application::persistentDataPath = dir_.Path();
        engine::HttpClient::allowLoopbackHttp = true;
        engine::Log::echoToStderr = false;
    }

    static void Frames(int n) { engine::HeadlessDriver::RunFrames(n, 0.1f); }
    static bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100) {
        return engine::HeadlessDriver::RunUntil(condition, maxFrames, 0.1f);
    }

    // A menu's promotion manager (its own download starts at once, on the feed link set now).
    static game::CrossPromoManager* MakeManager() { return game::CrossPromoBuilder::Build(); }

    static game::Game Entry(std::string appID, int times, bool doNotShowAfterClick = true,
                            bool allowMultiple = false) {
        game::Game g;
        g.appID = appID;
        g.name = appID;
        g.storeLink = "https://store.example/apps/" + appID;
        g.imageLink = "https://pictures.example/" + appID + ".png";
        g.buttonImageLink = "https://pictures.example/" + appID + "-button.png";
        g.noOfTimesToShow = times;
        g.doNotShowAfterClick = doNotShowAfterClick;
        g.allowMultipleDisplaysPerSession = allowMultiple;
        return g;
    }

    static int Shown(const std::string& appID) {
        return engine::PlayerPrefs::GetInt(game::PromoTexts::kShownCountPrefix + appID, 0);
    }
    static bool Clicked(const std::string& appID) {
        return engine::PlayerPrefs::HasKey(game::PromoTexts::kClickedPrefix + appID);
    }
    // A root canvas at this sorting order.
    static engine::Canvas* MakeCanvas(int sortingOrder) {
        engine::RectTransform* rect = engine::RectTransform::Create("Canvas" + std::to_string(sortingOrder));
        auto* canvas = rect->gameObject()->AddComponent<engine::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    engine::FileCache Files() const { return engine::FileCache(dir_.Path()); }
    std::string FileBytes(const char* name) const { return Files().Read(name).value_or(std::string()); }

    // A promotion kept by an earlier download: its id, its link and its two pictures.
    void KeepEarlierPromotion(const std::string& appID = "games.example.earlier") {
        game::CrossPromoCache::SetCurrentGameId(appID);
        game::CrossPromoCache::SetCurrentStoreUrl("https://store.example/apps/" + appID);
        ASSERT_TRUE(Files().Write(game::PromoTexts::kPopupImageFile, PromoPicturePng(64, 36, 1)));
        ASSERT_TRUE(Files().Write(game::PromoTexts::kButtonImageFile, PromoPicturePng(48, 16, 1)));
    }
    // What an earlier promotion left, to show that something did or did not touch it.
    struct Kept {
        std::string id, url, popup, button;
        bool operator==(const Kept&) const = default;
        friend void PrintTo(const Kept& k, std::ostream* os) {
            *os << "{id " << k.id << ", link " << k.url << ", popup " << k.popup.size() << " bytes, button "
                << k.button.size() << " bytes}";
        }
    };
    Kept WhatIsKept() const {
        return {game::CrossPromoCache::GetCurrentGameId(), game::CrossPromoCache::GetCurrentStoreUrl(),
                FileBytes(game::PromoTexts::kPopupImageFile), FileBytes(game::PromoTexts::kButtonImageFile)};
    }
};

}  // namespace testsupport
