// Whether the shot list draws its configurable table: only once the remote flag says so (or the
// local override "ff:shotlist-table-redesign" does); until then the classic table.
import { useFeatureFlag } from "./featureFlags";
import { isFlagOnByPolicy, SHOTLIST_TABLE_REDESIGN_FLAG, withOverride } from "./flagPolicy";

export function useShotlistTableRedesign(): boolean {
  return isFlagOnByPolicy(
    SHOTLIST_TABLE_REDESIGN_FLAG,
    withOverride(SHOTLIST_TABLE_REDESIGN_FLAG, useFeatureFlag(SHOTLIST_TABLE_REDESIGN_FLAG)),
  );
}
