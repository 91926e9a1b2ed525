/*
 * Turns presses and drags on a circle of letters into words. Setup takes letters from a pool,
 * sizes the wheel and places them; Initialize must have made the pool first, and Setup calls it if
 * not. A press or drag is converted to the wheel's local space, the geometry helper names the
 * letters hit, and these join the selection, which drives the highlights, the line and the update
 * event. Release sends the word and clears the selection. The selecting state and the animation
 * flag keep shuffles and drags from disturbing each other.
 */
#include "game/puzzle/LetterWheel.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Unicode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "game/content/ActiveLevel.h"
#include "game/content/LanguageLetters.h"
#include "game/content/LevelData.h"
#include "game/content/PackInfo.h"
#include "game/framework/glyphor/LineGraphic.h"
#include "game/framework/glyphor/ObjectPool.h"
#include "game/framework/glyphor/UIAnimation.h"
#include "game/puzzle/LetterUI.h"
#include "game/puzzle/LetterWheelGeometry.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

namespace {

// Both the length of the letter tweens and the wait before drags are accepted again, so the two
// end together.
constexpr float kShuffleSeconds = 0.35f;

std::string Upper(const std::string& text) {
    return engine::Unicode::ToUpperWord(text);
}

std::string TextOf(const LetterUI* letter) {
    const engine::Text* text = letter ? letter->letterText.Get() : nullptr;
    return text ? text->GetText() : std::string();
}

// The letter a wheel letter stands for; its label for one set up without one.
std::string LetterOf(const LetterUI* letter) {
    if (letter == nullptr) return {};
    return letter->letter.empty() ? TextOf(letter) : letter->letter;
}

// The two overloads let FindLetter search a list of plain pointers as well as a list of
// references.
const LetterUI* Raw(const LetterUI* letter) { return letter; }
const LetterUI* Raw(const engine::Ref<LetterUI>& letter) { return letter.Get(); }

// The first free letter standing for the character: the same letter first, so that Turkish ı and i
// (both I in the simple upper case) each find their own, then any letter equal ignoring case.
template <typename Letters, typename Free>
std::ptrdiff_t FindLetter(const Letters& letters, const std::string& character, Free isFree) {
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(letters.size());
    for (std::ptrdiff_t i = 0; i < n; ++i)
        if (isFree(i) && LetterOf(Raw(letters[static_cast<std::size_t>(i)])) == character) return i;
    // The second pass runs only when no free letter matched exactly. With i before ı on the wheel,
    // a search for ı returns index 1 from the first pass; this pass alone would have stopped at
    // index 0.
    const std::string wanted = Upper(character);
    for (std::ptrdiff_t i = 0; i < n; ++i)
        if (isFree(i) && Upper(LetterOf(Raw(letters[static_cast<std::size_t>(i)]))) == wanted) return i;
    return -1;
}

engine::Vector2 AnchoredOf(const LetterUI* letter) {
    const engine::RectTransform* rt = letter ? letter->RectT() : nullptr;
    return rt ? rt->anchoredPosition() : engine::Vector2::zero();
}

}  // namespace

LetterWheel::LetterWheel() = default;
LetterWheel::~LetterWheel() = default;

// Letters that no longer exist are left out, so an index into this list need not fit `letterUIs`.
// Callers must use it with the list they got here.
std::vector<LetterUI*> LetterWheel::Letters() const {
    std::vector<LetterUI*> out;
    for (const auto& ref : letterUIs)
        if (LetterUI* l = ref.Get()) out.push_back(l);
    return out;
}

void LetterWheel::Initialize() {
    // The pool is made on the first call only, while the lists and the camera are set afresh on
    // each call.
    if (letterUIPool == nullptr) {
        engine::Transform* container = ObjectPool::CreatePoolContainer(transform(), "pool_container");
        letterUIPool = std::make_unique<ObjectPool>(letterUITemplate, 3, container);
    }
    letterUIs.clear();
    selectedLetterUIs.clear();
    // Cleared first, so the camera stays null unless the canvas is now drawn through one.
    screenspaceCamera = nullptr;
    if (engine::Canvas* canvas = engine::Canvas::Of(*gameObject())) {
        if (canvas->renderMode == engine::CanvasRenderMode::ScreenSpaceCamera)
            screenspaceCamera = canvas->worldCamera.Get();
    }
}

void LetterWheel::Setup(ActiveLevel& level) {
    LevelData* data = level.levelData;
    // A level without data leaves the wheel as it was.
    if (data == nullptr) return;
    std::vector<std::string> words;
    for (const WordData& w : data->Words()) words.push_back(w.LowerWord());
    Setup(data->LevelLetters(), words, level.packInfo ? level.packInfo->color : engine::Color::white());
}

void LetterWheel::Setup(const std::string& letters, const std::vector<std::string>& words,
                        engine::Color color) {
    if (letterUIPool == nullptr) Initialize();
    // The old letters go back to the pool before new ones are taken, so the pool can hand them out
    // again.
    ResetLetters();
    if (UILine* line = uiLine.Get()) line->SetColor(color);

    // Counted in code points, not bytes, so a letter stored in several bytes is still one letter
    // on the wheel and in the scale lookup.
    const std::u32string characters = engine::Unicode::Decode(letters);
    const ScaleInfo* scale = GetScaleInfo(static_cast<int>(characters.size()));
    if (scale != nullptr) {
        // The size has to be set before the letters are placed, because the circle's radius is
        // worked out from this rectangle.
        if (engine::RectTransform* rt = RectT())
            rt->SetSizeDelta({scale->rectTransformSize, scale->rectTransformSize});
    }

    std::string longest;
    std::size_t longestLength = 0;
    // Only a strictly longer word replaces the current one, so the first of equals wins: lengths
    // 3, 5, 5 give the second word. Without words, `longest` stays empty and asks for no order.
    for (const std::string& w : words) {
        const std::size_t length = engine::Unicode::CodePointCount(w);
        if (length > longestLength) {
            longest = w;
            longestLength = length;
        }
    }

    const float s = scale ? scale->letterScale : 1.0f;
    for (char32_t c : characters) {
        LetterUI* letter = letterUIPool->GetObject<LetterUI>(transform());
        if (letter == nullptr) continue;
        letter->letter = engine::Unicode::Encode(c);
        if (engine::Text* text = letter->letterText.Get()) {
            text->SetText(LanguageLetters::ToDisplay(letter->letter));
            // A pooled letter may still look selected, since ResetLetters forgets the selection
            // without repainting it. Colour and indicator are therefore set again here.
            text->SetColor(normalTextColor);
        }
        if (engine::Image* indicator = letter->selectedIndicator.Get()) {
            indicator->SetColor(color);
            indicator->gameObject()->SetActive(false);
        }
        letter->transform()->SetLocalScale({s, s, 1.0f});
        letterUIs.emplace_back(letter);
    }
    Scramble(false, longest);
}

void LetterWheel::ResetLetters() {
    if (letterUIPool != nullptr) letterUIPool->ReturnAllObjectsToPool();
    letterUIs.clear();
    selectedLetterUIs.clear();
}

const ScaleInfo* LetterWheel::GetScaleInfo(int letterCount) const {
    for (const ScaleInfo& info : scaleInfos)
        if (info.letterCount == letterCount) return &info;
    return scaleInfos.empty() ? nullptr : &scaleInfos.back();
}

std::vector<engine::Vector2> LetterWheel::CirclePositions(int n) const {
    const engine::RectTransform* rt = RectT();
    const engine::Rect rect = rt ? rt->rect() : engine::Rect{};
    return LetterWheelGeometry::CirclePositions(n, LetterWheelGeometry::Radius(rect.width, rect.height));
}

std::vector<engine::Vector2> LetterWheel::RandomPositions() const {
    const int n = static_cast<int>(letterUIs.size());
    // The first letter's present position goes to the shuffle so that it can avoid giving that
    // letter the same place again.
    const engine::Vector2 first = n > 0 ? AnchoredOf(letterUIs[0].Get()) : engine::Vector2::zero();
    return LetterWheelGeometry::ShufflePositions(CirclePositions(n), first, [](int min, int maxExclusive) {
        return engine::Random::Range(min, maxExclusive);
    });
}

std::vector<engine::Vector2> LetterWheel::OrderByDistance(std::vector<engine::Vector2> points) {
    return LetterWheelGeometry::OrderByDistance(std::move(points));
}

void LetterWheel::Scramble() {
    Scramble(true, "");
}

void LetterWheel::Scramble(bool animate, const std::string& order) {
    if (state != State::Idle || isAnimatingLetters) return;
    std::vector<engine::Vector2> positions;
    if (PlayerProfile::MaxLevel() < Tovo::Firebase_RemoteConfig::LETTER_WHEEL_ORDER_LVL) {
        // An order counts only if it has a character for each letter. With five letters, a
        // five-letter word gets positions running clockwise from the top; a four-letter word gets
        // random ones.
        const bool ordered = !order.empty() && engine::Unicode::CodePointCount(order) >= letterUIs.size();
        positions = ordered ? OrderByDistance(RandomPositions()) : RandomPositions();
        if (animate) {
            StartRoutine(AnimateTo(std::move(positions)));
            return;
        }
        // Must come before Place, which pairs letters and positions by index. An empty order
        // leaves the list unchanged.
        SortByOrder(order);
    } else {
        // From the threshold level on, the order is ignored and the positions stay random.
        positions = RandomPositions();
        if (animate) {
            StartRoutine(AnimateTo(std::move(positions)));
            return;
        }
    }
    Place(positions);
}

// Moves letters from `remaining` to `result` in the order's sequence, then appends the rest.
// Letters a, r, t, s with the order "tra" become t, r, a, s. Erasing each match makes a repeated
// character take a different letter the next time, and characters without a match are passed over.
void LetterWheel::SortByOrder(const std::string& order) {
    std::vector<engine::Ref<LetterUI>> remaining = letterUIs;
    std::vector<engine::Ref<LetterUI>> result;
    for (char32_t c : engine::Unicode::Decode(order)) {
        const std::ptrdiff_t i =
            FindLetter(remaining, engine::Unicode::Encode(c), [&](std::ptrdiff_t k) {
                return remaining[static_cast<std::size_t>(k)].Get() != nullptr;
            });
        if (i < 0) continue;
        result.push_back(remaining[static_cast<std::size_t>(i)]);
        remaining.erase(remaining.begin() + i);
    }
    result.insert(result.end(), remaining.begin(), remaining.end());
    letterUIs = std::move(result);
}

void LetterWheel::Place(const std::vector<engine::Vector2>& positions) {
    // Missing letters are skipped but keep their index, so the others still get their own
    // positions.
    for (std::size_t i = 0; i < letterUIs.size() && i < positions.size(); ++i) {
        if (engine::RectTransform* rt = letterUIs[i].Get() ? letterUIs[i]->RectT() : nullptr)
            rt->SetAnchoredPosition(positions[i]);
    }
}

void LetterWheel::OnDisable() {
    // Disabling stops the shuffle's routine before it can clear the flag, which would lock the
    // wheel against drags and shuffles for good.
    isAnimatingLetters = false;
}

// Takes the list by value so that the coroutine owns it and doesn't depend on the caller's copy.
engine::Routine LetterWheel::AnimateTo(std::vector<engine::Vector2> positions) {
    isAnimatingLetters = true;
    for (std::size_t i = 0; i < letterUIs.size() && i < positions.size(); ++i) {
        LetterUI* letter = letterUIs[i].Get();
        if (letter == nullptr) continue;
        for (UIAnimation* a :
             {UIAnimation::PositionX(letter->transform(), positions[i].x, kShuffleSeconds),
              UIAnimation::PositionY(letter->transform(), positions[i].y, kShuffleSeconds)}) {
            if (a == nullptr) continue;
            a->style = UIAnimation::Style::EaseOut;
            a->Play();
        }
    }
    // The flag stays set during the wait, so drags pick nothing while the letters are moving and a
    // second shuffle is refused.
    co_await engine::WaitForSeconds{kShuffleSeconds};
    isAnimatingLetters = false;
}

void LetterWheel::OnPointerDown(engine::PointerEvent& e) {
    OnPointerDown(engine::Vector3{e.position.x, e.position.y, 0.0f});
}
void LetterWheel::OnDrag(engine::PointerEvent& e) {
    OnDrag(engine::Vector3{e.position.x, e.position.y, 0.0f});
}
void LetterWheel::OnPointerUp(engine::PointerEvent& e) {
    OnPointerUp(engine::Vector3{e.position.x, e.position.y, 0.0f});
}

void LetterWheel::OnPointerDown(engine::Vector3 screenPosition) {
    // Set even if no letter is under the finger: from here until release, Scramble does nothing.
    state = State::Selecting;
    UpdateDrag({screenPosition.x, screenPosition.y});
}

void LetterWheel::OnDrag(engine::Vector3 screenPosition) {
    UpdateDrag({screenPosition.x, screenPosition.y});
}

void LetterWheel::UpdateDrag(engine::Vector2 screenPosition) {
    if (isAnimatingLetters) return;
    engine::RectTransform* rt = RectT();
    engine::Vector2 local;
    if (rt == nullptr ||
        !engine::ScreenPointToLocalPointInRectangle(*rt, screenPosition, screenspaceCamera, local))
        return;
    // Picking comes before the line, so a line to the finger already starts from a letter picked
    // by this same move. Without `lineFollowsFinger`, the line changes only when a letter is added
    // or the selection is cleared.
    SelectLettersAt(local);
    if (lineFollowsFinger) UpdateLine(local);
}

void LetterWheel::SelectLettersAt(engine::Vector2 localPoint) {
    const std::vector<LetterUI*> letters = Letters();
    std::vector<engine::Vector2> positions;
    std::vector<bool> selected;
    // `positions` and `selected` are filled in step with `letters`, so the returned indices fit
    // all three. Hits are tested against anchored positions while the line uses local ones; a
    // letter template with another anchor would make them disagree.
    for (LetterUI* letter : letters) {
        positions.push_back(AnchoredOf(letter));
        selected.push_back(
            std::any_of(selectedLetterUIs.begin(), selectedLetterUIs.end(),
                        [letter](const engine::Ref<LetterUI>& s) { return s.Get() == letter; }));
    }
    for (int i : LetterWheelGeometry::LettersPickedAt(positions, selected, localPoint, selectThreshold))
        AddLetter(letters[static_cast<std::size_t>(i)]);
}

void LetterWheel::AddLetter(LetterUI* letter) {
    selectedLetterUIs.emplace_back(letter);
    if (engine::Text* text = letter->letterText.Get()) text->SetColor(selectedTextColor);
    if (engine::Image* indicator = letter->selectedIndicator.Get()) indicator->gameObject()->SetActive(true);
    std::vector<engine::Vector2> points;
    for (const auto& ref : selectedLetterUIs) {
        if (LetterUI* l = ref.Get()) {
            const engine::Vector3 p = l->transform()->localPosition();
            points.push_back({p.x, p.y});
        }
    }
    SetLine(std::move(points));
    // Raised after the letter has joined the list, so the word includes it: adding t to c and a
    // sends "cat".
    OnSelectedLettersUpdated.Invoke(SelectedWord());
    PlayViewSound(playSound, "letter-selected");
}

void LetterWheel::UpdateLine(engine::Vector2 localPoint) {
    // Rebuilt from the selection on each drag, so the finger's previous point is not left in the
    // line.
    std::vector<engine::Vector2> points;
    for (const auto& ref : selectedLetterUIs) {
        if (LetterUI* l = ref.Get()) {
            const engine::Vector3 p = l->transform()->localPosition();
            points.push_back({p.x, p.y});
        }
    }
    SetLine(LetterWheelGeometry::LinePoints(std::move(points), localPoint, selectThreshold));
}

void LetterWheel::SetLine(std::vector<engine::Vector2> points) {
    if (UILine* line = uiLine.Get()) line->SetPoints(std::move(points));
}

void LetterWheel::OnPointerUp(engine::Vector3) {
    // Idle before the event goes out, so a subscriber that shuffles the wheel is not refused
    // because of this press.
    state = State::Idle;
    const std::string word = SelectedWord();
    // The word is sent before the selection is cleared, while the letters are still highlighted. A
    // press that picked nothing sends nothing.
    if (!word.empty()) OnWordSelected.Invoke(word);
    ClearSelection();
}

void LetterWheel::ClearSelection() {
    // The list is the only record of which letters are highlighted, so they are repainted before
    // it is emptied.
    for (const auto& ref : selectedLetterUIs) {
        LetterUI* letter = ref.Get();
        if (letter == nullptr) continue;
        if (engine::Text* text = letter->letterText.Get()) text->SetColor(normalTextColor);
        if (engine::Image* indicator = letter->selectedIndicator.Get())
            indicator->gameObject()->SetActive(false);
    }
    selectedLetterUIs.clear();
    SetLine({});
}

std::string LetterWheel::SelectedWord() const {
    std::string word;
    for (const auto& ref : selectedLetterUIs) word += LetterOf(ref.Get());
    return word;
}

std::vector<engine::Vector3> LetterWheel::GetLetterListPossition(const std::string& word) {
    std::vector<engine::Vector3> out;
    const std::vector<LetterUI*> letters = Letters();
    // Each letter serves once: "too" on a wheel with t and a single o yields two positions, as the
    // second o finds none free. The result can thus be shorter than the word, and its indices need
    // not match the word's characters.
    std::vector<bool> used(letters.size(), false);
    for (char32_t c : engine::Unicode::Decode(word)) {
        const std::ptrdiff_t i = FindLetter(letters, engine::Unicode::Encode(c),
                                            [&](std::ptrdiff_t k) { return !used[static_cast<std::size_t>(k)]; });
        if (i < 0) continue;
        used[static_cast<std::size_t>(i)] = true;
        out.push_back(letters[static_cast<std::size_t>(i)]->transform()->position());
    }
    return out;
}

engine::Vector3 LetterWheel::GetLetterPossition(const std::string& letter) {
    const std::vector<LetterUI*> letters = Letters();
    const std::ptrdiff_t i = FindLetter(letters, letter, [](std::ptrdiff_t) { return true; });
    return i < 0 ? engine::Vector3::zero() : letters[static_cast<std::size_t>(i)]->transform()->position();
}

std::vector<engine::Vector2> LetterWheel::PickClockwisePositionsForLetters() {
    // Moves no letter; each call draws a new shuffle and only returns the ordered points.
    return OrderByDistance(RandomPositions());
}

}  // namespace Glyphor
