/*
 * Decides how one advertisement behaves from three layers: the unit's settings, then its format's,
 * then the defaults. AdsScenario::Resolve copies the format's layer, lays the unit's set fields
 * over it and fills in what is still unset.
 */
#include "engine/sdk/ServiceScenario.h"

#include "engine/sdk/StandInTexts.h"

namespace engine::sdk {

namespace {

// How long each format's panel counts down by default.
double DefaultWatchTime(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return 10.0;
        case AdFormat::AppOpen: return 4.0;
        case AdFormat::Interstitial: return 5.0;
        case AdFormat::Banner: return 0.0;
    }
    // Reached only by a value outside the enumeration.
    return 5.0;
}

template <class T>
void Take(std::optional<T>& into, const std::optional<T>& from) {
    if (from) into = from;
}

}  // namespace

ResolvedAdBehaviour AdsScenario::Resolve(AdFormat format, const std::string& unitId) const {
    AdBehaviour b;
    if (const auto f = formats.find(format); f != formats.end()) b = f->second;
    if (const auto u = units.find(unitId); u != units.end()) {
        const AdBehaviour& o = u->second;
        // With watchTime 20 and loadDelay 2 on the format, a unit that sets only loadDelay 0 ends
        // with 20 and 0: a set zero, false or empty text still overrides. A field added to
        // AdBehaviour needs a line here and another below.
        Take(b.fill, o.fill);
        Take(b.loadDelay, o.loadDelay);
        Take(b.loadError, o.loadError);
        Take(b.showError, o.showError);
        Take(b.watchTime, o.watchTime);
        Take(b.closeAfter, o.closeAfter);
        Take(b.rewardEarned, o.rewardEarned);
        Take(b.clicked, o.clicked);
        Take(b.paidMicros, o.paidMicros);
        Take(b.currency, o.currency);
    }
    ResolvedAdBehaviour r;
    r.fill = b.fill.value_or(true);
    r.loadDelay = b.loadDelay.value_or(AdBehaviour::kDefaultLoadDelay);
    r.loadError = b.loadError.value_or(StandInTexts::kNoFill);
    r.showError = b.showError.value_or("");
    r.watchTime = b.watchTime.value_or(DefaultWatchTime(format));
    // Needs r.watchTime decided first: a watchTime of 20 with closeAfter unset closes after 20.
    r.closeAfter = b.closeAfter.value_or(r.watchTime);
    r.rewardEarned = b.rewardEarned.value_or(true);
    r.clicked = b.clicked.value_or(false);
    r.paidMicros = b.paidMicros.value_or(AdBehaviour::kDefaultPaidMicros);
    r.currency = b.currency.value_or(StandInTexts::kDefaultCurrency);
    return r;
}

}  // namespace engine::sdk
