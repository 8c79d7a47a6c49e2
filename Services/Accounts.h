#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// Signs the player in and checks his age, each on a screen of its own. Every answer arrives later, between frames.
class Accounts {
 public:
  static inline Accounts* Instance = nullptr;

  struct Options {
    std::string_view clientId;
    std::string_view clientToken;
    bool offerAccountSwitch = false;
    bool reportAgeRange = false;
  };

  struct Account {
    /// May hold anything, tags included.
    std::string name;
    std::string unionId;
  };

  struct Lookup {
    /// Nothing if nobody is signed in, or if the lookup failed.
    std::optional<Account> account;
    std::optional<std::string> error;
  };

  /// What the age check reports, at its end or at any time after. There may be further codes.
  struct Code {
    enum : int32_t {
      Passed = 500,
      SignedOut = 1000,
      Left = 1001,
      Minor = 1100,
      Failed = 1200,
      Closed = 9002,
    };
  };

  virtual ~Accounts() = default;

  virtual void initialize(const Options& options) = 0;
  virtual void onCompliance(std::function<void(int32_t code)> callback) = 0;
  virtual void currentAccount(std::function<void(const Lookup&)> answer) = 0;
  /// Answers false if the player cancels or the sign-in fails.
  virtual void signIn(const std::vector<std::string_view>& scopes, std::function<void(bool signedIn)> answer) = 0;
  virtual void signOut() = 0;
  virtual void startComplianceCheck(std::string_view unionId) = 0;
};

}  // namespace services
