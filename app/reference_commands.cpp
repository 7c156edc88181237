/*
 * Maps each reference command to the viewer or a look-up and reports missing look-up data in an
 * error box.
 */
#include "app/reference_commands.h"

#include "app/standard_boxes.h"
#include "core/commands.h"
#include "core/program_data.h"
#include "reference/fmm_ssm_lookup.h"
#include "reference/mmc_lookup.h"
#include "reference/relation_lookup.h"
#include "reference/show_file.h"

namespace {

// Only NoData brings up the box; the other results pass without a message. The command counts as
// handled either way.
void Report(TLookupResult result) {
  if (result == TLookupResult::NoData) ShowNoZentrix();
}

}  // namespace

bool DispatchReferenceCommand(std::uint16_t command) {
  switch (command) {
    case cmReadme:
      ShowFile("README.TXT", ProgramDataPath("README.TXT"), 0);
      return true;
    case cmMmcInfo:
      Report(RunMmcLookup());
      return true;
    case cmRelationInfo:
      Report(RunRelationLookup());
      return true;
    case cmFmmSsmInfo:
      Report(RunFmmSsmLookup());
      return true;
    default:
      return false;
  }
}
