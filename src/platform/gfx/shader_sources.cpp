/*
 * Assembles the GLSL text of the device's programs; the functions only join strings, and nothing
 * here calls OpenGL. The fixed-function pair is a version header, a uniform block shared by both
 * stages, helper functions and a main. The effect pair puts the effect's own text between device
 * declarations and a device main that calls it, while the text and present shaders are complete
 * constants. Both vertex paths use the same clip-space conversion and both fragment paths the same
 * alpha test, so the two kinds of draw agree on pixels, depth and rejection. The pieces are joined
 * in declare-before-use order, with #version first.
 */
#include "platform/gfx/shader_sources.h"

namespace quob::gfx {

namespace {

// Direct3D compares the 8-bit alpha of a pixel with the reference (D3DCMPFUNC numbers).
const char* const kAlphaTest = R"(
bool AlphaPasses(float alpha, int func, int ref) {
  float a = floor(clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
  float r = float(ref);
  if (func == 1) return false;
  if (func == 2) return a < r;
  if (func == 3) return a == r;
  if (func == 4) return a <= r;
  if (func == 5) return a > r;
  if (func == 6) return a != r;
  if (func == 7) return a >= r;
  return true;
}
)";

// The framebuffer holds the rows top first, as Direct3D's back buffer does, so y is mirrored;
// Direct3D's pixel centres lie on whole coordinates, OpenGL's half a pixel further on (the
// offset is half a pixel of the viewport); Direct3D's depth runs 0..w, OpenGL's -w..w.
const char* const kClipSpaceConversion = R"(
void FromDirect3DClipSpace(vec2 pixelOffset) {
  gl_Position.y = -gl_Position.y;
  gl_Position.xy += pixelOffset * gl_Position.w;
  gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;
}
)";

// Flat shading keeps the colours of a triangle's first vertex (see glProvokingVertex).
std::string Header(bool flat) {
  // SHADING becomes the interpolation qualifier of the two colour varyings. GLSL 3.30 wants it
  // equal on both sides, so the vertex and fragment sources of one program must be made with the
  // same flag.
  return std::string("#version 330 core\n#define SHADING ") + (flat ? "flat" : "smooth") + "\n";
}

// Under std140 every member here fills whole 16-byte units, so there is no padding: 192 bytes of
// matrices, 128 of vectors, 48 of switches, 8 * 96 of lights and 3 * 64 of stages make 1328. The
// buffer's contents must follow this order and size exactly, and a change here reaches both
// stages.
const char* const kFixedFunctionBlock = R"(
struct LightBlock {
  vec4 diffuse;
  vec4 specular;
  vec4 ambient;
  vec4 position;   // camera space; w: 1 point, 3 directional
  vec4 direction;  // camera space, unit length, towards the light
  vec4 params;     // range, attenuation 0, 1, 2
};
struct StageBlock {
  ivec4 ops;   // colour op, colour arg 1, colour arg 2, alpha op
  ivec4 args;  // alpha arg 1, alpha arg 2, coordinate set, coordinate generation
  vec4 bump;   // bump matrix 00, 01, 10, 11
  ivec4 texture;  // x: a texture is bound
};
layout(std140, row_major) uniform FixedFunction {
  mat4 WorldView;
  mat4 Projection;
  mat4 NormalMatrix;
  vec4 MaterialDiffuse;
  vec4 MaterialAmbient;
  vec4 MaterialSpecular;
  vec4 MaterialEmissive;
  vec4 GlobalAmbient;
  vec4 FogColor;
  vec4 Params;       // fog start, fog end, specular power
  vec4 PixelOffset;  // clip-space shift per unit of w
  ivec4 Switches;    // lighting, specular enable, normalize normals
  ivec4 Sources;     // diffuse source, specular source, vertex has colour, vertex has normal
  ivec4 Tests;       // alpha function, alpha reference, fog on, light count
  LightBlock Lights[8];
  StageBlock Stages[3];
};
)";

}  // namespace

// Vectors stand on the left of the matrices, Direct3D's row-vector order. A vertex without a
// normal gets N = 0, so no light passes the NdotL test and only emissive and ambient light remain;
// the same flag, Sources.w, also gates TexCoord. A point light beyond its range is skipped whole,
// its ambient part included. With params (10, 1, 0.5, 0) and distance 2 the attenuation is 1 / (1
// + 0.5 * 2) = 0.5. Without lighting the specular colour stays 0, so adding it later changes
// nothing.
std::string FixedFunctionVertexSource(bool flat) {
  // The zero-length checks keep normalize and the divisions from producing NaN. For a surface
  // facing the eye, I = (0, 0, 1) and n = (0, 0, -1) give R = (0, 0, -1), m = 4 and the sphere
  // coordinate (0.5, 0.5). Fog from 10 to 20 at depth 15 gives vFog = 0.5.
  return Header(flat) + kFixedFunctionBlock + kClipSpaceConversion + R"(
layout(location = 0) in vec3 Position;
layout(location = 1) in vec3 Normal;
layout(location = 2) in vec4 Diffuse;
layout(location = 3) in vec2 TexCoord;

SHADING out vec4 vDiffuse;
SHADING out vec4 vSpecular;
out vec2 vTex0;
out vec2 vTex1;
out vec2 vTex2;
out float vFog;

// The coordinates of stage s: set 0 as given (other sets do not exist), or generated.
vec2 StageCoord(int s, vec2 reflection, vec2 sphere) {
  int mode = Stages[s].args.w;
  if (mode == 3) return reflection;
  if (mode == 4) return sphere;
  return Stages[s].args.z == 0 && Sources.w != 0 ? TexCoord : vec2(0.0);
}

void main() {
  vec4 viewPos = vec4(Position, 1.0) * WorldView;
  gl_Position = viewPos * Projection;
  FromDirect3DClipSpace(PixelOffset.xy);

  vec3 P = viewPos.xyz;
  vec3 N = Sources.w != 0 ? (vec4(Normal, 0.0) * NormalMatrix).xyz : vec3(0.0);
  if (Switches.z != 0 && dot(N, N) > 0.0) N = normalize(N);

  vec4 vertexColor = Sources.z != 0 ? Diffuse : vec4(1.0);
  vec4 diffuse;
  vec4 specular = vec4(0.0);
  if (Switches.x != 0) {
    vec4 Cd = Sources.x == 1 && Sources.z != 0 ? Diffuse : MaterialDiffuse;
    vec4 Cs = Sources.y == 1 && Sources.z != 0 ? Diffuse : MaterialSpecular;
    vec3 V = dot(P, P) > 0.0 ? -normalize(P) : vec3(0.0, 0.0, -1.0);
    vec3 ambientSum = vec3(0.0);
    vec3 diffuseSum = vec3(0.0);
    vec3 specularSum = vec3(0.0);
    for (int i = 0; i < Tests.w; ++i) {
      vec3 L;
      float atten = 1.0;
      if (Lights[i].position.w == 1.0) {
        vec3 toLight = Lights[i].position.xyz - P;
        float d = length(toLight);
        if (d > Lights[i].params.x) continue;
        L = d > 0.0 ? toLight / d : vec3(0.0);
        vec4 p = Lights[i].params;
        atten = 1.0 / (p.y + p.z * d + p.w * d * d);
      } else {
        L = Lights[i].direction.xyz;
      }
      ambientSum += atten * Lights[i].ambient.rgb;
      float NdotL = dot(N, L);
      if (NdotL > 0.0) {
        diffuseSum += atten * NdotL * Lights[i].diffuse.rgb;
        vec3 H = L + V;
        float NdotH = dot(H, H) > 0.0 ? max(dot(N, normalize(H)), 0.0) : 0.0;
        float power = Params.z;
        float term = power > 0.0 ? pow(NdotH, power) : 1.0;
        specularSum += atten * term * Lights[i].specular.rgb;
      }
    }
    diffuse.rgb = MaterialEmissive.rgb + MaterialAmbient.rgb * (GlobalAmbient.rgb + ambientSum) +
                  Cd.rgb * diffuseSum;
    diffuse.a = Cd.a;
    specular.rgb = Cs.rgb * specularSum;
  } else {
    diffuse = vertexColor;
  }
  diffuse = clamp(diffuse, 0.0, 1.0);
  specular = clamp(specular, 0.0, 1.0);
  vDiffuse = diffuse;
  vSpecular = specular;

  // Direct3D's camera space looks along +z; the reflection is that of the ray from the eye. In
  // the sphere map the direction straight back at the viewer lands in the centre.
  vec3 I = dot(P, P) > 0.0 ? normalize(P) : vec3(0.0, 0.0, 1.0);
  vec3 n = dot(N, N) > 0.0 ? normalize(N) : vec3(0.0);
  vec3 R = I - 2.0 * dot(n, I) * n;
  float m = 2.0 * sqrt(R.x * R.x + R.y * R.y + (R.z - 1.0) * (R.z - 1.0));
  vec2 sphere = m > 0.0 ? vec2(R.x / m + 0.5, 0.5 - R.y / m) : vec2(0.5);
  vTex0 = StageCoord(0, R.xy, sphere);
  vTex1 = StageCoord(1, R.xy, sphere);
  vTex2 = StageCoord(2, R.xy, sphere);

  // Linear vertex fog on the camera-space depth: 1 up to the start, 0 from the end on.
  float start = Params.x;
  float end = Params.y;
  if (end != start) {
    vFog = clamp((end - P.z) / (end - start), 0.0, 1.0);
  } else {
    vFog = P.z < end ? 1.0 : 0.0;
  }
}
)";
}

// Each stage reads the result of the one before through current, which starts as the diffuse
// colour; a disabled stage leaves it as it is and ends the cascade. An unbound texture counts as
// white, so multiplying by it changes nothing. Op 22 passes the colour on and only shifts the next
// stage's lookup: bump (0.1, 0, 0, 0.1) with red 0.5 and green 1 shifts it by (0.05, 0.1).
std::string FixedFunctionFragmentSource(bool flat) {
  // Specular is added before fog, so highlights fade with distance too. Both touch only rgb, which
  // leaves the alpha test the cascade's own alpha: 0.5 becomes floor(127.5 + 0.5) = 128 and passes
  // function 7 with reference 128.
  return Header(flat) + kFixedFunctionBlock + kAlphaTest + R"(
uniform sampler2D Texture0;
uniform sampler2D Texture1;
uniform sampler2D Texture2;

SHADING in vec4 vDiffuse;
SHADING in vec4 vSpecular;
in vec2 vTex0;
in vec2 vTex1;
in vec2 vTex2;
in float vFog;

layout(location = 0) out vec4 FragColor;

vec4 Argument(int which, vec4 current, vec4 diffuse, vec4 texel) {
  if (which == 0) return diffuse;
  if (which == 1) return current;
  return texel;
}

vec4 Combine(int op, vec4 a1, vec4 a2) {
  if (op == 2) return a1;
  if (op == 3) return a2;
  if (op == 4) return a1 * a2;
  if (op == 7) return min(a1 + a2, 1.0);
  if (op == 10) return max(a1 - a2, 0.0);
  return a1;
}

// One stage of the cascade; false once a stage is disabled (the cascade ends there).
bool RunStage(int s, vec4 texel, vec4 diffuse, inout vec4 current) {
  ivec4 ops = Stages[s].ops;
  if (ops.x == 1) return false;
  if (Stages[s].texture.x == 0) texel = vec4(1.0);
  vec3 color = current.rgb;
  if (ops.x != 22) {
    color = Combine(ops.x, Argument(ops.y, current, diffuse, texel),
                    Argument(ops.z, current, diffuse, texel)).rgb;
  }
  float alpha = current.a;
  if (ops.w != 1) {
    ivec4 args = Stages[s].args;
    alpha = Combine(ops.w, Argument(args.x, current, diffuse, texel),
                    Argument(args.y, current, diffuse, texel)).a;
  }
  current = vec4(color, alpha);
  return true;
}

// The offset a bump-mapping stage adds to the next stage's coordinates.
vec2 BumpOffset(int s, vec4 texel) {
  if (Stages[s].ops.x != 22) return vec2(0.0);
  if (Stages[s].texture.x == 0) texel = vec4(1.0);
  vec4 m = Stages[s].bump;
  return vec2(m.x * texel.r + m.z * texel.g, m.y * texel.r + m.w * texel.g);
}

void main() {
  vec4 diffuse = vDiffuse;
  vec4 specular = vSpecular;

  // All lookups in uniform control flow, each stage's coordinates shifted by the bump stage
  // before it.
  vec4 texel0 = texture(Texture0, vTex0);
  vec2 uv1 = vTex1 + (Stages[0].ops.x != 1 ? BumpOffset(0, texel0) : vec2(0.0));
  vec4 texel1 = texture(Texture1, uv1);
  vec2 uv2 = vTex2 + (Stages[1].ops.x != 1 ? BumpOffset(1, texel1) : vec2(0.0));
  vec4 texel2 = texture(Texture2, uv2);

  vec4 current = diffuse;
  if (RunStage(0, texel0, diffuse, current)) {
    if (RunStage(1, texel1, diffuse, current)) RunStage(2, texel2, diffuse, current);
  }

  vec4 color = current;
  if (Switches.y != 0) color.rgb = min(color.rgb + specular.rgb, 1.0);
  if (Tests.z != 0) color.rgb = mix(FogColor.rgb, color.rgb, vFog);
  if (!AlphaPasses(color.a, Tests.x, Tests.y)) discard;
  FragColor = color;
}
)";
}

// Pixel (0, 0) maps to clip (-1, -1), the framebuffer's first row, which holds the top of the
// picture; hence y is not mirrored here. In a target 640 wide, x = 320 maps to 0.
const char* const kTextVertexShader = R"(#version 330 core
layout(location = 0) in vec2 Corner;     // back-buffer pixels from the top-left
layout(location = 1) in vec2 AtlasCoord;
uniform vec2 TargetSize;
out vec2 vAtlas;
void main() {
  vAtlas = AtlasCoord;
  // Rows are stored top first.
  gl_Position = vec4(Corner / TargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Coverage scales alpha alone and the colour is not premultiplied, so smooth glyph edges depend on
// blending by source alpha.
const char* const kTextFragmentShader = R"(#version 330 core
uniform sampler2D Atlas;
uniform vec4 TextColor;
in vec2 vAtlas;
layout(location = 0) out vec4 FragColor;
void main() {
  FragColor = vec4(TextColor.rgb, TextColor.a * texture(Atlas, vAtlas).r);
}
)";

// Needs no vertex attributes: vertices 0 to 3 give the corners (0, 0), (1, 0), (0, 1) and (1, 1),
// which cover the target when drawn as a triangle strip. Vertex 2, at the top left, reads
// coordinate (0, 0).
const char* const kPresentVertexShader = R"(#version 330 core
out vec2 vCoord;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vCoord = vec2(corner.x, 1.0 - corner.y);  // the back buffer's rows are stored top first
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is forced to 1 because the back buffer's alpha holds whatever the draws left there.
const char* const kPresentFragmentShader = R"(#version 330 core
uniform sampler2D BackBuffer;
in vec2 vCoord;
layout(location = 0) out vec4 FragColor;
void main() {
  FragColor = vec4(texture(BackBuffer, vCoord).rgb, 1.0);
}
)";

namespace {

// Both stages declare these alike, so after linking each name is a single uniform that the
// effect's text can use without declaring it.
const char* const kEffectDeclarations = R"(
uniform mat4 MatWorldView;
uniform mat4 MatProj;
uniform sampler2D Texture0;
uniform sampler2D Texture1;
uniform sampler2D Texture2;
)";

std::string WithEffectText(std::string head, const EffectStageSource& stage, const char* tail) {
  head += "#define main EffectMain\n#line " + std::to_string(stage.firstLine) + "\n";
  head += stage.text;
  // The leading newline keeps #undef on a line of its own even when the text does not end in one.
  // Without the #undef, the main in tail would be renamed as well.
  head += "\n#undef main\n";
  head += tail;
  return head;
}

}  // namespace

std::string EffectVertexShader(const EffectStageSource& stage) {
  std::string head = "#version 330 core\n";
  head += R"(
layout(location = 0) in vec3 Position;
layout(location = 1) in vec3 Normal;
layout(location = 2) in vec4 Diffuse;
layout(location = 3) in vec2 TexCoord;
uniform vec2 DevicePixelOffset;
)";
  head += kEffectDeclarations;
  head += kClipSpaceConversion;
  // The conversion edits gl_Position in place, so it has to run after the effect has written its
  // Direct3D position there.
  return WithEffectText(std::move(head), stage, R"(
void main() {
  EffectMain();
  FromDirect3DClipSpace(DevicePixelOffset);
}
)");
}

std::string EffectFragmentShader(const EffectStageSource& stage) {
  std::string head = "#version 330 core\n";
  head += kEffectDeclarations;
  // The effect writes FragColor but does not declare it; the device's main reads it back for the
  // alpha test.
  head += R"(
layout(location = 0) out vec4 FragColor;
uniform int DeviceAlphaFunc;
uniform int DeviceAlphaRef;
)";
  head += kAlphaTest;
  return WithEffectText(std::move(head), stage, R"(
void main() {
  EffectMain();
  if (!AlphaPasses(FragColor.a, DeviceAlphaFunc, DeviceAlphaRef)) discard;
}
)");
}

}  // namespace quob::gfx
