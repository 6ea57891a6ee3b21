#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "keno/games/eight_card_keno_paytable_board.h"
#include "keno/games/multi_card_keno_paytable_board.h"

class VLKenoCard;

// A Varnel row's two multiplier labels: the one earned for the card's next game (with its
// next-game object) and the one that pays the game being played.
class VLMultiplierRowLabels {
public:
  struct MultiTransformData {
    engine::Vector2 anchorPos;
    engine::Vector2 size;
  };

  engine::SceneObject* nextGame = nullptr;
  engine::Text* nextMulti = nullptr;
  engine::Text* currMulti = nullptr;
  MultiTransformData nextMultiTransform;
  MultiTransformData currMultiTransform;

  virtual ~VLMultiplierRowLabels() = default;

  // Below 2 hides the label (and the next-game object).
  void SetNextMultiplier(int multiplier);
  virtual void SetCurrentMultiplier(int multiplier);
  void ClearCurrentMultiplier();
  // Slides the next label onto the current one over 1 s; the current label then takes its text.
  void MoveNextToCurrent();
  // "PAYS: b X m = t" with a multiplier above 1, "PAYS: b" without, empty for no base win.
  static std::string PaysText(int basePays, int totalPays, int multi);
  // The same without "PAYS: ".
  static std::string PaysAmountText(int basePays, int totalPays, int multi);

protected:
  // Before the first frame: remembers both labels' places and hides them.
  void RememberAndHideLabels();
};

// One card's row on the multi-card Varnel pay list.
class VLKenoPaytableBoardOverviewRow : public KenoPaytableBoardOverviewRow, public VLMultiplierRowLabels {
public:
  void Start() override { RememberAndHideLabels(); }
  void UpdateHits(int hits) override;
  // The one-number form shows nothing; UpdatePays with three numbers does.
  void UpdatePays(int) override {}
  void UpdatePays(int basePays, int totalPays, int multi);
  void UpdatePicked(int picked) override;
  void ClearLastGame() override;
  void SetCurrentMultiplier(int multiplier) override;
  void SetMultiplierColourGradiant(int multiplier);
};

// One card's row on the star-board Varnel pay list.
class VLOmbriskPaytableBoardOverviewRow : public EightCardKenoPaytableBoardRow, public VLMultiplierRowLabels {
public:
  void Start() override { RememberAndHideLabels(); }
  using EightCardKenoPaytableBoardRow::UpdatePays;
  void UpdatePays(int basePays, int totalPays, int multi);
};

// The multi-card Varnel pay list: each card row shows the card's multipliers at its present
// key, and follows a denomination change. Published as Instance while enabled.
class VLKenoPaytableBoard : public MultiCardKenoPaytableBoard {
public:
  static VLKenoPaytableBoard* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdatePicks(int picks) override;
  void HideHitLabel() override;
  void UpdateOverviewBoard(int index) override;

  void OnDenomChanged(int denom);
  void OnNextMultipliersSet();
  void MoveNextMultipliersToCurrent();

private:
  VLKenoPaytableBoardOverviewRow* VarnelRow(std::size_t index) const;

  static inline VLKenoPaytableBoard* instance_ = nullptr;
  engine::Subscription denomChanged_;
};

// The star-board Varnel pay list; the same behaviour on the star board's card rows.
class VLOmbriskPaytableBoard : public OmbriskPaytableBoard {
public:
  static VLOmbriskPaytableBoard* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void UpdateOverviewBoard(int index) override;
  void UpdateOverviewBoard(const KenoCard& card) override;

  void OnDenomChanged(int denom);
  void OnNextMultipliersSet();
  void MoveNextMultipliersToCurrent();

private:
  VLOmbriskPaytableBoardOverviewRow* VarnelRow(std::size_t index) const;

  static inline VLOmbriskPaytableBoard* instance_ = nullptr;
  engine::Subscription denomChanged_;
};

// The current-multiplier colours and fonts of the multi-card Varnel screen.
class VLMultiplierColourGradients : public engine::Component {
public:
  struct Gradient {
    engine::Color topLeft, topRight, bottomLeft, bottomRight;
  };
  static constexpr engine::Color Yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
  static constexpr engine::Color LightBlue{0.0f, 0.7f, 0.9f, 1.0f};
  static constexpr engine::Color DarkBlue{0.0f, 0.0f, 1.0f, 1.0f};
  static constexpr engine::Color Orange{1.0f, 0.5f, 0.0f, 1.0f};

  Gradient defaultGradiant{Yellow, Yellow, Yellow, Yellow};
  Gradient threeXMultiplier{Yellow, Yellow, Yellow, Yellow};
  Gradient fiveXMultiplier{LightBlue, DarkBlue, LightBlue, DarkBlue};
  Gradient eightXMultiplier{LightBlue, DarkBlue, LightBlue, DarkBlue};
  Gradient twelveXMultiplier{Yellow, Orange, Orange, Yellow};
  std::string defaultFontAsset, threeXFontAsset, fiveXFontAsset, eightXFontAsset, twelveXFontAsset;

  static VLMultiplierColourGradients* Instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void Awake() override { instance_ = this; }
  void OnDestroy() override;

  // 1 and 2 the default; 3, 5, 8 and 12 their own; anything else the default, with a warning.
  const Gradient& GetGradient(int multiplier) const;
  const std::string& GetFont(int multiplier) const;

private:
  static inline VLMultiplierColourGradients* instance_ = nullptr;
};
