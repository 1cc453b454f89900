/*
 * Draws the engine's scenes with OpenGL. Each frame it takes a snapshot, sends every active camera
 * through listeners, shadow map and scene drawer, brings the scene image onto the final
 * framebuffer and lays the interface on top. Cameras drawn on request reuse the frame's snapshot
 * and the same drawCamera path, with a nesting count that limits recursion and keeps shadows to
 * the frame's own cameras. Screenshots run the whole frame again into an image of their own. Setup
 * goes through installGlRenderer, which needs a current OpenGL context.
 */
#include "engine/render/gl/gl_renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera_matrices.hpp"
#include "engine/render/gl/png_writer.hpp"
#include "engine/render/quality_levels.hpp"
#include "engine/render/render_world.hpp"
#include "engine/render/screen_effects.hpp"
#include "engine/render/skybox.hpp"

namespace rw::render::gl {
namespace {

/// How deep cameras drawn on request may nest (a reflection drawn while a camera draws).
constexpr int MaxNesting = 2;
constexpr int MaxSuperSize = 8;

struct CubeFace {
  glm::vec3 direction;
  glm::vec3 up;
};
/// OpenGL's cube map faces in their order, each with the up vector its image is laid out by.
constexpr std::array<CubeFace, 6> CubeFaces{{
    {{1, 0, 0}, {0, -1, 0}},
    {{-1, 0, 0}, {0, -1, 0}},
    {{0, 1, 0}, {0, 0, 1}},
    {{0, -1, 0}, {0, 0, -1}},
    {{0, 0, 1}, {0, -1, 0}},
    {{0, 0, -1}, {0, -1, 0}},
}};

// Tests a world-space sphere against the six clip planes, each a sum or difference of two matrix
// rows; the transpose makes rows reachable as columns. With an identity matrix the left plane is
// (1, 0, 0, 1): a centre at x = -3 lies at distance -2, so radius 1 is outside and radius 2 still
// counts as inside. Near the corners a sphere outside the view may pass, which costs a little work
// but loses nothing visible.
bool sphereInside(const glm::mat4& viewProjection, const glm::vec3& centre, float radius) {
  const glm::mat4 t = glm::transpose(viewProjection);
  for (const glm::vec4& plane :
       {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]}) {
    // The planes are not unit length, so the distance is divided by the normal's length, kept
    // above zero for a degenerate matrix.
    const float length = std::max(glm::length(glm::vec3(plane)), 1e-12F);
    if ((glm::dot(glm::vec3(plane), centre) + plane.w) / length < -radius) {
      return false;
    }
  }
  return true;
}

/// Restores the framebuffer and viewport bound when it was made.
class BindingGuard {
 public:
  explicit BindingGuard(const GlApi& api) : api_(api) {
    api.GetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
    api.GetIntegerv(GL_VIEWPORT, viewport_.data());
  }
  // Binds the saved framebuffer for both drawing and reading. The viewport is not part of a
  // framebuffer's state, so it is put back separately.
  ~BindingGuard() {
    api_.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
    api_.Viewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  }
  BindingGuard(const BindingGuard&) = delete;
  BindingGuard& operator=(const BindingGuard&) = delete;

 private:
  const GlApi& api_;
  GLint framebuffer_ = 0;
  std::array<GLint, 4> viewport_{};
};

}  // namespace

// Builds everything that can fail before a renderer exists. The first failure returns a null
// result with its reason, and whatever was made so far is released with the unique pointer.
GlMade<std::unique_ptr<GlResources>> GlResources::create(ProcLoader loader, Log& log) {
  std::unique_ptr<GlResources> made(new GlResources());
  const std::vector<std::string> missing = made->api_.load(loader);
  if (!missing.empty()) {
    return {nullptr, GlStatus::failure("OpenGL function " + missing.front() + " is missing (" +
                                       std::to_string(missing.size()) + " missing in all)")};
  }
  // The drawers keep this address. It stays valid when the result is moved out, because only the
  // owning pointer moves and not the object.
  const GlApi& api = made->api_;
  const auto text = [&api](GLenum name) {
    const GLubyte* value = api.GetString(name);
    return value != nullptr ? std::string(reinterpret_cast<const char*>(value)) : std::string("?");  // NOLINT
  };
  made->description_ = text(GL_VENDOR) + " | " + text(GL_RENDERER) + " | " + text(GL_VERSION);
  GLint major = 0;
  GLint minor = 0;
  api.GetIntegerv(GL_MAJOR_VERSION, &major);
  api.GetIntegerv(GL_MINOR_VERSION, &minor);
  // Compared as one number: 3.2 gives 32 and is refused, 3.3 gives 33 and 4.0 gives 40. A context
  // that does not know these queries leaves zeros and is refused too. This check matters besides
  // the loading, since some loaders return addresses for functions the context does not support.
  if (major * 10 + minor < 33) {
    return {nullptr, GlStatus::failure("OpenGL 3.3 is needed, the context has " + made->description_)};
  }
  api.GetIntegerv(GL_MAX_SAMPLES, &made->maxSamples_);
  GLint maxTexture = 0;
  GLint maxRenderbuffer = 0;
  api.GetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
  api.GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
  // The images pair colour textures with renderbuffers, so the smaller of both limits holds.
  // Screenshots use it to cap their enlargement.
  made->maxSize_ = std::max(1, std::min(maxTexture, maxRenderbuffer));
  made->scene_ = std::make_unique<SceneDrawer>(api);
  if (GlStatus built = made->scene_->initialise(); !built) {
    return {nullptr, built.within("shader")};
  }
  // Built on first use (at the quality levels with shadows), keeping it out of start-up.
  made->shadow_ = std::make_unique<ShadowMap>(api);
  made->composite_ = std::make_unique<CompositeDrawer>(api);
  if (GlStatus built = made->composite_->initialise(); !built) {
    return {nullptr, built.within("shader")};
  }
  made->overlay_ = std::make_unique<OverlayDrawer>(api);
  if (GlStatus built = made->overlay_->initialise(); !built) {
    return {nullptr, built.within("shader")};
  }
  // Whatever the start-up left flagged is not blamed on the first frame's calls.
  if (GlStatus startup = glCheck(api, "starting the renderer"); !startup) {
    log.warning("Renderer: " + startup.reason());
  }
  log.info("Renderer: " + made->description_);
  return {std::move(made), {}};
}

// Members are initialised in the order the class declares them, so resources_ has to be declared
// ahead of the members built from its api.
GlRenderer::GlRenderer(Engine& engine, std::unique_ptr<GlResources> resources, GlRendererSettings settings)
    : engine_(engine),
      resources_(std::move(resources)),
      settings_(std::move(settings)),
      files_(resources_->api(), engine.log()),
      pixelImages_(resources_->api()),
      sceneTarget_(resources_->api()),
      resolveTarget_(resources_->api()),
      captureScene_(resources_->api()),
      captureFinal_(resources_->api()),
      defaultMaterial_(makeMaterial("Default", "Standard")),
      failures_(engine.log()) {
  defaultMaterial_->setColor({0.72F, 0.72F, 0.74F, 1.0F});
}

GlRenderer::~GlRenderer() = default;

glm::ivec2 GlRenderer::screenSize() const {
  // Without a size callback 1280x720 is assumed. A zero size, as a minimised window may report,
  // becomes 1 so that images and aspect ratios stay valid.
  const glm::ivec2 size = settings_.drawableSize ? settings_.drawableSize() : glm::ivec2(1280, 720);
  return glm::max(size, glm::ivec2(1));
}

// Follows the platform's quality setting, clamped to the table's indexes. Called at the start of a
// frame, a cube map or a screenshot, so the level can change while the game runs.
void GlRenderer::applyQuality() {
  const int wanted =
      std::clamp(engine_.platform().qualityLevel(), 0, static_cast<int>(QualityLevels.size()) - 1);
  if (wanted != appliedQuality_) {
    appliedQuality_ = wanted;
    pixelLightCount_ = qualityLevel(wanted).pixelLightCount;
  }
}

// Collects the scene at most once per frame number, so several draws on request within a frame
// share one snapshot. The mesh library is set first, and set to null where there is no render
// world.
void GlRenderer::refreshSnapshot() {
  if (snapshotFrame_ != engine_.frameCount()) {
    const RenderWorld* world = renderWorld(engine_);
    resources_->scene_->meshes().setLibrary(world != nullptr ? &world->meshes() : nullptr);
    collector_.collect(engine_, snapshot_);
    snapshotFrame_ = engine_.frameCount();
  }
}

// The maps do not keep render textures alive. Once the last outside reference to one is gone, its
// entry and the GPU image go here. This runs at the start of a frame, when no drawing holds a
// reference to a target.
void GlRenderer::purgeTextures() {
  std::erase_if(namedTextures_, [](const auto& entry) { return entry.second.expired(); });
  std::erase_if(flatTextures_, [](const auto& entry) { return entry.second.source.expired(); });
  std::erase_if(cubeTextures_, [](const auto& entry) { return entry.second.source.expired(); });
  pixelImages_.purge();
}

void GlRenderer::render() {
  purgeTextures();
  applyQuality();
  // The frame's snapshot is taken afresh: the scenes changed since any drawing done on request.
  snapshotFrame_ = ~std::uint64_t{0};
  refreshSnapshot();
  drawFrame(0, screenSize(), 1);
  std::vector<PendingShot> shots;
  // The queue is emptied first, so a request made while a screenshot is drawn waits for the next
  // frame and does not disturb this loop.
  shots.swap(pendingShots_);
  for (const PendingShot& shot : shots) {
    if (auto error = captureScreenshot(shot.file, shot.superSize)) {
      engine_.log().error("Screenshot not saved: " + *error);
    }
  }
}

// An enabled Skybox on the camera's own object wins, even when its material is null; only without
// one does the world's sky apply.
MaterialRef GlRenderer::skyFor(const Camera& camera) const {
  if (const auto* own = camera.gameObject().getComponent<Skybox>(); own != nullptr && own->enabled()) {
    return own->material;
  }
  const RenderWorld* world = renderWorld(engine_);
  return world != nullptr ? world->skyMaterial() : nullptr;
}

// Tells the components that asked for it that their object is about to be drawn by this camera, so
// that they can draw what they need first. For a frame's camera nesting_ is 0 and becomes 1 here;
// a listener calling renderCamera makes it 2, and that inner camera notifies nobody. This ends the
// recursion between two mirrors that see each other.
void GlRenderer::notifyListeners(const CameraView& current, const glm::mat4& viewProjection,
                                 std::uint32_t cullingMask) {
  // The listeners draw reflections, which a level without them does not pay for.
  if (nesting_ >= MaxNesting || !qualityLevel(appliedQuality_).reflections) {
    return;
  }
  ++nesting_;
  // A listener may draw on request, which never changes this frame's list.
  for (const DrawItem& item : snapshot_.items) {
    // The mask with 31 keeps the shift within the 32 bits, as a larger shift is undefined. Layer 3
    // tests bit 3, value 8.
    if (item.listeners.empty() || (cullingMask & (1U << static_cast<unsigned>(item.layer & 31))) == 0U) {
      continue;
    }
    const MeshRenderer* renderer = item.renderer.get();
    // Checked again here, since an earlier listener may have removed or disabled this renderer
    // after the snapshot was taken.
    if (renderer == nullptr || !renderer->isActiveAndEnabled()) {
      continue;
    }
    const GpuMesh* mesh = resources_->scene_->meshes().get(renderer->mesh, renderer->meshName);
    if (mesh == nullptr) {
      continue;
    }
    // The largest axis scale makes the sphere cover a stretched mesh: radius 1 scaled by (1, 3, 1)
    // is tested as 3.
    const float radius = mesh->radius() * std::max({item.lossyScale.x, item.lossyScale.y, item.lossyScale.z});
    if (!sphereInside(viewProjection, glm::vec3(item.world[3]), radius)) {
      continue;
    }
    // A copy, so the loop does not depend on the item while listeners run.
    const std::vector<Handle<Component>> listeners = item.listeners;
    for (const Handle<Component>& handle : listeners) {
      Component* component = handle.get();
      if (component == nullptr || !component->isActiveAndEnabled()) {
        continue;
      }
      if (auto* listener = dynamic_cast<WillRenderListener*>(component)) {
        listener->willRenderObject(current, *this);
      }
    }
  }
  --nesting_;
}

// Draws one camera into whatever bindTarget binds. The order matters: listeners and the shadow map
// draw into framebuffers of their own, so the target is bound only after both and directly before
// the scene is drawn.
void GlRenderer::drawCamera(const Camera& camera, const ViewOverrides& overrides,
                            const std::function<void()>& bindTarget, glm::ivec2 targetSize,
                            bool counterClockwise) {
  const Transform& transform = camera.gameObject().transform();
  const float aspect = static_cast<float>(targetSize.x) / static_cast<float>(std::max(targetSize.y, 1));
  ViewParams view;
  view.view = overrides.view.value_or(viewMatrix(transform));
  view.projection = overrides.projection.value_or(projectionMatrix(camera, aspect));
  view.position = transform.position();
  view.clearMode = camera.clearMode;
  view.clearColor = camera.clearColor;
  view.sky = camera.clearMode == ClearMode::Sky ? skyFor(camera) : nullptr;
  view.cullingMask = camera.cullingMask;
  // The two flags act as an exclusive or: each one flips which winding counts as the front, and
  // both together cancel out.
  view.counterClockwiseFront = counterClockwise != overrides.invertCulling;
  view.pixelLightCount = pixelLightCount_;
  const QualityLevel& quality = qualityLevel(appliedQuality_);
  if (const RenderWorld* world = renderWorld(engine_)) {
    view.environment = world->environment(camera.gameObject().scene());
  }
  view.reflections = quality.reflections;
  view.probes = quality.probeReflections;

  const CameraView current{camera.handleAs<Camera>(), view.view, view.projection, view.position, aspect};
  notifyListeners(current, view.projection * view.view, view.cullingMask);
  // A listener may have taken the camera away.
  if (!current.camera) {
    return;
  }
  // Real shadows for the cameras of the frame; the views drawn on request for them (reflections)
  // go without, and the levels without a shadow map put a blob under what asks for one.
  const Sun sun = sunOf(view.environment, snapshot_);
  if (quality.shadowMapSize > 0 && nesting_ == 0 && sun.present && !camera.orthographic) {
    const GlStatus drawn =
        resources_->shadow_->draw(snapshot_, resources_->scene_->meshes(), quality.shadowMapSize,
                                  quality.softShadows, quality.shadowDistance, view.position,
                                  transform.forward(), camera.fieldOfView, aspect, sun.direction);
    // report gives true for a success, so a failed shadow map is logged and the camera is drawn
    // without shadows.
    if (failures_.report(drawn)) {
      view.shadow = resources_->shadow_.get();
    }
  }
  view.blobShadows = quality.shadowMapSize == 0 && nesting_ == 0;
  bindTarget();
  // Supplies a material for a mesh slot that lacks one: the game's choice if it offers one, else
  // the plain grey default.
  const FallbackMaterial fallback = [this](const MeshRenderer& renderer, std::size_t slot) {
    MaterialRef chosen = settings_.fallback ? settings_.fallback(renderer, slot) : nullptr;
    return chosen != nullptr ? chosen : defaultMaterial_;
  };
  failures_.report(resources_->scene_->draw(view, snapshot_, *this, fallback));
  stats_.drawCalls += resources_->scene_->lastDrawCalls();
}

// Merges the effects of all active cameras into one look, because they are applied once to the
// finished image. The strongest wins instead of adding up: grey 0.3 and 0.7 give 0.7.
ScreenLook GlRenderer::screenLook(const std::vector<Handle<Camera>>& cameras) const {
  ScreenLook look;
  for (const Handle<Camera>& handle : cameras) {
    const Camera* camera = handle.get();
    if (camera == nullptr || !camera->isActiveAndEnabled()) {
      continue;
    }
    const GameObject& object = camera->gameObject();
    if (const auto* grey = object.getComponentInChildren<GrayscaleEffect>();
        grey != nullptr && grey->enabled()) {
      look.grey = std::max(look.grey, std::clamp(grey->amount, 0.0F, 1.0F));
    }
    if (const auto* blur = object.getComponentInChildren<BlurEffect>(); blur != nullptr && blur->enabled()) {
      look.blurPixels = std::max(look.blurPixels, std::max(blur->radius, 0.0F));
    }
  }
  return look;
}

// Draws the interface straight onto the framebuffer bound now, so callers bind the final one
// first. The enlargement is passed as a scale next to the enlarged size, letting the interface
// grow with the picture. A null result means there is nothing to draw.
void GlRenderer::drawOverlay(glm::ivec2 size, int superSize) {
  if (auto* overlay = engine_.system<ScreenOverlay>()) {
    resources_->overlay_->uploadFonts(overlay->fontAtlas());
    if (const ImDrawData* data =
            overlay->buildOverlay(glm::vec2(size), static_cast<float>(superSize), *this)) {
      resources_->overlay_->draw(*data, size);
    }
  }
}

// Draws a whole frame into the given framebuffer, 0 being the window. The scene reaches it by one
// of three ways: drawn directly, resolved by a blit, or drawn through the composite pass when it
// needs stretching or an effect. The interface comes last, at full size, so render scale and blur
// do not touch it.
void GlRenderer::drawFrame(GLuint finalFramebuffer, glm::ivec2 size, int superSize) {
  const GlApi& api = resources_->api();
  stats_ = Stats{};
  stats_.items = static_cast<int>(snapshot_.items.size());
  // Copied so that the loop below does not depend on the snapshot while listeners run code of
  // their own.
  const std::vector<Handle<Camera>> cameras = snapshot_.cameras;
  const bool anyCamera = std::any_of(cameras.begin(), cameras.end(), [](const Handle<Camera>& handle) {
    const Camera* camera = handle.get();
    return camera != nullptr && camera->isActiveAndEnabled();
  });
  if (!anyCamera) {
    // An interface on its own (the menus): no scene image to make, resolve and stretch.
    api.BindFramebuffer(GL_FRAMEBUFFER, finalFramebuffer);
    api.Viewport(0, 0, size.x, size.y);
    api.Disable(GL_SCISSOR_TEST);
    api.ClearColor(0.0F, 0.0F, 0.0F, 1.0F);
    api.Clear(GL_COLOR_BUFFER_BIT);
    drawOverlay(size, superSize);
    return;
  }

  const QualityLevel& quality = qualityLevel(appliedQuality_);
  ScreenLook look = screenLook(cameras);
  look.antiAlias = quality.smoothEdges && superSize == 1;
  // The render scale shrinks the scene only: 1280x720 at 0.75 is drawn at 960x540 and stretched
  // later. Enlarged screenshots ignore the scale and go without multisampling.
  const glm::ivec2 sceneSize =
      superSize > 1 ? size
                    : glm::max(glm::ivec2(glm::round(glm::vec2(size) * quality.renderScale)), glm::ivec2(1));
  int samples = superSize > 1 ? 0 : std::min(quality.antiAliasing, resources_->maxSamples_);
  const bool targetHasDepth = finalFramebuffer == 0 ? settings_.screenHasDepth : captureFinalHasDepth_;
  // Every full-screen pass counts on a software rasteriser: a scene of the target's size without
  // multisampling is drawn straight into the target, with no image between.
  const bool direct = samples == 0 && sceneSize == size && targetHasDepth && !look.any();
  if (direct && finalFramebuffer == 0) {
    // A full-size image for the window is the size of the window itself: not kept while unused.
    sceneTarget_.release();
    resolveTarget_.release();
  }
  RenderTarget& scene = finalFramebuffer == 0 ? sceneTarget_ : captureScene_;
  // A failure here is not reported yet, because the smaller request below may still succeed. If
  // that fails as well, the frame ends without the interface.
  if (!direct && !scene.ensure(sceneSize, samples, 24)) {
    // Without multisampling before giving the frame up.
    samples = 0;
    if (!failures_.report(scene.ensure(sceneSize, 0, 24).within("the scene image"))) {
      return;
    }
  }
  const auto bindScene = [&] {
    if (direct) {
      api.BindFramebuffer(GL_FRAMEBUFFER, finalFramebuffer);
      api.Viewport(0, 0, size.x, size.y);
    } else {
      scene.bind();
    }
  };
  bindScene();
  // The first camera clears the image itself unless it keeps what is there.
  const auto first = std::find_if(cameras.begin(), cameras.end(), [](const Handle<Camera>& handle) {
    const Camera* camera = handle.get();
    return camera != nullptr && camera->isActiveAndEnabled();
  });
  // Such a camera keeps the colour already there, which for the first one would be whatever the
  // last use of the image left. The check above guarantees that an active camera is found.
  if ((*first)->clearMode == ClearMode::DepthOnly) {
    api.ClearColor(0.0F, 0.0F, 0.0F, 1.0F);
    api.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Handle<Camera>& handle : cameras) {
    // Asked again for each camera, since a listener of an earlier one may have switched it off or
    // removed it.
    if (const Camera* camera = handle.get(); camera != nullptr && camera->isActiveAndEnabled()) {
      drawCamera(*camera, {}, bindScene, sceneSize, false);
      ++stats_.cameras;
    }
  }

  // Blits are cut by the scissor rectangle too, so a leftover one would crop the picture.
  api.Disable(GL_SCISSOR_TEST);
  if (direct) {
    api.BindFramebuffer(GL_FRAMEBUFFER, finalFramebuffer);
  } else if (samples > 0 && sceneSize == size && finalFramebuffer != 0 && !look.any()) {
    // Resolved straight onto an image of the same format (a window's may differ, which a
    // multisample resolve does not allow).
    api.BindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer());
    api.BindFramebuffer(GL_DRAW_FRAMEBUFFER, finalFramebuffer);
    api.BlitFramebuffer(0, 0, sceneSize.x, sceneSize.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    // The blit left different framebuffers bound for reading and drawing; the interface needs the
    // final one.
    api.BindFramebuffer(GL_FRAMEBUFFER, finalFramebuffer);
  } else {
    GLuint image = scene.colorTexture();
    // A multisampled image cannot be sampled as an ordinary texture, so it is resolved at its own
    // size first, and the composite pass does the stretching.
    if (samples > 0 &&
        failures_.report(resolveTarget_.ensure(sceneSize, 0, 0).within("the resolved scene image"))) {
      api.BindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer());
      api.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveTarget_.framebuffer());
      api.BlitFramebuffer(0, 0, sceneSize.x, sceneSize.y, 0, 0, sceneSize.x, sceneSize.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
      image = resolveTarget_.colorTexture();
    }
    api.BindFramebuffer(GL_FRAMEBUFFER, finalFramebuffer);
    failures_.report(resources_->composite_->draw(image, sceneSize, size, look));
  }
  drawOverlay(size, superSize);
}

// Draws a camera at once, outside the frame's own order, into a flat render texture or the window
// when target is null. The guard puts the caller's framebuffer and viewport back, which matters
// when a listener calls this in the middle of another camera.
void GlRenderer::renderCamera(const Camera& camera, const ViewOverrides& overrides,
                              const RenderTextureRef& target) {
  refreshSnapshot();
  BindingGuard guard(resources_->api());
  // Marks the drawing as on request, so drawCamera leaves out real and blob shadows.
  ++nesting_;
  if (target == nullptr) {
    // Straight onto the window.
    const glm::ivec2 size = screenSize();
    const GlApi& api = resources_->api();
    const auto bindScreen = [&api, size] {
      api.BindFramebuffer(GL_FRAMEBUFFER, 0);
      api.Viewport(0, 0, size.x, size.y);
    };
    drawCamera(camera, overrides, bindScreen, size, false);
  } else if (target->shape() == TextureShape::Flat) {
    RenderTarget& rt = flatTarget(*target);
    drawCamera(
        camera, overrides, [&rt] { rt.bind(); }, rt.size(), false);
    // The smaller levels are derived from the full image, so they are refreshed after the drawing.
    rt.updateMipmaps();
  } else {
    engine_.log().warning("Render texture " + target->name() + " is a cube map: draw it with renderCubemap");
  }
  --nesting_;
}

// Draws the scene around the camera's position into the chosen faces; the camera's rotation plays
// no part. Bit n of faceMask picks face n: 5 draws faces 0 and 2 (+x and +y), 63 draws all six.
void GlRenderer::renderCubemap(const Camera& camera, const RenderTextureRef& target, int faceMask) {
  if (target == nullptr || target->shape() != TextureShape::Cube) {
    engine_.log().warning("renderCubemap needs a cube map render texture");
    return;
  }
  applyQuality();
  if (!qualityLevel(appliedQuality_).reflections) {
    return;  // nothing samples cube maps at this quality level
  }
  refreshSnapshot();
  BindingGuard guard(resources_->api());
  CubeTarget& cube = cubeTarget(*target);
  const glm::vec3 eye = camera.gameObject().transform().position();
  // The same limits as in projectionMatrix, which the override below bypasses.
  const float nearClip = std::max(camera.nearClip, 1e-4F);
  const float farClip = std::max(camera.farClip, nearClip * 1.001F);
  ++nesting_;
  for (int face = 0; face < 6; ++face) {
    if ((faceMask & (1 << face)) == 0) {
      continue;
    }
    const CubeFace& f = CubeFaces[static_cast<std::size_t>(face)];
    ViewOverrides overrides;
    overrides.view = glm::lookAt(eye, eye + f.direction, f.up);
    // Ninety degrees at a square aspect makes the six views meet exactly at the cube's edges.
    overrides.projection = glm::perspective(glm::radians(90.0F), 1.0F, nearClip, farClip);
    // The winding flag is true here because lookAt does not mirror the z axis as viewMatrix does,
    // so triangles appear wound the other way round.
    drawCamera(
        camera, overrides, [this, &cube, face] { failures_.report(cube.bindFace(face)); },
        glm::ivec2(cube.size()), true);
  }
  --nesting_;
}

// Registers the texture under its name, by which resolve finds it for materials. The caller must
// keep the returned reference, as the map does not. A second texture of the same name takes over
// the entry.
RenderTextureRef GlRenderer::createRenderTexture(std::string name, int width, int height, int depthBits,
                                                 TextureShape shape) {
  RenderTextureRef texture = makeRenderTexture(std::move(name), width, height, depthBits, shape);
  namedTextures_[texture->name()] = texture;
  return texture;
}

// Finds or makes the GPU image behind a render texture, keyed by its id. The image is held by
// pointer, so the returned reference stays valid when a nested draw adds more entries to the map.
RenderTarget& GlRenderer::flatTarget(const RenderTexture& texture) {
  auto it = flatTextures_.find(texture.id());
  if (it == flatTextures_.end()) {
    FlatTexture entry;
    if (auto found = namedTextures_.find(texture.name()); found != namedTextures_.end()) {
      entry.source = found->second;
    }
    entry.target = std::make_unique<RenderTarget>(resources_->api());
    it = flatTextures_.emplace(texture.id(), std::move(entry)).first;
  }
  RenderTarget& target = *it->second.target;
  // Asked on every use, so a change of the texture's settings is passed on. A failure is logged
  // and the target is still returned.
  if (const GlStatus made =
          target.ensure({texture.width(), texture.height()}, 0, texture.depthBits(), texture.useMipMap);
      !made) {
    failures_.report(made.within("render texture " + texture.name()));
  }
  return target;
}

// Works as flatTarget does, but only the width counts, since cube faces are square.
CubeTarget& GlRenderer::cubeTarget(const RenderTexture& texture) {
  auto it = cubeTextures_.find(texture.id());
  if (it == cubeTextures_.end()) {
    CubeTexture entry;
    if (auto found = namedTextures_.find(texture.name()); found != namedTextures_.end()) {
      entry.source = found->second;
    }
    entry.target = std::make_unique<CubeTarget>(resources_->api());
    it = cubeTextures_.emplace(texture.id(), std::move(entry)).first;
  }
  CubeTarget& target = *it->second.target;
  if (const GlStatus made = target.ensure(texture.width(), texture.depthBits()); !made) {
    failures_.report(made.within("cube map " + texture.name()));
  }
  return target;
}

// Turns a texture name from a material into an OpenGL texture. Render textures come first, then
// the world's pixel images, then files in the asset folder, so an earlier kind hides a later one
// of the same name. An empty or unknown name gives an empty result.
BoundTexture GlRenderer::resolve(const std::string& name) {
  if (name.empty()) {
    return {};
  }
  if (const auto it = namedTextures_.find(name); it != namedTextures_.end()) {
    const RenderTextureRef texture = it->second.lock();
    // The name still belongs to a render texture that is gone, so nothing is bound and no file is
    // looked up before the next purge.
    if (texture == nullptr) {
      return {};
    }
    if (texture->shape() == TextureShape::Cube) {
      return {cubeTarget(*texture).texture(), GL_TEXTURE_CUBE_MAP};
    }
    return {flatTarget(*texture).colorTexture(), GL_TEXTURE_2D};
  }
  if (const RenderWorld* world = renderWorld(engine_)) {
    if (const PixelImageRef image = world->images().find(name)) {
      return {pixelImages_.texture(image), GL_TEXTURE_2D};
    }
  }
  std::filesystem::path file = settings_.assetFolder / name;
  // A name such as "grass" is looked up as "grass.png", while "wall.jpg" stays as it is.
  if (!file.has_extension()) {
    file += ".png";
  }
  const FileTexture* texture = files_.find(file);
  return texture != nullptr ? BoundTexture{texture->texture, GL_TEXTURE_2D} : BoundTexture{};
}

// On a miss the result is null and size is left untouched.
void* GlRenderer::textureForFile(const std::filesystem::path& file, glm::ivec2* size) {
  const FileTexture* texture = files_.find(file);
  if (texture == nullptr) {
    return nullptr;
  }
  if (size != nullptr) {
    *size = texture->size;
  }
  // The pointer merely carries the texture's OpenGL number and must not be dereferenced.
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(texture->texture));  // NOLINT
}

// Draws the frame again into an offscreen image, reads it back and writes a PNG. The result is
// empty on success and otherwise the reason for the failure.
std::optional<std::string> GlRenderer::captureScreenshot(const std::filesystem::path& file, int superSize) {
  if (file.empty()) {
    return std::string("no file name for the screenshot");
  }
  applyQuality();
  refreshSnapshot();
  const GlApi& api = resources_->api();
  const glm::ivec2 screen = screenSize();
  // Lowered until both sides fit the GPU's limit: 1920x1080 at 8 with a limit of 8192 ends at 4,
  // as 5 would need 9600 pixels across. Zero and negative requests count as 1 without a warning.
  int factor = std::clamp(superSize, 1, MaxSuperSize);
  while (factor > 1 &&
         (screen.x * factor > resources_->maxSize_ || screen.y * factor > resources_->maxSize_)) {
    --factor;
  }
  if (factor != std::max(superSize, 1)) {
    engine_.log().warning("Screenshot drawn at " + std::to_string(factor) +
                          " times the screen size instead of " + std::to_string(superSize));
  }
  const glm::ivec2 size = screen * factor;
  BindingGuard guard(api);
  const GlStatus made = captureFinal_.ensure(size, 0, 24);
  // Set before drawFrame, which reads it to decide whether the scene can be drawn straight into
  // this image.
  captureFinalHasDepth_ = made.ok();
  if (!made) {
    return made.reason();
  }
  drawFrame(captureFinal_.framebuffer(), size, factor);
  // What the drawing flagged is logged and does not spoil the picture; the read itself must work.
  failures_.report(glCheck(api, "drawing the screenshot"));
  // The sides are widened before multiplying, because large pictures overflow an int: 32768 x
  // 32768 x 4 is 2 to the power 32.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
  api.BindFramebuffer(GL_READ_FRAMEBUFFER, captureFinal_.framebuffer());
  api.ReadBuffer(GL_COLOR_ATTACHMENT0);
  // Rows are packed without padding, matching the exact size of the buffer.
  api.PixelStorei(GL_PACK_ALIGNMENT, 1);
  api.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // A picture that was not drawn or read is not written as if it had been.
  if (GlStatus read = glCheck(api, "reading the screenshot"); !read) {
    return read.reason();
  }
  // The picture is opaque whatever the scene left in the alpha channel.
  for (std::size_t i = 3; i < pixels.size(); i += 4) {
    pixels[i] = 255;
  }
  if (factor > 1) {
    // An enlarged picture's images are many times the screen's: freed, not kept for the next.
    captureScene_.release();
    captureFinal_.release();
  }
  return writePng(file, size.x, size.y, pixels);
}

// Only queues the request. render takes it up after drawing its frame, and a failure then goes to
// the log, since there is no caller left to tell.
void GlRenderer::requestScreenshot(const std::filesystem::path& file, int superSize) {
  pendingShots_.push_back({file, superSize});
}

// Adds the renderer to the engine once. If one is already there it is returned, and the loader and
// settings passed in are ignored. On failure the engine is left without a renderer and the status
// says why.
GlMade<GlRenderer*> installGlRenderer(Engine& engine, ProcLoader loader, GlRendererSettings settings) {
  if (auto* existing = engine.system<GlRenderer>()) {
    return {existing, {}};
  }
  GlMade<std::unique_ptr<GlResources>> resources = GlResources::create(loader, engine.log());
  if (resources.made == nullptr) {
    return {nullptr, resources.status};
  }
  return {&engine.addSystem<GlRenderer>(engine, std::move(resources.made), std::move(settings)), {}};
}

}  // namespace rw::render::gl
