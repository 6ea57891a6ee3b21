#pragma once

#include <span>
#include <vector>

// The category tester behind hand evaluation. One shared instance serves the whole program
// (main thread only): it keeps the wild list and the quick-four positions of the last test,
// so read getLBcard1/getLBcard2 right after the test that set them.
class PCat {
public:
  // Runs category test number evaltype on five card codes (52 the joker, -1 no card) with
  // the given wild codes. Unknown numbers fail.
  bool evaluate(std::span<const int> c, std::span<const int> wc, int evaltype);

  // Building blocks, on the wild list of the running test.
  bool havefivecards(std::span<const int> c) const;
  bool eval_card_flush(std::span<const int> c) const;
  bool eval_card_order(std::span<const int> c, int& low, int& high) const;
  int eval_card_pair(std::span<const int> c, int& p1, int& p2) const;
  bool eval_card_3kind(std::span<const int> c, int& t) const;
  bool eval_card_4kind(std::span<const int> c, int& q, bool returnLowest) const;
  bool eval_card_4kind(std::span<const int> c, std::span<const int> ranks,
                       std::span<const int> kickers) const;
  bool eval_card_5kind(std::span<const int> c, int& f) const;
  bool eval_card_5kind_natural(std::span<const int> c) const;
  bool eval_card_fullhouse(std::span<const int> c) const;
  bool eval_card_4kind_LB(std::span<const int> c);
  bool eval_card_4kind234_LB(std::span<const int> c);
  bool eval_card_4kind5thruK_LB(std::span<const int> c);
  bool eval_card_3kind_LB(std::span<const int> c);
  static bool HasBlackJack(std::span<const int> c);
  static bool HasFourJacks(std::span<const int> c);

  int getLBcard1() const { return card1LB; }
  int getLBcard2() const { return card2LB; }

  std::vector<int> wildcards;
  bool isLB = false;
  int card1LB = -1;
  int card2LB = -1;

private:
  struct CardVal {
    int value = -1;
    bool isWild = false;
  };
  // Five values sorted ascending (wild values above every natural one) and the wild count.
  struct Values {
    CardVal v[5];
    int wilds = 0;
  };
  static void SortValues(CardVal (&v)[5]);
  bool IsListedWild(int code) const;
  // Evaluation tests the same hand against many categories in a row: the sorted values of
  // the last hand and wild list are kept.
  const Values& FaceValues(std::span<const int> c) const;
  const Values& SuitValues(std::span<const int> c) const;
  bool CacheHolds(std::span<const int> c) const;
  void FillCache(std::span<const int> c) const;
  Values ComputeFaceValues(std::span<const int> c) const;
  Values ComputeSuitValues(std::span<const int> c) const;
  void ResetLB();

  mutable bool cacheValid_ = false;
  mutable int cachedCodes_[5] = {-1, -1, -1, -1, -1};
  mutable std::vector<int> cachedWilds_;
  mutable Values cachedFace_;
  mutable Values cachedSuit_;
};
