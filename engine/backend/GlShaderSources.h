#pragma once
// GLSL 3.30 sources of the forward renderer's programs. Colours arrive as sRGB; lit shading
// works in linear light and converts back, so lights add up the way light does.
namespace engine::GlShaderSources {

// What every mesh and sprite fragment program starts with, after the version and the defines
// of its variant (FOG_MODE: 0 none, 1 linear, 2 exponential, 3 exponential squared): the fog
// (uFogColor is black for additive sprites: fog hides them rather than tinting them).
inline constexpr const char* kVersion = "#version 330 core\n";
inline constexpr const char* kFragmentHeader = R"(
uniform vec3 uFogParams;  // start, end, density
uniform vec3 uFogColor;
float FogAmount(float d) {
#if FOG_MODE == 1
    float span = uFogParams.y - uFogParams.x;
    return span <= 0.0 ? step(uFogParams.y, d) : clamp((d - uFogParams.x) / span, 0.0, 1.0);
#elif FOG_MODE == 2
    return 1.0 - exp(-uFogParams.z * d);
#elif FOG_MODE == 3
    float k = uFogParams.z * d;
    return 1.0 - exp(-k * k);
#else
    return 0.0;
#endif
}
)";

// Meshes: lit, unlit, transparent and emissive surfaces, with ambient, lights and fog.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    vDistance = length(view.xyz);
    gl_Position = uProjection * view;
}
)";

// Fragment sources below follow kVersion, the variant's defines and kFragmentHeader.
// A mesh variant is also made for LIT (0 or 1), TEXTURED (0: the white texture, nothing to
// sample), TRILIGHT (ambient from sky, equator and ground rather than flat), FOG_ONLY (a
// surface wholly inside the fog: the fog's colour) and the number of directional and of point
// or spot lights (DIRECTIONAL_COUNT, LOCAL_COUNT): loops of a fixed length are unrolled, where
// a count given at draw time costs every fragment a loop. The lights in the arrays are those
// that reach the mesh being drawn, and only those. Colours given in linear light were converted
// once per draw rather than per fragment.
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
out vec4 fragColor;

uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmissionLinear;
uniform float uGloss;
uniform float uShininess;
uniform vec3 uEye;
uniform vec3 uFogColorLinear;

#if LIT && DIRECTIONAL_COUNT > 0
uniform vec3 uDirectionalDirection[DIRECTIONAL_COUNT];
uniform vec3 uDirectionalColor[DIRECTIONAL_COUNT];
#endif
#if LIT && LOCAL_COUNT > 0
uniform vec4 uLocalPositionRange[LOCAL_COUNT];
uniform vec3 uLocalColor[LOCAL_COUNT];
uniform vec4 uLocalSpot[LOCAL_COUNT];
#endif  // direction xyz; w: cosine of the cone's half angle, or -2 for a point light

uniform vec3 uAmbient[3];    // flat: [0]; trilight: sky, equator, ground

vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 ToScreen(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }

void main() {
#if TEXTURED
    vec4 base = uColor * vColor * texture(uTexture, vUv);
#else
    vec4 base = uColor * vColor;
#endif
#if FOG_ONLY
    fragColor = vec4(ToScreen(uFogColorLinear), base.a);
#else
    vec3 albedo = ToLinear(base.rgb);
    vec3 color = albedo;
#if LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uEye - vWorld);
#if TRILIGHT
    vec3 ambient = n.y >= 0.0 ? mix(uAmbient[1], uAmbient[0], n.y) : mix(uAmbient[1], uAmbient[2], -n.y);
#else
    vec3 ambient = uAmbient[0];
#endif
    vec3 diffuse = ambient;
    vec3 specular = vec3(0.0);
#if DIRECTIONAL_COUNT > 0
    for (int i = 0; i < DIRECTIONAL_COUNT; ++i) {
        vec3 l = -uDirectionalDirection[i];
        float nl = max(dot(n, l), 0.0);
        diffuse += uDirectionalColor[i] * nl;
        if (nl > 0.0) specular += uDirectionalColor[i] * pow(max(dot(n, normalize(l + v)), 0.0), uShininess) * uGloss;
    }
#endif
#if LOCAL_COUNT > 0
    for (int i = 0; i < LOCAL_COUNT; ++i) {
        vec3 toLight = uLocalPositionRange[i].xyz - vWorld;
        float d = length(toLight);
        float x = d / max(uLocalPositionRange[i].w, 1e-4);
        if (x >= 1.0) continue;
        vec3 l = toLight / max(d, 1e-4);
        float falloff = 1.0 - x * x;
        float attenuation = falloff * falloff;
        if (uLocalSpot[i].w > -1.5) {
            float cosOuter = uLocalSpot[i].w;
            float cosInner = mix(cosOuter, 1.0, 0.25);
            attenuation *= smoothstep(cosOuter, cosInner, dot(-l, uLocalSpot[i].xyz));
        }
        float nl = max(dot(n, l), 0.0);
        diffuse += uLocalColor[i] * nl * attenuation;
        if (nl > 0.0)
            specular += uLocalColor[i] * attenuation * pow(max(dot(n, normalize(l + v)), 0.0), uShininess) * uGloss;
    }
#endif
    color = albedo * diffuse + specular;
#endif
    color += uEmissionLinear;
#if FOG_MODE != 0
    color = mix(color, uFogColorLinear, FogAmount(vDistance));
#endif
    fragColor = vec4(ToScreen(color), base.a);
#endif
}
)";

// The sky: a gradient from the bottom through the horizon to the top, at the far plane (drawn
// after the opaque meshes, it shades only what they left uncovered), meeting the fog at the
// horizon.
inline constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform float uFogBlend;  // 0 without fog
uniform vec3 uFogColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    float y = dir.y;
    vec3 c = y >= 0.0 ? mix(uHorizon, uTop, pow(y, 0.45)) : mix(uHorizon, uBottom, pow(-y, 0.35));
    float haze = uFogBlend * (1.0 - smoothstep(0.0, 0.28, abs(y)));
    fragColor = vec4(mix(c, uFogColor, haze), 1.0);
}
)";

// Textured, coloured triangles: the UI and flares (screen space) and world sprites and labels.
inline constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vUv = aUv;
    vColor = aColor;
    vDistance = length(aPosition - uEye);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vDistance;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
#if FOG_MODE != 0
    c.rgb = mix(c.rgb, uFogColor, FogAmount(vDistance));
#endif
    fragColor = c;
}
)";

}  // namespace engine::GlShaderSources
