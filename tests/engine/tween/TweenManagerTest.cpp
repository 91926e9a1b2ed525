/*
 * Drives a tween manager by hand with explicit frame times and checks values, callbacks and
 * handles after the steps. A tween reads its start through a getter, writes through a setter and
 * moves when Update receives the scaled and the unscaled frame time. Handles configure, complete
 * or kill a tween while it is alive and turn false once it has ended. Sequences put tweens, pauses
 * and callbacks on one timeline and take over the tweens they accept. Each test builds its own
 * manager, so no tween carries over into the next.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
using engine::TweenManager;

// Both lambdas capture this, so the property must stay at its address and outlive the last call
// that may read or write it.
struct FloatProp {
    float value = 0.0f;
    auto Getter() {
        return [this] { return value; };
    }
    auto Setter() {
        return [this](const float& v) { value = v; };
    }
};

// Linear easing keeps the expected values plain proportions: a quarter of the duration gives a
// quarter of the change.
TweenHandle LinearTo(TweenManager& m, FloatProp& p, float end, float duration) {
    return m.To<float>(p.Getter(), p.Setter(), end, duration).SetEase(Ease::Linear);
}

TEST(TweenManager, RunsFromTheValueAtStartToTheEndWithCallbacks) {
    TweenManager m;
    FloatProp p;
    int starts = 0, updates = 0, completes = 0;
    TweenHandle h = LinearTo(m, p, 10.0f, 1.0f)
                        .SetDelay(0.5f)
                        .OnStart([&] { ++starts; })
                        .OnUpdate([&] { ++updates; })
                        .OnComplete([&] { ++completes; });
    // The start value is read when the delay is over, not when the tween is made.
    p.value = 2.0f;
    m.Update(0.25f, 0.25f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(p.value, 2.0f);
    m.Update(0.25f, 0.25f);
    // The delay used up the first 0.5 s, so this step is half of the tween's own second: 2 + (10 -
    // 2) * 0.5 = 6.
    m.Update(0.5f, 0.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(p.value, 6.0f);
    EXPECT_TRUE(h.IsPlaying());
    m.Update(0.75f, 0.75f);
    EXPECT_EQ(p.value, 10.0f);
    EXPECT_EQ(completes, 1);
    // Four frames give three updates: the first lies inside the delay, while the one on which the
    // delay runs out already counts.
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_FALSE(h);
    EXPECT_EQ(m.ActiveCount(), 0);
    // A handle to an ended tween ignores every call.
    h.SetDelay(1.0f).Kill(true);
    m.Update(1.0f, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST(TweenManager, ZeroAndUnusableDurationsEndOnTheFirstFrame) {
    TweenManager m;
    FloatProp p, q, r;
    int completes = 0;
    LinearTo(m, p, 3.0f, 0.0f).OnComplete([&] { ++completes; });
    // A NaN duration is treated like zero, and that wins over the endless loop: the tween ends on
    // its end value 4 instead of cycling forever.
    LinearTo(m, q, 4.0f, std::nanf("")).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // A NaN delay counts as no delay, which shows below when 0.5 s of frame time brings r to 0.5.
    TweenHandle slow = LinearTo(m, r, 1.0f, 1.0f).SetDelay(std::nanf(""));
    m.Update(0.0f, 0.0f);
    EXPECT_EQ(p.value, 3.0f);
    EXPECT_EQ(q.value, 4.0f);
    EXPECT_EQ(completes, 2);
    // A broken frame time moves nothing.
    m.Update(std::nanf(""), -1.0f);
    m.Update(std::numeric_limits<float>::infinity(), 0.0f);
    EXPECT_EQ(r.value, 0.0f);
    m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(r.value, 0.5f);
    EXPECT_TRUE(slow.IsPlaying());
}

TEST(TweenManager, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesMove) {
    TweenManager m;
    FloatProp scaled, unscaled;
    LinearTo(m, scaled, 1.0f, 1.0f);
    LinearTo(m, unscaled, 1.0f, 1.0f).SetUnscaledTime();
    // The frame loop passes a scaled time of 0 while the game is paused.
    m.Update(0.0f, 0.5f);
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
    // The library's own scale slows both kinds.
    m.SetTimeScale(0.5f);
    // Half of 0.5 s is added to each: the scaled tween goes from 0 to 0.25 and the unscaled one
    // from 0.5 to 0.75.
    m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(scaled.value, 0.25f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.75f);
}

TEST(TweenManager, LoopsEndWhereTheirLastCycleEnds) {
    struct Case {
        int loops;
        LoopType type;
        float quarterIntoSecondCycle;
        float atEnd;
    };
    // With InQuad the value is the square of the progress. A quarter into the second cycle,
    // Restart gives 0.25 * 0.25 = 0.0625, while Yoyo shows 0.75 * 0.75 = 0.5625. An even number of
    // yoyo cycles ends back at the start, an odd number at the end value.
    const Case cases[] = {
        {2, LoopType::Restart, 0.0625f, 1.0f},
        {2, LoopType::Yoyo, 0.5625f, 0.0f},
        {3, LoopType::Yoyo, 0.5625f, 1.0f},
        {3, LoopType::Restart, 0.0625f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        TweenManager m;
        FloatProp p;
        int completes = 0;
        TweenHandle h = m.To<float>(p.Getter(), p.Setter(), 1.0f, 1.0f)
                            .SetEase(Ease::InQuad)
                            .SetLoops(c.loops, c.type)
                            .OnComplete([&] { ++completes; });
        m.Update(0.75f, 0.75f);
        EXPECT_FLOAT_EQ(p.value, 0.5625f);
        // A yoyo plays its ease backwards: a quarter into the way back it shows the value at 0.75.
        m.Update(0.5f, 0.5f);
        EXPECT_FLOAT_EQ(p.value, c.quarterIntoSecondCycle);
        // The step grows with the loop count but stays short of the end: 1.25 + 0.5 = 1.75 s of 2,
        // or 1.25 + 0.75 = 2 s of 3. The second argument has no effect on a tween in scaled time.
        m.Update(0.25f * static_cast<float>(c.loops), 0.25f);
        EXPECT_TRUE(h.IsPlaying());
        // One big frame past the end lands exactly on the last cycle's end value.
        m.Update(10.0f, 10.0f);
        EXPECT_EQ(p.value, c.atEnd);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(h.IsPlaying());
    }

    // Endless loops never complete on their own; Complete ends the current cycle.
    TweenManager m;
    FloatProp p;
    int completes = 0;
    TweenHandle h = LinearTo(m, p, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // Seven half-second steps make 3.5 cycles. The second and fourth cycles run backwards, so
    // completing the current one lands on 0 rather than 1.
    for (int i = 0; i < 7; ++i) m.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(p.value, 0.5f);  // halfway back in the fourth cycle
    EXPECT_TRUE(h.IsPlaying());
    h.Complete();
    EXPECT_EQ(p.value, 0.0f);
    EXPECT_EQ(completes, 1);
}

TEST(TweenManager, KillByTargetAndDestroyedTargets) {
    TweenManager m;
    FloatProp a, b, c;
    int keyA = 0, keyB = 0;
    bool bAlive = true;
    int completes = 0;
    LinearTo(m, a, 1.0f, 1.0f).SetTarget({&keyA, nullptr}).OnComplete([&] { ++completes; });
    // The second part of a target is a check for whether it still lives. The tweens on keyA pass
    // nullptr and so have no such check.
    LinearTo(m, b, 1.0f, 1.0f).SetTarget({&keyB, [&] { return bAlive; }}).OnComplete([&] { ++completes; });
    TweenHandle other = LinearTo(m, c, 1.0f, 1.0f);
    // A sequence holding a tween of the target goes too.
    FloatProp d;
    engine::SequenceHandle seq = m.CreateSequence();
    seq.AppendInterval(0.1f).Append(LinearTo(m, d, 1.0f, 1.0f).SetTarget({&keyA, nullptr}));
    m.Update(0.25f, 0.25f);
    EXPECT_TRUE(m.IsTweening(&keyA));

    // The count is of top-level entries: the tween on a and the sequence as a whole. The tween on
    // d is inside the sequence and is not counted again.
    EXPECT_EQ(m.Kill(&keyA), 2);
    EXPECT_FALSE(m.IsTweening(&keyA));
    EXPECT_FALSE(seq.IsPlaying());
    bAlive = false;
    // The liveness check is asked at once, so the answer changes before any Update has removed the
    // tween.
    EXPECT_FALSE(m.IsTweening(&keyB));
    m.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(a.value, 0.25f);
    EXPECT_FLOAT_EQ(b.value, 0.25f);  // no write after its target died
    EXPECT_FLOAT_EQ(c.value, 0.5f);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(other.IsPlaying());
    // What remains is the tween on c. The one on b was dropped during the last Update, without a
    // completion.
    EXPECT_EQ(m.ActiveCount(), 1);

    // Killing with completion lands on the end and raises the completion once.
    FloatProp e;
    int eCompletes = 0;
    LinearTo(m, e, 4.0f, 1.0f).SetTarget({&keyB, nullptr}).OnComplete([&] { ++eCompletes; });
    m.Update(0.25f, 0.25f);
    // The result is 1 although keyB was used before, because the earlier tween on it is already
    // gone.
    EXPECT_EQ(m.Kill(&keyB, true), 1);
    EXPECT_EQ(e.value, 4.0f);
    EXPECT_EQ(eCompletes, 1);
    m.Update(1.0f, 1.0f);
    EXPECT_EQ(eCompletes, 1);
}

TEST(TweenManager, CallbacksMayKillAndCreateTweens) {
    TweenManager m;
    FloatProp p, q;
    TweenHandle self;
    // The handle is declared before it is assigned because the callback captures it by reference.
    // The callback first runs inside Update, when the assignment is done.
    self = LinearTo(m, p, 1.0f, 1.0f).OnUpdate([&] {
        self.Kill();
        LinearTo(m, q, 1.0f, 1.0f);
    });
    m.Update(0.5f, 0.5f);
    EXPECT_FALSE(self.IsPlaying());
    EXPECT_EQ(q.value, 0.0f);  // a tween made during a frame first moves on the next
    m.Update(0.5f, 0.5f);
    // The value had been written before OnUpdate ran, so the kill leaves p at 0.5 and the next
    // frame does not move it.
    EXPECT_FLOAT_EQ(p.value, 0.5f);
    EXPECT_FLOAT_EQ(q.value, 0.5f);
}

TEST(TweenManager, CompletingFromItsOwnCallbackLandsOnTheEnd) {
    TweenManager m;
    FloatProp p;
    int completes = 0;
    TweenHandle h;
    // The first update would leave p at 2. Completing from inside it must win over that value and
    // must not raise the completion a second time when Update carries on.
    h = LinearTo(m, p, 8.0f, 1.0f).OnUpdate([&] { h.Complete(); }).OnComplete([&] { ++completes; });
    m.Update(0.25f, 0.25f);
    EXPECT_EQ(p.value, 8.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsPlaying());

    // A sequence killed with completion by one of its callbacks still plays out the rest in order.
    std::vector<std::string> log;
    FloatProp q;
    engine::SequenceHandle seq = m.CreateSequence();
    // The kill comes while the sequence is in the middle of its own step, with the tween and the
    // last callback still ahead. The log proves that the remaining parts run once each and in
    // order, before the sequence's own completion.
    seq.AppendCallback([&] {
           log.push_back("first");
           seq.Kill(true);
       })
        .Append(LinearTo(m, q, 3.0f, 1.0f).OnComplete([&] { log.push_back("tween"); }))
        .AppendCallback([&] { log.push_back("last"); })
        .OnComplete([&] { log.push_back("done"); });
    m.Update(0.25f, 0.25f);
    EXPECT_EQ(q.value, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "tween", "last", "done"}));
    m.Update(0.25f, 0.25f);
    EXPECT_EQ(log.size(), 4u);
}

TEST(TweenManager, PunchReturnsExactlyToRest) {
    struct Case {
        float vibrato;
        float elasticity;
        Ease ease;
    };
    // The cases vary the swing and the easing. OutBack matters because its progress overshoots 1
    // before the end, and the value must still settle on the rest value.
    const Case cases[] = {
        {1.0f, 1.0f, Ease::InQuint},
        {10.0f, 1.0f, Ease::OutQuad},
        {3.0f, 0.0f, Ease::Linear},
        {1.0f, 1.0f, Ease::OutBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.vibrato << " " << c.elasticity << " " << engine::EaseName(c.ease));
        TweenManager m;
        FloatProp p;
        p.value = 1.3f;
        float lowest = p.value, highest = p.value;
        int completes = 0;
        m.Punch<float>(p.Getter(), p.Setter(), 0.15f, 0.5f, c.vibrato, c.elasticity)
            .SetEase(c.ease)
            .OnUpdate([&] {
                lowest = std::min(lowest, p.value);
                highest = std::max(highest, p.value);
            })
            .OnComplete([&] { ++completes; });
        // 37 frames of 1/60 s are about 0.62 s, comfortably past the 0.5 s duration, so rounding
        // in the summed frame times cannot leave the punch unfinished.
        for (int i = 0; i < 37; ++i) m.Update(1.0f / 60.0f, 1.0f / 60.0f);
        // The comparison is exact on purpose: a rest value that drifted by a rounding error would
        // build up over repeated punches.
        EXPECT_EQ(p.value, 1.3f);
        EXPECT_EQ(completes, 1);
        // The swing must be visible, at least 0.03 above rest, yet stay within 1.2 times the
        // strength, which is 0.18. With zero elasticity it must not swing to the other side of the
        // rest value.
        EXPECT_GT(highest, 1.3f + 0.03f);
        EXPECT_LE(highest, 1.3f + 0.15f * 1.2f);
        if (c.elasticity == 0.0f) {
            EXPECT_GE(lowest, 1.3f);
        }
    }
}

TEST(Sequence, PlacesAppendJoinInsertIntervalAndCallbacksInTimeOrder) {
    TweenManager m;
    std::vector<std::string> log;
    FloatProp a, b, c, d;
    // The log is captured by reference but the name by value, since the callbacks run long after
    // this lambda has returned and its parameter is gone.
    auto logged = [&](FloatProp& p, float end, float duration, std::string name) {
        return LinearTo(m, p, end, duration)
            .OnStart([&log, name] { log.push_back(name + "+"); })
            .OnComplete([&log, name] { log.push_back(name + "-"); });
    };
    engine::SequenceHandle seq = m.CreateSequence();
    seq.AppendCallback([&] { log.push_back("begin"); })
        .Append(logged(a, 1.0f, 1.0f, "a"))            // 0..1
        .Join(logged(b, 2.0f, 0.5f, "b"))              // 0..0.5
        .AppendInterval(0.5f)                          // 1..1.5
        .AppendCallback([&] { log.push_back("cb"); })  // 1.5
        .Append(logged(c, 3.0f, 1.0f, "c"))            // 1.5..2.5
        .Insert(0.75f, logged(d, 4.0f, 0.5f, "d"))     // 0.75..1.25
        .InsertCallback(2.0f, [&] { log.push_back("at2"); });
    int done = 0;
    seq.OnComplete([&] { ++done; });

    // The callback at time 0 was added first and is logged before the two tweens that start at the
    // same moment.
    m.Update(0.25f, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "a+", "b+"}));
    EXPECT_FLOAT_EQ(a.value, 0.25f);
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    m.Update(0.5f, 0.5f);  // 0.75
    EXPECT_EQ(b.value, 2.0f);
    // The playhead stands exactly on d's start at 0.75, so d has not moved yet.
    EXPECT_EQ(d.value, 0.0f);
    m.Update(0.5f, 0.5f);  // 1.25
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(d.value, 4.0f);
    EXPECT_EQ(c.value, 0.0f);
    m.Update(0.5f, 0.5f);  // 1.75
    EXPECT_FLOAT_EQ(c.value, 0.75f);
    // This frame runs from 1.75 to 2.75 and crosses both the callback at 2 and the end of c at
    // 2.5. They must be logged in that order although one step covers them.
    m.Update(1.0f, 1.0f);  // past the end
    EXPECT_EQ(c.value, 3.0f);
    EXPECT_EQ(done, 1);
    // At 1.5 the appended callback comes before the start of c, as they were added in that order.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "a+", "b+", "b-", "d+", "a-", "d-", "cb", "c+", "at2",
                                             "c-"}));
    EXPECT_EQ(m.ActiveCount(), 0);
}

TEST(Sequence, LaterTweensOfOnePropertyStartFromWhereEarlierOnesEnded) {
    TweenManager m;
    FloatProp p;
    engine::SequenceHandle inner = m.CreateSequence();
    inner.Append(LinearTo(m, p, 2.0f, 1.0f)).Append(LinearTo(m, p, 6.0f, 1.0f));
    engine::SequenceHandle outer = m.CreateSequence();
    int cycles = 0;
    // One cycle lasts 3 s: a 1 s pause, then the inner sequence taking p from 0 to 2 and from 2 to
    // 6.
    outer.AppendInterval(1.0f).Append(inner).AppendCallback([&] { ++cycles; });
    outer.SetLoops(2, LoopType::Yoyo);
    m.Update(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(p.value, 1.0f);
    m.Update(1.0f, 1.0f);
    // At 2.5 s the second inner tween is half done: 2 + (6 - 2) * 0.5 = 4. It starts from 2, not
    // from the 0 that p held when the tween was made.
    EXPECT_FLOAT_EQ(p.value, 4.0f);
    m.Update(0.5f, 0.5f);  // end of the first cycle: 3 s
    EXPECT_EQ(p.value, 6.0f);
    m.Update(1.5f, 1.5f);  // yoyo back to 1.5 s
    EXPECT_FLOAT_EQ(p.value, 1.0f);
    m.Update(5.0f, 5.0f);
    EXPECT_EQ(p.value, 0.0f);
    EXPECT_EQ(cycles, 1);  // the callback stands at the turning point and fires once there
    EXPECT_FALSE(outer.IsPlaying());
}

TEST(Sequence, RestartLoopsRewindChildrenAndRepeatCallbacks) {
    TweenManager m;
    FloatProp p;
    int hits = 0;
    engine::SequenceHandle seq = m.CreateSequence();
    seq.Append(LinearTo(m, p, 1.0f, 1.0f)).AppendCallback([&] { ++hits; }).SetLoops(3);
    m.Update(1.5f, 1.5f);
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(p.value, 0.5f);
    // One step crosses the ends of the second and the third cycle. The callback fires for both,
    // taking hits from 1 to 3.
    m.Update(10.0f, 10.0f);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(p.value, 1.0f);
}

TEST(Sequence, RefusesWhatCannotBeAdded) {
    TweenManager m;
    engine::LogCapture capture;
    FloatProp p, q;
    TweenHandle running = LinearTo(m, p, 1.0f, 1.0f);
    m.Update(0.25f, 0.25f);
    engine::SequenceHandle seq = m.CreateSequence();
    TweenHandle nested = LinearTo(m, q, 1.0f, 1.0f);
    // The nested tween has not run yet and is accepted. The other has already moved for one frame
    // and is refused.
    seq.Append(nested).Append(running);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "[Sequence]"));
    // Refused, so it still runs on its own.
    m.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(p.value, 0.5f);
    EXPECT_FLOAT_EQ(q.value, 0.25f);
    // Clearing first makes sure that the next check sees a new warning. Here the sequence has
    // started, so it accepts no further parts.
    capture.Clear();
    seq.AppendInterval(1.0f);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "[Sequence]"));
    // A nested tween follows its sequence, not its own handle.
    nested.Kill();
    m.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(q.value, 0.5f);
    // Completing the sequence completes its child too, and the child's handle turns false with it.
    seq.Kill(true);
    EXPECT_EQ(q.value, 1.0f);
    EXPECT_FALSE(nested);
}

}  // namespace
