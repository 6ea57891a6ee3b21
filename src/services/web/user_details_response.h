/*
 * Carries a player's record from the web service's JSON into a plain struct: ReadJson fills the
 * shared validation part first, then the fields declared here.
 */
#pragma once

#include <cstdint>
#include <string>

#include "services/web/api_response.h"

// The player's record as the web service returns it.
struct UserDetailsResponse : SuccessValidationResponse {
  int kwid = 0;
  std::string formattedName;
  std::string avatarURL;
  // Counts that can pass 2,147,483,647, the most a 32-bit int holds, are 64 bits wide here and
  // below.
  std::int64_t credits = 0;
  int xp = 0;
  int level = 0;
  int forceLogout = 0;
  bool payer = false;
  std::int64_t handsWon = 0;
  std::int64_t biggestWin = 0;
  std::int64_t handsPlayed = 0;
  std::int64_t royalFlush = 0;
  int vip = 0;
  int suspend = 0;

  static constexpr const char* TypeName = "UserDetailsResponse";
  // Only the value 1 asks for a logout; the default 0 and any other number, such as 2, do not.
  bool ForceLogout() const { return forceLogout == 1; }
};

inline void ReadJson(const nlohmann::json& json, UserDetailsResponse& reply) {
  // The cast picks the base overload; without it this call would choose this same function and
  // recurse without end.
  ReadJson(json, static_cast<SuccessValidationResponse&>(reply));
  web_json::Read(json, "kwid", reply.kwid);
  web_json::Read(json, "formattedName", reply.formattedName);
  web_json::Read(json, "avatarURL", reply.avatarURL);
  web_json::Read(json, "credits", reply.credits);
  web_json::Read(json, "xp", reply.xp);
  web_json::Read(json, "level", reply.level);
  web_json::Read(json, "forceLogout", reply.forceLogout);
  web_json::Read(json, "payer", reply.payer);
  web_json::Read(json, "handsWon", reply.handsWon);
  web_json::Read(json, "biggestWin", reply.biggestWin);
  web_json::Read(json, "handsPlayed", reply.handsPlayed);
  web_json::Read(json, "royalFlush", reply.royalFlush);
  web_json::Read(json, "vip", reply.vip);
  web_json::Read(json, "suspend", reply.suspend);
}
