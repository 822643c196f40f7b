#pragma once

#include "enums/EnumHelper.h"

/// Who assembles a product; the factory unless the product description says otherwise.
/// Read and handed on to the host editor unchanged.
enum RVAssemblyWay : qint32 { ASSEMBLY_WAY_CLIENT = 0x1, ASSEMBLY_WAY_FACTORY = 0x2 };

// clang-format off
RV_ENUM_TABLE(AssemblyWay, EnumHelper::UpperCase, "factory", ASSEMBLY_WAY_FACTORY,
              {"client", ASSEMBLY_WAY_CLIENT}, {"factory", ASSEMBLY_WAY_FACTORY})
// clang-format on
