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
// A mesh variant is also made for LIT (0 or 1), TRILIGHT (ambient from sky, equator and ground rather than flat), FOG_ONLY (a
// surface wholly inside the fog: the fog's colour) and the number of directional and of point
// or spot lights (DIRECTIONAL_COUNT, LOCAL_COUNT): loops of a fixed length are unrolled, where
// a count given at draw time costs every fragment a loop. The lights in the arrays are those
// that reach the part of the mesh being drawn, and only those. Colours given in linear light,
// and whatever of a light does not change from pixel to pixel, were worked out once per draw
// rather than per fragment.
//
// A software renderer runs every branch of a fragment program for every pixel, so the light
// loop has none: beyond its range a light's falloff is 0, outside its cone the cone's factor is
// 0, and a point light's cone factor is 1. The powers (the gamma curve both ways, the
// highlights) are worked out from square roots and short series rather than pow(), which costs
// an exponential and a logarithm: within a tenth of an 8-bit step of the exact curve.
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
uniform vec4 uLocalPositionRange[LOCAL_COUNT];  // position xyz; w: 1 / range
uniform vec3 uLocalColor[LOCAL_COUNT];
// The cone's factor before smoothing is dot(to light, xyz) + w: 0 at its edge, 1 a quarter of
// the way in (in cosines); a point light's is 0 + 1.
uniform vec4 uLocalSpot[LOCAL_COUNT];
#endif

uniform vec3 uAmbient[3];    // flat: [0]; trilight: sky, equator, ground

// c^2.2, as c^2 times a cubic in c^(1/4) (within 0.05 % of it).
vec3 ToLinear(vec3 c) {
    c = max(c, vec3(0.0));
    vec3 q = sqrt(sqrt(c));
    return c * c * (((0.12437626 * q - 0.38634954) * q + 1.21362174) * q + 0.04883689);
}
// c^(1/2.2) for c in [0, 1] (the screen keeps no more), from c^(1/2) and c^(1/4).
vec3 ToScreen(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 s = sqrt(c);
    return 1.07732764 * s + 0.05299295 * sqrt(s) + c * (0.08477658 * s - 0.21424251);
}
// x^k for x in [0, 1], k > 0: the natural logarithm from its series in (1 - x) / (1 + x), the
// exponential as the 16th power of its series at a 16th of the argument.
float Highlight(float x, float k) {
    float z = (1.0 - x) / (1.0 + x);
    float z2 = z * z;
    float w = min(2.0 * k * z * (1.0 + z2 * (0.33333333 + z2 * (0.2 + z2 * 0.14285714))), 16.0) * 0.0625;
    float e = 1.0 - w * (1.0 - w * (0.5 - w * (0.16666667 - w * (0.04166667 - w * 0.00833333))));
    e *= e;
    e *= e;
    e *= e;
    return e * e;
}

void main() {
#if FOG_ONLY
    fragColor = vec4(ToScreen(uFogColorLinear), (uColor * vColor).a);
#else
    // A surface without a texture samples the white one: a variant fewer of each program
    // costs more memory than the one texel costs time.
    vec4 base = uColor * vColor * texture(uTexture, vUv);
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
        float highlight = Highlight(max(dot(n, normalize(l + v)), 0.0), uShininess);
        specular += uDirectionalColor[i] * (nl > 0.0 ? highlight * uGloss : 0.0);
    }
#endif
#if LOCAL_COUNT > 0
    for (int i = 0; i < LOCAL_COUNT; ++i) {
        vec3 toLight = uLocalPositionRange[i].xyz - vWorld;
        float dd = dot(toLight, toLight);
        float inverseDistance = inversesqrt(max(dd, 1e-8));
        vec3 l = toLight * inverseDistance;
        float x = dd * inverseDistance * uLocalPositionRange[i].w;
        float falloff = max(1.0 - x * x, 0.0);
        float t = clamp(dot(l, uLocalSpot[i].xyz) + uLocalSpot[i].w, 0.0, 1.0);
        float attenuation = falloff * falloff * (t * t * (3.0 - 2.0 * t));
        float nl = max(dot(n, l), 0.0);
        diffuse += uLocalColor[i] * (nl * attenuation);
        float highlight = Highlight(max(dot(n, normalize(l + v)), 0.0), uShininess);
        specular += uLocalColor[i] * (nl > 0.0 ? attenuation * highlight * uGloss : 0.0);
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
