#pragma once

#include "Engine/Widgets.h"
#include "Services/Accounts.h"

namespace services {

/// An account is only a display name kept on this device, and the age is what the player says it is.
class LocalAccounts : public Accounts {
 public:
  static constexpr const char* kFile = "Config/account";

  // What goes wrong. Each is read when the answer is due.
  bool lookupsFail = false;
  bool signInsFail = false;

  engine::Window signInScreen{engine::Layer::Service};
  engine::InputField nameField;
  engine::Widget nameIsMissing;
  engine::Window ageScreen{engine::Layer::Service};

  void initialize(const Options& options) override;
  void onCompliance(std::function<void(int32_t code)> callback) override { compliance_ = std::move(callback); }
  void currentAccount(std::function<void(const Lookup&)> answer) override;
  void signIn(const std::vector<std::string_view>& scopes, std::function<void(bool signedIn)> answer) override;
  void signOut() override;
  void startComplianceCheck(std::string_view) override { ageScreen.show(); }

  const std::optional<Account>& account() const { return account_; }
  /// Sends any code at once, whether or not a check is running.
  void report(int32_t code) { compliance_(code); }

  // Buttons
  void submitName();
  void cancelSignIn();
  void answerAge(int32_t code);

 private:
  std::optional<Account> account_;
  std::function<void(bool signedIn)> signInAnswer_;
  std::function<void(int32_t code)> compliance_ = [](int32_t) {};
};

}  // namespace services
