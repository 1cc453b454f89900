#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ads/application_brand.hpp"

namespace ringway {

/// The framework's application identifiers asset: the game's identity, every network's
/// identifiers and the default brand. `Instance` loads the packaged resource "ZOLT Ids" (the file
/// "ZOLT Ids.xml" in the resource folder) on first use; without it every string field holds its
/// own name and `Brand` is none. Values set at run time live in memory only.
///
/// Asset form: a root element holding one element per field, named after the field, with the
/// value as text (`<ANDROID_PACKAGE>com.ringway.game</ANDROID_PACKAGE>`), and a `Brand` element
/// holding one element per `ApplicationBrand` field.
class ZOLTSettings {
 public:
  static constexpr std::string_view ResourceName = "ZOLT Ids";

  /// The default brand; the ad controller starts with it.
  std::optional<ApplicationBrand> Brand;
  std::string ANDROID_PACKAGE = "ANDROID_PACKAGE";
  std::string NAME = "NAME";
  std::string BUNDLE_VERSION = "BUNDLE_VERSION";
  std::string FLURRY_API_ANDROID = "FLURRY_API_ANDROID";
  /// Seconds of the interstitial time gate.
  float AD_SHOW_DELAY = 60.0F;
  std::string UNITY_ADS_ANDROID = "UNITY_ADS_ANDROID";
  std::string UNITY_PROJECT_ID_ANDROID = "UNITY_ADS_ANDROID";
  std::string AD_UNIT_ID_ANDROID = "AD_UNIT_ID_ANDROID";
  std::string AD_UNIT_ID_INTERSTETIAL_ANDROID = "AD_UNIT_ID_INTERSTETIAL_ANDROID";
  std::string VUNGLE_APP_ID_ANDROID = "VUNGLE_APP_ID_ANDROID";
  std::string VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID = "VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID";
  std::string VUNGLE_APP_ID_IOS = "VUNGLE_APP_ID_IOS";
  std::string VUNGLE_PLACEMENT_REFERENCE_ID_IOS = "VUNGLE_PLACEMENT_REFERENCE_ID_IOS";
  std::string ADCOLONY_APP_ID_ANDROID = "ADCOLONY_APP_ID_ANDROID";
  std::string ADCOLONY_APP_ID_IOS = "ADCOLONY_APP_ID_IOS";
  std::string ADCOLONY_APP_ZONE_ID_ANDROID = "ADCOLONY_APP_ZONE_ID_ANDROID";
  std::string ADCOLONY_APP_ZONE_ID_IOS = "ADCOLONY_APP_ZONE_ID_IOS";
  std::string IOS_APP_ID = "IOS_APP_ID";
  std::string FLURRY_API_IOS = "FLURRY_API_IOS";
  std::string UNITY_ADS_IOS = "UNITY_ADS_IOS";
  std::string AD_UNIT_ID_IOS = "AD_UNIT_ID_IOS";
  std::string AD_UNIT_ID_INTERSTETIAL_IOS = "AD_UNIT_ID_INTERSTETIAL_IOS";
  std::string UNITY_PROJECT_ID_IOS = "UNITY_ADS_ANDROID";
  std::string GOOGLE_ANALYTICS_TRACKER_ID_IOS = "GOOGLE_ANALYTICS_TRACKER_ID_IOS";
  std::string GOOGLE_ANALYTICS_TRACKER_ID_ANDROID = "GOOGLE_ANALYTICS_TRACKER_ID_ANDROID";
  /// Base address of the advertisement settings server (ends with "/"). Not one of the
  /// framework's per-platform identifiers, so it has no placeholder: empty means none.
  std::string ADS_SERVER_URL;

  /// The loaded asset (loaded on first use).
  static ZOLTSettings& Instance();
  /// Where `Instance` looks for the resource; forgets the loaded asset, so the next use loads
  /// again (a new run).
  static void UseResourceFolder(std::filesystem::path folder);
  /// What went wrong while loading (missing resource, unknown fields, bad numbers), once; the
  /// ad controller writes it to the log.
  static std::vector<std::string> TakeLoadReport();
  /// True for an identifier that was never configured: empty, or a field's default text.
  static bool IsPlaceholder(std::string_view value);

  static const std::optional<ApplicationBrand>& getBrand() { return Instance().Brand; }
  static void SetBrand(std::optional<ApplicationBrand> value) { Instance().Brand = std::move(value); }
  static const std::string& getANDROID_PACKAGE() { return Instance().ANDROID_PACKAGE; }
  static void SetANDROID_PACKAGE(std::string value) { Instance().ANDROID_PACKAGE = std::move(value); }
  static const std::string& getNAME() { return Instance().NAME; }
  static void SetNAME(std::string value) { Instance().NAME = std::move(value); }
  static const std::string& getBUNDLE_VERSION() { return Instance().BUNDLE_VERSION; }
  static void SetBUNDLE_VERSION(std::string value) { Instance().BUNDLE_VERSION = std::move(value); }
  static const std::string& getFLURRY_API_ANDROID() { return Instance().FLURRY_API_ANDROID; }
  static void SetFLURRY_API_ANDROID(std::string value) { Instance().FLURRY_API_ANDROID = std::move(value); }
  static float getAD_SHOW_DELAY() { return Instance().AD_SHOW_DELAY; }
  static void SetAD_SHOW_DELAY(float value) { Instance().AD_SHOW_DELAY = value; }
  static const std::string& getUNITY_ADS_ANDROID() { return Instance().UNITY_ADS_ANDROID; }
  static void SetUNITY_ADS_ANDROID(std::string value) { Instance().UNITY_ADS_ANDROID = std::move(value); }
  static const std::string& getUNITY_PROJECT_ID_ANDROID() { return Instance().UNITY_PROJECT_ID_ANDROID; }
  static void SetUNITY_PROJECT_ID_ANDROID(std::string value) {
    Instance().UNITY_PROJECT_ID_ANDROID = std::move(value);
  }
  static const std::string& getAD_UNIT_ID_ANDROID() { return Instance().AD_UNIT_ID_ANDROID; }
  static void SetAD_UNIT_ID_ANDROID(std::string value) { Instance().AD_UNIT_ID_ANDROID = std::move(value); }
  static const std::string& getAD_UNIT_ID_INTERSTETIAL_ANDROID() {
    return Instance().AD_UNIT_ID_INTERSTETIAL_ANDROID;
  }
  static void SetAD_UNIT_ID_INTERSTETIAL_ANDROID(std::string value) {
    Instance().AD_UNIT_ID_INTERSTETIAL_ANDROID = std::move(value);
  }
  static const std::string& getVUNGLE_APP_ID_ANDROID() { return Instance().VUNGLE_APP_ID_ANDROID; }
  static void SetVUNGLE_APP_ID_ANDROID(std::string value) {
    Instance().VUNGLE_APP_ID_ANDROID = std::move(value);
  }
  static const std::string& getVUNGLE_PLACEMENT_REFERENCE_ID_ANDROID() {
    return Instance().VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID;
  }
  static void SetVUNGLE_PLACEMENT_REFERENCE_ID_ANDROID(std::string value) {
    Instance().VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID = std::move(value);
  }
  static const std::string& getVUNGLE_APP_ID_IOS() { return Instance().VUNGLE_APP_ID_IOS; }
  static void SetVUNGLE_APP_ID_IOS(std::string value) { Instance().VUNGLE_APP_ID_IOS = std::move(value); }
  static const std::string& getVUNGLE_PLACEMENT_REFERENCE_ID_IOS() {
    return Instance().VUNGLE_PLACEMENT_REFERENCE_ID_IOS;
  }
  static void SetVUNGLE_PLACEMENT_REFERENCE_ID_IOS(std::string value) {
    Instance().VUNGLE_PLACEMENT_REFERENCE_ID_IOS = std::move(value);
  }
  static const std::string& getADCOLONY_APP_ID_ANDROID() { return Instance().ADCOLONY_APP_ID_ANDROID; }
  static void SetADCOLONY_APP_ID_ANDROID(std::string value) {
    Instance().ADCOLONY_APP_ID_ANDROID = std::move(value);
  }
  static const std::string& getADCOLONY_APP_ID_IOS() { return Instance().ADCOLONY_APP_ID_IOS; }
  static void SetADCOLONY_APP_ID_IOS(std::string value) { Instance().ADCOLONY_APP_ID_IOS = std::move(value); }
  static const std::string& getADCOLONY_APP_ZONE_ID_ANDROID() {
    return Instance().ADCOLONY_APP_ZONE_ID_ANDROID;
  }
  static void SetADCOLONY_APP_ZONE_ID_ANDROID(std::string value) {
    Instance().ADCOLONY_APP_ZONE_ID_ANDROID = std::move(value);
  }
  static const std::string& getADCOLONY_APP_ZONE_ID_IOS() { return Instance().ADCOLONY_APP_ZONE_ID_IOS; }
  static void SetADCOLONY_APP_ZONE_ID_IOS(std::string value) {
    Instance().ADCOLONY_APP_ZONE_ID_IOS = std::move(value);
  }
  static const std::string& getIOS_APP_ID() { return Instance().IOS_APP_ID; }
  static void SetIOS_APP_ID(std::string value) { Instance().IOS_APP_ID = std::move(value); }
  static const std::string& getFLURRY_API_IOS() { return Instance().FLURRY_API_IOS; }
  static void SetFLURRY_API_IOS(std::string value) { Instance().FLURRY_API_IOS = std::move(value); }
  static const std::string& getUNITY_ADS_IOS() { return Instance().UNITY_ADS_IOS; }
  static void SetUNITY_ADS_IOS(std::string value) { Instance().UNITY_ADS_IOS = std::move(value); }
  static const std::string& getAD_UNIT_ID_IOS() { return Instance().AD_UNIT_ID_IOS; }
  static void SetAD_UNIT_ID_IOS(std::string value) { Instance().AD_UNIT_ID_IOS = std::move(value); }
  static const std::string& getAD_UNIT_ID_INTERSTETIAL_IOS() {
    return Instance().AD_UNIT_ID_INTERSTETIAL_IOS;
  }
  static void SetAD_UNIT_ID_INTERSTETIAL_IOS(std::string value) {
    Instance().AD_UNIT_ID_INTERSTETIAL_IOS = std::move(value);
  }
  static const std::string& getUNITY_PROJECT_ID_IOS() { return Instance().UNITY_PROJECT_ID_IOS; }
  static void SetUNITY_PROJECT_ID_IOS(std::string value) {
    Instance().UNITY_PROJECT_ID_IOS = std::move(value);
  }
  static const std::string& getGOOGLE_ANALYTICS_TRACKER_ID_IOS() {
    return Instance().GOOGLE_ANALYTICS_TRACKER_ID_IOS;
  }
  static void SetGOOGLE_ANALYTICS_TRACKER_ID_IOS(std::string value) {
    Instance().GOOGLE_ANALYTICS_TRACKER_ID_IOS = std::move(value);
  }
  static const std::string& getGOOGLE_ANALYTICS_TRACKER_ID_ANDROID() {
    return Instance().GOOGLE_ANALYTICS_TRACKER_ID_ANDROID;
  }
  static void SetGOOGLE_ANALYTICS_TRACKER_ID_ANDROID(std::string value) {
    Instance().GOOGLE_ANALYTICS_TRACKER_ID_ANDROID = std::move(value);
  }
  static const std::string& getADS_SERVER_URL() { return Instance().ADS_SERVER_URL; }
  static void SetADS_SERVER_URL(std::string value) { Instance().ADS_SERVER_URL = std::move(value); }

  /// Copies the brand's seven fields into `Brand`.
  static void SetApplicationBrand(const ApplicationBrand& brand) { Instance().Brand = brand; }
  /// Nothing at run time.
  static void DirtyEditor() {}

  /// The string fields by name, for the asset reader.
  static const std::vector<std::pair<std::string_view, std::string ZOLTSettings::*>>& StringFields();
};

}  // namespace ringway
