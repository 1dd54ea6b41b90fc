// An example effect: the object's texture (stage 0), lit from the viewer's side.
// Effects are GLSL 3.30 stages; the device declares the inputs Position, Normal, Diffuse and
// TexCoord, the matrices MatWorldView and MatProj (row vectors: v * M, as in the renderer), the
// stage textures Texture0..Texture2 and the output FragColor.
@technique t0
@pass
@vertex
out vec2 uv;
out float light;

void main() {
  vec4 viewPosition = vec4(Position, 1.0) * MatWorldView;
  gl_Position = viewPosition * MatProj;
  // The camera looks along +z, so a normal facing it points along -z.
  vec3 n = normalize((vec4(Normal, 0.0) * MatWorldView).xyz);
  light = 0.35 + 0.65 * max(-n.z, 0.0);
  uv = TexCoord;
}
@fragment
in vec2 uv;
in float light;

void main() {
  vec4 texel = texture(Texture0, uv);
  FragColor = vec4(texel.rgb * light, texel.a);
}
