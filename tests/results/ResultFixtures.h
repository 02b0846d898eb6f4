// Small result items and files built in code, shared by the result tests.
#pragma once

#include "platform/Archive.h"
#include "results/GraphicsItem.h"
#include "results/Header.h"
#include "results/ResultFile.h"

#include <cstdint>
#include <memory>
#include <vector>

// A registry that knows every result-item class.
CClassRegistry ResultRegistry();

// The header source of a run filled at 09:05 on 3 February 2025.
CHeaderSource SampleHeaderSource();

// A design-summer section of a zone: its header, then eleven tables and charts.
CResultSection SummerSection(const std::string& zoneName);

// One filled item of every result-item class, in registry order.
std::vector<std::unique_ptr<CGraphicsItem>> OneItemOfEveryClass();

// The bytes an object is stored as, alone in an archive.
std::vector<std::uint8_t> StoredBytes(const CObject& object);

// The object stored first in `bytes`, loaded with the result registry.
std::unique_ptr<CObject> LoadObject(const std::vector<std::uint8_t>& bytes);
