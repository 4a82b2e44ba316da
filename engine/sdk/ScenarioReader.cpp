/*
 * Fills a ServiceScenario in place from parsed JSON: Read hands each top-level object to the
 * method for that part, and Ads passes its formats and units on to Behaviour. Each object gets its
 * own ScenarioFields, which fetches members by name and knows their path, and all of them share
 * the reader's one error_. Settings left out stay as `out` came in. Since filling goes on during
 * the checks, `out` may be half filled after false and counts only after true.
 */
#include "engine/sdk/ScenarioReader.h"

#include "engine/sdk/ScenarioFields.h"
#include "engine/sdk/ScenarioFile.h"
#include "engine/sdk/ScenarioNames.h"

namespace engine::sdk {

namespace N = ScenarioNames;

namespace {
// Every element of a list member, each an object read by `read`.
template <class Read>
bool EachObject(ScenarioFields& f, const char* key, Read read) {
    // The index joins the path, so a refusal inside the second adapter is named under
    // ads.adapters[1]. The first element that `read` refuses ends the walk.
    const auto [list, path] = f.Member(key, Json::Type::Array);
    const std::vector<Json> items = list.Elements();
    for (std::size_t i = 0; f.ok() && i < items.size(); ++i) {
        if (!read(items[i], path + "[" + std::to_string(i) + "]")) return false;
    }
    return f.ok();
}
}  // namespace

bool ScenarioReader::Read(const Json& root, ServiceScenario& out) {
    ScenarioFields f(root, "", error_);
    // An absent part counts as read and leaves its defaults; one of the wrong type fails at ok()
    // before `read` sees it.
    auto part = [&](const char* key, auto&& read) {
        const auto [value, path] = f.Member(key, Json::Type::Object);
        return f.ok() && (value.IsMissing() || read(value, path));
    };
    // The chain stops at the first part that fails. Finish comes last, after every known name has
    // been asked for, so a part added to ServiceScenario needs its own line before it.
    return part("reachability", [&](const Json& v, const std::string& p) { return Reachability(v, p, out.reachability); }) &&
           part("clock", [&](const Json& v, const std::string& p) { return Clock(v, p, out.clock); }) &&
           part("ads", [&](const Json& v, const std::string& p) { return Ads(v, p, out.ads); }) &&
           part("consent", [&](const Json& v, const std::string& p) { return Consent(v, p, out.consent); }) &&
           part("appAnalytics", [&](const Json& v, const std::string& p) { return AppAnalytics(v, p, out.appAnalytics); }) &&
           part("remoteConfig", [&](const Json& v, const std::string& p) { return RemoteConfig(v, p, out.remoteConfig); }) &&
           part("messaging", [&](const Json& v, const std::string& p) { return Messaging(v, p, out.messaging); }) &&
           part("permission", [&](const Json& v, const std::string& p) { return Permission(v, p, out.permission); }) &&
           f.Finish();
}

bool ScenarioReader::Reachability(const Json& v, const std::string& path, ReachabilityScenario& out) {
    ScenarioFields f(v, path, error_);
    f.Choice("initial", out.initial, N::kReachability);
    EachObject(f, "changes", [&](const Json& item, const std::string& p) {
        ScenarioFields c(item, p, error_);
        // Before :: only types and namespaces are looked up, so this names the network class and
        // not the method it stands in.
        Reachability::Change change;
        c.Seconds("at", change.at);
        c.Choice("value", change.value, N::kReachability);
        // Without this check, a change that gives only its time would be taken with whatever value
        // Change starts with.
        if (c.ok() && !item.Has("value")) return c.Refuse(p + ".value", "is missing");
        out.changes.push_back(change);
        return c.Finish();
    });
    return f.Finish();
}

bool ScenarioReader::Clock(const Json& v, const std::string& path, ClockScenario& out) {
    ScenarioFields f(v, path, error_);
    f.Integer("utcOffsetMinutes", out.utcOffsetMinutes, -14 * 60, 14 * 60);
    std::optional<std::string> start;
    f.Text("start", start);
    if (f.ok() && start) {
        // The offset must be read before this, since the text is local time: 2025-03-03T11:00:00
        // with an offset of 120 is 09:00 UTC, or 1740992400.
        out.start = ScenarioFile::ParseLocalTime(*start, out.utcOffsetMinutes);
        if (!out.start) return f.Refuse(path + ".start", "must be a time as YYYY-MM-DDTHH:MM:SS");
    }
    return f.Finish();
}

bool ScenarioReader::Ads(const Json& v, const std::string& path, AdsScenario& out) {
    ScenarioFields f(v, path, error_);
    f.Seconds("initDelay", out.initDelay);
    f.Bool("initWithStatus", out.initWithStatus);
    // The list starts with the default adapter, which the file's list must replace, not extend. An
    // empty list thus gives no adapters, while leaving the member out keeps the default.
    if (v.Has("adapters")) out.adapters.clear();
    EachObject(f, "adapters", [&](const Json& item, const std::string& p) {
        ScenarioFields a(item, p, error_);
        AdapterScenario adapter;
        a.Text("name", adapter.name);
        a.Bool("ready", adapter.ready);
        a.Text("description", adapter.description);
        if (a.ok() && adapter.name.empty()) return a.Refuse(p + ".name", "must be a text that is not empty");
        out.adapters.push_back(adapter);
        return a.Finish();
    });
    const auto [formats, formatsPath] = f.Member("formats", Json::Type::Object);
    if (f.ok() && !formats.IsMissing()) {
        ScenarioFields ff(formats, formatsPath, error_);
        // The index is also the AdFormat value, so kAdFormats must keep the enumeration's order:
        // "rewarded", at index 2, fills the entry for value 2. Only formats the file names get an
        // entry.
        for (std::size_t i = 0; i < N::kAdFormats.size() && ff.ok(); ++i) {
            const auto [b, p] = ff.Member(N::kAdFormats[i], Json::Type::Object);
            if (ff.ok() && !b.IsMissing()) Behaviour(b, p, out.formats[static_cast<AdFormat>(i)]);
        }
        ff.Finish();
    }
    const auto [units, unitsPath] = f.Member("units", Json::Type::Object);
    // Unit ids are free text, so the keys are taken as they come instead of being matched against
    // known names.
    for (const std::string& id : units.Keys()) {
        if (!f.ok() || !Behaviour(units[id], unitsPath + "." + id, out.units[id])) break;
    }
    return f.Finish();
}

// Serves formats and units alike. Fields left out stay unset, which lets AdsScenario::Resolve tell
// them from given ones and fall back to the next layer.
bool ScenarioReader::Behaviour(const Json& v, const std::string& path, AdBehaviour& out) {
    ScenarioFields f(v, path, error_);
    f.Bool("fill", out.fill);
    f.Seconds("loadDelay", out.loadDelay);
    f.Text("loadError", out.loadError);
    f.Text("showError", out.showError);
    f.Seconds("watchTime", out.watchTime);
    f.Seconds("closeAfter", out.closeAfter);
    f.Bool("rewardEarned", out.rewardEarned);
    f.Bool("clicked", out.clicked);
    // Micros are millionths, so the upper bound is one million whole units of the currency.
    f.Integer("paidMicros", out.paidMicros, 0, 1'000'000'000'000LL);
    f.Text("currency", out.currency);
    return f.Finish();
}

bool ScenarioReader::Consent(const Json& v, const std::string& path, ConsentScenario& out) {
    ScenarioFields f(v, path, error_);
    f.Bool("required", out.required);
    f.Seconds("updateDelay", out.updateDelay);
    f.Text("updateError", out.updateError);
    f.Text("formError", out.formError);
    f.Seconds("formDelay", out.formDelay);
    f.Choice("answer", out.answer, N::kConsentAnswers);
    f.Choice("earlierAnswer", out.earlierAnswer, N::kConsentAnswers);
    return f.Finish();
}

bool ScenarioReader::AppAnalytics(const Json& v, const std::string& path, AppAnalyticsScenario& out) {
    ScenarioFields f(v, path, error_);
    f.Choice("dependencies", out.dependencies, N::kDependencies);
    f.Seconds("checkDelay", out.checkDelay);
    return f.Finish();
}

bool ScenarioReader::RemoteConfig(const Json& v, const std::string& path, RemoteConfigScenario& out) {
    ScenarioFields f(v, path, error_);
    f.Choice("fetch", out.fetch, N::kFetchOutcomes);
    f.Seconds("fetchDelay", out.fetchDelay);
    f.Seconds("activateDelay", out.activateDelay);
    f.Seconds("defaultsDelay", out.defaultsDelay);
    f.TextMap("values", out.values);
    f.TextMap("activated", out.activated);
    return f.Finish();
}

bool ScenarioReader::Messaging(const Json& v, const std::string& path, MessagingScenario& out) {
    ScenarioFields f(v, path, error_);
    f.Text("token", out.token);
    f.Seconds("tokenDelay", out.tokenDelay);
    // This list starts empty, so unlike the adapters it needs no clearing first.
    EachObject(f, "messages", [&](const Json& item, const std::string& p) {
        ScenarioFields m(item, p, error_);
        MessageScenario message;
        m.Seconds("at", message.at);
        m.Text("from", message.from);
        m.TextMap("data", message.data);
        out.messages.push_back(message);
        return m.Finish();
    });
    return f.Finish();
}

bool ScenarioReader::Permission(const Json& v, const std::string& path, PermissionScenario& out) {
    ScenarioFields f(v, path, error_);
    f.Bool("granted", out.granted);
    // Names and values pair by position: "denyAndDontAskAgain" is third, as DenyAndDontAskAgain is
    // in PermissionAnswer.
    f.Choice("answer", out.answer, N::kPermissionAnswers);
    f.Seconds("answerDelay", out.answerDelay);
    return f.Finish();
}

}  // namespace engine::sdk
