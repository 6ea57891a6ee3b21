/*
 * Turns request records into the ordered name and value pairs posted to the web service. Texts
 * added through AddStringField disappear when empty, while numbers and texts placed directly are
 * sent even when zero or empty. Platform, store and app key come from APIEndpoints, except in the
 * sign-on form, which sends what its own record holds.
 */
#include "services/web/api_requests.h"

#include <cstdlib>

#include "services/web/api_endpoints.h"
#include "services/web/persistence.h"

namespace {

void AddInt(APIRequest::FormFields& form, const std::string& key, std::int64_t value) {
  form.emplace_back(key, std::to_string(value));
}

void AddPlatformAndApp(APIRequest::FormFields& form) {
  APIRequest::AddStringField(form, "platform", APIEndpoints::GetPlatform());
  APIRequest::AddStringField(form, "kw_app", APIEndpoints::GetKWApp());
}

}  // namespace

APIRequest::FormFields SingleSignOnRequest::ToForm() const {
  FormFields form;
  // Naming std::pair on the first entry fixes the element type, so the others can be bare braces.
  // Pointers spare copying the strings.
  for (const auto& [key, value] : {std::pair{"googleToken", &googleToken}, {"facebookId", &facebookId},
                                   {"facebookToken", &facebookToken}, {"facebookNonce", &facebookNonce},
                                   {"appleId", &appleId}, {"appleAuthorizationCode", &appleAuthorizationCode},
                                   {"appleIdentityToken", &appleIdentityToken}, {"token", &token}})
    AddStringField(form, key, *value);
  AddInt(form, "isSignup", isSignup);
  for (const auto& [key, value] :
       {std::pair{"password", &password}, {"email", &email}, {"firstName", &firstName}, {"lastName", &lastName}})
    AddStringField(form, key, *value);
  AddInt(form, "loginStamp", loginStamp);
  for (const auto& [key, value] : {std::pair{"vkey", &vkey}, {"kw_app", &kw_app}, {"platform", &platform}})
    AddStringField(form, key, *value);
  AddInt(form, "kwid", kwid);
  AddInt(form, "xp", xp);
  AddInt(form, "level", level);
  for (const auto& [key, value] : {std::pair{"payer", &payer}, {"credits", &credits}, {"handsWon", &handsWon},
                                   {"handsPlayed", &handsPlayed}, {"biggestWin", &biggestWin},
                                   {"royalFlush", &royalFlush}})
    AddStringField(form, key, *value);
  return form;
}

APIRequest::FormFields UpdateUserDetailsRequest::ToForm() const {
  FormFields form;
  AddPlatformAndApp(form);
  AddInt(form, "kwid", kwid);
  // Placed directly, so an empty token still appears in the form.
  form.emplace_back("token", token);
  AddInt(form, "xp", xp);
  AddInt(form, "level", level);
  AddStringField(form, "royalFlush", royalFlush);
  // The two flags are spelled differently: payer in lower case, debug further down with a capital.
  form.emplace_back("payer", payer ? "true" : "false");
  for (const auto& [key, value] : {std::pair{"credits", &credits}, {"handsWon", &handsWon},
                                   {"handsPlayed", &handsPlayed}, {"biggestWin", &biggestWin}})
    form.emplace_back(key, *value);
  AddInt(form, "vip", vip);
  form.emplace_back("debug", debug ? "True" : "False");
  return form;
}

std::string PurchaseCoinRequest::FormatPrice(std::int64_t cents) {
  const bool negative = cents < 0;
  // Negating as unsigned keeps the lowest 64-bit value valid, where negating the signed number
  // would overflow.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  std::string whole = std::to_string(magnitude / 100);
  // Commas go in from the right, so positions still to come stay valid. For 123456789 cents,
  // "1234567" becomes "1234,567" and then "1,234,567"; three digits or fewer get none.
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
  const std::uint64_t fraction = magnitude % 100;
  // The padding zero keeps two decimals, so -5 cents gives "-0.05".
  return (negative ? "-" : "") + whole + "." + (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

APIRequest::FormFields PurchaseCoinRequest::ToForm() const {
  FormFields form;
  AddPlatformAndApp(form);
  AddStringField(form, "store", APIEndpoints::GetStore());
  AddStringField(form, "transactionID", transactionID);
  AddInt(form, "kwid", kwid);
  AddStringField(form, "token", token);
  AddStringField(form, "price", FormatPrice(priceCents));
  AddInt(form, "coins", coins);
  AddStringField(form, "device_id", device_id);
  return form;
}

// The app key is taken when the record is made, not when the form is built.
DeleteAccountRequest::DeleteAccountRequest() : kw_app(APIEndpoints::GetKWApp()) {}

APIRequest::FormFields DeleteAccountRequest::ToForm() const {
  FormFields form;
  AddStringField(form, "kwid", kwid);
  AddStringField(form, "token", token);
  AddStringField(form, "kw_app", kw_app);
  return form;
}

APIRequest::FormFields DailyActivityRequest::ToForm() const {
  FormFields form;
  AddPlatformAndApp(form);
  AddStringField(form, "store", APIEndpoints::GetStore());
  AddInt(form, "kwid", kwid);
  AddStringField(form, "token", token);
  return form;
}

// Reads the stored account at the moment the form is built, so a login change before then is
// picked up.
APIRequest::FormFields CrossPlayStatsRequest::ToForm() const {
  FormFields form;
  AddInt(form, "kwid", Persistence::UserDetails().kwid);
  AddStringField(form, "token", Persistence::LoginToken());
  return form;
}

APIRequest::FormFields EmailSignupRequest::ToForm() const {
  FormFields form;
  AddStringField(form, "email", email);
  return form;
}
