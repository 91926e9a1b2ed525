#pragma once

#include "scenes/common/Caption.h"

/// The scenes' captions; each term's English text is the one in assets/Localization/terms.csv.
namespace scenes::captions {

inline constexpr Caption Ok{"Common/Ok", "OK"};
inline constexpr Caption Cancel{"Common/Cancel", "CANCEL"};
inline constexpr Caption Points{"Play/Points", "POINTS"};
inline constexpr Caption ThisWeek{"Play/ThisWeek", "THIS WEEK"};
inline constexpr Caption ExtraWordsTitle{"Play/ExtraWordsTitle", "EXTRA WORDS"};
inline constexpr Caption NotEnoughCoins{"Play/NotEnoughCoins", "Not enough coins"};
inline constexpr Caption NotEnoughCoinsText{"Play/NotEnoughCoinsText",
                                            "Find words and finish levels to earn more."};
inline constexpr Caption Tagline{"Menu/Tagline", "WORD PUZZLE"};
inline constexpr Caption Chapters{"Menu/Chapters", "CHAPTERS"};
inline constexpr Caption Language{"Menu/Language", "LANGUAGE"};
inline constexpr Caption LandmarkDone{"Menu/LandmarkDone", "LANDMARK DONE"};
inline constexpr Caption Settings{"Settings/Title", "SETTINGS"};
inline constexpr Caption SettingsMusic{"Settings/Music", "Music"};
inline constexpr Caption SettingsSoundEffects{"Settings/SoundEffects", "Sound effects"};
inline constexpr Caption SettingsPrivacyPolicy{"Settings/PrivacyPolicy", "PRIVACY POLICY"};
inline constexpr Caption SettingsAdConsent{"Settings/AdConsent", "AD CONSENT"};
inline constexpr Caption SettingsThanks{"Settings/Thanks", "Thank you for playing!"};
inline constexpr Caption CloudSave{"Cloud/Title", "CLOUD SAVE"};
inline constexpr Caption CloudSignInText{"Cloud/SignInText",
                                         "Sign in to keep your progress safe in the cloud."};
inline constexpr Caption CloudSignIn{"Cloud/SignIn", "SIGN IN"};
inline constexpr Caption CloudFirstSignInReward{"Cloud/FirstSignInReward", "+500 on your first sign-in"};
inline constexpr Caption CloudAccountName{"Cloud/AccountName", "Account name"};
inline constexpr Caption CloudSignOut{"Cloud/SignOut", "SIGN OUT"};
inline constexpr Caption CloudSigningIn{"Cloud/SigningIn", "Signing in..."};
inline constexpr Caption CloudSignedIn{"Cloud/SignedIn", "Signed in!"};
inline constexpr Caption CloudSignInFailed{"Cloud/SignInFailed", "Sign-in failed"};
inline constexpr Caption RateUs{"Rate/Title", "RATE US"};
inline constexpr Caption RateQuestion{"Rate/Question", "Enjoying the puzzles?"};
inline constexpr Caption RateThanks{"Rate/Thanks", "Thank you!"};
inline constexpr Caption Rate{"Rate/Rate", "RATE"};
inline constexpr Caption RateLater{"Rate/Later", "LATER"};
inline constexpr Caption Update{"Update/Button", "UPDATE"};
inline constexpr Caption UpdateNotice{"Update/Notice", "A new version is out: update for the latest puzzles"};

inline constexpr Caption Claim{"Common/Claim", "CLAIM"};
inline constexpr Caption Close{"Common/Close", "CLOSE"};
inline constexpr Caption Collect{"Common/Collect", "COLLECT"};
inline constexpr Caption Continue{"Common/Continue", "CONTINUE"};
inline constexpr Caption Back{"Common/Back", "BACK"};
inline constexpr Caption Play{"Common/Play", "PLAY"};
inline constexpr Caption TryAgain{"Common/TryAgain", "TRY AGAIN"};
inline constexpr Caption Share{"Common/Share", "SHARE"};
inline constexpr Caption Open{"Common/Open", "OPEN"};
inline constexpr Caption ThankYou{"Common/ThankYou", "THANK YOU"};
inline constexpr Caption AdsYourPrivacy{"Ads/YourPrivacy", "Your privacy"};
inline constexpr Caption AdsRewardGranted{"Ads/RewardGranted", "Reward granted!"};
inline constexpr Caption AdsAccept{"Ads/Accept", "ACCEPT"};
inline constexpr Caption AdsNoThanks{"Ads/NoThanks", "NO, THANKS"};
inline constexpr Caption BoardsNameNeedsALetter{"Boards/NameNeedsALetter",
                                                "A name needs at least one letter"};
inline constexpr Caption BoardsProfile{"Boards/Profile", "PROFILE"};
inline constexpr Caption BoardsWeeksEnd{"Boards/WeeksEnd", "WEEK'S END"};
inline constexpr Caption DailyTitle{"Daily/Title", "DAILY CHALLENGE"};
inline constexpr Caption DailyNextLevelIn{"Daily/NextLevelIn", "NEXT LEVEL IN"};
inline constexpr Caption DailyTries{"Daily/Tries", "TRIES"};
inline constexpr Caption DailyFlip{"Daily/Flip", "FLIP"};
inline constexpr Caption DailyFlipAgain{"Daily/FlipAgain", "AD: FLIP AGAIN"};
inline constexpr Caption DailySpin{"Daily/Spin", "SPIN"};
inline constexpr Caption DailyMoreTries{"Daily/MoreTries", "+5 TRIES (AD)"};
inline constexpr Caption DailyDaily{"Daily/Daily", "DAILY"};
inline constexpr Caption DailyReward{"Daily/Reward", "REWARD"};
inline constexpr Caption DailyDailyReward{"Daily/DailyReward", "DAILY REWARD"};
inline constexpr Caption EcoName{"Eco/Name", "Name"};
inline constexpr Caption EcoEmail{"Eco/Email", "E-mail (optional)"};
inline constexpr Caption EcoClaimCertificate{"Eco/ClaimCertificate", "CLAIM CERTIFICATE"};
inline constexpr Caption EcoMyCertificates{"Eco/MyCertificates", "MY CERTIFICATES"};
inline constexpr Caption EcoSlideToReveal{"Eco/SlideToReveal", "Slide to reveal your certificate"};
inline constexpr Caption EcoSomethingWentWrong{"Eco/SomethingWentWrong", "Something went wrong"};
inline constexpr Caption EcoMakingCertificate{"Eco/MakingCertificate", "Making your certificate..."};
inline constexpr Caption EcoNoInternet{"Eco/NoInternet", "No internet connection"};
inline constexpr Caption EcoTryingAgainIn{"Eco/TryingAgainIn", "Trying again in"};
inline constexpr Caption EcoEvent{"Eco/Event", "ECO EVENT"};
inline constexpr Caption EcoYourDetails{"Eco/YourDetails", "YOUR DETAILS"};
inline constexpr Caption EcoCertificates{"Eco/Certificates", "CERTIFICATES"};
inline constexpr Caption EcoCertificate{"Eco/Certificate", "CERTIFICATE"};

inline constexpr Caption EcoIntroText{
    "Eco/IntroText",
    "Find the little bottles on the boards. Each one fills the bottle of its element; fill all five and our "
    "partner saves a turtle hatchling in your name."};
inline constexpr Caption EcoClaimText{"Eco/ClaimText",
                                      "Claim one impact: a turtle hatchling saved by our partner. Your name "
                                      "and e-mail are sent to the partner only to make your certificate."};
inline constexpr Caption EcoThanksText{
    "Eco/ThanksText",
    "Your certificate is in your inbox. Here is a head start for the next round of bottles."};
inline constexpr Caption EcoNoCertificates{"Eco/NoCertificates",
                                           "No certificates yet: fill all five bottles to earn one."};
inline constexpr Caption EcoCertificateFailed{
    "Eco/CertificateFailed",
    "The certificate could not be made. Your bottles stay full, so you can try again."};
inline constexpr Caption BoardsTutorialText{"Boards/TutorialText",
                                            "Finish levels to earn weekly points and climb your class. The "
                                            "best places win coins and stars every Monday."};
inline constexpr Caption BoardsWeeklyInfo{"Boards/WeeklyInfo",
                                          "Complete levels to earn points for this week's board. When the "
                                          "week ends, the best places of your class win stars and coins."};
inline constexpr Caption BoardsOffline{"Boards/Offline", "OFFLINE"};
inline constexpr Caption AdsFreeHint{"Ads/FreeHint", "WATCH AD: FREE HINT"};
inline constexpr Caption AdsCoinsFor{"Ads/CoinsFor", "WATCH AD FOR +"};
inline constexpr Caption StartupLoading{"Startup/Loading", "Loading"};

/// Every caption above, for the check against the terms.
inline constexpr Caption All[] = {
    Ok,
    Cancel,
    Points,
    ThisWeek,
    ExtraWordsTitle,
    NotEnoughCoins,
    NotEnoughCoinsText,
    Tagline,
    Chapters,
    Language,
    LandmarkDone,
    Settings,
    SettingsMusic,
    SettingsSoundEffects,
    SettingsPrivacyPolicy,
    SettingsAdConsent,
    SettingsThanks,
    CloudSave,
    CloudSignInText,
    CloudSignIn,
    CloudFirstSignInReward,
    CloudAccountName,
    CloudSignOut,
    CloudSigningIn,
    CloudSignedIn,
    CloudSignInFailed,
    RateUs,
    RateQuestion,
    RateThanks,
    Rate,
    RateLater,
    Update,
    UpdateNotice,
    Claim,
    Close,
    Collect,
    Continue,
    Back,
    Play,
    TryAgain,
    Share,
    Open,
    ThankYou,
    AdsYourPrivacy,
    AdsRewardGranted,
    AdsAccept,
    AdsNoThanks,
    BoardsNameNeedsALetter,
    BoardsProfile,
    BoardsWeeksEnd,
    DailyTitle,
    DailyNextLevelIn,
    DailyTries,
    DailyFlip,
    DailyFlipAgain,
    DailySpin,
    DailyMoreTries,
    DailyDaily,
    DailyReward,
    DailyDailyReward,
    EcoName,
    EcoEmail,
    EcoClaimCertificate,
    EcoMyCertificates,
    EcoSlideToReveal,
    EcoSomethingWentWrong,
    EcoMakingCertificate,
    EcoNoInternet,
    EcoTryingAgainIn,
    EcoEvent,
    EcoYourDetails,
    EcoCertificates,
    EcoCertificate,
    EcoIntroText,
    EcoClaimText,
    EcoThanksText,
    EcoNoCertificates,
    EcoCertificateFailed,
    BoardsTutorialText,
    BoardsWeeklyInfo,
    BoardsOffline,
    AdsFreeHint,
    AdsCoinsFor,
    StartupLoading,
};

}  // namespace scenes::captions
