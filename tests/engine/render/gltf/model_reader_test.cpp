/*
 * Feeds the glTF reader small models built in memory and checks either the parsed model or the
 * reason for refusal. TriangleFile produces a valid text file whose parts can be swapped, base64
 * embeds its buffer, and parseText hands the bytes to parseModel. The valid case fixes the
 * conversion to the engine's axes, and the damaged cases each look for a fragment of the error
 * text. Binary containers are written out byte by byte, and one test goes through loadModelFile
 * instead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/gltf/model.hpp"

namespace rw::render::gltf {
namespace {

// Packs three bytes into 24 bits and writes them as four 6-bit letters. Bytes missing at the end
// count as zero and their letters become '='; the bytes {1, 2} give "AQI=".
std::string base64(const std::vector<unsigned char>& bytes) {
  static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const unsigned value = (bytes[i] << 16U) | ((i + 1 < bytes.size() ? bytes[i + 1] : 0U) << 8U) |
                           (i + 2 < bytes.size() ? bytes[i + 2] : 0U);
    out += Alphabet[(value >> 18U) & 63U];
    out += Alphabet[(value >> 12U) & 63U];
    out += i + 1 < bytes.size() ? Alphabet[(value >> 6U) & 63U] : '=';
    out += i + 2 < bytes.size() ? Alphabet[value & 63U] : '=';
  }
  return out;
}

/// One triangle (three positions, then three 16-bit indices) as a self-contained text glTF whose
/// parts a case can replace.
struct TriangleFile {
  // The JSON below states the byte offsets, the view lengths and the position count as fixed text,
  // so a replacement must keep nine floats and four indices for the views to fit the buffer.
  std::vector<float> positions{0, 0, 0, 1, 0, 0, 0, 1, 0};
  std::vector<std::uint16_t> indices{0, 1, 2, 0};  // the last one pads the buffer to 4 bytes
  std::string bufferUri;                           // empty: embedded
  // Component type 5123 is glTF's unsigned 16-bit integer. The count is 3, so the padding index is
  // never part of the triangle.
  std::string indexAccessor = R"({"bufferView":1,"componentType":5123,"count":3,"type":"SCALAR"})";
  std::string nodes = R"([{"name":"Root","children":[1]},{"name":"Part","mesh":0,"translation":[2,0,0]}])";

  [[nodiscard]] std::string text() const {
    // Positions come first and indices after them: 9 * 4 = 36 bytes, then 4 * 2 = 8, which matches
    // the two buffer views and gives a buffer of 44 bytes.
    std::vector<unsigned char> bytes(positions.size() * 4 + indices.size() * 2);
    std::memcpy(bytes.data(), positions.data(), positions.size() * 4);
    std::memcpy(bytes.data() + positions.size() * 4, indices.data(), indices.size() * 2);
    const std::string uri =
        bufferUri.empty() ? "data:application/octet-stream;base64," + base64(bytes) : bufferUri;
    return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":)" + nodes +
           R"(,"meshes":[{"name":"Tri","primitives":[{"attributes":{"POSITION":0},"indices":1,"material":0}]}],)"
           R"("materials":[{"name":"Paint","pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]},)"
           R"("emissiveFactor":[0,0,0.5]}],)"
           R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3",)"
           R"("min":[0,0,0],"max":[1,1,0]},)" +
           indexAccessor +
           R"(],"bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},)"
           R"({"buffer":0,"byteOffset":36,"byteLength":8}],)"
           R"("buffers":[{"byteLength":)" +
           std::to_string(bytes.size()) + R"(,"uri":")" + uri + R"("}]})";
  }
};

// The span only borrows the text's storage, so the text has to outlive the parse call.
ModelLoad parseText(const std::string& text, const ModelLimits& limits = {}) {
  return parseModel(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()), limits);
}

TEST(ModelReaderTest, ReadsNodesMeshesAndMaterialsIntoTheEngineAxes) {
  const ModelLoad load = parseText(TriangleFile{}.text());
  // This has to be an ASSERT, because the model is dereferenced on the next line.
  ASSERT_TRUE(load.ok()) << load.error;
  const Model& model = *load.model;
  ASSERT_EQ(model.nodes.size(), 2U);
  const ModelNode* part = model.findNode("Part");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->parent, 0);
  EXPECT_EQ(part->mesh, 0);
  // glTF's +x is the model's left: the engine sees it at -x.
  EXPECT_EQ(part->translation, glm::vec3(-2.0F, 0.0F, 0.0F));
  ASSERT_EQ(model.meshes.size(), 1U);
  const MeshData& mesh = model.meshes[0].data;
  ASSERT_EQ(mesh.vertices.size(), 3U);
  EXPECT_EQ(mesh.vertices[1].position, glm::vec3(-1.0F, 0.0F, 0.0F));
  EXPECT_EQ(mesh.triangleCount(), 1U);
  // Still counter-clockwise seen from the front (+z) after the mirror.
  const glm::vec3 a = mesh.vertices[mesh.indices[0]].position;
  const glm::vec3 b = mesh.vertices[mesh.indices[1]].position;
  const glm::vec3 c = mesh.vertices[mesh.indices[2]].position;
  // Mirroring x alone would turn the triangle over: (0,0,0), (-1,0,0), (0,1,0) in the old order
  // gives z = -1. The reader must therefore also swap two corners, and the sign shows that it did.
  EXPECT_GT(glm::cross(b - a, c - a).z, 0.0F);
  ASSERT_EQ(model.materials.size(), 1U);
  EXPECT_EQ(model.materials[0].name, "Paint");
  EXPECT_EQ(model.materials[0].baseColor, glm::vec4(1.0F, 0.0F, 0.0F, 1.0F));
  EXPECT_EQ(model.materials[0].emissive, glm::vec3(0.0F, 0.0F, 0.5F));
  EXPECT_EQ(model.meshes[0].materials, std::vector<int>{0});
  // Column 3 of the matrix holds the translation. Root has none of its own, so Part's model matrix
  // carries just its own offset.
  EXPECT_EQ(glm::vec3(model.modelMatrix(1)[3]), glm::vec3(-2.0F, 0.0F, 0.0F));
}

// Each case changes one part of an otherwise valid file, so the refusal can be traced to that
// part, and the expected fragment makes sure it was refused for that reason and not another.
TEST(ModelReaderTest, RefusesDamagedFilesWithAReason) {
  struct Case {
    const char* what;
    TriangleFile file;
    const char* reason;
  };
  std::vector<Case> cases;
  {
    TriangleFile f;
    // The triangle has vertices 0 to 2. The list keeps four entries so that the buffer layout
    // stays valid.
    f.indices = {0, 1, 7, 0};
    cases.push_back({"index past the vertices", f, "points at vertex 7"});
  }
  {
    TriangleFile f;
    // Thirty 16-bit indices need 60 bytes, but the view holds 8.
    f.indexAccessor = R"({"bufferView":1,"componentType":5123,"count":30,"type":"SCALAR"})";
    cases.push_back({"accessor past its view", f, "runs past its buffer view"});
  }
  {
    TriangleFile f;
    f.indexAccessor = R"({"bufferView":9,"componentType":5123,"count":3,"type":"SCALAR"})";
    cases.push_back({"missing buffer view", f, "bufferView"});
  }
  {
    TriangleFile f;
    // Component type 5126 is a 32-bit float. Three of them would also overrun the 8-byte view, so
    // the expected text fixes which of the two problems is reported.
    f.indexAccessor = R"({"bufferView":1,"componentType":5126,"count":3,"type":"SCALAR"})";
    cases.push_back({"float indices", f, "unexpected element type"});
  }
  {
    TriangleFile f;
    // Root and Part name each other as children, so a walk down from Root comes back to it; the
    // reader must stop there instead of recursing forever.
    f.nodes = R"([{"name":"Root","children":[1]},{"name":"Part","mesh":0,"children":[0]}])";
    cases.push_back({"node cycle", f, "reached twice"});
  }
  {
    TriangleFile f;
    f.nodes = R"([{"name":"Root","mesh":4}])";
    cases.push_back({"missing mesh", f, "names mesh 4"});
  }
  {
    TriangleFile f;
    // The error must name the outside file it was asked for.
    f.bufferUri = "../../secret.bin";
    cases.push_back({"buffer in another file", f, "secret.bin"});
  }
  for (const Case& c : cases) {
    const ModelLoad load = parseText(c.file.text());
    EXPECT_FALSE(load.ok()) << c.what;
    EXPECT_NE(load.error.find(c.reason), std::string::npos) << c.what << ": " << load.error;
  }
}

TEST(ModelReaderTest, RefusesTruncatedBinaryContainersAndFilesBeyondTheLimits) {
  const std::string text = TriangleFile{}.text();
  EXPECT_FALSE(parseText(text.substr(0, text.size() / 2)).ok());
  EXPECT_FALSE(parseText("").ok());

  // A binary header that claims more bytes than the file has.
  std::vector<unsigned char> glb{'g', 'l', 'T', 'F', 2,   0,   0,   0,   0,   1,   0,   0,
                                 4,   0,   0,   0,   'J', 'S', 'O', 'N', '{', '}', ' ', ' '};
  // Bytes 8 to 11 hold the container's length in little-endian order: 0, 1, 0, 0 means 256, while
  // the vector has 24 bytes.
  ModelLoad load = parseModel(glb);
  EXPECT_FALSE(load.ok());
  EXPECT_NE(load.error.find("does not match"), std::string::npos) << load.error;
  // A chunk longer than the container.
  glb[8] = static_cast<unsigned char>(glb.size());
  glb[9] = 0;
  glb[12] = 200;
  load = parseModel(glb);
  EXPECT_NE(load.error.find("runs past"), std::string::npos) << load.error;

  ModelLimits small;
  small.maxVertices = 2;
  load = parseText(text, small);
  EXPECT_FALSE(load.ok());
  EXPECT_NE(load.error.find("more than 2"), std::string::npos) << load.error;
  // Resetting the limits first leaves the file size as the only possible cause of the next
  // refusal.
  small = {};
  small.maxFileBytes = 100;
  EXPECT_FALSE(parseText(text, small).ok());
}

TEST(ModelReaderTest, AFileThatCannotBeReadNamesItself) {
  const std::filesystem::path missing = std::filesystem::temp_directory_path() / "ringway-no-such-model.glb";
  const ModelLoad load = loadModelFile(missing);
  EXPECT_FALSE(load.ok());
  // The path in the message tells the user which file failed.
  EXPECT_NE(load.error.find(missing.string()), std::string::npos) << load.error;
}

}  // namespace
}  // namespace rw::render::gltf
