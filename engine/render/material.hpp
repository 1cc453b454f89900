#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rw::render {

/// A texture property of a material: which texture, and where on the surface it sits.
struct TextureSlot {
  /// The texture's name (an asset path for the renderer); empty for none.
  std::string texture;
  glm::vec2 offset{0.0F};
  glm::vec2 scale{1.0F};
};

/// Surface settings shared by everything drawn with it: a colour, named float properties
/// ("_GlossMapScale", "_Rotation") and named texture properties ("_MainTex"). Data only; the
/// renderer reads it when drawing.
///
/// Materials are shared by reference (`MaterialRef`): a change to a shared material shows on
/// every renderer that uses it. A renderer's private copy is made with `copy()`.
class Material {
 public:
  /// The property the main texture, its offset and its scale live in.
  static constexpr std::string_view MainTexture = "_MainTex";

  explicit Material(std::string name = {}, std::string shader = "Standard");

  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& shader() const { return shader_; }
  void setShader(std::string shader) { shader_ = std::move(shader); }

  [[nodiscard]] const glm::vec4& color() const { return color_; }
  void setColor(const glm::vec4& color) { color_ = color; }

  /// Light the surface gives off by itself, added after lighting and fog are worked out, so an
  /// emissive surface glows through shadow and haze (ring gates, the finish banner, lit brake
  /// lights). `strength` above 1 makes it brighter than any lit surface. Black (the default): none.
  void setEmission(const glm::vec3& color, float strength = 1.0F) {
    emissionColor_ = color;
    emissionStrength_ = strength;
  }
  [[nodiscard]] const glm::vec3& emissionColor() const { return emissionColor_; }
  [[nodiscard]] float emissionStrength() const { return emissionStrength_; }
  /// Colour times strength, what is added to the surface.
  [[nodiscard]] glm::vec3 emission() const { return emissionColor_ * emissionStrength_; }

  /// Whether a float or texture property of this name has been set.
  [[nodiscard]] bool hasProperty(std::string_view property) const;

  [[nodiscard]] bool hasFloat(std::string_view property) const;
  /// 0 for a property never set.
  [[nodiscard]] float getFloat(std::string_view property) const;
  void setFloat(std::string_view property, float value);
  [[nodiscard]] const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

  [[nodiscard]] bool hasTexture(std::string_view property) const;
  /// The property's texture name; empty for a property never set.
  [[nodiscard]] const std::string& texture(std::string_view property) const;
  [[nodiscard]] glm::vec2 textureOffset(std::string_view property) const;
  [[nodiscard]] glm::vec2 textureScale(std::string_view property) const;
  /// Each setter creates the property when it is missing (offset 0, scale 1, no texture).
  void setTexture(std::string_view property, std::string texture);
  void setTextureOffset(std::string_view property, const glm::vec2& offset);
  void setTextureScale(std::string_view property, const glm::vec2& scale);
  [[nodiscard]] const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }

  /// Matrix properties (a reflection's "_ProjMatrix"); the identity for a property never set.
  [[nodiscard]] bool hasMatrix(std::string_view property) const;
  [[nodiscard]] glm::mat4 getMatrix(std::string_view property) const;
  void setMatrix(std::string_view property, const glm::mat4& value);
  [[nodiscard]] const std::map<std::string, glm::mat4, std::less<>>& matrices() const { return matrices_; }

  [[nodiscard]] const std::string& mainTexture() const { return texture(MainTexture); }
  void setMainTexture(std::string texture) { setTexture(MainTexture, std::move(texture)); }
  [[nodiscard]] glm::vec2 mainTextureOffset() const { return textureOffset(MainTexture); }
  void setMainTextureOffset(const glm::vec2& offset) { setTextureOffset(MainTexture, offset); }
  [[nodiscard]] glm::vec2 mainTextureScale() const { return textureScale(MainTexture); }
  void setMainTextureScale(const glm::vec2& scale) { setTextureScale(MainTexture, scale); }

  /// A new material with every property of this one, named "<name> (Instance)".
  [[nodiscard]] std::shared_ptr<Material> copy() const;

 private:
  TextureSlot& slot(std::string_view property);

  std::string name_;
  std::string shader_;
  glm::vec4 color_{1.0F};
  glm::vec3 emissionColor_{0.0F};
  float emissionStrength_ = 1.0F;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::map<std::string, glm::mat4, std::less<>> matrices_;
};

/// How materials are held: shared by every renderer, library and component that uses them, and
/// freed with the last of them (a private copy dies with the renderer that made it).
using MaterialRef = std::shared_ptr<Material>;

/// Makes a shared material.
[[nodiscard]] MaterialRef makeMaterial(std::string name, std::string shader = "Standard");

}  // namespace rw::render
