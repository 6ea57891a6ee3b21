#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/web/api_response.h"
#include "services/web/user_details_response.h"

// The player's stored record. The setters persist the whole record; experience, level, VIP
// and any change of coins also start the upload of the record. Main thread only.
class UserData : public APIResponse {
public:
  std::int64_t credits = 0;
  std::int64_t handsPlayed = 0;
  std::int64_t handsWon = 0;
  std::int64_t biggestWin = 0;
  std::int64_t royalFlush = 0;
  bool payer = false;
  int level = 0;
  int xp = 0;
  int kwid = 0;
  std::string formattedName;
  std::string avatarURL;
  int vip = 0;

  UserData();
  UserData(const UserData&);
  UserData(UserData&&) noexcept;
  UserData& operator=(const UserData&);
  UserData& operator=(UserData&&) noexcept;
  ~UserData();

  std::string AvatarURL() const;
  std::string FormattedName() const;
  bool IsPayer() const { return payer; }

  void Persist() const;
  void SetXP(int value);
  void SetLevel(int value);
  void SetVIP(int value);
  void SetCredits(std::int64_t value);
  void SetPayer(bool value);
  void IncrementHandsPlayed();
  void IncrementHandsWon(int totalWin);
  void IncrementTopAwards(int count);

  // Once per launch, on the current record.
  void StartSession() const;
  static void StoreFirstSession();
  static int GetSessionCount();
  static int GetDaysSinceInstall();
  static std::string GetUserId();
  static std::string GetSupportId();

  static UserData FromUserDetailsResponse(const UserDetailsResponse& response);

  // The record's JSON, keys in declaration order.
  std::string SerializeToJson() const;
  // A text that is not a record gives a record with requestFailed set, the error logged.
  static UserData Build(const std::string& json);
  // Every field of a damaged record that can still be read; unread names the others ("credits"
  // and "kwid" when the text is no record at all).
  static UserData Salvage(const std::string& json, std::vector<std::string>& unread);
};
