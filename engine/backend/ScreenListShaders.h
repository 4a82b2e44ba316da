#pragma once
// GLSL 3.30 sources of the screen list's program: textured, coloured triangles in pixels, with
// the batch's effect (see ScreenDrawList.h) applied per pixel: greyscale, then the shine band.
namespace engine::ScreenListShaders {

inline constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform float uGreyscale;
uniform vec4 uShineColor;  // rgb, strength in a; 0 draws no band
uniform vec3 uShineBand;   // unit normal in xy, offset of the middle line in z (pixels)
uniform float uShineHalfWidth;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(grey), uGreyscale);
    if (uShineColor.a > 0.0) {
        float d = abs(dot(gl_FragCoord.xy, uShineBand.xy) - uShineBand.z);
        c.rgb += uShineColor.rgb * uShineColor.a * (1.0 - smoothstep(0.0, uShineHalfWidth, d));
    }
    fragColor = vec4(min(c.rgb, vec3(1.0)), c.a);
}
)";

// The same for a batch without an effect, which is nearly every one: a software renderer runs
// the effect's arithmetic for every pixel whether it shows or not.
inline constexpr const char* kPlainFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    fragColor = vec4(min(c.rgb, vec3(1.0)), c.a);
}
)";

}  // namespace engine::ScreenListShaders
