#include "game/puzzle/LetterWheel.h"

#include <algorithm>
#include <cmath>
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
#include "game/content/LevelData.h"
#include "game/content/PackInfo.h"
#include "game/framework/LineGraphic.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/UIAnimation.h"
#include "game/puzzle/LetterUI.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

namespace {

constexpr float kShuffleSeconds = 0.35f;

std::string Upper(const std::string& text) {
    return engine::Unicode::ToUpperWord(text);
}

std::string TextOf(const LetterUI* letter) {
    const engine::Text* text = letter ? letter->letterText.Get() : nullptr;
    return text ? text->GetText() : std::string();
}

engine::Vector2 AnchoredOf(const LetterUI* letter) {
    const engine::RectTransform* rt = letter ? letter->RectT() : nullptr;
    return rt ? rt->anchoredPosition() : engine::Vector2::zero();
}

/// Degrees from `from` to `to`, counter-clockwise positive.
float SignedAngle(engine::Vector2 from, engine::Vector2 to) {
    const float product = (from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y);
    if (product < 1e-30f) return 0.0f;
    const float cosine = std::clamp(engine::Vector2::Dot(from, to) / std::sqrt(product), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    const float cross = from.x * to.y - from.y * to.x;
    return cross < 0.0f ? -angle : angle;
}

}  // namespace

LetterWheel::LetterWheel() = default;
LetterWheel::~LetterWheel() = default;

std::vector<LetterUI*> LetterWheel::Letters() const {
    std::vector<LetterUI*> out;
    for (const auto& ref : letterUIs)
        if (LetterUI* l = ref.Get()) out.push_back(l);
    return out;
}

void LetterWheel::Initialize() {
    if (letterUIPool == nullptr) {
        engine::Transform* container = ObjectPool::CreatePoolContainer(transform(), "pool_container");
        letterUIPool = std::make_unique<ObjectPool>(letterUITemplate, 3, container);
    }
    letterUIs.clear();
    selectedLetterUIs.clear();
    screenspaceCamera = nullptr;
    if (engine::Canvas* canvas = engine::Canvas::Of(*gameObject())) {
        if (canvas->renderMode == engine::CanvasRenderMode::ScreenSpaceCamera)
            screenspaceCamera = canvas->worldCamera.Get();
    }
}

void LetterWheel::Setup(ActiveLevel& level) {
    LevelData* data = level.levelData;
    if (data == nullptr) return;
    std::vector<std::string> words;
    for (const WordData& w : data->Words()) words.push_back(w.Word);
    Setup(data->Letters(), words, level.packInfo ? level.packInfo->color : engine::Color::white());
}

void LetterWheel::Setup(const std::string& letters, const std::vector<std::string>& words,
                        engine::Color color) {
    if (letterUIPool == nullptr) Initialize();
    ResetLetters();
    if (UILine* line = uiLine.Get()) line->SetColor(color);

    const std::u32string characters = engine::Unicode::Decode(letters);
    const ScaleInfo* scale = GetScaleInfo(static_cast<int>(characters.size()));
    if (scale != nullptr) {
        if (engine::RectTransform* rt = RectT())
            rt->SetSizeDelta({scale->rectTransformSize, scale->rectTransformSize});
    }

    std::string longest;
    std::size_t longestLength = 0;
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
        if (engine::Text* text = letter->letterText.Get()) {
            text->SetText(engine::Unicode::Encode(c));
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
    std::vector<engine::Vector2> out;
    const engine::RectTransform* rt = RectT();
    const engine::Rect rect = rt ? rt->rect() : engine::Rect{};
    const float r = std::min(rect.width, rect.height) * 0.5f;
    for (int i = 0; i < n; ++i) {
        const float radians = (360.0f / static_cast<float>(n) * static_cast<float>(i)) * 0.017453292f;
        engine::Vector2 p{-std::sin(radians), std::cos(radians)};
        const float m = p.magnitude();
        if (m > 0.0f) p = p * (1.0f / m);
        out.push_back(p * r);
    }
    return out;
}

std::vector<engine::Vector2> LetterWheel::RandomPositions() const {
    const int n = static_cast<int>(letterUIs.size());
    std::vector<engine::Vector2> positions = CirclePositions(n);
    if (n <= 1) return positions;
    for (int k = 0; k < 10 * n; ++k) {
        const int a = engine::Random::Range(0, n);
        const int b = engine::Random::Range(0, n);
        std::swap(positions[static_cast<std::size_t>(a)], positions[static_cast<std::size_t>(b)]);
    }
    if (engine::Vector2::Distance(positions[0], AnchoredOf(letterUIs[0].Get())) < 1.0f) {
        std::swap(positions[0], positions[static_cast<std::size_t>(engine::Random::Range(1, n))]);
    }
    return positions;
}

std::vector<engine::Vector2> LetterWheel::OrderByDistance(std::vector<engine::Vector2> points) {
    std::vector<engine::Vector2> ordered;
    if (points.empty()) return ordered;
    std::size_t top = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].y > points[top].y) top = i;
    ordered.push_back(points[top]);
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(top));
    if (points.empty()) return ordered;

    const engine::Vector2 start = ordered.front();
    std::size_t second = 0;
    float best = SignedAngle({-1.0f, 0.0f}, points[0] - start);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float angle = SignedAngle({-1.0f, 0.0f}, points[i] - start);
        if (angle > best) {
            best = angle;
            second = i;
        }
    }
    ordered.push_back(points[second]);
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(second));

    while (!points.empty()) {
        const engine::Vector2 last = ordered.back();
        std::size_t nearest = 0;
        float bestDistance = engine::Vector2::Distance(last, points[0]);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const float d = engine::Vector2::Distance(last, points[i]);
            if (d < bestDistance) {
                bestDistance = d;
                nearest = i;
            }
        }
        ordered.push_back(points[nearest]);
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(nearest));
    }
    return ordered;
}

void LetterWheel::Scramble() {
    Scramble(true, "");
}

void LetterWheel::Scramble(bool animate, const std::string& order) {
    if (state != State::Idle || isAnimatingLetters) return;
    std::vector<engine::Vector2> positions;
    if (PlayerProfile::MaxLevel() < Tovo::Firebase_RemoteConfig::LETTER_WHEEL_ORDER_LVL) {
        const bool ordered = !order.empty() && engine::Unicode::CodePointCount(order) >= letterUIs.size();
        positions = ordered ? OrderByDistance(RandomPositions()) : RandomPositions();
        if (animate) {
            StartRoutine(AnimateTo(std::move(positions)));
            return;
        }
        SortByOrder(order);
    } else {
        positions = RandomPositions();
        if (animate) {
            StartRoutine(AnimateTo(std::move(positions)));
            return;
        }
    }
    Place(positions);
}

void LetterWheel::SortByOrder(const std::string& order) {
    std::vector<engine::Ref<LetterUI>> remaining = letterUIs;
    std::vector<engine::Ref<LetterUI>> result;
    for (char32_t c : engine::Unicode::Decode(Upper(order))) {
        const std::string wanted = engine::Unicode::Encode(c);
        auto it = std::find_if(remaining.begin(), remaining.end(), [&](const engine::Ref<LetterUI>& l) {
            return Upper(TextOf(l.Get())) == wanted;
        });
        if (it == remaining.end()) continue;
        result.push_back(*it);
        remaining.erase(it);
    }
    result.insert(result.end(), remaining.begin(), remaining.end());
    letterUIs = std::move(result);
}

void LetterWheel::Place(const std::vector<engine::Vector2>& positions) {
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
    SelectLettersAt(local);
    if (lineFollowsFinger) UpdateLine(local);
}

void LetterWheel::SelectLettersAt(engine::Vector2 localPoint) {
    for (LetterUI* letter : Letters()) {
        const bool selected =
            std::any_of(selectedLetterUIs.begin(), selectedLetterUIs.end(),
                        [letter](const engine::Ref<LetterUI>& s) { return s.Get() == letter; });
        if (selected) continue;
        if (engine::Vector2::Distance(AnchoredOf(letter), localPoint) <= selectThreshold) AddLetter(letter);
    }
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
    OnSelectedLettersUpdated.Invoke(SelectedWord());
    PlayViewSound(playSound, "letter-selected");
}

void LetterWheel::UpdateLine(engine::Vector2 localPoint) {
    std::vector<engine::Vector2> points;
    for (const auto& ref : selectedLetterUIs) {
        if (LetterUI* l = ref.Get()) {
            const engine::Vector3 p = l->transform()->localPosition();
            points.push_back({p.x, p.y});
        }
    }
    if (!points.empty() && engine::Vector2::Distance(points.back(), localPoint) > selectThreshold)
        points.push_back(localPoint);
    SetLine(std::move(points));
}

void LetterWheel::SetLine(std::vector<engine::Vector2> points) {
    if (UILine* line = uiLine.Get()) line->SetPoints(std::move(points));
}

void LetterWheel::OnPointerUp(engine::Vector3) {
    state = State::Idle;
    const std::string word = SelectedWord();
    if (!word.empty()) OnWordSelected.Invoke(word);
    ClearSelection();
}

void LetterWheel::ClearSelection() {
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
    for (const auto& ref : selectedLetterUIs) word += TextOf(ref.Get());
    return word;
}

std::vector<engine::Vector3> LetterWheel::GetLetterListPossition(const std::string& word) {
    std::vector<engine::Vector3> out;
    const std::vector<LetterUI*> letters = Letters();
    std::vector<bool> used(letters.size(), false);
    for (char32_t c : engine::Unicode::Decode(Upper(word))) {
        const std::string wanted = engine::Unicode::Encode(c);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (used[i] || Upper(TextOf(letters[i])) != wanted) continue;
            used[i] = true;
            out.push_back(letters[i]->transform()->position());
            break;
        }
    }
    return out;
}

engine::Vector3 LetterWheel::GetLetterPossition(const std::string& letter) {
    const std::string wanted = Upper(letter);
    for (LetterUI* l : Letters())
        if (Upper(TextOf(l)) == wanted) return l->transform()->position();
    return engine::Vector3::zero();
}

std::vector<engine::Vector2> LetterWheel::PickClockwisePositionsForLetters() {
    return OrderByDistance(RandomPositions());
}

}  // namespace Glyphor
