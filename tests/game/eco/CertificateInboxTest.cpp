/*
 * Follows certificates from being added, through the stored JSON text, to the rows of the inbox
 * list. Adding appends to one list kept under a single preference key, reading parses that text,
 * and the list view turns the entries into rows. The tests cover a restart from disk, stored texts
 * that cannot be read and repeated refreshes of the view.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/eco/CertificateInBoxManager.h"
#include "game/eco/UIInboxListManager.h"
#include "game/saves/SaveContainer.h"
#include "tests/game/eco/EcoFixture.h"

namespace {

// The id is worked into the link and the allocation id so that entries can be told apart, and the
// quotes in the name force the JSON writer to escape.
CertificateDetails Cert(const std::string& id, int impacts) {
    CertificateDetails c;
    c.certificate_id = id;
    c.certificate_url = "https://impact.example.org/c/" + id;
    c.impact_qty = impacts;
    c.name_on_certificate = "Alice \"Al\" Moss";
    c.allocation_id = "alloc-" + id;
    return c;
}

class CertificateInboxTest : public EcoFixture {};

TEST_F(CertificateInboxTest, CertificatesAreAppendedOnDiskAndReadBackAfterARestart) {
    EXPECT_TRUE(CertificateInBoxManager::GetSavedCertificates().empty());
    // Reading an empty inbox must not create the key.
    EXPECT_FALSE(PlayerPrefsTovo::HasKey(SaveContainer::DOTSECO_INBOX));
    // No frame runs between here and the second add, so both entries are expected to carry this
    // same tick count.
    const std::int64_t now = engine::Clock::NowTicks();
    ASSERT_TRUE(CertificateInBoxManager::AddCertificate(Cert("c1", 1)));
    // Compares the full text, so renaming or reordering a field fails here; lists already saved
    // depend on these names.
    EXPECT_EQ(
        PlayerPrefsTovo::GetString(SaveContainer::DOTSECO_INBOX, ""),
        "{\"CertificateInfoList\":[{\"CertificateURL\":\"https://impact.example.org/c/"
        "c1\",\"ImpactAmount\":1,"
        "\"CertificateId\":\"c1\",\"NameOnCertificate\":\"Alice \\\"Al\\\" Moss\",\"ImpactAllocationId\":"
        "\"alloc-c1\",\"dateTicks\":" +
            std::to_string(now) + "}]}");
    ASSERT_TRUE(CertificateInBoxManager::AddCertificate(Cert("c2", 3)));

    Restart();  // nothing saved by hand: the add wrote the store to disk
    const auto& saved = CertificateInBoxManager::GetSavedCertificates();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].CertificateId, "c1");
    EXPECT_EQ(saved[1].CertificateId, "c2");
    EXPECT_EQ(saved[1].ImpactAmount, 3);
    EXPECT_EQ(saved[1].NameOnCertificate, "Alice \"Al\" Moss");
    EXPECT_EQ(saved[1].ImpactAllocationId, "alloc-c2");
    EXPECT_EQ(saved[1].DateCreated().ticks, now);
    EXPECT_EQ(saved[1].ToDetails().certificate_url, "https://impact.example.org/c/c2");
}

TEST_F(CertificateInboxTest, AnInboxTextThatDoesNotParseIsKeptAsideAndANewListStarted) {
    // Three ways to be unreadable: not JSON at all, an array where an object is expected, and the
    // right key holding a number.
    for (const char* bad : {"{not json", "[1,2]", "{\"CertificateInfoList\":7}"}) {
        SCOPED_TRACE(bad);
        PlayerPrefsTovo::SetString(SaveContainer::DOTSECO_INBOX, bad);
        // Created anew in each pass, so a warning from an earlier text cannot satisfy the check.
        engine::LogCapture log;
        EXPECT_TRUE(CertificateInBoxManager::GetSavedCertificates().empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kept aside"));
    }
    // The number in the file name goes up with each bad text: the first lands in corrupt-1 and the
    // third in corrupt-3, so none overwrites another.
    EXPECT_EQ(test_support::ReadWholeFile(dir_ / "certificateList.corrupt-1.json"), "{not json");
    EXPECT_EQ(test_support::ReadWholeFile(dir_ / "certificateList.corrupt-3.json"),
              "{\"CertificateInfoList\":7}");
    ASSERT_TRUE(CertificateInBoxManager::AddCertificate(Cert("fresh", 1)));
    EXPECT_EQ(CertificateInBoxManager::GetSavedCertificates().size(), 1u);
}

TEST_F(CertificateInboxTest, TheListReusesItsRowsAndShowsImpactsAndDates) {
    auto* list = engine::GameObject::Create("Inbox")->AddComponent<UIInboxListManager>();
    list->listParent = engine::GameObject::Create("rows", list->transform())->transform();
    list->noCertificatesObject = engine::GameObject::Create("none", list->transform());
    int made = 0;
    // The builder counts its calls through a reference, which shows whether a row was created or
    // reused.
    list->rowTemplate = {
        "row", [&made](engine::GameObject& go) {
            ++made;
            auto* row = go.AddComponent<UICertificateDisplayComponent>();
            row->impactText =
                engine::GameObject::Create("impact", go.transform())->AddComponent<engine::Text>();
            row->dateText = engine::GameObject::Create("date", go.transform())->AddComponent<engine::Text>();
        }};
    list->UpdateUI();
    EXPECT_TRUE(list->noCertificatesObject->activeSelf());
    EXPECT_EQ(made, 0);

    for (int i = 1; i <= 3; ++i) CertificateInBoxManager::AddCertificate(Cert("c" + std::to_string(i), i));
    list->UpdateUI();
    // Rebuilding the rows here would bring the count to 6 instead of 3.
    list->UpdateUI();
    EXPECT_EQ(made, 3) << "the second opening reuses the rows";
    EXPECT_FALSE(list->noCertificatesObject->activeSelf());
    ASSERT_EQ(list->instances.size(), 3u);
    EXPECT_EQ(list->instances[0]->impactText->GetText(), "1 Impacts");
    EXPECT_EQ(list->instances[2]->impactText->GetText(), "3 Impacts");
    EXPECT_EQ(list->instances[0]->dateText->GetText(), "3/2/2026") << "the test clock's day";
    // A row's place among its siblings must match its place in the list, since the siblings set
    // the order on screen.
    EXPECT_EQ(list->instances[1]->transform()->GetSiblingIndex(), 1);
}

}  // namespace
