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
};

}  // namespace scenes::captions
