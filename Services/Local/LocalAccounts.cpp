#include "Services/Local/LocalAccounts.h"

#include "Engine/Frames.h"
#include "Engine/Ports.h"

namespace services {
namespace {

Accounts::Account named(const std::string& name) { return {.name = name, .unionId = "local:" + name}; }

/// The screen stays up until its answer is given, and gives none if it has gone by then.
void closeAndAnswer(engine::Window& screen, engine::Action answer) {
  engine::Frames::Instance->delay(0, [&screen, answer = std::move(answer)] {
    if (!screen.isShown()) return;
    screen.hide();
    answer();
  });
}

/// The last copy of the game to sign in or out decides. A failure costs only a sign-in or an age check at next launch.
void remember(const std::optional<Accounts::Account>& account) {
  engine::Storage& storage = *engine::Storage::Instance;
  const auto ignore = [](engine::Storage::Outcome) {};
  storage.claim(LocalAccounts::kFile);
  if (account) return storage.write(LocalAccounts::kFile, account->name, ignore);
  storage.remove(LocalAccounts::kFile, ignore);
}

}  // namespace

void LocalAccounts::initialize(const Options&) {
  if (const auto name = engine::Storage::Instance->read(kFile)) account_ = named(*name);
}

void LocalAccounts::currentAccount(std::function<void(const Lookup&)> answer) {
  engine::Frames::Instance->delay(0, [this, answer = std::move(answer)] {
    answer(lookupsFail ? Lookup{.error = "The account could not be read"} : Lookup{.account = account_});
  });
}

void LocalAccounts::signIn(const std::vector<std::string_view>&, std::function<void(bool signedIn)> answer) {
  signInAnswer_ = std::move(answer);
  nameField.set("");
  nameIsMissing.hide();
  signInScreen.show();
}

void LocalAccounts::submitName() {
  if (nameField.isEmpty()) return nameIsMissing.show();
  closeAndAnswer(signInScreen, [this, name = nameField.text()] {
    if (signInsFail) return signInAnswer_(false);
    account_ = named(name);
    remember(account_);
    signInAnswer_(true);
  });
}

void LocalAccounts::cancelSignIn() {
  closeAndAnswer(signInScreen, [this] { signInAnswer_(false); });
}

void LocalAccounts::signOut() {
  account_.reset();
  remember(account_);
  ageScreen.hide();
}

void LocalAccounts::answerAge(int32_t code) {
  closeAndAnswer(ageScreen, [this, code] { report(code); });
}

}  // namespace services
