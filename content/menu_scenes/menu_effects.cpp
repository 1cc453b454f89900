#include <string>
#include <vector>

#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "content/scene_sounds.hpp"
#include "content/widgets.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_group.hpp"
#include "game/audio/button_click_sound.hpp"
#include "game/audio/sound_help_manager.hpp"
#include "game/interface/disable_when_enabled.hpp"
#include "game/interface/enable_when_enabled.hpp"
#include "game/interface/fade_in_out_advanced.hpp"
#include "game/interface/image_alpha_hit_threshold.hpp"
#include "game/interface/random_object_enabler.hpp"
#include "game/interface/text_appearence.hpp"
#include "game/interface/ui_slide_in.hpp"
#include "game/shell/hdk_ui_fade.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway::content::menu {
namespace {

/// A text of the screen that only informs: touches pass through it to whatever is behind.
rw::ui::Text& hintText(rw::GameObject& parent, const std::string& name, const std::string& text,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  rw::ui::Text& t = labelAt(parent, name, text, anchor, position, size);
  t.fontSize = textSize::Small;
  t.raycastTarget = false;
  return t;
}

/// A box whose opacity a fade drives. It never takes a touch, so nothing it covers waits for it.
rw::GameObject& fadingBox(rw::GameObject& parent, const std::string& name, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size, float alpha) {
  rw::GameObject& holder = solidBox(parent, name, anchor, position, size);
  if (auto* background = holder.getComponent<rw::ui::Image>()) {
    background->raycastTarget = false;
  }
  group(holder, alpha).blocksRaycasts = false;
  return holder;
}

/// The main buttons come in from the right edge each time the main menu shows again.
void slidingButtons(rw::Scene& scene) {
  if (rw::GameObject* column = scene.findAny("MainButtons")) {
    column->addComponent<UI_SlideIn>().slideType = SlideType::FromRight;
  }
}

/// Tips in the free corner left of the vehicle: one at a time, changing behind a fade, each shown
/// once before any comes back.
void rotatingTips(MainMenuBuild& build) {
  static const char* const Tips[] = {
      "Drive through every ring before the clock runs out.",
      "Paint and new wheels wait in the garage.",
      "Come back each day for a daily reward.",
      "Better engine, brakes and grip wait in Upgrades.",
      "Coins unlock the harder parking challenges.",
  };
  rw::GameObject& holder =
      fadingBox(*build.mainPanel, "MenuTips", BottomLeft, {200.0F, 150.0F}, {360.0F, 90.0F}, 1.0F);
  iconAt(holder, "MenuTipsIcon", "info", Left, {30.0F, 0.0F}, {30.0F, 30.0F}, palette::Gold);
  auto& fade = holder.addComponent<HDK_UIFade>();
  fade.FadeSpeed = 2.0F;
  auto& tips = holder.addComponent<RandomObjectEnabler>();
  tips.DelayPerObject = 6.0F;
  int i = 0;
  for (const char* tip : Tips) {
    rw::ui::Text& text =
        hintText(holder, "MenuTip" + std::to_string(i++), tip, Left, {200.0F, 0.0F}, {290.0F, 80.0F});
    tips.Objects.push_back(text.gameObject().handle());
  }
}

/// A notice above the Play button shortly after the menu opens: it shows twice, then goes.
void playNotice(MainMenuBuild& build) {
  rw::GameObject& notice =
      fadingBox(*build.mainPanel, "PlayNotice", Bottom, {0.0F, 232.0F}, {440.0F, 44.0F}, 0.0F);
  hintText(notice, "PlayNoticeText", "Press Play to pick your vehicle and go", Centre, {0.0F, 0.0F},
           {420.0F, 40.0F});
  notice.addComponent<HDK_UIFade>().FadeSpeed = 2.0F;
  auto& show = notice.addComponent<FadeInOutAdvanced>();
  show.StartDelay = 1.5F;
  show.VisibleDuration = 3.0F;
  show.FadeDuration = 1.0F;
  show.Count = 2;
  show.SelfDestructAfter = true;
}

/// "NEW" on the Garage button until the garage is first opened: the panel hides it as it opens,
/// and the stored mark keeps it away in later runs.
void garageBadge(rw::Scene& scene, MainMenuBuild& build) {
  rw::GameObject* garageButton = scene.findAny("GarageButton");
  if (garageButton == nullptr) {
    return;
  }
  rw::ui::Image& background =
      imageAt(*garageButton, "GarageNewBadge", "ui/button_danger", TopRight, {-4.0F, 2.0F}, {58.0F, 24.0F});
  sliceFrame(background);
  background.raycastTarget = false;
  rw::GameObject& badge = background.gameObject();
  hintText(badge, "GarageNewText", "NEW", Centre, {0.0F, 0.0F}, {56.0F, 22.0F}).fontSize = 15.0F;
  build.garagePanel->addComponent<DisableWhenEnabled>().ToDisable = {badge.handle()};
  rw::PreferenceStore& prefs = scene.engine().prefs();
  if (prefs.getInt(keys::GarageSeen) != 0) {
    badge.setActive(false);
  }
  garageButton->getComponent<rw::ui::Button>()->onClick.add([&prefs] { prefs.setInt(keys::GarageSeen, 1); });
}

/// The panels that open without their handler showing the black-out dip get it when they open.
void panelDips(MainMenuBuild& build) {
  for (const rw::ObjectHandle& panel : {build.levelPanel, build.companyProfile}) {
    if (rw::GameObject* p = panel.get()) {
      p->addComponent<EnableWhenEnabled>().ToEnable = {build.blackOut};
    }
  }
}

/// The welcome note's line is typed out as the dialog opens.
void typedWelcome(rw::Scene& scene) {
  rw::GameObject* line = scene.findAny("WelcomeText");
  auto* text = line != nullptr ? line->getComponent<rw::ui::Text>() : nullptr;
  if (text == nullptr) {
    return;
  }
  auto& typing = line->addComponent<TextAppearence>();
  typing.fullText = text->text;
  typing.delay = 0.02F;
  text->text.clear();
}

/// The info button is round: touches on its clear corners go to the bar behind it.
void roundInfoButton(rw::Scene& scene) {
  rw::GameObject* info = scene.findAny("InfoButton");
  auto* face = info != nullptr ? info->getComponent<rw::ui::Image>() : nullptr;
  if (face == nullptr) {
    return;
  }
  face->sprite = sprites::RoundButton;
  face->type = rw::ui::ImageType::Simple;
  face->preserveAspect = false;
  face->color = palette::Secondary;
  if (rw::GameObject* icon = info->findChild("Icon")) {
    place(*icon, Centre, {0.0F, 0.0F}, {28.0F, 28.0F});
  }
  info->addComponent<ImageAlphaHitThreshold>();
}

/// Keeps the scene's shared click off a button whose own menu click plays instead, so a press is
/// heard once.
void ownClickOnly(rw::GameObject& button) {
  if (button.getComponent<ButtonClickSound>() == nullptr) {
    button.addComponent<ButtonClickSound>();
  }
}

template <class Op>
void menuClick(rw::GameObject* button, const rw::Handle<SoundHelpManager>& helper, Op op) {
  if (button == nullptr) {
    return;
  }
  if (auto* b = button->getComponent<rw::ui::Button>()) {
    b->onClick.addCall<SoundHelpManager>(helper->gameObject().handle(), op);
    ownClickOnly(*button);
  }
}

/// The four menu clicks: the company page, a paint swatch, the upgrades and choosing a vehicle.
void menuClicks(rw::Scene& scene, MainMenuBuild& build) {
  rw::Engine& engine = scene.engine();
  rw::GameObject* parent = scene.findAny("MenuControllers");
  auto& helper = scene.create("SoundHelpManager", parent).addComponent<SoundHelpManager>();
  helper.CompanyProfileAudioClip = soundClip(engine, "company");
  helper.PaintAudioClip = soundClip(engine, "paint");
  helper.UpgradeAudioClip = soundClip(engine, "upgrade");
  helper.CarSelectionAudioClip = soundClip(engine, "select");
  const rw::Handle<SoundHelpManager> h = handleOf(helper);
  menuClick(scene.findAny("CompanyButton"), h, &SoundHelpManager::CompanyProfileButtonClick);
  menuClick(scene.findAny("UpgradeButton"), h, &SoundHelpManager::UpgradeButtonClick);
  menuClick(scene.findAny("VSContinueButton"), h, &SoundHelpManager::CarSelectionButtonClick);
  if (const VehiclesColorController* paint = build.paint.get()) {
    for (const auto* list : {&paint->colorButtons, &paint->colorButtonsMat}) {
      for (const rw::ObjectHandle& swatch : *list) {
        menuClick(swatch.get(), h, &SoundHelpManager::PaintButtonClick);
      }
    }
  }
}

}  // namespace

void buildMenuEffects(rw::Scene& scene, MainMenuBuild& build) {
  slidingButtons(scene);
  rotatingTips(build);
  playNotice(build);
  garageBadge(scene, build);
  panelDips(build);
  typedWelcome(scene);
  roundInfoButton(scene);
  menuClicks(scene, build);
}

}  // namespace ringway::content::menu
