/*
 * Checks textures, materials, shaders and content files, partly through their own methods and
 * partly by drawing them and sampling the screen. A four-colour texture with a different colour in
 * each corner shows up any flip or shift. The tests of bad input also take the logged errors,
 * expecting one line per fault while the frame or the load returns normally.
 */
#include "engine/render/sprite.h"
#include "picture_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Resources = PictureTest;

/// Red and green below, blue and half-transparent white above.
std::shared_ptr<Texture2D> FourColors() {
  auto texture = std::make_shared<Texture2D>(2, 2);
  // Pixels go row by row from the bottom: (0, 0) red, (1, 0) green, (0, 1) blue, (1, 1) white.
  texture->SetPixels({{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}}});
  texture->filter = TextureFilter::Nearest;
  return texture;
}

TEST_F(Resources, PixelsWrapBlendAndSurviveTheirFiles) {
  const auto texture = FourColors();
  // With repeat, -1 wraps to column 1 and 2 to row 0, which is green. Clamped below, the same call
  // gives column 0 and row 1, which is blue.
  EXPECT_EQ(texture->GetPixel(-1, 2), Color::Green());
  // 0.25 * 2 = 0.5 lies halfway between columns 0 and 1, so this lookup places whole coordinates
  // on the pixels themselves, not on their edges.
  EXPECT_THAT(texture->GetPixelBilinear(0.25f, 0), Looks(Color{0.5f, 0.5f, 0}));
  texture->wrap = TextureWrap::Clamp;
  EXPECT_EQ(texture->GetPixel(-1, 2), Color::Blue());
  EXPECT_TRUE(std::ranges::equal(Texture2D::Decode(texture->EncodePng())->pixels(), texture->pixels()));

  Texture2D photo(32, 32, PixelFormat::Rgb);
  // The fill has alpha 0, but an Rgb texture stores none, so the pixels must come back opaque. The
  // upper 16 rows are left as created, which is white.
  std::ranges::fill(photo.pixels().first(32 * 16), Color32{255, 0, 0, 0});
  const auto opaque = Texture2D::Decode(photo.EncodePng());
  EXPECT_EQ(opaque->format(), PixelFormat::Rgb);
  EXPECT_THAT(opaque->GetPixel(5, 2), Looks(Color::Red()));
  EXPECT_THAT(opaque->GetPixel(5, 20), Looks(Color::White()));
  // A failed load must leave the texture as it was, as the width on the next line shows; a good
  // one replaces size and format.
  EXPECT_FALSE(texture->LoadImage(photo.EncodePng().substr(0, 40)));
  EXPECT_EQ(texture->width(), 2);
  ASSERT_TRUE(texture->LoadImage(photo.EncodeJpeg(90)));
  EXPECT_EQ(texture->format(), PixelFormat::Rgb);
  // JPEG is lossy, so the sample is taken well away from the colour border at row 16.
  EXPECT_THAT(texture->GetPixel(5, 2), Looks(Color::Red()));
  EXPECT_THROW(Texture2D(0, 1), ArgumentError);
  EXPECT_THROW(RenderTexture(1 << 20, 1), ArgumentError);
}

TEST_F(Resources, RowZeroIsTheBottomThroughDrawingCopyingAndReadingBack) {
  const auto texture = FourColors();
  const auto material = Paint(Color::White(), "Unlit/Texture");
  material->SetTexture("_MainTex", texture);
  AddShape(material, {}, 8);
  Step();
  EXPECT_THAT(At(-2, -2), Looks(Color::Red()));
  EXPECT_THAT(At(2, -2), Looks(Color::Green()));
  // Half a texture upwards brings row 1 to the bottom of the screen, where the pixel changed next
  // can be seen.
  material->SetTextureOffset("_MainTex", {0, 0.5f});
  texture->SetPixel(0, 1, Color::Yellow());
  // SetPixel changes the copy in memory; Apply sends it on to the one that is drawn.
  texture->Apply();
  Step();
  EXPECT_THAT(At(-2, -2), Looks(Color::Yellow()));

  for (const PixelFormat format : {PixelFormat::Rgba, PixelFormat::Rgb565}) {
    // ReadPixels reads from the active target, so the temporary texture is made active as well as
    // kept.
    const auto target = State<Graphics>().activeTarget = RenderTexture::Temporary(8, 8, 0, format);
    Blit(*texture, *target);
    Texture2D read(5, 9);
    // The right half, 4 by 8, put at (1, 1), just fits into 5 by 9. Pixel (1, 1) comes from (4,
    // 0), green, and pixel (4, 8) from (7, 7), white.
    read.ReadPixels({4, 0, 4, 8}, 1, 1);
    EXPECT_THAT(read.GetPixel(1, 1), Looks(Color::Green()));
    // Rgb565 has no room for alpha, so half-transparent white reads back as opaque.
    EXPECT_THAT(read.GetPixel(4, 8), Looks(Color::White().WithAlpha(format == PixelFormat::Rgba ? 0.5f : 1)));
    EXPECT_THROW(read.ReadPixels({0, 0, 8, 8}), ArgumentError);
  }
}

TEST_F(Resources, ATemporaryTextureIsReusedOnlyOnceItIsLetGo) {
  auto first = RenderTexture::Temporary(8, 8);
  // A Ref watches without owning, so it does not keep the texture in use and turns false once the
  // texture is destroyed.
  const Ref<RenderTexture> watched = first;
  EXPECT_NE(RenderTexture::Temporary(8, 8), first);
  first.reset();
  EXPECT_EQ(RenderTexture::Temporary(8, 8).get(), watched.get());
  // A texture that nobody asks for again must be freed within these frames, not kept for good.
  Step(100);
  EXPECT_FALSE(watched);
}

TEST_F(Resources, ARenderersOwnMaterialIsACopyWhoseValuesOutlastAShaderChange) {
  const auto shared = Paint(Color::Red());
  AddShape(shared, {-2, 0, 0});
  auto& changed = AddShape(shared, {2, 0, 0});
  // The first call of material() gives this renderer its own copy, and later calls return that
  // same one. The other shape goes on using the shared one.
  const auto own = changed.material();
  own->SetColor("_Color", Color::Green());
  // The new shader also reads _Color, so the green set before the change must still apply.
  own->shader = Shader::Find("Unlit/Texture");
  Step();
  EXPECT_EQ(changed.material(), own);
  EXPECT_THAT(At(-2, 0), Looks(Color::Red()));
  EXPECT_THAT(At(2, 0), Looks(Color::Green()));
  EXPECT_TRUE(own->HasProperty("_MainTex"));
  EXPECT_FALSE(shared->HasProperty("_MainTex"));
}

TEST_F(Resources, KeywordsLevelsAndPassesChooseWhatIsDrawn) {
  // The first level has two passes: red, then blue added on top, which gives magenta. The second
  // has one pass, whose colour depends on the keyword.
  const auto material = Shaded(R"(
    #pragma name Levels
    #pragma keywords GREEN
    #pragma color _Base 1 0 0
    #pragma lod 300
    #pragma pass
    #pragma fragment
    void main() { fragColor = _Base; }
    #pragma pass
    #pragma blend additive
    #pragma fragment
    void main() { fragColor = vec4(0, 0, 1, 1); }
    #pragma lod 100
    #pragma fragment
    void main() {
    #ifdef GREEN
      fragColor = vec4(0, 1, 0, 1);
    #else
      fragColor = _Base;
    #endif
    })");
  AddShape(material);
  const auto drawn = [&] { return Step(), At(0, 0); };
  EXPECT_THAT(drawn(), Looks(Color{1, 0, 1}));
  // One below 300 rules out the first level, so the level of 100 is used from here to the end of
  // the test.
  State<Graphics>().maximumShaderLod = 299;
  EXPECT_THAT(drawn(), Looks(Color::Red()));
  // The keyword must work whether it is set on the material or for all drawing. It is cleared
  // after each try so that the second is not helped by the first.
  for (Keywords* keywords : {&material->keywords, &State<Graphics>().keywords}) {
    keywords->Set("GREEN", true);
    EXPECT_THAT(drawn(), Looks(Color::Green()));
    keywords->Set("GREEN", false);
  }
}

TEST_F(Resources, EveryBuiltInShaderCompiles) {
  RenderTexture target(4, 4);
  for (const char* name : {"Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Lit", "Lit/Transparent",
                           "Particles/Alpha", "Particles/Additive", "Projector", "Sky/Gradient", "UI/Default",
                           "Effects/Copy", "Effects/Blur", "Effects/Bloom"}) {
    // Drawing puts the shader to real use before it is asked whether it is supported.
    Blit(*Texture2D::White(), target, Material(Shader::Find(name)));
    EXPECT_TRUE(Require(Shader::Find(name)).isSupported()) << name;
  }
}

TEST_F(Resources, AShaderThatDoesNotCompileIsOneErrorLineAndTheFrameGoesOn) {
  const auto broken = Shaded("#pragma name Fish/Broken\n#pragma fragment\nvoid main() { nonsense; }");
  AddShape(broken);
  AddShape(Paint(Color::Red()), {2, 2, 1});
  Step(3);
  // Three frames may report only once. The faulty statement is on the third line of the source, so
  // whatever the engine puts in front must not shift the line numbers.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Fish/Broken"), HasSubstr("0:3("), HasSubstr("nonsense"))));
  EXPECT_FALSE(broken->shader->isSupported());
  EXPECT_THAT(At(2, 2), Looks(Color::Red()));
}

TEST_F(Resources, ContentFilesLoadAndDraw) {
  const auto bundle = OpenFiles({
      {"A/four.png", FourColors()->EncodePng()},
      {"A/panel.sprite.json", R"({"texture": "./four.png", "rect": [1, 0, 1, 2], "border": [1, 2, 3, 4]})"},
      {"A/tint.glsl",
       "#pragma name Fish/Tint\n#pragma texture _MainTex\n#pragma float _Gain 1\n#pragma fragment\n"
       "void main() { fragColor = _MainTex_At(uv) * _Gain; }"},
      {"A/paint.material.json", R"({"shader": "./tint.glsl", "properties":
          {"_Gain": 0.5, "_MainTex": {"texture": "./four.png", "scale": [0, 0], "offset": [0.25, 0.25]}}})"},
  });
  Spawn(R"({"components": [{"type": "MeshRenderer", "shape": "Cube", "materials": ["A/paint.material.json"]}]})");
  Step();
  EXPECT_THAT(At(0, 0), Looks(Color{0.5f, 0, 0}));
  EXPECT_EQ(Require(bundle->Load<Shader>("tint")).name, "Fish/Tint");
  // One picture serves as a texture and as a sprite, and both must share a single loaded texture.
  EXPECT_EQ(Require(bundle->Load<Sprite>("four")).texture, bundle->Load<Texture2D>("four"));
  // The rectangle is in pixels: x 1 and width 1 of 2 become 0.5 and 0.5, and height 2 of 2 becomes
  // 1.
  EXPECT_EQ(Require(bundle->Load<Sprite>("panel")).uv(), (Rect{0.5f, 0, 0.5f, 1}));
  EXPECT_EQ(Require(bundle->Load<Sprite>("panel")).border.w, 4);

  // Closing with true also takes away what was loaded, so the shape still in the world has nothing
  // left to draw with.
  bundle->Close(true);
  Step();
  EXPECT_THAT(At(0, 0), Looks(Color::Black()));
}

TEST_F(Resources, ACorruptFileIsOneErrorLineThatNamesIt) {
  const struct {
    std::string path, bytes, complaint;
  } cases[] = {
      {"A/bad.png", FourColors()->EncodePng().substr(0, 45), "picture"},
      {"B/bad.glsl", "#pragma name X\n#pragma blend sideways", "line 2"},
      {"C/bad.glsl", "void main() {}", "name"},
      {"D/bad.material.json", R"({"shader": "Lit", "properties": {"_Colour": "red"}})", "_Colour"},
      {"E/bad.material.json", R"({"shader": "Unheard"})", "shader"},
  };
  for (const auto& [path, bytes, complaint] : cases) {
    // A file that cannot be read gives a null resource and no exception. The single error must
    // name the path and hint at the cause.
    EXPECT_FALSE(OpenFiles({{path, bytes}})->Load<Resource>("bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(complaint))));
  }
}

TEST_F(Resources, ScriptsBuildAndRecolourWhatIsDrawn) {
  AddShape(nullptr).node().name = "Marker";
  // The script finds the mesh renderer by the name of its base type and replaces its null
  // material.
  Lua(R"(
    local renderer = Engine.Node.Find("Marker"):GetComponent("Renderer")
    renderer.material = Engine.Material.New(Engine.Shader.Find("Unlit/Color"))
    renderer.material:SetColor("_Color", Engine.Color(0, 1, 0, 1)))");
  Step();
  EXPECT_EQ(Lua("return Engine.Graphics.CaptureScreen():GetPixel(32, 32).g").number(), 1);
}

}  // namespace
}  // namespace engine
