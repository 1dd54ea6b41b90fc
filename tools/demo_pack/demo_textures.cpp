// The example pack's textures, written as their program text (the form of a ".ptx" file). The
// comment after a step gives the stage it makes, which is what Mixer, AddSprite, Map2dPShift
// and the animation commands refer to.

#include <string>

#include "demo_pack.h"
#include "platform/c_text.h"
#include "texture/texture_text.h"

namespace quob::demo {

namespace {

struct TextureProgram {
  DemoTexture slot;
  const char* name;
  int size;
  TextureType type;
  const char* steps;  // one command per line
};

// The steps of the terrain's height field; the terrain colour repeats them so that its colours
// follow the heights texel for texel.
#define QUOB_TERRAIN_HEIGHT_STEPS                                              \
  "Clouds(30,3,64);\n"                   /* 1 rolling noise */                 \
  "CrossFade(80,0);\n"                   /* 2 left and right edges meet */     \
  "CrossFade(80,1);\n"                   /* 3 top and bottom edges meet */     \
  "AdjustColor(128,103,255);\n"          /* 4 stretched to the full range */   \
  "Box(127,127,255,255,255,255,255);\n"  /* 5 white */                         \
  "AddParticle(128,128,0,0,0,160,38);\n" /* 6 black plateau fading to white */ \
  "Mixer(4,6,8,8,3);\n"                  /* 7 hills around a flat middle */

const TextureProgram kPrograms[] = {
    {kTexRock, "rock", 256, kTextureNormal,
     "Clouds(32,7,32);\n"              // 1 stone lumps
     "CrossFade(64,0);\n"              // 2 seamless across
     "CrossFade(64,1);\n"              // 3 seamless up and down
     "Emboss();\n"                     // 4 relief lit from one side
     "Mixer(3,4,9,9,3);\n"             // 5 lumps shaded by the relief
     "AdjustColor(128,118,160);\n"     // 6 more contrast
     "ScaleColor(150,135,115);\n"      // 7 warm grey
     "Map2dPShift2(3,24,10,24,10);\n"  // 8 folded along the lumps
     "AddNoise(20);\n"},               // 9 grain

    {kTexTerrainHeight, "terrain height", 64, kTextureNormal, QUOB_TERRAIN_HEIGHT_STEPS},

    {kTexBricks, "bricks", 256, kTextureNormal,
     "Box(127,127,255,255,150,62,42);\n"   // 1 brick red
     "Box(127,6,255,12,160,152,140);\n"    // 2 mortar: bottom joint
     "Box(127,134,255,12,160,152,140);\n"  // 3 middle joint
     "Box(6,64,12,128,160,152,140);\n"     // 4 lower course's head joint
     "Box(134,192,12,128,160,152,140);\n"  // 5 upper course's head joint, half a brick on
     "Mozaic(3);\n"                        // 6 four by four of that pair of courses
     "SolidFill(40,20,128,50,36,1);\n"     // 7 one dark brick
     "SolidFill(160,150,170,80,52,1);\n"   // 8 one light brick
     "SolidFill(100,210,120,44,30,1);\n"   // 9 another dark one
     "Emboss();\n"                         // 10 bevel of the joints
     "Mixer(9,10,9,10,3);\n"               // 11 bricks with bevelled joints
     "Clouds(40,9,32);\n"                  // 12 grime
     "AdjustColor(128,160,80);\n"          // 13 grime kept near white
     "Mixer(11,13,10,10,3);\n"             // 14 grimy bricks
     "AddNoise(16);\n"},                   // 15 grain

    {kTexMarble, "marble", 256, kTextureNormal,
     "Clouds(100,5,64);\n"           // 1 soft turbulence
     "Plasm(0,0,128,0);\n"           // 2 two sine bands
     "Map2dPShift(1,128,90);\n"      // 3 bands stirred by the turbulence
     "SinDistort(10,90,0,0);\n"      // 4 and waved
     "Plasm(0,0,0,0);\n"             // 5 middle grey
     "Mixer(4,5,255,255,1);\n"       // 6 bands above the middle
     "Mixer(4,5,255,255,2);\n"       // 7 bands below the middle
     "Mixer(6,7,255,255,0);\n"       // 8 distance from the middle: dark veins
     "ScaleColor(255,255,255);\n"    // 9 doubled
     "AdjustColor(128,150,170);\n"   // 10 white stone, thin veins
     "Blur(1,0);\n"                  // 11 softened
     "ScaleColor(126,128,124);\n"},  // 12 a touch of green

    {kTexNightSky, "night sky", 256, kTextureNormal,
     "AddStars(255,255);\n"                       // 1 bright stars on black
     "ScaleColor(70,70,90);\n"                    // 2 faint bluish stars
     "LGradient(0,2,12,20,30,76);\n"              // 3 night blue, lighter at the horizon
     "Clouds(60,21,64);\n"                        // 4 nebula
     "ScaleColor(30,12,44);\n"                    // 5 faint violet
     "Mixer(3,5,255,255,0);\n"                    // 6 sky with nebula
     "AddSprite(128,128,1,64,0);\n"               // 7 the bright stars
     "AddSprite(100,140,2,90,37);\n"              // 8 faint ones, turned and spread
     "AddSprite(140,110,2,50,85);\n"              // 9 more faint ones
     "AddSprite(70,180,1,120,150);\n"             // 10 more bright ones
     "AddSprite(180,60,2,70,200);\n"              // 11 and faint ones again
     "AddParticle(190,200,170,170,200,60,18);\n"  // 12 moon halo
     "Circle(190,200,16,235,230,205);\n"          // 13 moon
     "Circle(186,205,4,205,200,180);\n"           // 14 a crater
     "Circle(195,194,3,210,205,185);\n"},         // 15 another

    {kTexFractal, "fractal", 256, kTextureNormal,
     "Mandelbrot(20,200,200,150);\n"  // 1 escape counts near a bulb of the set
     "Invert();\n"                    // 2 inside black
     "SinColor(200,120,255,200);\n"   // 3 bands of colour
     "Mixer(2,3,128,128,5);\n"        // 4 colours, the set itself kept black
     "AdjustColor(180,120,150);\n"},  // 5 turned to violet and green

    {kTexTitle, "title", 256, kTextureNormal,
     "Clear();\n"                        // 1 black
     "DrwTxt(65,120,11,QUOBRASTINE);\n"  // 2 the name
     "RotorZoom(128,128,0,32,64,64);\n"  // 3 twice as large
     "DrwTxt(93,84,10,DEMO PACK);\n"     // 4 a line under it
     "Blur(10,0);\n"                     // 5 halo
     "ScaleColor(255,130,50);\n"         // 6 orange halo
     "MotionBlur(12,0);\n"               // 7 streaked sideways
     "Mixer(6,7,200,255,0);\n"           // 8 halo and streak
     "Mixer(8,4,255,255,0);\n"           // 9 white letters over them
     "ClearAlfa();\n"},                  // 10 opaque

    {kTexMetal, "metal", 256, kTextureNormal,
     "AddNoise(255);\n"                            // 1 grey noise
     "MotionBlur(10,0);\n"                         // 2 brushed
     "AdjustColor(128,150,100);\n"                 // 3 lighter, softer
     "Plasm(0,0,64,30);\n"                         // 4 sheen
     "Mixer(3,4,10,10,3);\n"                       // 5 brushed steel with a sheen
     "Box(127,127,255,255,110,110,110);\n"         // 6 height of the plate
     "Box(127,2,255,4,40,40,40);\n"                // 7 seam at the bottom
     "Box(2,127,4,255,40,40,40);\n"                // 8 seam at the left
     "AddParticle(16,16,200,200,200,10,255);\n"    // 9 rivet heads
     "AddParticle(240,16,200,200,200,10,255);\n"   // 10
     "AddParticle(16,240,200,200,200,10,255);\n"   // 11
     "AddParticle(240,240,200,200,200,10,255);\n"  // 12
     "Emboss();\n"                                 // 13 relief of seams and rivets
     "Mixer(5,13,9,10,3);\n"                       // 14 steel with the relief
     "ScaleColor(124,128,140);\n"                  // 15 cool tint
     "Sharpen();\n"},                              // 16 crisp

    {kTexGlass, "glass", 256, kTextureNormal,
     "Clear();\n"                            // 1 black
     "Box(80,127,34,255,255,255,255);\n"     // 2 three light streaks
     "Box(122,127,10,255,200,200,200);\n"    // 3
     "Box(196,127,18,255,230,230,230);\n"    // 4
     "RotorZoom(128,128,32,46,64,64);\n"     // 5 turned by 45 degrees
     "Blur(4,0);\n"                          // 6 soft streaks
     "Box(127,127,255,255,70,70,70);\n"      // 7 how opaque the pane is
     "Mixer(7,6,255,170,0);\n"               // 8 streaks more opaque
     "Box(127,4,255,8,255,255,255);\n"       // 9 the frame is opaque
     "Box(127,252,255,8,255,255,255);\n"     // 10
     "Box(4,127,8,255,255,255,255);\n"       // 11
     "Box(252,127,8,255,255,255,255);\n"     // 12
     "CopyBlueToAlfa();\n"                   // 13 that is the alpha channel
     "LGradient(110,200,235,40,110,180);\n"  // 14 blue glass (alpha kept)
     "Mixer(14,6,255,210,0);\n"              // 15 with the streaks
     "Box(127,4,255,8,50,60,70);\n"          // 16 dark frame
     "Box(127,252,255,8,50,60,70);\n"        // 17
     "Box(4,127,8,255,50,60,70);\n"          // 18
     "Box(252,127,8,255,50,60,70);\n"},      // 19

    // A lamp flare that turns and breathes while texture animation runs ("calc texture"); with
    // the animation off it shows the values stored in its steps.
    {kTexPulse, "pulse", 128, kTextureNormal,
     "Clear();\n"                                 // 1 black
     "Box(127,127,255,10,60,90,200);\n"           // 2 a blue cross
     "Box(127,127,10,255,60,90,200);\n"           // 3
     "SetTxBase(128,128,0,40,64,64,64);\n"        // 4 the turn of step 9 ...
     "SetTxAmp(0,0,4,0,0,0,0);\n"                 // 5 ... steps on by 4 ...
     "SetTxSpd(0,0,255,0,0,0,0);\n"               // 6 ... twice per time unit
     "SetTxFz(0,0,0,0,0,0,0);\n"                  // 7
     "CycleAnimP(9);\n"                           // 8 drives step 9
     "RotorZoom(128,128,0,40,64,64);\n"           // 9 the cross, larger, turning
     "SetTxBase(128,128,120,170,255,90,24);\n"    // 10 the glow of step 14 ...
     "SetTxAmp(0,0,0,0,0,30,0);\n"                // 11 ... grows and shrinks
     "SetTxSpd(0,0,0,0,0,120,0);\n"               // 12
     "SinAnimP(14);\n"                            // 13 drives step 14
     "AddParticle(128,128,120,170,255,90,24);\n"  // 14 blue glow
     "SetTxBase(128,128,30,255,250,220,0);\n"     // 15 the core of step 19 ...
     "SetTxAmp(0,0,10,0,0,0,0);\n"                // 16 ... beats
     "SetTxSpd(0,0,180,0,0,0,0);\n"               // 17
     "AbsSinAnimP(19);\n"                         // 18 drives step 19
     "Circle(128,128,30,255,250,220);\n"},        // 19 white-hot core

    {kTexEnergy, "energy", 256, kTextureNormal,
     "Julia(183,231);\n"                            // 1 spiral arms of a Julia set
     "Tiling(127,63,64,1);\n"                       // 2 the corner brought to the middle, four-fold
     "Median();\n"                                  // 3 speckles removed
     "Blur(2,0);\n"                                 // 4 softened
     "Twirl(128,128,128,230,128);\n"                // 5 whirled
     "AdjustColor(128,100,170);\n"                  // 6 dark gaps
     "ScaleColor(70,150,255);\n"                    // 7 blue
     "Mixer(6,6,8,8,3);\n"                          // 8 squared: only the brightest
     "Mixer(7,8,255,180,0);\n"                      // 9 white-hot where brightest
     "RadialBlur(2,6);\n"                           // 10 pulled towards the middle
     "Lenz(128,128,90,70);\n"                       // 11 the eye magnified
     "RadialPShift(16,24,40,230);\n"                // 12 colour fringes towards the eye
     "Clear();\n"                                   // 13 black
     "AddParticle(128,128,255,255,255,128,14);\n"   // 14 round fade-out
     "Mixer(12,14,12,12,3);\n"                      // 15 a round vortex
     "AddParticle(128,128,200,230,255,40,20);\n"},  // 16 bright eye

    // Black with the alpha channel growing towards the edges: drawn over the whole view by a
    // postprocessor with alpha-channel blending, it darkens the corners.
    {kTexVignette, "vignette", 128, kTextureNormal,
     "Box(127,127,255,255,80,80,80);\n"           // 1 grey
     "AddParticle(128,128,255,255,255,180,8);\n"  // 2 white in the middle
     "CopyBlueToAlfa();\n"                        // 3 opaque in the middle
     "InvertAlfa();\n"                            // 4 transparent in the middle
     "ClearRGB();\n"},                            // 5 black

    {kTexFern, "fern", 256, kTextureNormal,
     "List(3,64,64,64,64,64,64);\n"       // 1 a fern leaf
     "CopyBlueToAlfa();\n"                // 2 its shape is the alpha channel
     "Dilate();\n"                        // 3 the leaf a pixel wider, so that
                                          //   filtered edges stay green
     "LGradient(20,110,30,90,190,70);\n"  // 4 green, lighter towards the tip
     "Mixer(3,4,8,8,3);\n"},              // 5 on the leaf only

    {kTexCraterHeight, "crater height", 32, kTextureNormal,
     "Cells(200,200,100,255);\n"  // 1 pits
     "Invert();\n"                // 2 rims high, pits low
     "Erode();\n"                 // 3 wider pits
     "ScaleColor(30,30,30);\n"},  // 4 low: the materials that use it as a map have depth 1 or
                                  // little more

    {kTexFloor, "floor tiles", 256, kTextureNormal,
     "ChessField(31,31);\n"               // 1 eight by eight tiles
     "Edge();\n"                          // 2 the joints between rows
     "RotorZoom(128,128,64,64,64,64);\n"  // 3 turned a quarter: between columns
     "Mixer(2,3,128,128,4);\n"            // 4 all joints
     "Invert();\n"                        // 5 dark joints on white
     "ChessField(31,31);\n"               // 6 the tiles again
     "AdjustColor(128,155,70);\n"         // 7 light and dark stone
     "Clouds(40,3,64);\n"                 // 8 veining
     "Mixer(7,8,10,10,3);\n"              // 9 veined tiles
     "Mixer(9,5,8,8,3);\n"                // 10 with their joints
     "Roll(15,119,0);\n"                  // 11 half a tile on, a tile in the middle
     "ScaleColor(140,130,118);\n"},       // 12 warm

    {kTexTerrainColour, "terrain colour", 64, kTextureNormal,
     QUOB_TERRAIN_HEIGHT_STEPS     // 1..7 the terrain's heights
     "ScaleColor(220,210,230);\n"  // 8 high ground: pale stone
     "Invert();\n"                 // 9 low ground bright ...
     "ScaleColor(40,90,50);\n"     // 10 ... and green
     "Mixer(8,10,255,255,0);\n"    // 11 both
     "AddNoise(30);\n"             // 12 grain
     "ClearAlfa();\n"},            // 13 opaque
};

#undef QUOB_TERRAIN_HEIGHT_STEPS

bool SetTexture(ProjectState& state, const TextureProgram& p, std::string* error) {
  std::string text = "texture generation log\ntsize=" + std::to_string(p.size) +
                     ";\nttype=" + std::to_string(p.type) + ";\ntname=" + p.name + ";\n" + p.steps +
                     "end\n";
  ParsedTexture parsed;
  const TextureTextResult r = ParseTextureText(state.textures.table, text, parsed);
  if (!r.ok || !parsed.unknown.empty() || !parsed.warnings.empty()) {
    *error = std::string("texture \"") + p.name +
             "\": " + (r.ok ? "a step is not a command of the table or does not fit" : r.error);
    return false;
  }
  TextureSlot& s = state.textures.slots[p.slot];
  CopyToField(parsed.name, s.name.data(), s.name.size());
  s.type = parsed.type;
  s.storedSize = parsed.size;
  for (size_t i = 0; i < parsed.steps.size(); ++i) s.program[i + 1] = parsed.steps[i];
  s.stageCount = int32_t(parsed.steps.size()) + 1;
  return true;
}

}  // namespace

bool BuildTextures(ProjectState& state, std::string* error) {
  for (const TextureProgram& p : kPrograms) {
    if (!SetTexture(state, p, error)) return false;
  }
  // The pack writer commits the working values into the current slot: make them slot 0's.
  TextureStore& t = state.textures;
  t.currentTexture = 0;
  t.textureSize = t.slots[0].storedSize;
  t.currentStage = t.slots[0].stageCount;
  return true;
}

}  // namespace quob::demo
