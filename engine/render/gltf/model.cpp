/*
 * Answers questions about a loaded model by walking its flat arrays, following parent indices
 * where a node's placement is needed.
 */
#include "engine/render/gltf/model.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace rw::render::gltf {

const ModelNode* Model::findNode(std::string_view name) const {
  for (const ModelNode& node : nodes) {
    if (node.name == name) {
      return &node;
    }
  }
  return nullptr;
}

glm::mat4 Model::modelMatrix(std::size_t node) const {
  glm::mat4 matrix(1.0F);
  // Parents come before their children, so the walk up ends; the bound guards a bad tree anyway.
  for (std::size_t steps = 0; node < nodes.size() && steps <= nodes.size(); ++steps) {
    const ModelNode& n = nodes[node];
    const glm::mat4 local = glm::translate(glm::mat4(1.0F), n.translation) * glm::mat4_cast(n.rotation) *
                            glm::scale(glm::mat4(1.0F), n.scale);
    // Each ancestor multiplies from the left, so it applies after its child: a child at x 1 under
    // a parent at x 10 scaled by 2 ends at 12. An index out of range gives the identity.
    matrix = local * matrix;
    if (n.parent < 0) {
      break;
    }
    node = static_cast<std::size_t>(n.parent);
  }
  return matrix;
}

// Counts each mesh once, however many nodes show it.
std::size_t Model::triangleCount() const {
  std::size_t total = 0;
  for (const ModelMesh& mesh : meshes) {
    total += mesh.data.triangleCount();
  }
  return total;
}

}  // namespace rw::render::gltf
