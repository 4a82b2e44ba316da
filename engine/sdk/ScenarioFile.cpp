/*
 * Turns scenario text into a ServiceScenario and back. Load reads the file and passes its text to
 * Parse, which checks the JSON first and then lets ScenarioReader fill the scenario; a failure at
 * either stage gives nullopt and a reason. Write goes the other way, using the name tables of
 * ScenarioNames. ParseLocalTime and FormatLocalTime convert between local time text and Unix
 * seconds through a pair of calendar functions that undo each other.
 */
#include "engine/sdk/ScenarioFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/sdk/ScenarioNames.h"
#include "engine/sdk/ScenarioReader.h"
#include "engine/storage/Json.h"

namespace engine::sdk {

namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Counts years from March, so a leap day is the last day of its year and the month formula
    // needs no leap case. 1970-01-01 becomes year 1969: era 4, year 369 of the era, day 306 of the
    // year, day 135080 of the era; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Undoes DaysFromCivil. For day 0, z becomes 719468, which is day 135080 of era 4, then year 369
// and day 306; mp is 10, giving 1 January, and the final (m <= 2) turns 1969 into 1970.
void CivilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<long long>(yoe) + era * 400 + (m <= 2);
}

bool Digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
    if (at + n > s.size()) return false;
    const auto r = std::from_chars(s.data() + at, s.data() + at + n, out);
    // from_chars stops at the first character it cannot use, so the end pointer shows whether all
    // n were taken: "1x" fails.
    return r.ec == std::errc() && r.ptr == s.data() + at + n;
}

}  // namespace

std::optional<double> ScenarioFile::ParseLocalTime(std::string_view t, int utcOffsetMinutes) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length is tested first, so the indexing and the fixed offsets below stay inside the
    // text.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':') return std::nullopt;
    if (!Digits(t, 0, 4, y) || !Digits(t, 5, 2, mo) || !Digits(t, 8, 2, d) || !Digits(t, 11, 2, h) ||
        !Digits(t, 14, 2, mi) || !Digits(t, 17, 2, s))
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month was checked above, so the index is valid. 2000-02-29 passes because 2000 divides
    // by 400, and 1900-02-29 is refused.
    if (d > monthDays[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
    const long long days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    // A clock ahead of UTC shows a later time, so its offset is taken off: 1970-01-01T02:00:00 at
    // 120 minutes is 7200 - 7200 = 0.
    return static_cast<double>(days * 86400 + h * 3600 + mi * 60 + s) - utcOffsetMinutes * 60.0;
}

std::string ScenarioFile::FormatLocalTime(double unixSeconds, int utcOffsetMinutes) {
    const long long local = static_cast<long long>(std::floor(unixSeconds)) + utcOffsetMinutes * 60LL;
    long long days = local / 86400, rest = local % 86400;
    // Division leaves a negative remainder for times before 1970. Second -1 gives days 0 and rest
    // -1, corrected to day -1 and rest 86399, which is 1969-12-31T23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    long long y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", y, m, d, rest / 3600, rest % 3600 / 60,
                  rest % 60);
    return text;
}

std::optional<ServiceScenario> ScenarioFile::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the services file '" + path + "'";
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Starts empty, because ScenarioFields takes a text already in its error string for a refusal.
    std::string why;
    auto scenario = Parse(text, why);
    if (!scenario) error = "the services file '" + path + "' is refused: " + why;
    return scenario;
}

std::optional<ServiceScenario> ScenarioFile::Parse(std::string_view text, std::string& error) {
    JsonLimits limits;
    limits.maxBytes = kMaxBytes;
    std::string why;
    const std::optional<Json> doc = Json::Parse(text, limits, &why);
    if (!doc) {
        error = "it is not JSON (" + why + ")";
        return std::nullopt;
    }
    ServiceScenario scenario;
    ScenarioReader reader(error);
    if (!reader.Read(*doc, scenario)) return std::nullopt;
    return scenario;
}

}  // namespace engine::sdk

namespace engine::sdk {

namespace {

namespace N = ScenarioNames;
using Out = nlohmann::ordered_json;

template <class E>
const char* NameOf(E value, const std::vector<const char*>& names) {
    // Indexes by the enumerator's number without a bounds check, so the table needs an entry for
    // each value, in enum order.
    return names[static_cast<std::size_t>(value)];
}

template <class T>
void Put(Out& o, const char* key, const std::optional<T>& v) {
    // An unset optional leaves its key out of the text, which keeps it distinct from a value such
    // as false or 0.
    if (v) o[key] = *v;
}

Out BehaviourOut(const AdBehaviour& b) {
    Out o = Out::object();
    Put(o, "fill", b.fill);
    Put(o, "loadDelay", b.loadDelay);
    Put(o, "loadError", b.loadError);
    Put(o, "showError", b.showError);
    Put(o, "watchTime", b.watchTime);
    Put(o, "closeAfter", b.closeAfter);
    Put(o, "rewardEarned", b.rewardEarned);
    Put(o, "clicked", b.clicked);
    Put(o, "paidMicros", b.paidMicros);
    Put(o, "currency", b.currency);
    return o;
}

}  // namespace

std::string ScenarioFile::Write(const ServiceScenario& s) {
    Out root;
    // ordered_json keeps members in a vector, so adding a key to root can move the earlier ones.
    // Finish with one section's reference before creating the next section in root.
    Out& reach = root["reachability"] = Out::object();
    if (s.reachability.initial) reach["initial"] = NameOf(*s.reachability.initial, N::kReachability);
    reach["changes"] = Out::array();
    for (const auto& c : s.reachability.changes)
        reach["changes"].push_back({{"at", c.at}, {"value", NameOf(c.value, N::kReachability)}});

    Out& clock = root["clock"] = Out::object();
    clock["utcOffsetMinutes"] = s.clock.utcOffsetMinutes;
    // Written at the offset stored beside it, so ParseLocalTime returns the same instant;
    // fractions of a second are lost.
    if (s.clock.start) clock["start"] = FormatLocalTime(*s.clock.start, s.clock.utcOffsetMinutes);

    Out& ads = root["ads"] = Out::object();
    ads["initDelay"] = s.ads.initDelay;
    ads["initWithStatus"] = s.ads.initWithStatus;
    ads["adapters"] = Out::array();
    for (const auto& a : s.ads.adapters)
        ads["adapters"].push_back({{"name", a.name}, {"ready", a.ready}, {"description", a.description}});
    ads["formats"] = Out::object();
    for (const auto& [format, b] : s.ads.formats) ads["formats"][NameOf(format, N::kAdFormats)] = BehaviourOut(b);
    ads["units"] = Out::object();
    for (const auto& [id, b] : s.ads.units) ads["units"][id] = BehaviourOut(b);

    const ConsentScenario& c = s.consent;
    Out& consent = root["consent"] = Out::object();
    Put(consent, "required", c.required);
    consent["updateDelay"] = c.updateDelay;
    consent["updateError"] = c.updateError;
    consent["formError"] = c.formError;
    consent["formDelay"] = c.formDelay;
    consent["answer"] = NameOf(c.answer, N::kConsentAnswers);
    if (c.earlierAnswer) consent["earlierAnswer"] = NameOf(*c.earlierAnswer, N::kConsentAnswers);

    root["appAnalytics"] = {{"dependencies", NameOf(s.appAnalytics.dependencies, N::kDependencies)},
                            {"checkDelay", s.appAnalytics.checkDelay}};

    const RemoteConfigScenario& rc = s.remoteConfig;
    Out& remote = root["remoteConfig"] = Out::object();
    remote["fetch"] = NameOf(rc.fetch, N::kFetchOutcomes);
    remote["fetchDelay"] = rc.fetchDelay;
    remote["activateDelay"] = rc.activateDelay;
    remote["defaultsDelay"] = rc.defaultsDelay;
    remote["values"] = rc.values;
    // Present but empty differs from absent: StartRemoteConfig reads the stored file only when
    // this is absent.
    if (rc.activated) remote["activated"] = *rc.activated;

    Out& messaging = root["messaging"] = Out::object();
    messaging["token"] = s.messaging.token;
    messaging["tokenDelay"] = s.messaging.tokenDelay;
    messaging["messages"] = Out::array();
    for (const auto& m : s.messaging.messages)
        messaging["messages"].push_back({{"at", m.at}, {"from", m.from}, {"data", m.data}});

    Out& permission = root["permission"] = Out::object();
    Put(permission, "granted", s.permission.granted);
    permission["answer"] = NameOf(s.permission.answer, N::kPermissionAnswers);
    permission["answerDelay"] = s.permission.answerDelay;

    // Invalid UTF-8 in a text becomes the replacement character, where the default handler would
    // throw.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace engine::sdk
