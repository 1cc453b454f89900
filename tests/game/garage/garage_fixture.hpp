/*
 * Builds a complete garage scene in code for the shop tests: the controllers sit on one root
 * object, and the menus, shop buttons and vehicles they work on are wired to them by handle. One
 * frame then runs, so the components have started before a test acts. Tests reach the controllers
 * through the accessors and everything else by object name, which makes the names part of what
 * they depend on. Stored choices that should count from the start have to be in the preferences
 * before the garage is built.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/prefs/preference_store.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/garage/vehicle_extras.hpp"
#include "game/garage/vehicle_pattern_controller.hpp"
#include "game/garage/vehicle_trim.hpp"
#include "game/garage/vehicle_wheels_controller.hpp"
#include "game/garage/vehicles_color_controller.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/garage/wheel_selection_manager.hpp"
#include "game/menu_kit/vehicle_lock_controller.hpp"
#include "game/menu_kit/vehicle_specifications.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {

/// A garage: a carousel over vehicles with the given prices (vehicle locks "n" + "Vehicle" + i),
/// its buttons and dialog, a paint shop with `colours` gloss and matte buttons (prefixes "Paint"
/// and "Matte", price 100 each) and a wheel shop with `wheelSets` sets (prefix "Wheel", price
/// 300). Vehicle i has six wheels when `sixWheels` holds i. The skin and light menus have 4 skins
/// (prefix "Skin") and 3 light sets (prefix "Lights"), the seat menu 3 coverings (prefix "Seat") and
/// the plate menu 3 styles (prefix "PlateStyle"), item 0 free and every other 200; vehicle i's pattern
/// and light objects are "V" + i + "Pattern" + k and "V" + i + "Lights" + k, and its seats and plate
/// are drawn by its `trim(i)`.
class GarageFixture : public EngineFixture {
 protected:
  struct Layout {
    // One entry per vehicle, so the length sets how many there are: {0, 0} makes Vehicle0 and
    // Vehicle1, both at price 0.
    std::vector<int> prices;
    int colours = 6;
    int wheelSets = 3;
    // Vehicle indices, not flags: {0, 2} gives the first and third vehicles six wheels. An index
    // without a vehicle matches nothing.
    std::vector<int> sixWheels;
  };

  void build(const std::vector<int>& prices) {
    Layout layout;
    layout.prices = prices;
    buildLayout(layout);
  }
  void buildLayout(const Layout& layout) {
    // The loader holds the layout by reference, and `build` passes a local one, so it has to run
    // before this function returns.
    loadScene("Garage", [&](rw::Scene& s) {
      rw::GameObject& root = s.create("Garage");
      auto& g = root.addComponent<VehiclesController>();
      // Makes a bare named object with no button or panel component, as the tests ask whether it
      // is active and not what it draws.
      auto control = [&](const char* name, bool active = true) {
        rw::GameObject& o = s.create(name);
        o.setActive(active);
        return o.handle();
      };
      g.LockIcon = control("LockIcon");
      g.VehiclePrice = s.create("Price").addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      g.PurchaseButton = control("Buy");
      g.SelectButton = control("Select");
      g.NextBtn = control("Next");
      g.PrevBtn = control("Prev");
      // Starts hidden, so a test that finds it active knows a refused purchase brought it up.
      g.NotEnoughCoinsDialog = control("NotEnoughCoins", false);
      g.MainMenu = control("MainMenu", false);
      g.VehicleSelection = control("GaragePanel");
      g.CarMenu = control("CarMenu");
      g.SpeedPower = s.create("Speed").addComponent<rw::ui::Slider>().handleAs<rw::ui::Slider>();
      // The slots are filled by index and out of order, so the vector needs its full length first;
      // the highest index is 6.
      g.Menus.resize(7);
      // The menus start closed. A test that checks that selecting closes a menu has to open it
      // first, or it would pass without any effect.
      g.Menus[0] = control("SkinMenu", false);
      g.Menus[6] = control("LightsMenu", false);
      g.Menus[1] = control("WheelMenu", false);
      g.Menus[2] = control("GlossMenu", false);
      g.Menus[5] = control("MatteMenu", false);
      g.Menus[3] = control("SeatMenu", false);
      g.Menus[4] = control("PlateMenu", false);

      auto& paint = root.addComponent<VehiclesColorController>();
      for (int c = 0; c < layout.colours; ++c) {
        // The colours differ only in red, 0.0, 0.1, 0.2 and so on, so the red of a body tells
        // which one was applied. More than 11 colours would take red above 1.
        paint.VehicleColors.emplace_back(0.1F * static_cast<float>(c), 0.5F, 0.5F, 1.0F);
        // The gloss and matte buttons of one colour share its id, and only the prefix keeps their
        // locks apart.
        paint.colorButtons.emplace_back(shopButton(s, "Gloss" + std::to_string(c), "Paint", c, 100));
        paint.colorButtonsMat.push_back(shopButton(s, "Matte" + std::to_string(c), "Matte", c, 100));
      }
      auto& wheels = root.addComponent<WheelSelectionManager>();
      wheels.selectedVehicle = g.handleAs<VehiclesController>();
      for (int w = 0; w < layout.wheelSets; ++w) {
        wheels.WheelButtons.push_back(shopButton(s, "WheelSet" + std::to_string(w), "Wheel", w, 300));
        // `w` is captured by value because the template can run after the loop has ended. The
        // tyre's name then tells which set was fitted: set 1 makes "Tyre1".
        wheels.Wheels.emplace_back([w](rw::Scene& scene, rw::GameObject* parent) -> rw::GameObject& {
          return scene.create("Tyre" + std::to_string(w), parent);
        });
      }

      auto& patterns = root.addComponent<VehiclePatternController>();
      patterns.vehicleController = g.handleAs<VehiclesController>();
      for (int i = 0; i < 4; ++i) {
        // The position in the list and the lock's id are the same number, so "Skin2" is the item
        // that SetSkinDesign(2) picks.
        patterns.SkinButtons.push_back(
            shopButton(s, "Skin" + std::to_string(i), "Skin", i, i == 0 ? 0 : 200));
      }
      for (int i = 0; i < 3; ++i) {
        patterns.LightButtons.push_back(
            shopButton(s, "Lights" + std::to_string(i), "Lights", i, i == 0 ? 0 : 200));
      }
      for (int i = 0; i < 3; ++i) {
        patterns.SeatButtons.push_back(
            shopButton(s, "Seat" + std::to_string(i), "Seat", i, i == 0 ? 0 : 200));
        patterns.PlateStyleButtons.push_back(
            shopButton(s, "PlateStyle" + std::to_string(i), "PlateStyle", i, i == 0 ? 0 : 200));
      }
      patterns.PlateField =
          s.create("PlateField").addComponent<rw::ui::InputField>().handleAs<rw::ui::InputField>();
      patternsHandle = patterns.handleAs<VehiclePatternController>();

      // One pass adds vehicle i to the garage's list and its material to the paint shop's, so
      // index i means the same vehicle in both and in the lock's id. Keep the two in step when
      // changing this loop.
      for (std::size_t i = 0; i < layout.prices.size(); ++i) {
        rw::GameObject& v = s.create("Vehicle" + std::to_string(i));
        auto& lock = v.addComponent<VehicleLockController>();
        lock.price = layout.prices[i];
        lock.prefix = "Vehicle";
        lock.id = static_cast<int>(i);
        // Each vehicle has its own speed, 0 for vehicle 0 and 0.6 for vehicle 3, so the slider
        // shows which one is on view. From index 6 the value passes 1.
        v.addComponent<VehicleSpecifications>().speedPower = 0.2F * static_cast<float>(i);
        auto& w = v.addComponent<VehicleWheelsController>();
        w.Wheel_FL = wheel(s, v, "FL");
        w.Wheel_FR = wheel(s, v, "FR");
        w.Wheel_RL = wheel(s, v, "RL");
        w.Wheel_RR = wheel(s, v, "RR");
        // Vehicles not listed keep both extra handles unset. An index listed twice would create
        // the pair twice and keep the later handles.
        for (int six : layout.sixWheels) {
          if (six == static_cast<int>(i)) {
            w.Extra_WheelRRL = wheel(s, v, "XL");
            w.Extra_WheelRRR = wheel(s, v, "XR");
          }
        }
        auto& extras = v.addComponent<VehicleExtras>();
        // None of these is switched off here, so when a test finds only one active, the controller
        // has done it.
        for (int k = 0; k < 4; ++k) {
          extras.Patterns.push_back(
              s.create("V" + std::to_string(i) + "Pattern" + std::to_string(k), &v).handle());
        }
        for (int k = 0; k < 3; ++k) {
          extras.PoliceLights.push_back(
              s.create("V" + std::to_string(i) + "Lights" + std::to_string(k), &v).handle());
        }
        auto& trim = v.addComponent<VehicleTrim>();
        // With this on, a trim starts with the choice stored for the selected vehicle. Here
        // several vehicles stand side by side, each with its own stored choice, so the pattern
        // controller has to dress them instead.
        trim.ShowStoredAtStart = false;
        // Each vehicle has its own seat material, as a shared one would let a preview on one
        // vehicle recolour the others.
        trim.SeatMaterial = rw::render::makeMaterial("Seats" + std::to_string(i));
        rw::GameObject& plate = s.create("V" + std::to_string(i) + "Plate", &v);
        extras.PlateText = plate.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
        auto& lettering = plate.addComponent<PlateLettering>();
        // The lettering reads the same Text that the extras point to, so text set through the
        // extras is what the plate shows.
        lettering.Source = extras.PlateText;
        lettering.Material = rw::render::makeMaterial("Plate" + std::to_string(i));
        trim.Plate = lettering.handleAs<PlateLettering>();
        extras.Trim = trim.handleAs<VehicleTrim>();
        auto material = rw::render::makeMaterial("Body" + std::to_string(i));
        paint.vehicleMaterials.push_back(VehicleMaterials{{material}});
        // Every vehicle starts hidden, and showing the selected one is left to the garage
        // controller.
        v.setActive(false);
        g.Vehicles.push_back(v.handle());
      }
      garageHandle = g.handleAs<VehiclesController>();
      paintHandle = paint.handleAs<VehiclesColorController>();
      wheelsHandle = wheels.handleAs<WheelSelectionManager>();
    });
    // Without this frame the handles would be set, but the components would not yet have applied
    // their starting state.
    frames(1);
  }

  // The accessors dereference handles that are filled in while the garage is built, so they can be
  // used only after that.
  VehiclesController& garage() { return *garageHandle; }
  VehiclesColorController& paint() { return *paintHandle; }
  WheelSelectionManager& wheels() { return *wheelsHandle; }
  VehiclePatternController& patterns() { return *patternsHandle; }
  // Also used for hidden objects such as closed menus and vehicles not on show. The name must
  // exist, as the result is dereferenced straight away.
  rw::GameObject& object(const std::string& name) { return *engine().findAny(name); }
  VehicleLockController& lockOn(const std::string& button) {
    return *object(button).getComponent<VehicleLockController>();
  }
  VehicleTrim& trim(int vehicle) {
    return *object("Vehicle" + std::to_string(vehicle)).getComponent<VehicleTrim>();
  }
  const rw::render::Material& body(int vehicle) {
    return *paint().vehicleMaterials[static_cast<std::size_t>(vehicle)].bodyMaterials.front();
  }

  rw::Handle<VehiclesController> garageHandle;
  rw::Handle<VehiclesColorController> paintHandle;
  rw::Handle<WheelSelectionManager> wheelsHandle;
  rw::Handle<VehiclePatternController> patternsHandle;

 private:
  // The children are named after the button, so a test can reach them by text: "Skin2" has
  // "Skin2Hover", "Skin2Padlock", "Skin2Buy" and "Skin2Select".
  static rw::ObjectHandle shopButton(rw::Scene& s, const std::string& name, const std::string& prefix, int id,
                                     int price) {
    rw::GameObject& b = s.create(name);
    auto& lock = b.addComponent<VehicleLockController>();
    lock.prefix = prefix;
    lock.id = id;
    lock.price = price;
    lock.hover = s.create(name + "Hover", &b).handle();
    lock.LockIcon = s.create(name + "Padlock", &b).handle();
    lock.BuyButton = s.create(name + "Buy", &b).handle();
    lock.SelectButton = s.create(name + "Select", &b).handle();
    return b.handle();
  }
  // Names such as "FL" repeat on every vehicle, so a wheel has to be reached through its vehicle
  // and not by name across the scene.
  static rw::ObjectHandle wheel(rw::Scene& s, rw::GameObject& vehicle, const std::string& name) {
    rw::GameObject& w = s.create(name, &vehicle);
    w.addComponent<rw::render::MeshRenderer>();
    return w.handle();
  }
};

}  // namespace ringway::testing
