#pragma once

#include <cstdint>
#include <string>

#include "services/web/api_request.h"

// The requests the web service takes, each posted as a form in its fields' order.

// The single sign-on: texts are left out when empty, whole numbers always sent.
class SingleSignOnRequest : public APIRequest {
public:
  std::string googleToken, facebookId, facebookToken, facebookNonce, appleId, appleAuthorizationCode,
      appleIdentityToken, token;
  int isSignup = 0;
  std::string password, email, firstName, lastName;
  int loginStamp = 0;
  std::string vkey, kw_app, platform;
  int kwid = 0;
  int xp = 0;
  int level = 0;
  std::string payer, credits, handsWon, handsPlayed, biggestWin, royalFlush;

  bool SendAsForm() const override { return true; }
  FormFields ToForm() const override;
};

class UpdateUserDetailsRequest : public APIRequest {
public:
  int kwid = 0;
  std::string token;
  int xp = 0;
  int level = 0;
  bool payer = false;
  std::string credits, handsWon, handsPlayed, biggestWin, royalFlush;
  int vip = 0;
  bool debug = false;

  bool SendAsForm() const override { return true; }
  FormFields ToForm() const override;
};

class PurchaseCoinRequest : public APIRequest {
public:
  std::string device_id;
  int kwid = 0;
  std::string token;
  // In cents, so a price is exact.
  std::int64_t priceCents = 0;
  int coins = 0;
  std::string transactionID;

  bool SendAsForm() const override { return true; }
  FormFields ToForm() const override;
  // "N" form: group separators and two decimals, "1,234.50".
  static std::string FormatPrice(std::int64_t cents);
};

class DeleteAccountRequest : public APIRequest {
public:
  DeleteAccountRequest();
  std::string kwid, token, kw_app;

  bool SendAsForm() const override { return true; }
  FormFields ToForm() const override;
};

class DailyActivityRequest : public APIRequest {
public:
  int kwid = 0;
  std::string token;

  bool SendAsForm() const override { return true; }
  FormFields ToForm() const override;
};

// The account id and login token of the stored record.
class CrossPlayStatsRequest : public APIRequest {
public:
  bool SendAsForm() const override { return true; }
  FormFields ToForm() const override;
};

class EmailSignupRequest : public APIRequest {
public:
  explicit EmailSignupRequest(std::string address) : email(std::move(address)) {}
  std::string email;

  bool SendAsForm() const override { return true; }
  FormFields ToForm() const override;
};
