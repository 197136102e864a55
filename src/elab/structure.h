// Structural elaboration services that module elaboration calls.
#pragma once

#include "ir/nodes.h"

// The primitive instance that takes the place of a module instance whose name turned out to
// be a user-defined primitive: stamped with the instance's position, sharing its name, label
// and range, with the first ordered connection as output and the others as inputs. Without
// an ordered connection there is no output to take: Error 2009 is logged at the instance and
// null returned, and the instance stays as it is.
VIR_UDPInstantiation* elab_udp_instance_from(VIR_ModuleInstantiation* inst);
