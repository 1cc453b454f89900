/*
 * Turns Bullet's contact manifolds into enter and exit events by comparing two sorted lists of
 * touching pairs. collect builds the current list, merges it with the previous one, then swaps
 * them so this step becomes the base for the next. The merge needs both lists sorted by key and
 * without duplicates; forget keeps this true, because erasing preserves the order.
 */
#include "engine/physics/contact_tracker.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_record.hpp"

namespace rw::physics {

namespace {

PhysicsParty partyOf(const PhysicsRecord& record, int childIndex) {
  PhysicsParty party;
  // Only a body has child shapes to choose from, so other kinds ask with -1.
  party.collider = record.colliderAt(record.kind == RecordKind::Body ? childIndex : -1);
  if (const Collider* collider = party.collider.get()) {
    party.colliderObject = collider->gameObject().handle();
  }
  party.body = record.body;
  party.bodyObject = record.bodyObject;
  if (record.kind == RecordKind::Body) {
    // The solver has already changed the velocity by now, so the one saved before the step
    // describes the impact.
    party.velocity = record.velocityBeforeStep;
  }
  return party;
}

}  // namespace

void ContactTracker::collect(btDispatcher& dispatcher, std::vector<PhysicsEvent>& events) {
  current_.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    // Bullet can keep a manifold while two bounds overlap, even if the shapes do not touch.
    if (manifold->getNumContacts() == 0) {
      continue;
    }
    const btCollisionObject* object0 = manifold->getBody0();
    const btCollisionObject* object1 = manifold->getBody1();
    const auto* record0 = static_cast<const PhysicsRecord*>(object0->getUserPointer());
    const auto* record1 = static_cast<const PhysicsRecord*>(object1->getUserPointer());
    // A serial of 0 means no body, so two records without one are not taken for parts of the same
    // body.
    if (record0 == nullptr || record1 == nullptr ||
        (record0->bodySerial != 0 && record0->bodySerial == record1->bodySerial)) {
      continue;  // not ours, or two parts of one body
    }
    const btManifoldPoint& point = manifold->getContactPoint(0);
    // Sides are ordered by serial because Bullet may list a pair either way round. Otherwise one
    // lasting contact could change its key and read as an exit plus an enter.
    const bool swap = record0->serial > record1->serial;
    Touch touch;
    const std::uint32_t low = swap ? record1->serial : record0->serial;
    const std::uint32_t high = swap ? record0->serial : record1->serial;
    // Serials 7 and 3 give low 3 and high 7, so the key is 3 * 2^32 + 7 = 12884901895 whichever
    // side came first.
    touch.key = (static_cast<std::uint64_t>(low) << 32U) | high;
    touch.trigger = record0->kind == RecordKind::Trigger || record1->kind == RecordKind::Trigger;
    const PhysicsParty party0 = partyOf(*record0, point.m_index0);
    const PhysicsParty party1 = partyOf(*record1, point.m_index1);
    touch.point = toGlm(point.getPositionWorldOnB());
    // Bullet's normal points from body 1 toward body 0.
    const glm::vec3 normal = toGlm(point.m_normalWorldOnB);
    touch.first = swap ? party1 : party0;
    touch.second = swap ? party0 : party1;
    // Negated along with the swap, so the normal points from second toward first in both cases.
    touch.normal = swap ? -normal : normal;
    current_.push_back(touch);
  }
  // A compound body touches through one manifold per child: one pair is enough.
  std::stable_sort(current_.begin(), current_.end(),
                   [](const Touch& a, const Touch& b) { return a.key < b.key; });
  // unique removes only neighbours, hence the sort. The stable sort lets the first manifold Bullet
  // listed supply the pair's point and normal.
  current_.erase(std::unique(current_.begin(), current_.end(),
                             [](const Touch& a, const Touch& b) { return a.key == b.key; }),
                 current_.end());

  enters_.clear();
  auto before = previous_.begin();
  auto now = current_.begin();
  // With previous keys 1, 2 and current keys 2, 3, key 1 exits, key 2 advances both lists without
  // an event, and key 3 enters.
  while (before != previous_.end() || now != current_.end()) {
    if (now == current_.end() || (before != previous_.end() && before->key < now->key)) {
      // The pair is absent from the current list, so the exit carries the point, normal and
      // velocities of the last step that touched.
      events.push_back(eventOf(*before++, false));
    } else if (before == previous_.end() || now->key < before->key) {
      enters_.push_back(eventOf(*now++, true));
    } else {
      ++before;
      ++now;
    }
  }
  events.insert(events.end(), enters_.begin(), enters_.end());
  std::swap(previous_, current_);
}

void ContactTracker::forget(std::span<const std::uint32_t> serials) {
  if (serials.empty()) {
    return;
  }
  std::erase_if(previous_, [&](const Touch& t) {
    const auto low = static_cast<std::uint32_t>(t.key >> 32U);
    const auto high = static_cast<std::uint32_t>(t.key & 0xFFFFFFFFU);
    return std::find_if(serials.begin(), serials.end(),
                        [&](std::uint32_t s) { return s == low || s == high; }) != serials.end();
  });
}

PhysicsEvent ContactTracker::eventOf(const Touch& touch, bool enter) {
  PhysicsEvent event;
  if (touch.trigger) {
    event.type = enter ? PhysicsEvent::Type::TriggerEnter : PhysicsEvent::Type::TriggerExit;
  } else {
    event.type = enter ? PhysicsEvent::Type::CollisionEnter : PhysicsEvent::Type::CollisionExit;
  }
  event.first = touch.first;
  event.second = touch.second;
  event.point = touch.point;
  event.normal = touch.normal;
  return event;
}

}  // namespace rw::physics
