/*
 * Holds the GLSL text of the renderer's programs: lit and unlit surfaces, sky, full-screen copy
 * and effects, depth only, blob shadows and overlay. Texts that begin with a #version line are
 * complete; the surface stages and PostFragment have none and need a preamble in front that
 * supplies it along with their variant defines. Stages are joined by the names and types of their
 * in and out variables, so a change to one has to be made in its partner as well. Uniforms are
 * found by name too, and ShaderProgram::uniform answers -1 for an unknown one, so a name changed
 * only here makes its setting silently do nothing.
 */
#include "engine/render/gl/shader_sources.hpp"

namespace rw::render::gl::shaders {

// The surface programs are built in variants: the preamble defines which inputs a material
// brings (HAS_MAIN_TEX, HAS_CUBE, HAS_REFLECTION, HAS_FOG) and how many lights shine
// (DIRECTIONAL_COUNT, POINT_COUNT), so that no pixel pays for what its surface does not use.
const std::string_view SurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uMainST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vReflection;
#ifdef HAS_SHADOW
uniform mat4 uWorldToShadow;
uniform float uShadowTexel;
out vec3 vShadow;
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(uNormalMatrix * aNormal);
#ifdef HAS_SHADOW
  // The sun's view is orthographic, so its coordinates vary linearly over a triangle: worked out
  // here once a corner instead of once a pixel. The point is pushed out along the normal by about
  // a texel, so that a lit surface never shadows itself.
  vShadow = (uWorldToShadow * vec4(world.xyz + vNormal * (uShadowTexel * 1.5), 1.0)).xyz;
#endif
  vUv = aUv * uMainST.xy + uMainST.zw;
  gl_Position = uViewProjection * world;
#ifdef HAS_REFLECTION
  // A planar reflection is drawn for the camera that is drawing now, just before it draws (the
  // surface's "_ProjMatrix" maps the surface onto it the same way), so the image lines up with
  // the screen: every surface that shares the material looks it up where it lies on screen, not
  // only the one that drew it (a road of many pieces).
  vReflection = vec4((gl_Position.xy + gl_Position.ww) * 0.5, 0.0, gl_Position.w);
#else
  vReflection = vec4(0.0);
#endif
}
)";

// The arrays hold 2 directional and 4 point lights, so the two counts must not exceed that.
// Falloff is squared: halfway through a light's range it is 0.5 * 0.5 = 0.25. A spot direction's w
// is the cosine of the half cone, and anything at or below -1.5, which no cosine reaches, marks a
// plain point light; at 0.866 the edge softens between 0.866 and 0.893. Reflections come before
// fog, so distance hazes them too, while emission is added last and shines through. With linear
// fog from 20 to 120, uFog.y is 0.01 and a point 70 away is half fogged.
const std::string_view LitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vReflection;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform float uGloss;
uniform float uMetallic;
uniform vec3 uCameraPosition;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uEmission;
uniform vec3 uDirectionalDirection[2];
uniform vec3 uDirectionalColor[2];
uniform vec4 uPointPosition[4];
uniform vec3 uPointColor[4];
uniform vec4 uSpotDirection[4];
uniform samplerCube uCube;
uniform sampler2D uReflectionTex;
uniform float uReflectionStrength;
uniform vec3 uFogColor;
// Linear fog from x with 1 / (end - start) in y; z > 0: exponential fog of that density instead.
uniform vec3 uFog;
#ifdef HAS_SHADOW
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
// The camera's position and the distance real shadows reach.
uniform vec4 uShadowFade;
#endif
out vec4 fragColor;

#ifdef HAS_SHADOW
// 1 where the sun reaches, 0 in full shadow.
float sunVisibility() {
  vec3 p = vShadow;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) {
    return 1.0;
  }
  // One comparison lookup: soft (2x2) where the map filters linearly, hard where it does not.
  float lit = texture(uShadowMap, p);
  float fade = smoothstep(0.8, 1.0, length(vWorld - uShadowFade.xyz) / uShadowFade.w);
  return mix(lit, 1.0, fade);
}
#endif

vec3 shade(vec3 albedo, vec3 n, vec3 v, vec3 l, vec3 radiance, float shininess, float specular) {
  float diffuse = max(dot(n, l), 0.0);
  vec3 h = normalize(l + v);
  float highlight = pow(max(dot(n, h), 0.0), shininess) * specular * step(0.0001, diffuse);
  return radiance * (albedo * diffuse + vec3(highlight));
}

void main() {
  vec4 base = uColor;
#ifdef HAS_MAIN_TEX
  base *= texture(uMainTex, vUv);
#endif
  vec3 n = normalize(vNormal);
  n = gl_FrontFacing ? n : -n;
  vec3 v = normalize(uCameraPosition - vWorld);
  float gloss = clamp(uGloss, 0.0, 1.0);
  float shininess = mix(6.0, 160.0, gloss);
  float specular = mix(0.04, 0.9, gloss);
  vec3 albedo = base.rgb * (1.0 - 0.6 * uMetallic);
  // Sky light from above, bounced ground light from below.
  vec3 color = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) * base.rgb;
#if DIRECTIONAL_COUNT > 0
  for (int i = 0; i < DIRECTIONAL_COUNT; ++i) {
    vec3 radiance = uDirectionalColor[i];
#ifdef HAS_SHADOW
    // The first directional light is the sun, the one the shadow map is drawn for.
    if (i == 0) {
      radiance *= sunVisibility();
    }
#endif
    color += shade(albedo, n, v, -uDirectionalDirection[i], radiance, shininess, specular);
  }
#endif
#if POINT_COUNT > 0
  for (int i = 0; i < POINT_COUNT; ++i) {
    vec3 toLight = uPointPosition[i].xyz - vWorld;
    float distance = length(toLight);
    vec3 l = toLight / max(distance, 1e-4);
    float falloff = clamp(1.0 - distance / uPointPosition[i].w, 0.0, 1.0);
    falloff *= falloff;
    if (uSpotDirection[i].w > -1.5) {
      float cone = dot(-l, uSpotDirection[i].xyz);
      falloff *= smoothstep(uSpotDirection[i].w, mix(uSpotDirection[i].w, 1.0, 0.2), cone);
    }
    color += shade(albedo, n, v, l, uPointColor[i] * falloff, shininess, specular);
  }
#endif
#ifdef HAS_CUBE
  vec3 r = reflect(-v, n);
  float fresnel = mix(0.15, 1.0, pow(1.0 - max(dot(n, v), 0.0), 4.0));
  color = mix(color, texture(uCube, r).rgb * mix(vec3(1.0), base.rgb, uMetallic), gloss * fresnel * 0.8);
#endif
#ifdef HAS_REFLECTION
  if (vReflection.w > 0.0) {
    vec2 uv = vReflection.xy / vReflection.w;
    color = mix(color, texture(uReflectionTex, uv).rgb, clamp(uReflectionStrength, 0.0, 1.0));
  }
#endif
#ifdef HAS_FOG
  float distance = length(uCameraPosition - vWorld);
  float fog = uFog.z > 0.0 ? 1.0 - exp(-distance * uFog.z) : (distance - uFog.x) * uFog.y;
  color = mix(color, uFogColor, clamp(fog, 0.0, 1.0));
#endif
  fragColor = vec4(color + uEmission, base.a);
}
)";

const std::string_view UnlitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vReflection;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
  vec4 base = uColor;
#ifdef HAS_MAIN_TEX
  base *= texture(uMainTex, vUv);
#endif
  fragColor = vec4(base.rgb + uEmission, base.a);
}
)";

// Needs no vertex buffer: vertices 0, 1 and 2 become the clip corners (-1, -1), (3, -1) and (-1,
// 3), one triangle that covers the whole screen without a diagonal seam. Depth lands on the far
// plane, so a strict less-than test against a buffer cleared to 1 would reject the sky.
const std::string_view SkyVertex = R"(#version 330 core
out vec2 vClip;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vClip = corner * 2.0 - 1.0;
  gl_Position = vec4(vClip, 1.0, 1.0);
}
)";

// The view ray runs from the unprojected near point to the far one, so it follows any camera. A
// panorama takes precedence over the environment's sky, and the plain two-colour sky is left for
// when neither is set. Rotation turns the picture and clouds but not the sun, which is compared
// with the unturned ray. Along +z the panorama is read at u = 0.5, along +x at 0.75. Haze is half
// fog at a height of 0.05, midway between -0.02 and 0.12. With a cloud amount of 0.4, cover starts
// at density 0.6 and is full at 0.88.
const std::string_view SkyFragment = R"(#version 330 core
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec4 uSkyColor;
uniform vec4 uGroundColor;
uniform float uRotation;
uniform vec3 uSunDirection;
uniform sampler2D uPanorama;
uniform int uHasPanorama;
// A scene's own sky (the environment): the zenith and horizon colours, the fog colour the ground fades into, the
// share of cloud and the sun's colour.
uniform int uHasEnvironment;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uFogColor;
uniform float uCloudAmount;
uniform vec3 uSunColor;
uniform sampler2D uClouds;
// Brightness of a scene's own sky (the sky material's exposure).
uniform float uExposure;
// An outdoor scene's own sky (an environment with fog): a sky picture is hazed into the fog at the
// horizon and the sun is drawn on it.
uniform int uHaze;
out vec4 fragColor;
const float PI = 3.14159265;
void main() {
  vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float angle = radians(uRotation);
  vec3 turned = vec3(cos(angle) * dir.x - sin(angle) * dir.z, dir.y, sin(angle) * dir.x + cos(angle) * dir.z);
  vec3 color;
  float sun = max(dot(dir, -uSunDirection), 0.0);
  if (uHasPanorama != 0) {
    vec2 uv = vec2(atan(turned.x, turned.z) / (2.0 * PI) + 0.5, asin(clamp(turned.y, -1.0, 1.0)) / PI + 0.5);
    // The picture is magnified at any field of view worth having: its top level, read without
    // derivatives, which would pick a blurred level along the seam where the longitude wraps.
    color = textureLod(uPanorama, uv, 0.0).rgb * uSkyColor.rgb;
    if (uHaze != 0) {
      color = mix(color, uFogColor, 1.0 - smoothstep(-0.02, 0.12, turned.y));
      color += uSunColor * (pow(sun, 900.0) * 3.0 + pow(sun, 14.0) * 0.18) * (1.0 - 0.6 * uCloudAmount);
    }
  } else if (uHasEnvironment != 0) {
    float up = turned.y;
    color = mix(uHorizon, uZenith, pow(clamp(up, 0.0, 1.0), 0.55));
    // Clouds on a flat layer overhead, thinning toward the horizon where they crowd together.
    if (up > 0.01 && uCloudAmount > 0.0) {
      vec2 layer = turned.xz / (up + 0.08) * 0.18;
      float density = texture(uClouds, layer).r * 0.65 + texture(uClouds, layer * 2.7 + 0.37).r * 0.35;
      float cover = smoothstep(1.0 - uCloudAmount, 1.0 - uCloudAmount + 0.28, density);
      float lit = 0.82 + 0.18 * pow(sun, 4.0);
      vec3 cloud = mix(vec3(0.78, 0.8, 0.84), vec3(1.0), lit) * mix(vec3(1.0), uHorizon, 0.2);
      color = mix(color, cloud, cover * smoothstep(0.01, 0.18, up) * 0.92);
    }
    // Haze near the horizon and below it the colour distant ground takes in the fog.
    color = mix(color, uFogColor, 1.0 - smoothstep(-0.02, 0.12, up));
    color += uSunColor * (pow(sun, 900.0) * 3.0 + pow(sun, 14.0) * 0.18) * (1.0 - 0.6 * uCloudAmount);
  } else {
    float up = turned.y;
    vec3 horizon = mix(uSkyColor.rgb, vec3(1.0), 0.55);
    color = up >= 0.0 ? mix(horizon, uSkyColor.rgb, pow(up, 0.5)) : mix(horizon, uGroundColor.rgb, min(-up * 6.0, 1.0));
    // Soft cloud bands that turn with the sky.
    float bands = sin(atan(turned.x, turned.z) * 7.0) * sin(up * 23.0);
    color = mix(color, vec3(1.0), smoothstep(0.55, 1.0, bands) * smoothstep(0.02, 0.25, up) * 0.35);
    color += vec3(1.0, 0.9, 0.7) * (pow(sun, 600.0) * 2.0 + pow(sun, 12.0) * 0.15);
  }
  fragColor = vec4(color * uExposure, 1.0);
}
)";

// The same three-vertex triangle as in SkyVertex, drawn without a buffer. Texture coordinates run
// from 0 to 2 across it, and the part inside the screen is exactly 0 to 1, so the scene texture
// fills the target once. PostFragment takes the same vUv.
const std::string_view CompositeVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is forced to 1, so whatever alpha the surfaces left in the scene texture does not reach
// the target.
const std::string_view CompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uScene, vUv).rgb, 1.0);
}
)";

// An edge counts when its contrast reaches an eighth of the brightest sample, or 0.0312 in dark
// areas: at 0.8 the threshold is 0.1. The blend runs along the edge: black left and white right
// give dir (0, -2), scaled by 16 and clamped to (0, -8), so the outer lookups lie 4 pixels up and
// down. The floor of 1/128 keeps that scale finite on black. The wider average b is dropped for a
// when its brightness leaves the local range, a sign that it crossed another edge. Blur averages
// the centre and 12 taps, hence 13; only uBlurStep.x switches it on.
const std::string_view PostFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
// Blur radius as a step in texture coordinates (0: none) and the share of grey.
uniform vec2 uBlurStep;
uniform float uGrey;
// One pixel in texture coordinates when edges are smoothed (0: not).
uniform vec2 uAntiAliasPixel;
out vec4 fragColor;
const vec3 Luma = vec3(0.299, 0.587, 0.114);
const vec2 Taps[12] = vec2[](vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457),
                             vec2(-0.203, 0.621), vec2(0.962, -0.195), vec2(0.473, -0.480),
                             vec2(0.519, 0.767), vec2(0.185, -0.893), vec2(0.507, 0.064),
                             vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));

// Fast approximate anti-aliasing: where the brightness steps, blend along the edge's direction.
// Flat areas (most of the picture) leave after five lookups.
vec3 smoothEdges(vec2 uv, vec2 px) {
  vec3 m = texture(uScene, uv).rgb;
  float lNW = dot(texture(uScene, uv + vec2(-1.0, -1.0) * px).rgb, Luma);
  float lNE = dot(texture(uScene, uv + vec2(1.0, -1.0) * px).rgb, Luma);
  float lSW = dot(texture(uScene, uv + vec2(-1.0, 1.0) * px).rgb, Luma);
  float lSE = dot(texture(uScene, uv + vec2(1.0, 1.0) * px).rgb, Luma);
  float lM = dot(m, Luma);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.0312, lMax * 0.125)) {
    return m;
  }
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * px;
  vec3 a = 0.5 * (texture(uScene, uv + dir * (1.0 / 3.0 - 0.5)).rgb + texture(uScene, uv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uScene, uv - dir * 0.5).rgb + texture(uScene, uv + dir * 0.5).rgb);
  float lB = dot(b, Luma);
  return (lB < lMin || lB > lMax) ? a : b;
}

// Built in two variants: SMOOTH_EDGES alone (every frame at the highest level), and the screen
// effects (blur and grey, now and then), since the rasteriser runs both sides of a branch.
void main() {
#ifdef SMOOTH_EDGES
  fragColor = vec4(smoothEdges(vUv, uAntiAliasPixel), 1.0);
#else
  vec3 color = texture(uScene, vUv).rgb;
  if (uBlurStep.x > 0.0) {
    for (int i = 0; i < 12; ++i) {
      color += texture(uScene, vUv + Taps[i] * uBlurStep).rgb;
    }
    color /= 13.0;
  }
  float luminance = dot(color, Luma);
  fragColor = vec4(mix(color, vec3(luminance), clamp(uGrey, 0.0, 1.0)), 1.0);
#endif
}
)";

// Reads nothing but the position at location 0, the same slot SurfaceVertex uses, so one mesh
// layout can serve both. The position is written as it is: the push along the normal against
// self-shadowing belongs to the lookup in SurfaceVertex, not here.
const std::string_view DepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() {
  gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Empty on purpose, since the rasteriser writes depth by itself. With no output declared, a colour
// buffer would receive undefined values, so colour writes have to be off or no colour attached.
const std::string_view DepthFragment = R"(#version 330 core
void main() {}
)";

const std::string_view BlobFragment = R"(#version 330 core
in vec2 vUv;
uniform float uDarkness;
out vec4 fragColor;
void main() {
  float r = length(vUv * 2.0 - 1.0);
  float shade = uDarkness * (1.0 - smoothstep(0.25, 1.0, r));
  // Multiplied onto what is there: 1 leaves it, 0 is black.
  fragColor = vec4(vec3(1.0 - shade), 1.0);
}
)";

// Locations 1 and 2 carry texture coordinates and colour here, not the normal and coordinates of
// SurfaceVertex, so overlay vertices need an attribute setup of their own. Positions are flat at z
// = 0, in whatever units uProjection maps to the screen.
const std::string_view OverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Vertex colour and texture are multiplied in all four channels, so a shape without a picture
// still needs a texture bound, and a white opaque one leaves its colour unchanged. Colour is not
// multiplied by alpha here, which the blend mode has to match.
const std::string_view OverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace rw::render::gl::shaders
