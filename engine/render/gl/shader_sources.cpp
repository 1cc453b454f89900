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
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = normalize(uNormalMatrix * aNormal);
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
uniform vec3 uAmbient;
uniform vec3 uDirectionalDirection[2];
uniform vec3 uDirectionalColor[2];
uniform vec4 uPointPosition[4];
uniform vec3 uPointColor[4];
uniform vec4 uSpotDirection[4];
uniform samplerCube uCube;
uniform sampler2D uReflectionTex;
uniform float uReflectionStrength;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;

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
  vec3 color = uAmbient * base.rgb;
#if DIRECTIONAL_COUNT > 0
  for (int i = 0; i < DIRECTIONAL_COUNT; ++i) {
    color += shade(albedo, n, v, -uDirectionalDirection[i], uDirectionalColor[i], shininess, specular);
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
  float fog = 1.0 - exp(-length(uCameraPosition - vWorld) * uFogDensity);
  color = mix(color, uFogColor, clamp(fog, 0.0, 1.0));
#endif
  fragColor = vec4(color, base.a);
}
)";

const std::string_view UnlitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vReflection;
uniform vec4 uColor;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
  vec4 base = uColor;
#ifdef HAS_MAIN_TEX
  base *= texture(uMainTex, vUv);
#endif
  fragColor = base;
}
)";

const std::string_view SkyVertex = R"(#version 330 core
out vec2 vClip;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vClip = corner * 2.0 - 1.0;
  gl_Position = vec4(vClip, 1.0, 1.0);
}
)";

const std::string_view SkyFragment = R"(#version 330 core
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec4 uSkyColor;
uniform vec4 uGroundColor;
uniform float uRotation;
uniform vec3 uSunDirection;
uniform sampler2D uPanorama;
uniform int uHasPanorama;
out vec4 fragColor;
const float PI = 3.14159265;
void main() {
  vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  float angle = radians(uRotation);
  vec3 turned = vec3(cos(angle) * dir.x - sin(angle) * dir.z, dir.y, sin(angle) * dir.x + cos(angle) * dir.z);
  vec3 color;
  if (uHasPanorama != 0) {
    vec2 uv = vec2(atan(turned.x, turned.z) / (2.0 * PI) + 0.5, asin(clamp(turned.y, -1.0, 1.0)) / PI + 0.5);
    color = texture(uPanorama, uv).rgb * uSkyColor.rgb;
  } else {
    float up = turned.y;
    vec3 horizon = mix(uSkyColor.rgb, vec3(1.0), 0.55);
    color = up >= 0.0 ? mix(horizon, uSkyColor.rgb, pow(up, 0.5)) : mix(horizon, uGroundColor.rgb, min(-up * 6.0, 1.0));
    // Soft cloud bands that turn with the sky.
    float bands = sin(atan(turned.x, turned.z) * 7.0) * sin(up * 23.0);
    color = mix(color, vec3(1.0), smoothstep(0.55, 1.0, bands) * smoothstep(0.02, 0.25, up) * 0.35);
    float sun = max(dot(dir, -uSunDirection), 0.0);
    color += vec3(1.0, 0.9, 0.7) * (pow(sun, 600.0) * 2.0 + pow(sun, 12.0) * 0.15);
  }
  fragColor = vec4(color, 1.0);
}
)";

const std::string_view CompositeVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const std::string_view CompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uScene, vUv).rgb, 1.0);
}
)";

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
