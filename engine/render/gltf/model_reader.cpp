/*
 * Turns the bytes of a glTF model, text or binary, into the engine's own `Model`, or into an error
 * sentence when they do not hold together. `loadModelFile` reads a file and hands it to
 * `parseModel`, which tells the two forms apart, lets tinygltf parse with outside files and image
 * decoding switched off, and passes the outcome to `convert`. Materials and meshes are converted
 * before nodes, since nodes are checked against the finished mesh list. The helpers report trouble
 * by throwing through `fail`, and `parseModel` turns the throw into text. One pair of running
 * vertex and index totals is shared by the whole model.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <glm/gtx/matrix_decompose.hpp>
#include <limits>

#include "engine/render/gltf/model.hpp"

// The model files come from outside the program (an artist's export, a damaged download of the
// game): everything tinygltf hands over is checked again here before a byte of it is read.

namespace rw::render::gltf {
namespace {

constexpr int ComponentFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;

/// Thrown inside the reader only, caught by `parseModel`: carries the sentence for the error.
struct BadModel {
  // The type does not derive from std::exception, which keeps the two catch clauses in
  // `parseModel` apart: this text goes out as it is, while a library exception is wrapped in a
  // sentence.
  std::string reason;
};

// Because a call does not return, the code after each check may rely on the condition having held.
[[noreturn]] void fail(std::string reason) {
  throw BadModel{std::move(reason)};
}

// --- binary container -------------------------------------------------------------------------

std::uint32_t readU32(std::span<const unsigned char> bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Copied instead of read through a cast pointer, because `at` need not be aligned for a 32-bit
  // value. The caller must have made sure that four bytes exist from `at` on.
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;  // the container is little-endian, as is every machine the game runs on
}

/// The binary container's header and chunk lengths, checked before tinygltf sees them.
void checkContainer(std::span<const unsigned char> bytes) {
  constexpr std::size_t HeaderBytes = 12;
  constexpr std::size_t ChunkHeaderBytes = 8;
  // This comes first because the fixed reads at offsets 4 and 8, and the first chunk header at 12
  // to 19, all need these 20 bytes.
  if (bytes.size() < HeaderBytes + ChunkHeaderBytes) {
    fail("the binary header is cut short");
  }
  if (readU32(bytes, 4) != 2) {
    fail("the binary container is not version 2");
  }
  const std::size_t total = readU32(bytes, 8);
  // The stated length may be smaller than the file, in which case the bytes after it are not
  // walked here. It may not be larger, since the loop below trusts `total` as its end.
  if (total > bytes.size() || total < HeaderBytes + ChunkHeaderBytes) {
    fail("the binary container's length (" + std::to_string(total) + " bytes) does not match the file (" +
         std::to_string(bytes.size()) + " bytes)");
  }
  std::size_t at = HeaderBytes;
  bool first = true;
  // Fewer than 8 bytes left over cannot hold another chunk header, so they end the walk without an
  // error.
  while (at + ChunkHeaderBytes <= total) {
    const std::size_t length = readU32(bytes, at);
    const std::uint32_t type = readU32(bytes, at + 4);
    if (first && type != 0x4E4F534AU) {  // "JSON"
      fail("the binary container does not start with its JSON chunk");
    }
    // The loop condition keeps this subtraction from wrapping. With a total of 100 and `at` at 12,
    // a chunk may be at most 100 - 12 - 8 = 80 bytes long; exactly 80 moves `at` to 100 and ends
    // the loop.
    if (length > total - at - ChunkHeaderBytes) {
      fail("a chunk of the binary container runs past its end");
    }
    at += ChunkHeaderBytes + length;
    first = false;
  }
}

// --- file access ------------------------------------------------------------------------------

// Nothing beyond the given bytes is opened: a model must carry its buffers inside itself.
bool noFileExists(const std::string& /*path*/, void* /*user*/) {
  return false;
}
// Paths are handed back without expansion, so nothing from the environment or a home folder gets
// into them.
std::string samePath(const std::string& path, void* /*user*/) {
  return path;
}
bool noFileRead(std::vector<unsigned char>* /*out*/, std::string* error, const std::string& path,
                void* /*user*/) {
  // The message is appended, not assigned, so that text tinygltf has already gathered is kept.
  if (error != nullptr) {
    *error += "outside file '" + path + "' is not read";
  }
  return false;
}
bool noFileWrite(std::string* /*error*/, const std::string& /*path*/,
                 const std::vector<unsigned char>& /*data*/, void* /*user*/) {
  return false;
}
// Images are named, not decoded: the game shows its own textures by name.
bool keepImageUndecoded(tinygltf::Image* /*image*/, int /*index*/, std::string* /*error*/,
                        std::string* /*warning*/, int /*width*/, int /*height*/,
                        const unsigned char* /*bytes*/, int /*size*/, void* /*user*/) {
  // Returning true tells tinygltf that the image was dealt with; false would count as a failed
  // image load. No pixels are stored, and `readMaterial` later uses only the image's address.
  return true;
}

// --- accessors --------------------------------------------------------------------------------

struct View {
  // Points into a buffer owned by the tinygltf model, so a view must not outlive that model.
  const unsigned char* data = nullptr;
  std::size_t count = 0;
  // Bytes from the start of one element to the start of the next; larger than the element itself
  // when attributes are interleaved.
  std::size_t stride = 0;
};

/// The bytes of accessor `index`, checked: the accessor, its view and its buffer exist, the
/// element type is the expected one, and every element lies inside the view and the buffer.
View viewOf(const tinygltf::Model& gltf, int index, int type, std::span<const int> componentTypes,
            std::size_t maxCount, const std::string& what) {
  // The sign is tested before the cast, because -1 turned into std::size_t would become a huge
  // number.
  if (index < 0 || static_cast<std::size_t>(index) >= gltf.accessors.size()) {
    fail(what + " names accessor " + std::to_string(index) + ", which does not exist");
  }
  const tinygltf::Accessor& accessor = gltf.accessors[static_cast<std::size_t>(index)];
  if (accessor.sparse.isSparse) {
    fail(what + " uses a sparse accessor, which is not supported");
  }
  // Callers copy a fixed number of bytes per element, so both the shape and the component type
  // must match before a view is handed out.
  if (accessor.type != type || std::find(componentTypes.begin(), componentTypes.end(),
                                         accessor.componentType) == componentTypes.end()) {
    fail(what + " has an unexpected element type");
  }
  // Besides keeping the model within its limits, this check has to precede the size product
  // further down, which relies on a bounded count.
  if (accessor.count > maxCount) {
    fail(what + " holds " + std::to_string(accessor.count) + " elements, more than " +
         std::to_string(maxCount));
  }
  if (accessor.bufferView < 0 || static_cast<std::size_t>(accessor.bufferView) >= gltf.bufferViews.size()) {
    fail(what + " has no buffer view");
  }
  const tinygltf::BufferView& view = gltf.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
  if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= gltf.buffers.size()) {
    fail(what + "'s buffer view names a buffer that does not exist");
  }
  const std::vector<unsigned char>& buffer = gltf.buffers[static_cast<std::size_t>(view.buffer)].data;
  // Written as a subtraction, because offset plus length could wrap around and look small. The
  // first half of the condition makes the subtraction valid.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    fail(what + "'s buffer view runs past its buffer");
  }
  const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
  const int componentBytes =
      tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
  if (components <= 0 || componentBytes <= 0) {
    fail(what + " has an unknown element type");
  }
  const auto elementBytes = static_cast<std::size_t>(components) * static_cast<std::size_t>(componentBytes);
  // A stride of 0 means tightly packed: a vec3 of floats then steps by 3 * 4 = 12 bytes.
  const std::size_t stride = view.byteStride != 0 ? view.byteStride : elementBytes;
  // A stride below the element size would make neighbours overlap, so it is refused along with
  // those above the upper bound.
  if (stride < elementBytes || stride > 252) {
    fail(what + " has a byte stride of " + std::to_string(stride));
  }
  if (accessor.byteOffset > view.byteLength) {
    fail(what + " starts past its buffer view");
  }
  const std::size_t room = view.byteLength - accessor.byteOffset;
  // count is bounded above and stride by 252, so the product cannot overflow.
  if (accessor.count > 0 && (accessor.count - 1) * stride + elementBytes > room) {
    fail(what + " runs past its buffer view");
  }
  // Both offsets add up: the view's offset within the buffer, then the accessor's offset within
  // the view.
  return {buffer.data() + view.byteOffset + accessor.byteOffset, accessor.count, stride};
}

// Reads a list of float vectors into tightly packed glm vectors, whatever the stride in the file.
// N may only be 2 or 3, because anything other than 2 is looked up as a vec3.
template <int N>
std::vector<glm::vec<N, float>> readFloats(const tinygltf::Model& gltf, int index, std::size_t maxCount,
                                           const std::string& what) {
  constexpr std::array<int, 1> floats{ComponentFloat};
  const int type = N == 2 ? TINYGLTF_TYPE_VEC2 : TINYGLTF_TYPE_VEC3;
  const View view = viewOf(gltf, index, type, floats, maxCount, what);
  std::vector<glm::vec<N, float>> out(view.count);
  for (std::size_t i = 0; i < view.count; ++i) {
    // memcpy is used because the offsets and stride come from the file and need not suit the
    // alignment of a float.
    std::memcpy(&out[i], view.data + i * view.stride, sizeof(float) * N);
    for (int c = 0; c < N; ++c) {
      // Infinity is refused as well as NaN; either one would spread through the normalizing and
      // mirroring done later.
      if (!std::isfinite(out[i][c])) {
        fail(what + " holds a value that is not a number");
      }
    }
  }
  return out;
}

// Returns indices local to one primitive, widened to 32 bits and each below `vertexCount`.
// `addPrimitive` depends on that bound when it shifts them by the mesh's vertex base.
std::vector<std::uint32_t> readIndices(const tinygltf::Model& gltf, int index, std::size_t vertexCount,
                                       std::size_t maxCount, const std::string& what) {
  if (index < 0) {
    // No index list: the vertices in order make the triangles.
    std::vector<std::uint32_t> out(vertexCount);
    // Six vertices give 0, 1, 2, 3, 4, 5, which is two triangles. The caller still checks that the
    // count divides by three.
    for (std::size_t i = 0; i < vertexCount; ++i) {
      out[i] = static_cast<std::uint32_t>(i);
    }
    return out;
  }
  constexpr std::array<int, 3> types{TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                     TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                     TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT};
  const View view = viewOf(gltf, index, TINYGLTF_TYPE_SCALAR, types, maxCount, what);
  // `viewOf` has already checked `index`, so the accessor can be looked up directly. Its component
  // type decides how many bytes are read per index.
  const int componentType = gltf.accessors[static_cast<std::size_t>(index)].componentType;
  std::vector<std::uint32_t> out(view.count);
  for (std::size_t i = 0; i < view.count; ++i) {
    const unsigned char* at = view.data + i * view.stride;
    std::uint32_t value = 0;
    // The three branches match the three types allowed above. Adding a type to that list needs a
    // branch here too, or it would be read as 32 bits wide.
    if (componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
      value = *at;
    } else if (componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
      std::uint16_t v16 = 0;
      std::memcpy(&v16, at, sizeof v16);
      value = v16;
    } else {
      std::memcpy(&value, at, sizeof value);
    }
    // Vertex numbers start at 0, so with 24 vertices the highest index accepted is 23, and with no
    // vertices none is.
    if (value >= vertexCount) {
      fail(what + " points at vertex " + std::to_string(value) + " of " + std::to_string(vertexCount));
    }
    out[i] = value;
  }
  return out;
}

// --- model parts ------------------------------------------------------------------------------

/// glTF's +x is the model's left, the engine's is its right: positions and normals are mirrored.
glm::vec3 mirrored(glm::vec3 v) {
  return {-v.x, v.y, v.z};
}

// -1 stands for an attribute the primitive lacks, so callers need a single `< 0` test for missing
// and negative accessors alike.
int attribute(const tinygltf::Primitive& primitive, const char* name) {
  const auto it = primitive.attributes.find(name);
  return it != primitive.attributes.end() ? it->second : -1;
}

/// Appends one triangle primitive to `mesh` as a sub-mesh of its own.
void addPrimitive(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive,
                  const ModelLimits& limits, ModelMesh& mesh, std::size_t& vertexTotal,
                  std::size_t& indexTotal, const std::string& what) {
  // A mode of -1 means the file gave none, which glTF defines as triangles. Leaving here adds
  // neither a sub-mesh nor a material, so those two lists keep matching entry for entry.
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
    return;  // points and lines have no surface to draw
  }
  const int positionAccessor = attribute(primitive, "POSITION");
  if (positionAccessor < 0) {
    fail(what + " has no positions");
  }
  // The room left for the whole model, not for this mesh. `readFloats` refuses more positions than
  // this, so `vertexTotal` cannot pass the limit and the subtraction does not wrap.
  const std::size_t vertexRoom = limits.maxVertices - vertexTotal;
  const auto positions = readFloats<3>(gltf, positionAccessor, vertexRoom, what + " positions");
  std::vector<glm::vec3> normals;
  if (const int normalAccessor = attribute(primitive, "NORMAL"); normalAccessor >= 0) {
    normals = readFloats<3>(gltf, normalAccessor, vertexRoom, what + " normals");
  }
  std::vector<glm::vec2> uvs;
  if (const int uvAccessor = attribute(primitive, "TEXCOORD_0"); uvAccessor >= 0) {
    uvs = readFloats<2>(gltf, uvAccessor, vertexRoom, what + " texture coordinates");
  }
  // An empty list counts as absent and gets defaults below. A list that is present must match the
  // positions, because the vertex loop reads all three with the same index.
  if ((!normals.empty() && normals.size() != positions.size()) ||
      (!uvs.empty() && uvs.size() != positions.size())) {
    fail(what + " has attributes of different lengths");
  }
  const std::vector<std::uint32_t> indices = readIndices(gltf, primitive.indices, positions.size(),
                                                         limits.maxIndices - indexTotal, what + " indices");
  // The loop that copies triangles reads `i + 1` and `i + 2` without further checks, so a leftover
  // index would take it past the end.
  if (indices.size() % 3 != 0) {
    fail(what + " has an index count that is not a whole number of triangles");
  }
  vertexTotal += positions.size();
  indexTotal += indices.size();

  MeshData& data = mesh.data;
  // Taken before any vertex is appended. Indices in the file start at 0 for each primitive, so if
  // earlier primitives left 24 vertices, index 5 of this one becomes 29.
  const auto base = static_cast<std::uint32_t>(data.vertices.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    Vertex v;
    v.position = mirrored(positions[i]);
    v.normal = normals.empty() ? glm::vec3(0.0F, 1.0F, 0.0F) : mirrored(normals[i]);
    // The test is on the squared length, so normals shorter than about a millionth are left as
    // they are; dividing by such a length could give infinities or NaN.
    if (glm::dot(v.normal, v.normal) > 1e-12F) {
      v.normal = glm::normalize(v.normal);
    }
    // glTF puts v = 0 at the top of an image, the engine at the bottom.
    v.uv = uvs.empty() ? glm::vec2(0.0F) : glm::vec2(uvs[i].x, 1.0F - uvs[i].y);
    data.vertices.push_back(v);
  }
  // The start must be read before the loop appends this primitive's indices. The range holds
  // (first index, index count) and counts indices, not triangles.
  SubMesh sub{static_cast<std::uint32_t>(data.indices.size()), static_cast<std::uint32_t>(indices.size())};
  // With a base of 10, the corners 0, 1, 2 are stored as 10, 12, 11.
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    // Mirroring turns the winding over; swapping two corners turns it back.
    data.indices.insert(data.indices.end(),
                        {base + indices[i], base + indices[i + 2], base + indices[i + 1]});
  }
  data.subMeshes.push_back(sub);
  const int material = primitive.material;
  // One entry per sub-mesh, in the same order. A missing or out-of-range material becomes -1
  // instead of an error, so later code has to test for it before indexing.
  mesh.materials.push_back(
      material >= 0 && static_cast<std::size_t>(material) < gltf.materials.size() ? material : -1);
}

// Copies the factors the engine uses and brings them into 0 to 1. A colour list of the wrong
// length is ignored, leaving the default of `ModelMaterial`, so a flawed material does not cost
// the whole model.
ModelMaterial readMaterial(const tinygltf::Model& gltf, const tinygltf::Material& source) {
  ModelMaterial material;
  material.name = source.name;
  const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
  if (pbr.baseColorFactor.size() == 4) {
    for (int c = 0; c < 4; ++c) {
      material.baseColor[c] =
          std::clamp(static_cast<float>(pbr.baseColorFactor[static_cast<std::size_t>(c)]), 0.0F, 1.0F);
    }
  }
  material.metallic = std::clamp(static_cast<float>(pbr.metallicFactor), 0.0F, 1.0F);
  material.roughness = std::clamp(static_cast<float>(pbr.roughnessFactor), 0.0F, 1.0F);
  if (source.emissiveFactor.size() == 3) {
    for (int c = 0; c < 3; ++c) {
      material.emissive[c] =
          std::clamp(static_cast<float>(source.emissiveFactor[static_cast<std::size_t>(c)]), 0.0F, 1.0F);
    }
  }
  // The address is reached in two steps, from texture to image, and each index is checked. A
  // broken link leaves `baseColorImage` as it was constructed, and the material simply has no
  // image.
  const int texture = pbr.baseColorTexture.index;
  if (texture >= 0 && static_cast<std::size_t>(texture) < gltf.textures.size()) {
    const int image = gltf.textures[static_cast<std::size_t>(texture)].source;
    if (image >= 0 && static_cast<std::size_t>(image) < gltf.images.size()) {
      material.baseColorImage = gltf.images[static_cast<std::size_t>(image)].uri;
    }
  }
  return material;
}

// Fills the node's placement from a matrix if the file gives one, otherwise from the separate
// parts. A part that is absent keeps its neutral value: no shift, no turn, scale 1.
void readTransform(const tinygltf::Node& source, ModelNode& node) {
  glm::vec3 translation(0.0F);
  glm::quat rotation(1.0F, 0.0F, 0.0F, 0.0F);
  glm::vec3 scale(1.0F);
  if (source.matrix.size() == 16) {
    glm::mat4 m(1.0F);
    for (int i = 0; i < 16; ++i) {
      // Both sides are column by column: element 13 goes to m[3][1], the y part of the
      // translation.
      m[i / 4][i % 4] = static_cast<float>(source.matrix[static_cast<std::size_t>(i)]);
    }
    glm::vec3 skew;
    glm::vec4 perspective;
    // `skew` and `perspective` are required by the call but dropped afterwards, because a node has
    // nowhere to keep them; a sheared matrix loses its shear.
    if (!glm::decompose(m, scale, rotation, translation, skew, perspective)) {
      fail("node '" + source.name + "' has a matrix that is not a placement");
    }
  } else {
    if (source.translation.size() == 3) {
      translation = {source.translation[0], source.translation[1], source.translation[2]};
    }
    if (source.rotation.size() == 4) {
      // glTF lists a rotation as x, y, z, w, while this glm constructor takes w first, hence
      // element 3 in front.
      rotation = glm::normalize(
          glm::quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                    static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2])));
    }
    if (source.scale.size() == 3) {
      scale = {source.scale[0], source.scale[1], source.scale[2]};
    }
  }
  for (int c = 0; c < 3; ++c) {
    if (!std::isfinite(translation[c]) || !std::isfinite(scale[c])) {
      fail("node '" + source.name + "' has a placement that is not a number");
    }
  }
  // A shift of (2, 0, 5) becomes (-2, 0, 5). In the same way a quarter turn about y, with w and y
  // both 0.707, gets y = -0.707, while a turn about x is unchanged. All of this must agree with
  // the mirroring of the vertices in `addPrimitive`.
  node.translation = mirrored(translation);
  // A rotation seen in a mirror turns about the mirrored axis the other way.
  node.rotation = glm::quat(rotation.w, rotation.x, -rotation.y, -rotation.z);
  // Scale needs no mirroring: flipping x before and after scaling along the axes cancels out.
  node.scale = scale;
}

/// The default scene's nodes, parents first; a node reached twice (a cycle, a shared child) is
/// refused.
void readNodes(const tinygltf::Model& gltf, const ModelLimits& limits, Model& model) {
  std::vector<int> roots;
  if (!gltf.scenes.empty()) {
    // A default scene that is missing or out of range falls back to scene 0 instead of failing.
    const int scene =
        gltf.defaultScene >= 0 && static_cast<std::size_t>(gltf.defaultScene) < gltf.scenes.size()
            ? gltf.defaultScene
            : 0;
    roots = gltf.scenes[static_cast<std::size_t>(scene)].nodes;
  } else {
    // Without scenes, the roots are the nodes that no other node names as a child. If all nodes
    // form a cycle there is no root, the list stays empty and `convert` refuses the model.
    std::vector<bool> isChild(gltf.nodes.size(), false);
    for (const tinygltf::Node& node : gltf.nodes) {
      for (const int child : node.children) {
        if (child >= 0 && static_cast<std::size_t>(child) < isChild.size()) {
          isChild[static_cast<std::size_t>(child)] = true;
        }
      }
    }
    for (std::size_t i = 0; i < gltf.nodes.size(); ++i) {
      if (!isChild[i]) {
        roots.push_back(static_cast<int>(i));
      }
    }
  }
  std::vector<bool> seen(gltf.nodes.size(), false);
  std::vector<std::pair<int, int>> pending;  // (source node, parent in `model.nodes`)
  // A stack: pushed in reverse so that the first root (and first child) comes out first.
  for (std::size_t i = roots.size(); i-- > 0;) {
    pending.emplace_back(roots[i], -1);
  }
  // An explicit stack instead of recursion, so a deeply nested file cannot exhaust the call stack.
  // A node is appended before its children are pushed, which is what gives each parent a smaller
  // index than its children.
  while (!pending.empty()) {
    const auto [index, parent] = pending.back();
    pending.pop_back();
    if (index < 0 || static_cast<std::size_t>(index) >= gltf.nodes.size()) {
      fail("a node list names node " + std::to_string(index) + ", which does not exist");
    }
    // Without this a cycle would keep adding nodes until the limit, and a shared child would need
    // two parents although `ModelNode` holds one.
    if (seen[static_cast<std::size_t>(index)]) {
      fail("node " + std::to_string(index) + " is reached twice in the node tree");
    }
    seen[static_cast<std::size_t>(index)] = true;
    if (model.nodes.size() >= limits.maxNodes) {
      fail("the model has more than " + std::to_string(limits.maxNodes) + " nodes");
    }
    const tinygltf::Node& source = gltf.nodes[static_cast<std::size_t>(index)];
    ModelNode node;
    node.name = source.name;
    node.parent = parent;
    readTransform(source, node);
    if (source.mesh >= 0) {
      // Compared with the converted meshes, so `convert` must have filled them already. It adds
      // one mesh per source mesh, even when nothing in it can be drawn, which lets the file's
      // index be used unchanged.
      if (static_cast<std::size_t>(source.mesh) >= model.meshes.size()) {
        fail("node '" + source.name + "' names mesh " + std::to_string(source.mesh) +
             ", which does not exist");
      }
      node.mesh = source.mesh;
    }
    // The index this node is about to get in `model.nodes`, which differs from its number in the
    // file; the children record it as their parent.
    const int self = static_cast<int>(model.nodes.size());
    model.nodes.push_back(std::move(node));
    for (std::size_t i = source.children.size(); i-- > 0;) {
      pending.emplace_back(source.children[i], self);
    }
  }
}

Model convert(const tinygltf::Model& gltf, const ModelLimits& limits) {
  Model model;
  for (const tinygltf::Material& material : gltf.materials) {
    model.materials.push_back(readMaterial(gltf, material));
  }
  std::size_t vertexTotal = 0;
  std::size_t indexTotal = 0;
  for (std::size_t m = 0; m < gltf.meshes.size(); ++m) {
    const tinygltf::Mesh& source = gltf.meshes[m];
    ModelMesh mesh;
    mesh.name = source.name;
    for (std::size_t p = 0; p < source.primitives.size(); ++p) {
      // The totals are passed by reference and carry over from mesh to mesh, so the limits apply
      // to the model as a whole.
      addPrimitive(gltf, source.primitives[p], limits, mesh, vertexTotal, indexTotal,
                   "mesh '" + source.name + "' primitive " + std::to_string(p));
    }
    model.meshes.push_back(std::move(mesh));
  }
  readNodes(gltf, limits, model);
  // `instantiate` returns a reference to the first object it makes, so an empty node list must not
  // get through.
  if (model.nodes.empty()) {
    fail("the model has no nodes");
  }
  return model;
}

}  // namespace

// Reports failure through `result.error` instead of an exception for bad content. The model is
// assigned only after `convert` has finished, so a failure halfway leaves no partly filled model
// behind.
ModelLoad parseModel(std::span<const unsigned char> bytes, const ModelLimits& limits) {
  ModelLoad result;
  try {
    if (bytes.size() > limits.maxFileBytes) {
      fail("the file is larger than " + std::to_string(limits.maxFileBytes) + " bytes");
    }
    // tinygltf takes the length as an unsigned int; a larger size would be cut down by the casts
    // below.
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) {
      fail("the file is too large");
    }
    // The first four bytes decide the form. Input shorter than that is treated as text and left to
    // the JSON parser to refuse.
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    if (binary) {
      checkContainer(bytes);
    }
    tinygltf::TinyGLTF reader;
    reader.SetFsCallbacks({&noFileExists, &samePath, &noFileRead, &noFileWrite, nullptr});
    reader.SetImageLoader(&keepImageUndecoded, nullptr);
    tinygltf::Model gltf;
    std::string error;
    std::string warning;
    const bool read = binary ? reader.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(),
                                                           static_cast<unsigned int>(bytes.size()), "")
                             : reader.LoadASCIIFromString(&gltf, &error, &warning,
                                                          reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<unsigned int>(bytes.size()), "");
    if (!read) {
      fail(error.empty() ? std::string("it is not a glTF 2.0 file") : error);
    }
    result.model = convert(gltf, limits);
  } catch (const BadModel& bad) {
    // Only the bare reason is stored, because the caller puts the file's name in front of it.
    result.error = bad.reason;
  } catch (const std::exception& e) {
    result.error = std::string("it cannot be read (") + e.what() + ")";
  }
  return result;
}

// Wraps `parseModel` with file reading and puts the path into each error sentence, so the text can
// be logged as it is.
ModelLoad loadModelFile(const std::filesystem::path& path, const ModelLimits& limits) {
  ModelLoad result;
  std::error_code code;
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  if (code) {
    result.error = "Model " + path.string() + " cannot be read: " + code.message();
    return result;
  }
  // Checked before the vector below is allocated, so an oversized file costs no memory.
  if (size > limits.maxFileBytes) {
    result.error = "Model " + path.string() + " is refused: it is larger than " +
                   std::to_string(limits.maxFileBytes) + " bytes";
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  // A read that comes up short sets the stream's fail state, so a file that shrank since its size
  // was taken is reported here instead of being parsed with zeros at its end.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    result.error = "Model " + path.string() + " cannot be read";
    return result;
  }
  result = parseModel(bytes, limits);
  if (!result.ok()) {
    result.error = "Model " + path.string() + " is refused: " + result.error;
  }
  return result;
}

}  // namespace rw::render::gltf
