// The preset sandbox: while a provider is active, the sandbox project's writes are suspended in
// the backend client (held per project and counted, so a second sandbox or a real project beside
// it is unaffected), and pages refuse their writes with the preview-only notice.
import { createContext, useContext, useEffect, useRef, type ReactNode } from "react";

import { suspendWrites } from "../../lib/writeSuspension";
import { toast } from "../../lib/toastStore";
import { PRESET_PROJECT_ID } from "../routes/presetProject";

export function previewOnlyText(action: string): string {
  return `${action} is preview-only inside the Preset Sandbox`;
}

/** Shows the refusal of a write inside the sandbox; the caller writes nothing. */
export function refusePreviewWrite(action: string, description?: string): void {
  toast({ title: previewOnlyText(action), description });
}

export interface PresetSandbox {
  isPresetSandbox: boolean;
}

const INACTIVE: PresetSandbox = { isPresetSandbox: false };
const ACTIVE: PresetSandbox = { isPresetSandbox: true };

const PresetSandboxContext = createContext<PresetSandbox>(INACTIVE);

export function PresetSandboxProvider({ active, children }: { active: boolean; children: ReactNode }) {
  // Taken while rendering, so the pages' own mount effects (which run before this provider's)
  // already meet the suspension; the effect owns the release.
  const hold = useRef<(() => void) | null>(null);
  if (active && !hold.current) hold.current = suspendWrites(PRESET_PROJECT_ID);
  useEffect(() => {
    if (!active) return;
    hold.current ??= suspendWrites(PRESET_PROJECT_ID);
    return () => {
      hold.current?.();
      hold.current = null;
    };
  }, [active]);
  return <PresetSandboxContext.Provider value={active ? ACTIVE : INACTIVE}>{children}</PresetSandboxContext.Provider>;
}

/** The sandbox state of the nearest provider; inactive outside any. */
export function usePresetSandbox(): PresetSandbox {
  return useContext(PresetSandboxContext);
}

export function useIsPresetSandbox(): boolean {
  return usePresetSandbox().isPresetSandbox;
}
