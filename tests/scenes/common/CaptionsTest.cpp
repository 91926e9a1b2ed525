/*
 * Checks that the built-in captions agree with the shipped translation table, and that labels
 * built from them follow the language. The first test reads the real localization folder, while
 * the CaptionLabel tests use a small table of their own with one term in English and German.
 * Labels and terms can end in either order, and the last test covers both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "scenes/common/Captions.h"
#include "scenes/common/LocalizedLabel.h"
#include "scenes/common/UiBuilder.h"

namespace captions_test {
namespace {

TEST(Captions, EveryCaptionIsATermWhoseEnglishIsTheCaptionsOwn) {
    engine::TestHost host;
    engine::Localization terms;
    ASSERT_TRUE(terms.LoadFolder(std::string(GLYPHOR_SOURCE_DIR) + "/assets/Localization"));
    terms.SetCurrentLanguage("en");
    std::set<std::string> seen;
    for (const scenes::Caption& caption : scenes::captions::All) {
        SCOPED_TRACE(caption.term);
        // insert reports false in `second` when the term is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(seen.insert(caption.term).second) << "two captions share the term";
        std::string english;
        // A missing term ends the whole test here, so captions after it are not checked in that
        // run.
        ASSERT_TRUE(terms.TryTranslate(caption.term, english));
        EXPECT_EQ(english, caption.english);
    }
}

/// A label built with a caption over terms in two languages.
struct CaptionLabel : ::testing::Test {
    engine::TestHost host;
    engine::Localization terms;
    engine::GameObject* root = nullptr;

    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running. The table has no French
        // column, which the tests use as the missing translation.
        ASSERT_TRUE(terms.LoadCsv("Key,en,de\nCommon/Cancel,CANCEL,ABBRECHEN\n", "test.csv"));
        root = engine::GameObject::Create("root");
        root->AddComponent<engine::RectTransform>();
    }

    // A null localization builds a label without terms. The builder is a local that ends with this
    // call, so the label has to work without it.
    engine::Text* Build(engine::Localization* localization, scenes::LabelText text) {
        const scenes::UiBuilder ui(nullptr, localization);
        return ui.Label("label", root->transform(), {.text = std::move(text), .size = 40.0f});
    }
};

TEST_F(CaptionLabel, FollowsEveryLanguageChangeAndReadsAsEnglishWhereATermIsMissing) {
    engine::Text* label = Build(&terms, scenes::captions::Cancel);
    EXPECT_EQ(label->GetText(), "CANCEL");  // no language yet
    struct Case {
        const char* language;
        const char* shown;
    };
    // German comes both before and after French, so the fallback to English has to replace the
    // German text and must not stick once a translation exists again.
    for (const Case& c :
         {Case{"de", "ABBRECHEN"}, Case{"fr", "CANCEL"}, Case{"de", "ABBRECHEN"}, Case{"en", "CANCEL"}}) {
        terms.SetCurrentLanguage(c.language);
        EXPECT_EQ(label->GetText(), c.shown) << c.language;
    }
}

TEST_F(CaptionLabel, FixedTextAndLabelsWithoutTermsStayAsBuilt) {
    terms.SetCurrentLanguage("de");
    engine::Text* fixed = Build(&terms, "CANCEL");
    engine::Text* alone = Build(nullptr, scenes::captions::Cancel);
    EXPECT_EQ(fixed->GetText(), "CANCEL");
    // The plain string has the same letters as the English caption, yet it must not be matched to
    // the term: no LocalizedLabel is attached.
    EXPECT_EQ(fixed->GetComponent<scenes::LocalizedLabel>(), nullptr);
    EXPECT_EQ(alone->GetText(), "CANCEL");
    terms.SetCurrentLanguage("en");
    terms.SetCurrentLanguage("de");
    EXPECT_EQ(alone->GetText(), "CANCEL");
}

TEST_F(CaptionLabel, ADestroyedLabelLeavesTheTermsAndTermsEndingFirstLeaveTheLabel) {
    engine::Text* label = Build(&terms, scenes::captions::Cancel);
    engine::Destroy(label->gameObject());
    // The destroyed object goes away as the frame runs, so the language change has to come after
    // it.
    host.RunFrames(1);
    terms.SetCurrentLanguage("de");  // must not reach the freed label

    auto shortLived = std::make_unique<engine::Localization>();
    ASSERT_TRUE(shortLived->LoadCsv("Key,en,de\nCommon/Cancel,CANCEL,ABBRECHEN\n", "test.csv"));
    engine::Text* survivor = Build(shortLived.get(), scenes::captions::Cancel);
    // Here the terms end while the label still lives. Nothing is compared afterwards: the test
    // holds if destroying the label does not reach into the freed terms.
    shortLived.reset();
    engine::Destroy(survivor->gameObject());
    host.RunFrames(1);
}

}  // namespace
}  // namespace captions_test
