// The preset sandbox's flag, read three ways: its raw state, whether it is on, and whether it keeps
// the sandbox project closed.
import { useFeatureFlag } from "../flags/featureFlags";
import { isFlagOnByPolicy, withOverride, type FlagState } from "../flags/flagPolicy";
import { PRESET_PROJECT_ID } from "./presetProject";

export const LAYOUT_SANDBOX_FLAG = "layout-sandbox";

export function useLayoutSandboxEnabled(): {
  state: FlagState;
  isLayoutSandboxEnabled: boolean;
  blocksSandboxProject: (projectId: string | undefined) => boolean;
} {
  // With the local override that opens the sandbox before the flag ships.
  const state = withOverride(LAYOUT_SANDBOX_FLAG, useFeatureFlag(LAYOUT_SANDBOX_FLAG));
  const isLayoutSandboxEnabled = isFlagOnByPolicy(LAYOUT_SANDBOX_FLAG, state);
  return {
    state,
    isLayoutSandboxEnabled,
    blocksSandboxProject: (projectId) => projectId === PRESET_PROJECT_ID && !isLayoutSandboxEnabled,
  };
}
