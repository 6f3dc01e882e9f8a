#pragma once

// Reads a written page back as the program reads it and compares it with the
// source it was made from.

#include "catalogue/authoring/page_maker.h"

namespace catalogue::make {

// Nothing when the page reads exactly as the source (GBK) says and the checker
// finds no problem. A version other than the program's own is the one finding
// allowed, since publishing a new version is why a maintainer writes one.
std::optional<ProofFailure> provePage(std::string_view page, const source::Source& gbk,
                                      const check::AddressCheck& playable);

} // namespace catalogue::make
