/*
 * Plays tweens and calls against one shared clock. The Sequence methods place items on a Timeline,
 * which is itself a TweenState: its Seek hands the time within a loop to Show, and Show seeks each
 * child to that time less the child's start. Adopted children are marked inSequence, so
 * ActiveTweens::Update stops advancing them and the items keep them alive. A child's length is
 * read when it is put in, so its loops, delay and duration must be settled before.
 */
#include "engine/tween/sequence.h"

#include "engine/base/time.h"
#include "engine/tween/tween_state.h"

namespace {

class Timeline final : public TweenState {
 public:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenState> tween;
    std::function<void()> call;
    bool done = false;
  };

  void Insert(Item item) {
    // An endless tween makes the timeline as good as endless.
    constexpr double LONGEST = 1e7;
    Extend(std::min(item.at + (item.tween ? item.tween->Length() : 0), LONGEST));
    // upper_bound puts an item after those with the same start, so they play in the order they
    // were added.
    _items.insert(std::ranges::upper_bound(_items, item.at, {}, &Item::at), std::move(item));
  }

  void Extend(double to) {
    end = std::max(end, to);
    duration = static_cast<float>(end);
  }

  double end = 0;
  double lastAppendedAt = 0;

 private:
  void Show(double time) override {
    // `duration` is `end` rounded to float; taking `end` itself lets the last items be reached.
    if (time >= duration) {
      time = end;
    } else if (ease != Ease::Unset) {
      // An ease warps the whole timeline's clock, and one that swings back makes the items play
      // backwards for a while.
      time = Progress(time, Ease::Linear) * end;
    }
    time >= _shown ? PlayTo(time) : PlayBackTo(time);
    _shown = time;
  }

  void PlayTo(double time) {
    // The list is sorted, so the first item not yet reached ends the walk. A call may also kill
    // the sequence midway.
    for (std::size_t i = 0; i < _items.size() && Time::HasReached(time, _items[i].at) && IsAlive(); ++i) {
      if (_items[i].done) continue;
      const Item item = _items[i];  // a call may add to the list
      if (item.call) {
        // Marked before the call runs, since an insertion by the call can shift what index i
        // refers to.
        _items[i].done = true;
        RunGuarded(this, item.call);
      } else if (item.tween && item.tween->IsAlive() && item.tween->Seek(time - item.at)) {
        _items[i].done = true;
        item.tween->onComplete();
      }
    }
  }

  void PlayBackTo(double time) {
    // Later items go first, so where two tweens wrote the same value the earlier one has the last
    // word.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
      if (!Time::HasReached(_shown, item->at)) continue;
      if (!item->tween) {
        // Going back from 2 to 1 past a call at 1.5 clears its mark, so it runs again on the way
        // forward.
        item->done = time > item->at;
      } else if (item->tween->IsAlive() && time <= item->at + item->tween->Length()) {
        item->done = item->tween->Seek(time - item->at);
      }
    }
  }

  void RestartLoop() override {
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
      item->done = false;
      if (item->tween) item->tween->Rewind();
    }
    _shown = 0;
  }

  std::vector<Item> _items;  // by start time
  double _shown = 0;
};

// The constructor of Sequence puts a Timeline behind the handle, so the cast holds; null stays
// null.
Timeline* AsTimeline(TweenState* state) { return static_cast<Timeline*>(state); }

void Adopt(Timeline& timeline, double at, TweenState* tween) {
  if (!tween) return;
  if (tween->bySpeed) throw EngineError("a tween by speed has no length yet, so a sequence cannot hold it");
  tween->inSequence = true;
  timeline.Insert({at, tween->shared_from_this()});
}

}  // namespace

Sequence::Sequence(Owner owner) : TweenHandle(ActiveTweens::Add(std::make_shared<Timeline>(), owner, 0)) {
  if (TweenState* timeline = State()) timeline->target = *timeline;
}

Sequence Sequence::Append(TweenHandle tween) const {
  // Moves the join point to the present end: after a tween of 2 seconds, the next Append starts at
  // 2, and so does a Join after it.
  if (Timeline* timeline = AsTimeline(State())) timeline->lastAppendedAt = timeline->end;
  return Join(tween);
}

Sequence Sequence::Join(TweenHandle tween) const {
  if (Timeline* timeline = AsTimeline(State())) Adopt(*timeline, timeline->lastAppendedAt, tween.State());
  return *this;
}

Sequence Sequence::Insert(float at, TweenHandle tween) const {
  // Leaves lastAppendedAt alone, so a later Join still lines up with the last Append, Wait or
  // Call.
  if (Timeline* timeline = AsTimeline(State())) Adopt(*timeline, at, tween.State());
  return *this;
}

Sequence Sequence::Wait(float seconds) const {
  if (Timeline* timeline = AsTimeline(State())) {
    // A Join after this starts together with the pause, not after it.
    timeline->lastAppendedAt = timeline->end;
    timeline->Extend(timeline->end + seconds);
  }
  return *this;
}

Sequence Sequence::Call(std::function<void()> function) const {
  if (Timeline* timeline = AsTimeline(State())) {
    timeline->lastAppendedAt = timeline->end;
    timeline->Insert({timeline->end, nullptr, std::move(function)});
  }
  return *this;
}

Sequence Sequence::Target(NodeArg node) const {
  if (TweenState* timeline = State()) timeline->target = *node;
  return *this;
}
