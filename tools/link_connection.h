// Connections between the links of two instances, derived member by member
// from the link layouts: the member that is an own variable of its model
// produces the value, the member that is an input receives it.
#pragma once

#include <string>
#include <vector>

#include "tools/model_instance.h"

namespace vdi_driver {

struct MemberConnection {
  ModelInstance* from;
  VarRef source;
  ModelInstance* to;
  VarRef target;
  std::string sourceName, targetName;
};

struct LinkConnection {
  std::string description;  // "VDI2078SYNTCLIM DataOut -> VDI2078FACE ClimIn"
  std::vector<MemberConnection> members;
  void transfer() const;    // copies every member's value, producer to receiver
};

// Connects link aLink of a with link bLink of b, both owned by the core block.
// Throws DriverError when the member counts differ or a member pair is not one
// own variable and one input.
LinkConnection connectLinks(ModelInstance& a, const std::string& aLink, ModelInstance& b,
                            const std::string& bLink);

// The variable of member k (0-based) of a link of an instance.
VarRef linkMember(const ModelInstance& instance, const std::string& link, size_t k);

}  // namespace vdi_driver
