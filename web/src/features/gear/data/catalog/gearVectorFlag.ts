// Whether gear names without a good name match also go to the vector match: the local override
// "ff:gear-vector-match", then the address parameter gear_vector_match, then the remote flag.
import { readFlagOverride } from "@/lib/flags/flagPolicy";
import { remoteFlagState } from "@/lib/flags/remoteFlags";

export const GEAR_VECTOR_MATCH_FLAG = "gear-vector-match";

export function isGearVectorMatchOn(): boolean {
  return (readFlagOverride(GEAR_VECTOR_MATCH_FLAG, "gear_vector_match") ?? remoteFlagState(GEAR_VECTOR_MATCH_FLAG)) === "on";
}
