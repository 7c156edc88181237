// TGroup: a view made of subviews. It owns them, keeps their Z-order (the
// order of insertion, the last inserted in front), the selected one, routes
// events to them and runs modal loops.
#pragma once
#include <vector>

#include "tv/view.h"

enum class TPhase : std::uint8_t { phFocused, phPreProcess, phPostProcess };
enum class TSelectMode : std::uint8_t { normalSelect, enterSelect, leaveSelect };

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  // Destroys the subviews.
  ~TGroup() override;

  // Takes ownership of p and puts it in front of all other subviews.
  void Insert(TView* p);
  // Takes ownership of p and puts it just behind target (nullptr: in front).
  void InsertBefore(TView* p, TView* target);
  // Gives up p without destroying it; the caller owns it again.
  void Remove(TView* p);

  // Subviews from the back to the front (insertion order).
  const std::vector<TView*>& Subviews() const { return Subviews_; }
  // The frontmost subview, or nullptr.
  TView* First() const { return Subviews_.empty() ? nullptr : Subviews_.back(); }
  // Calls f for each subview from the front to the back; stops when f returns true.
  // Walks a copy of the list, as ForEach does: f may insert or remove views
  // (an editor asked whether it may close runs its Save-as dialog here).
  template <class F>
  TView* FirstThat(F f) const {
    std::vector<TView*> copy = Subviews_;
    for (auto it = copy.rbegin(); it != copy.rend(); ++it)
      if (f(*it)) return *it;
    return nullptr;
  }
  template <class F>
  void ForEach(F f) const {
    std::vector<TView*> copy = Subviews_;
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) f(*it);
  }

  void Draw() override;
  void Redraw();
  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  void SetState(std::uint16_t state, bool enable) override;
  bool Valid(std::uint16_t command) override;
  void Awaken() override;
  std::uint16_t Execute() override;
  void EndModal(std::uint16_t command) override;
  // Runs p modally inside this group: inserts it if needed, runs its Execute,
  // takes it out again and restores the selection and the command set.
  std::uint16_t ExecView(TView* p);
  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;
  std::uint16_t GetHelpCtx() override;

  void SetCurrent(TView* p, TSelectMode mode);
  // Selects the frontmost visible, enabled, selectable subview.
  void ResetCurrent();
  void SelectNext(bool forwards);
  bool FocusNext(bool forwards);
  // Selects p after asking the current view to let go (Valid(cmReleasedFocus)).
  bool Focus(TView* p);
  virtual void EventError(TEvent& event);

  // Set when the process must end: every modal loop stops at once, without
  // asking its views (a signal asked the program to quit).
  static bool QuitAll;

  TView* Current = nullptr;
  TPhase Phase = TPhase::phFocused;
  std::uint16_t EndState = 0;

 protected:
  std::vector<TView*> Subviews_;
  int IndexOf(const TView* p) const;
  friend class TView;

 private:
  void FocusView(TView* p, bool enable);
  void SelectView(TView* p, bool enable);
  TView* FindNext(bool forwards) const;
};
