/*
 * Turns a pair of named links on two instances into per-member copies, each from the producing own
 * variable to the receiving input. It also looks up a single link member as a variable reference.
 */
#include "tools/link_connection.h"

#include "tools/driver_error.h"

namespace vdi_driver {

void LinkConnection::transfer() const {
  // Copies the current values only, so a receiver sees a producer's new result only after transfer
  // runs again.
  for (const MemberConnection& m : members) (*m.to)[m.target] = (*m.from)[m.source];
}

VarRef linkMember(const ModelInstance& instance, const std::string& link, size_t k) {
  const LinkRecord& record = instance.definition().link(link);
  // k is 0-based, but the message counts members from 1, as the layout does.
  if (k >= record.members.size()) {
    throw DriverError(instance.definition().typeName + " link " + link + " has no member " +
                      std::to_string(k + 1));
  }
  const LinkMember& m = record.members[k];
  return instance.resolve(m.block, m.number);
}

LinkConnection connectLinks(ModelInstance& a, const std::string& aLink, ModelInstance& b,
                            const std::string& bLink) {
  const ModelDefinition& da = a.definition();
  const ModelDefinition& db = b.definition();
  const LinkRecord& ra = da.link(aLink);
  const LinkRecord& rb = db.link(bLink);
  LinkConnection c;
  c.description = da.typeName + " " + aLink + " -> " + db.typeName + " " + bLink;
  // Only links owned by the core block are accepted, so each member is taken as a single variable
  // of the core block.
  if (ra.ownerBlock != 1 || rb.ownerBlock != 1) {
    throw DriverError(c.description + ": only links of the core block connect here");
  }
  if (ra.members.size() != rb.members.size()) {
    throw DriverError(c.description + ": " + std::to_string(ra.members.size()) + " members against " +
                      std::to_string(rb.members.size()));
  }
  for (size_t k = 0; k < ra.members.size(); ++k) {
    const LinkMember& ma = ra.members[k];
    const LinkMember& mb = rb.members[k];
    // Markers -1 and -2 pair a member with a flow variable, and such a member is refused here; a
    // -3 marker passes.
    if (ma.flowMarker == -1 || ma.flowMarker == -2 || mb.flowMarker == -1 || mb.flowMarker == -2) {
      throw DriverError(c.description + ": member " + std::to_string(k + 1) +
                        " carries a flow, which only a host terminal takes");
    }
    const VarRef va = a.resolve(ma.block, ma.number);
    const VarRef vb = b.resolve(mb.block, mb.number);
    MemberConnection m;
    // The arrays decide the direction. If a's member is an own variable and b's is an input, a
    // produces the value; if b's is own and a's an input, b produces it. Two own variables, two
    // inputs or any local are refused.
    if (va.array == VarRef::kOwn && vb.array == VarRef::kInput) {
      m = {&a, va, &b, vb, da.variableName(ma.block, ma.number), db.variableName(mb.block, mb.number)};
    } else if (vb.array == VarRef::kOwn && va.array == VarRef::kInput) {
      m = {&b, vb, &a, va, db.variableName(mb.block, mb.number), da.variableName(ma.block, ma.number)};
    } else {
      throw DriverError(c.description + ": member " + std::to_string(k + 1) + " (" +
                        da.variableName(ma.block, ma.number) + ", " +
                        db.variableName(mb.block, mb.number) +
                        ") is not one own variable and one input");
    }
    c.members.push_back(m);
  }
  return c;
}

}  // namespace vdi_driver
