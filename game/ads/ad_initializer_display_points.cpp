// The display points: choosing a network for a moment of the game, the time gate, showing one
// network, the failure chain and the icon advertisement.
#include <exception>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/adcolony_ad_handler.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "game/ads/number_text.hpp"
#include "game/ads/vungle_ad_handler.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/static_calls.hpp"

namespace ringway {
namespace {

using Event = AdvertisementEventType;

// Turns a moment of the game into at most one network's advertisement, and perhaps an icon
// advertisement as well. `ShowAdWithEventType` resets the failure count and asks the handler for a
// network, `ShowAdWithAdEvent` applies the time gate, and `ShowAdWithAdEventUnconditionally` calls
// that network's show method. A network with nothing ready goes through `failureStep`, which
// re-enters the unconditional step with the next network until the tries are used up. The count
// and the time of the last attempt are static, so they carry over between scenes.
void rating(rw::Engine& engine, std::string_view name) {
  const rw::Value event{std::string(name)};
  callStatic(engine, "RatingSystem", "EventDidOccur", rw::Args(&event, 1));
}

void adAndIcon(rw::Engine& engine, Event event) {
  // The icon step follows whatever happened here: an advertisement refused by the time gate does
  // not hold back the icon.
  AdInitializer::ShowAdWithEventType(engine, event);
  AdInitializer::ShowIconAdWithEventType(engine, event);
}

/// After a network had nothing ready: the next one of the failure stack, unless the display
/// point has used up its tries. True when the chain moved on.
bool failureStep(rw::Engine& engine, AdvertisementType failed) {
  // The failure is counted before the test, so this must run once per failed network and no more.
  if (AdInitializer::IncrementAndTestFailure(engine)) {
    AdInitializer::ShowAdOnAdFailure(engine, failed);
    return true;
  }
  engine.log().info("Reached Failure Limit, NO AD SHOWN");
  return false;
}

AdNetworks* networksOf(rw::Engine& engine) {
  // Without a framework the result is null, which the show methods below treat like a network with
  // nothing ready.
  AdFramework* framework = adFramework(engine);
  return framework != nullptr ? &framework->networks() : nullptr;
}

}  // namespace

void AdInitializer::ShowGameStartedAdd(rw::Engine& engine) {
  engine.log().info("Game start");
  adAndIcon(engine, Event::GameStart);
}

void AdInitializer::ShowStartButtonPressAdd(rw::Engine& engine) {
  // Written out instead of using `adAndIcon` because the rating event goes between the
  // advertisement and the icon.
  ShowAdWithEventType(engine, Event::PlayButtonPress);
  rating(engine, "StartButtonPress");
  ShowIconAdWithEventType(engine, Event::PlayButtonPress);
}

void AdInitializer::ShowSelectionScreenEntredAd(rw::Engine& engine) {
  adAndIcon(engine, Event::SelectionScene);
}

void AdInitializer::ShowGamePlayStartAdd(rw::Engine& engine) {
  rating(engine, "GameStart");
  LogFlurryEvent(engine, "GamePlay Start " + std::to_string(engine.prefs().getInt(keys::SelectedLevel)));
  adAndIcon(engine, Event::GameplayStart);
}

void AdInitializer::ShowGamePausedAdd(rw::Engine& engine) {
  adAndIcon(engine, Event::GamePause);
}

void AdInitializer::ShowGameCompleteScreenAdd(rw::Engine& engine) {
  rating(engine, "GameComplete");
  adAndIcon(engine, Event::GameComplete);
}

void AdInitializer::ShowGameFaillScreenAdd(rw::Engine& engine) {
  rating(engine, "GameFail");
  adAndIcon(engine, Event::GameFail);
}

void AdInitializer::ShowBackToMainMenuScreenAdd(rw::Engine& engine) {
  adAndIcon(engine, Event::GameplayHome);
}

void AdInitializer::ShowMainMenuExitDialogueAdd(rw::Engine& engine) {
  ShowAdWithEventType(engine, Event::MainMenuExitDialogue);
  rating(engine, "MainMenuExit");
  ShowIconAdWithEventType(engine, Event::MainMenuExitDialogue);
}

void AdInitializer::ShowGameplayExitDialogueAdd(rw::Engine& engine) {
  ShowAdWithEventType(engine, Event::GameplayExitDialogue);
  rating(engine, "GameplayExit");
  ShowIconAdWithEventType(engine, Event::GameplayExitDialogue);
}

void AdInitializer::ShowGameStartedAddNonStatic() {
  ShowGameStartedAdd(engine());
}
void AdInitializer::ShowStartButtonPressAddNonStatic() {
  ShowStartButtonPressAdd(engine());
}
void AdInitializer::ShowSelectionScreenEntredAdNonStatic() {
  ShowSelectionScreenEntredAd(engine());
}
void AdInitializer::ShowGamePlayStartAddNonStatic() {
  ShowGamePlayStartAdd(engine());
}
void AdInitializer::ShowGamePausedAddNonStatic() {
  ShowGamePausedAdd(engine());
}
void AdInitializer::ShowGameCompleteScreenAddNonStatic() {
  ShowGameCompleteScreenAdd(engine());
}
void AdInitializer::ShowGameFaillScreenAddNonStatic() {
  ShowGameFaillScreenAdd(engine());
}
void AdInitializer::ShowBackToMainMenuScreenAddNonStatic() {
  ShowBackToMainMenuScreenAdd(engine());
}
void AdInitializer::ShowMainMenuExitDialogueAddNonStatic() {
  ShowMainMenuExitDialogueAdd(engine());
}
void AdInitializer::ShowGameplayExitDialogueAddNonStatic() {
  ShowGameplayExitDialogueAdd(engine());
}
void AdInitializer::ShowBannerViewNonStatic() {
  ShowBannerView(engine());
}
void AdInitializer::HideBannerViewNonStatic() {
  HideBannerView(engine());
}
void AdInitializer::StartGamePlay() {
  HideBannerView(engine());
}

void AdInitializer::ShowAdWithEventType(rw::Engine& engine, AdvertisementEventType t) {
  const std::string name(nameOf(t));
  engine.log().info("Trying To Show Ad" + name);
  // Gives each display point its full number of tries. Without the reset, a chain that had reached
  // the limit would leave later display points with no fallback.
  CurrentFailureIndex = 0;
  LogFlurryEvent(engine, name);
  const AdvertisementType type =
      AdvertisementHandler::GetInstance(engine).GetAdTypeToShowAtAdEvent(engine, t);
  ShowAdWithAdEvent(engine, type);
}

void AdInitializer::ShowAdWithAdEvent(rw::Engine& engine, AdvertisementType typeToShow) {
  rw::Log& log = engine.log();
  log.info("Trying To Show Ad" + std::string(nameOf(typeToShow)));
  // Returns before the clock is touched, so a moment with no advertisement does not use up the
  // delay.
  if (typeToShow == AdvertisementType::NONE) {
    return;
  }
  log.info("showing any add");
  // Game time: it stands still at time scale 0 and crawls while the game is paused.
  const double now = engine.time().time;
  // A negative `LastTime` means no attempt has passed the gate yet; the wait is then measured from
  // time zero, so the delay also holds at the start of a run.
  const double elapsed = LastTime < 0.0 ? now : now - LastTime;
  // The bound is inclusive. With a delay of 30 and `LastTime` at 100, a call at 120 has 20 elapsed
  // and is refused with 10 to wait; a call at 130 is still refused, and one at 130.5 passes.
  if (elapsed <= AD_SHOW_DELAY) {
    log.info("Cannot Show Ad This Time. Please Wait " +
             numberText(static_cast<float>(AD_SHOW_DELAY - elapsed)) + " (s)");
    return;
  }
  // Stamped before a network is tried, so the wait restarts even if the whole chain finds nothing
  // to show. A refused call leaves the stamp alone.
  LastTime = now;
  log.info("Time Difference Between Last Ad Call is " + numberText(static_cast<float>(elapsed)) +
           " AD_SHOW_DELAY " + numberText(AD_SHOW_DELAY));
  ShowAdWithAdEventUnconditionally(engine, typeToShow);
}

// The failure chain enters here and not at `ShowAdWithAdEvent`: the gate has just stamped
// `LastTime`, so a second pass through it in the same moment would be refused.
void AdInitializer::ShowAdWithAdEventUnconditionally(rw::Engine& engine, AdvertisementType typeToShow) {
  engine.log().info("Trying To Show Ad" + std::string(nameOf(typeToShow)));
  switch (typeToShow) {
    case AdvertisementType::Admob:
      ShowAdmobIntestetial(engine);
      break;
    case AdvertisementType::Chartboost:
      ShowChartboost(engine);
      break;
    case AdvertisementType::UnityAd:
      ShowUnityAds(engine);
      break;
    case AdvertisementType::AppLovin:
      ShowAppLovinInterstetial(engine);
      break;
    case AdvertisementType::AdColony:
      ShowAdColonyInterstetial(engine);
      break;
    case AdvertisementType::Vungle:
      ShowVungleAd(engine);
      break;
    // Neither value belongs to a network. They end the attempt without counting as a failure, so
    // no next network is tried.
    case AdvertisementType::NONE:
    case AdvertisementType::IconAd:
      break;
  }
}

void AdInitializer::ShowAdmobIntestetial(rw::Engine& engine) {
  if (auto live = interstitial.lock(); live && live->IsLoaded()) {
    live->Show();
    return;
  }
  // Asks for an interstitial for a later display point; the current one does not wait for it and
  // moves on to the next network.
  RequestInterstetial(engine);
  failureStep(engine, AdvertisementType::Admob);
}

void AdInitializer::ShowChartboost(rw::Engine& engine) {
  AdNetworks* networks = networksOf(engine);
  if (networks != nullptr && networks->chartboost().HasInterstitial(ChartboostAdapter::DefaultLocation)) {
    networks->chartboost().ShowInterstitial(ChartboostAdapter::DefaultLocation);
    return;
  }
  engine.log().info("I am Caching Chartboost");
  // A missing framework only skips the caching; it still counts as a failure, so the chain goes
  // on.
  if (networks != nullptr) {
    networks->chartboost().CacheInterstitial(ChartboostAdapter::DefaultLocation);
  }
  failureStep(engine, AdvertisementType::Chartboost);
}

void AdInitializer::ShowUnityAds(rw::Engine& engine) {
  try {
    AdNetworks* networks = networksOf(engine);
    if (networks != nullptr && networks->unityAds().IsReady()) {
      networks->unityAds().Show();
      return;
    }
    failureStep(engine, AdvertisementType::UnityAd);
  } catch (const std::exception& error) {
    // An exception ends the attempt here: it is logged, and no further network is tried from this
    // handler.
    engine.log().error(std::string("Unity Ads Failed To Show: ") + error.what());
  }
}

void AdInitializer::ShowAppLovinInterstetial(rw::Engine& engine) {
  AdNetworks* networks = networksOf(engine);
  if (networks != nullptr && networks->appLovin().HasPreloadedInterstitial()) {
    engine.log().info("Has Interstitial");
    networks->appLovin().ShowInterstitial();
    return;
  }
  // `failureStep` runs the rest of the chain before it returns, so the preload is requested only
  // after the later networks have had their turn, and only if the chain moved on.
  if (failureStep(engine, AdvertisementType::AppLovin) && networks != nullptr) {
    networks->appLovin().PreloadInterstitial();
  }
}

void AdInitializer::ShowAdColonyInterstetial(rw::Engine& engine) {
  if (AdColonyAdHandler::HasPreloadedInter()) {
    AdColonyAdHandler::PlayAd(engine);
    return;
  }
  failureStep(engine, AdvertisementType::AdColony);
}

void AdInitializer::ShowVungleAd(rw::Engine& engine) {
  if (VungleAdHandler::HasCachedAd(engine)) {
    VungleAdHandler::ShowVideoAd(engine);
    return;
  }
  failureStep(engine, AdvertisementType::Vungle);
}

bool AdInitializer::IncrementAndTestFailure(rw::Engine& engine) {
  CurrentFailureIndex += 1;
  engine.log().info("Ads Failed Till Now " + std::to_string(CurrentFailureIndex));
  // With a limit of 3, the first and second failures give 1 and 2 and return true, and the third
  // gives 3 and returns false: three networks are tried at most. A limit of 1 or less allows no
  // fallback.
  return CurrentFailureIndex < TotalFailuresToTest;
}

AdvertisementType AdInitializer::FindNextAdEventToShowOnAdEventFailure(rw::Engine& engine,
                                                                       AdvertisementType ae) {
  const std::vector<AdvertisementType>& stack = AdvertisementHandler::GetInstance(engine).FailureStack;
  for (std::size_t i = 0; i < stack.size(); ++i) {
    if (stack[i] == ae) {
      // The last entry wraps round to the first: in a stack of three, a failure at index 2 gives
      // (2 + 1) % 3 = 0. The first match decides, so for a network listed twice the entry after
      // its second place is not reached from it.
      return stack[(i + 1) % stack.size()];
    }
  }
  // Reached when the stack is empty or does not hold the failed network.
  return AdvertisementType::Vungle;
}

void AdInitializer::ShowAdOnAdFailure(rw::Engine& engine, AdvertisementType ae) {
  const AdvertisementType next = FindNextAdEventToShowOnAdEventFailure(engine, ae);
  engine.log().info("Next Ad To Show After Failure of " + std::string(nameOf(ae)) + " is " +
                    std::string(nameOf(next)));
  // This recursion ends through the failure count, not through the stack, which wraps round
  // without end.
  ShowAdWithAdEventUnconditionally(engine, next);
}

void AdInitializer::ShowIconAdWithEventType(rw::Engine& engine, AdvertisementEventType t) {
  if (AdvertisementHandler::GetInstance(engine).TestExistanceIconAdAtAdEvent(t)) {
    ShowIconAd(engine);
  }
}

namespace {

/// The scene's interface canvas the icon advertisement is drawn and pressed on: the first root
/// object with an enabled canvas. Null when the scene has none; the template then brings its own.
rw::GameObject* iconAdParent(rw::Engine& engine) {
  rw::Scene* scene = engine.scenes().active();
  if (scene == nullptr) {
    return nullptr;
  }
  for (rw::GameObject* root : scene->roots()) {
    const auto* canvas = root->getComponent<rw::ui::Canvas>();
    if (canvas != nullptr && canvas->isActiveAndEnabled()) {
      return root;
    }
  }
  return nullptr;
}

}  // namespace

void AdInitializer::ShowIconAd(rw::Engine& engine) {
  AdInitializer* host = intance.get();
  // `intance` is static while the template is a field set by the scene, so there may be no host,
  // or a host without a template.
  if (host == nullptr || !host->IconAdGO) {
    engine.log().warning("No Icon Ad Template In This Scene");
    return;
  }
  engine.instantiate(host->IconAdGO, iconAdParent(engine));
  engine.log().info("Showing Icon Ads");
}

void AdInitializer::LogFlurryEvent(rw::Engine& engine, const std::string& e) {
  // Writes to the engine's log only; nothing is sent to a network from here.
  engine.log().info("Trying to Log Flurry Event " + e);
}

}  // namespace ringway
