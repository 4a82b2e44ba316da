#pragma once
// Texts of the cross-promotion: the feed's keys, the saved keys and cache files, the UTM
// parameters added to store links, the popup's names and the messages of the downloads.
namespace game::PromoTexts {

// --- the feed document ---
inline constexpr const char* kFeedAndroid = "android";
inline constexpr const char* kFeedIos = "iOS";
inline constexpr const char* kGameName = "name";
inline constexpr const char* kGameAppId = "appID";
inline constexpr const char* kGameStoreLink = "storeLink";
inline constexpr const char* kGameImageLink = "imageLink";
inline constexpr const char* kGameButtonImageLink = "buttonImageLink";
inline constexpr const char* kGameNoOfTimesToShow = "noOfTimesToShow";
inline constexpr const char* kGameDoNotShowAfterClick = "doNotShowAfterClick";
inline constexpr const char* kGameAllowMultipleDisplays = "allowMultipleDisplaysPerSession";

// --- saved values (plain preference store) ---
inline constexpr const char* kCurrentGameIdKey = "CrossPromoCurrentGameId";
inline constexpr const char* kCurrentStoreUrlKey = "CrossPromoCurrentStoreUrl";
// Followed by a promoted game's appID.
inline constexpr const char* kShownCountPrefix = "CrossPromoShown_";
inline constexpr const char* kClickedPrefix = "CrossPromoClicked_";
// Home-menu openings counted towards the next showing.
inline constexpr const char* kPromoCounterKey = "CrossPromoCounter";

// --- cache files, in the persistent data folder ---
inline constexpr const char* kPopupImageFile = "cross_promo_popup.png";
inline constexpr const char* kButtonImageFile = "cross_promo_button.png";

// --- UTM parameters, appended to the store link in this order ---
struct UtmParameter {
    const char* key;     // its key in the remote UTM object
    const char* prefix;  // written before its value in the link
};
inline constexpr UtmParameter kUtmParameters[] = {
    {"utm_source", "utm_source="},     {"utm_medium", "utm_medium="}, {"utm_campaign", "utm_campaign="},
    {"utm_term", "utm_term="},         {"utm_content", "utm_content="},
};
// Between the link and the first parameter when the link has no query yet, and between two.
inline constexpr char kQueryStart = '?';
inline constexpr char kQueryJoin = '&';
inline constexpr const char* kStoreUrlLogLabel = "Promotion store link: ";

// --- messages ---
inline constexpr const char* kMissingLink = "The promotion feed has no link";
inline constexpr const char* kDownloadErrorPrefix = "The promotion feed could not be downloaded: ";
inline constexpr const char* kUnreadableFeed = "The promotion feed could not be read";
inline constexpr const char* kImageErrorPrefix = "A promotion picture could not be downloaded: ";
inline constexpr const char* kMissingImage = "A promotion picture did not arrive as a picture";
inline constexpr const char* kImageNotSaved = "A promotion picture could not be kept";
inline constexpr const char* kStoreLinkRefused = "The promotion's store link is not an https link; it was not opened";
inline constexpr const char* kNoPopupPicture = "The promotion picture could not be read; no popup is shown";

// --- objects, templates and the popup's animator ---
inline constexpr const char* kManagerObject = "CrossPromoManager";
inline constexpr const char* kPopupTemplate = "Promotion/CrossPromoPopup";
inline constexpr const char* kPopupEventSystemTemplate = "Promotion/PopupEventSystem";
inline constexpr const char* kPopupPanel = "Panel";
inline constexpr const char* kPopupDim = "Dim";
inline constexpr const char* kPopupImage = "PromoImage";
inline constexpr const char* kPopupCloseButton = "CloseButton";
inline constexpr const char* kPopupBadge = "Badge";
inline constexpr const char* kPopupBadgeText = "NEW GAME";
inline constexpr const char* kOpenState = "Open";
inline constexpr const char* kCloseState = "Close";
inline constexpr const char* kCloseTrigger = "Close";
// Called on the popup once its closing animation has played: it stops drawing and catching
// touches for the moment it still lives.
inline constexpr const char* kPopupClosedHandler = "OnPopupClosed";

}  // namespace game::PromoTexts
