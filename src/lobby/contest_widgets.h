#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "lobby/kx_ui_manager.h"
#include "services/gameserver/contest_data.h"
#include "shell/kx_dialog.h"

namespace engine {
class Button;
class Image;
class Prefab;
class SceneObject;
class Text;
}  // namespace engine

class ContestSession;

// The small parts the contest screens are built from. They keep no contest state: they read the
// contest controller, the session and entries records and the coin balance, and redraw when
// those announce a change. Main thread only.

// Starts, resumes or buys into a session.
class StartContestButton : public engine::Component {
public:
  // Found on the object when it is created.
  engine::Button* _btn = nullptr;
  engine::Text* _txt = nullptr;
  engine::Image* _img = nullptr;

  void Awake() override;
  void UpdateState();
  void OnClick();

private:
  engine::Subscription click_;
};

// The start button with the message that says what pressing it does.
class StartContestDisplay : public engine::Component {
public:
  engine::Text* Message = nullptr;
  StartContestButton* StartButton = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void UpdateState();

private:
  std::vector<engine::Subscription> follows_;
};

class BuyContestEntriesButton : public engine::Component {
public:
  engine::Button* _btn = nullptr;
  engine::Text* _txt = nullptr;
  // The store popup opened when no entry can be bought.
  Morrowick::KxUIManager::Template PurchaseDialog;
  bool _canBuyEntries = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateState();
  void OnClick();

private:
  engine::Subscription click_;
  std::vector<engine::Subscription> follows_;
};

// One row of the prize table: the ranks it pays and the coins.
class ContestPrizeEntry : public engine::Component {
public:
  engine::Text* LimitText = nullptr;
  engine::Text* AwardText = nullptr;

  void SetVisible(bool visible);
  void SetAward(std::int32_t from, std::int32_t to, std::int64_t award);
};

class ContestPrizeDisplay : public engine::Component {
public:
  // At least one; further rows are copies of entryTemplate under the first entry's parent.
  std::vector<ContestPrizeEntry*> PrizeEntries;
  std::shared_ptr<engine::Prefab> entryTemplate;
  bool gatherOnEnable = true;

  void OnEnable() override;
  void OnDisable() override;
  // Shows the controller's current contest.
  void SetContestData();
  void SetContestData(const std::optional<ContestData>& data);

private:
  engine::Subscription follow_;
};

// One standing of a submitted score.
class ContestResultDisplay : public engine::Component {
public:
  engine::Text* RankText = nullptr;
  engine::Text* NameText = nullptr;
  engine::Text* ScoreText = nullptr;

  void Populate(const ContestSubmitScoreLeaderboardData* standing);
};

// The followed session's counters; each text optional.
class ContestSessionDisplay : public engine::Component {
public:
  engine::Text* HandsRemainingText = nullptr;
  engine::Text* HandsPlayedText = nullptr;
  engine::Text* TotalWinText = nullptr;

  void OnEnable() final { EnableHook(); }
  void OnDisable() final { DisableHook(); }
  void SetSession(ContestSession* session);
  void OnSessionChange(const ContestSession& session);
  ContestSession* Session() const { return _session; }

protected:
  virtual void EnableHook() {}
  virtual void DisableHook();

private:
  ContestSession* _session = nullptr;
  engine::Subscription sessionChange_;
};

// Follows whichever session the controller makes current.
class CurrentContestSessionDisplay : public ContestSessionDisplay {
protected:
  void EnableHook() override;
  void DisableHook() override;

private:
  engine::Subscription currentChange_;
};

class ContestTimeRemainingText : public engine::Component {
public:
  std::string Prefix;

  void OnEnable() override;
  void OnDisable() override;
  // The text for the data at the current UTC time.
  static std::string TextFor(const std::optional<ContestData>& data, const std::string& prefix);

private:
  engine::Routine UpdateText();

  engine::Text* _txt = nullptr;
  std::optional<ContestData> _contestData;
  engine::Subscription follow_;
};

class PlayerScoreText : public engine::Component {
public:
  std::string NoScoreText;

  void Start() override;
  void OnDestroy() override;

private:
  void Ask();

  engine::Text* _text = nullptr;
  engine::Subscription canPlayChange_;
  std::shared_ptr<bool> alive_;
};

// Switches its object off for good when contests are off at creation.
class DisableIfContestDisabled : public engine::Component {
public:
  void Awake() override;
};

// Its object shows only while no contest session is current.
class DisableIfInContest : public engine::Component {
public:
  void Awake() override;
  void OnDestroy() override;

private:
  engine::Subscription currentChange_;
};

// A popup close button that also pauses a running contest when closed over the poker menu.
class ContestCloseDialog : public Morrowick::KxButtonCloseDialog {
public:
  void OnClick() override;
};
